soit x un entier;
debut
  x := 1 @ 2
fin
