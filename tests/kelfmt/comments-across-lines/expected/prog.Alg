 
   DEBUT
  { un commentaire 
 sur deux lignes }
      X := 1 ;
     /* et celui-ci 
     tient sur 
     trois lignes **/
      Y := 2
   FIN