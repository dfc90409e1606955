 
   DEBUT
      X :=
     { c } Y ;
      X := 1 ;
     { apres le point-virgule }
      Y := X
     /* en fin de ligne */
 + 1 ;
      Z := A / B
     /*c*/ * D
   FIN
  /* le dernier */ 