SOIT n : ENTIER; b : BOOLEEN;
DEBUT
  b := n = 'x'
FIN
