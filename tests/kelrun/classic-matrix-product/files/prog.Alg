{ The product of a 2 x 3 matrix by a 3 x 2 matrix. }
SOIT a : TABLEAU(2, 3) DE ENTIER;
     b : TABLEAU(3, 2) DE ENTIER;
     c : TABLEAU(2, 2) DE ENTIER;
     i, j, k, somme : ENTIER;
DEBUT
  INIT_TABLEAU(a, [1, 2, 3, 4, 5, 6]);
  INIT_TABLEAU(b, [7, 8, 9, 10, 11, 12]);
  POUR i := 1, 2
    POUR j := 1, 2
      somme := 0;
      POUR k := 1, 3
        somme := somme + ELEMENT(a[i, k]) * ELEMENT(b[k, j])
      FPOUR;
      AFF_ELEMENT(c[i, j], somme)
    FPOUR
  FPOUR;
  ECRIRE(c)
FIN
