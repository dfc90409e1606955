debut
  x := { c } y;
  x := 1; { apres le point-virgule }
  y := x /* en fin de ligne */
  + 1;
  z := a/b/*c*/*d
fin /* le dernier */
