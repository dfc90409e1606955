 
   DEBUT
       X := 1
   FIN