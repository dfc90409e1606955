{ Reads how many numbers, then the numbers; writes each partial sum. }
SOIT n, i, x, s : ENTIER;
DEBUT
  LIRE(n);
  s := 0;
  POUR i := 1, n
    LIRE(x);
    s := s + x;
    ECRIRE('somme partielle', s)
  FINPOUR;
  ECRIRE('total', s)
FIN
