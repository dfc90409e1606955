SOIT s : (ENTIER, VECTEUR(2) DE CAR);
DEBUT
  INIT_STRUCT(s, [1, ['a', 'b', 'c']])
FIN
