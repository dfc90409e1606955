{ An integer given where the action expects a boolean. }
SOIT p : ACTION; n : ENTIER;
DEBUT
  n := 1;
  APPEL p(n)
FIN
ACTION p(b); SOIT b : BOOLEEN;
DEBUT ECRIRE(b) FIN
