{ "oui" is not a boolean answer. }
SOIT b : BOOLEEN;
DEBUT
  LIRE(b)
FIN
