{ The condition of SI read before it was ever set. }
SOIT b : BOOLEEN;
DEBUT
  SI b ECRIRE('vrai') FSI
FIN
