 
   SOIT
      X UN ENTIER ;
     
   DEBUT
      X := 1
   FIN