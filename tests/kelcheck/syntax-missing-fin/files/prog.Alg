SOIT n : ENTIER;
DEBUT
  n := 1
