{ Arrays of more than 255 elements are read, copied and written in full;
  changing the copy leaves the source as it was. }
SOIT t, u : TABLEAU(20, 15) DE ENTIER; v : VECTEUR(300) DE CAR; w : VECTEUR(300) DE CAR;
DEBUT
  LIRE(t);
  u := t;
  LIRE(v);
  w := v;
  LIRE(u);
  ECRIRE(t);
  ECRIRE(u);
  ECRIRE(w)
FIN
