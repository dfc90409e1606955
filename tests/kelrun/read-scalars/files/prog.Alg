{ LIRE of every scalar type; the answers come from the keyboard. }
SOIT n : ENTIER; b1, b2, b3, b4 : BOOLEEN; c : CAR; s : CHAINE;
DEBUT
  LIRE(n, b1, b2, b3, b4, c, s);
  ECRIRE(n, b1, b2, b3, b4, c, s);
  LIRE(n);
  ECRIRE(n)
FIN
