{ A wrong answer to LIRE stops the run. }
SOIT n : ENTIER;
DEBUT
  ECRIRE('avant');
  LIRE(n);
  ECRIRE(n)
FIN
