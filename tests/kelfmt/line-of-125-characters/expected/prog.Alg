 
   DEBUT
       X := 1
   FIN
   ACTION A DEBUT
      
   FIN