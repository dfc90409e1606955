 
   DEBUT
       ECRIRE ( Double ( 2 ) )
   FIN
