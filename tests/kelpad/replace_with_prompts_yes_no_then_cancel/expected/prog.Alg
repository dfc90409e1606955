SOIT valeur UN ENTIER;
DEBUT
  x := 1;
  valeur := x + 1;
  ECRIRE(x)
FIN
