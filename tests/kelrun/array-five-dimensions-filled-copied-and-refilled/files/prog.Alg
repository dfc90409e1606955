{ An array of five dimensions filled, read and copied; a vector filled
  with too few and then too many values. }
SOIT t, u : TABLEAU(2, 1, 2, 1, 3) DE ENTIER;
     v : VECTEUR(5) DE ENTIER;
     i, j, k : ENTIER;
DEBUT
  POUR i := 1, 2
    POUR j := 1, 2
      POUR k := 1, 3
        AFF_ELEMENT(t[i, 1, j, 1, k], i * 100 + j * 10 + k)
      FPOUR
    FPOUR
  FPOUR;
  u := t;
  AFF_ELEMENT(u[2, 1, 2, 1, 3], 0);
  ECRIRE(ELEMENT(t[2, 1, 2, 1, 3]), ELEMENT(u[2, 1, 2, 1, 3]), ELEMENT(t[1, 1, 2, 1, 1]));
  INIT_VECTEUR(v, [1, 2, 3]);
  ECRIRE(ELEMENT(v[3]));
  INIT_VECTEUR(v, [9, 8, 7, 6, 5, 4, 3]);
  ECRIRE(v)
FIN
