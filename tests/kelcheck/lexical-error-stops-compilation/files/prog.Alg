SOIT n : ENTIER;
DEBUT
  n := 1 }
FIN
