{ Two arguments for an action of one parameter. }
SOIT p : ACTION; n : ENTIER;
DEBUT
  n := 1;
  APPEL p(n, n)
FIN
ACTION p(m); SOIT m : ENTIER;
DEBUT ECRIRE(m) FIN
