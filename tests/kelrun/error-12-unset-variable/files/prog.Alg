{ Reading a variable that was never set. }
SOIT n, m : ENTIER;
DEBUT
  ECRIRE(n);
  m := n + 1
FIN
