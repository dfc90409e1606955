SOIT b : BOOLEEN;
DEBUT
  b := b * b
FIN
