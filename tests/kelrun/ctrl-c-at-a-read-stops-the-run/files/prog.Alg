{ Ctrl-C typed instead of the second answer: the run stops there. }
SOIT n : ENTIER;
DEBUT
  LIRE(n);
  ECRIRE('lu', n);
  LIRE(n);
  ECRIRE('jamais')
FIN
