SOIT n : ENTIER;
DEBUT
  n := f(1)
FIN
