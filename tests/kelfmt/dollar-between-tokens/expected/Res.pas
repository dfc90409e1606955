 
   DEBUT
       X := 1
