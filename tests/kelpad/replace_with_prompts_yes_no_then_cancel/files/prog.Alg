SOIT x UN ENTIER;
DEBUT
  x := 1;
  x := x + 1;
  ECRIRE(x)
FIN
