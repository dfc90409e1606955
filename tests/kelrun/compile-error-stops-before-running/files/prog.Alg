SOIT n : ENTIER;
DEBUT
  n := 'a'
FIN
