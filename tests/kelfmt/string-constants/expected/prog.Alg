 
   DEBUT
      ECRIRE ( 'l''arbre' , '' , '''' , 'sur deux lignes' ) ;
      X := 7 + 0
   FIN