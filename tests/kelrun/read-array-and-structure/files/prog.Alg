{ LIRE of a vector and of a structure with a vector field, then ECRIRE. }
SOIT v : VECTEUR(3) DE ENTIER; s : STRUCTURE(ENTIER, CHAINE, VECTEUR(2) DE CAR, BOOLEEN);
DEBUT
  LIRE(v);
  LIRE(s);
  ECRIRE(v);
  ECRIRE(s)
FIN
