 
   SOIT
   X UN ENTIER ;
  
   DEBUT
   SI X = 0 :
   X := 1
   FSI
   FIN