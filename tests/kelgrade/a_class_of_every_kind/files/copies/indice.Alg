{ Range la somme dans un vecteur de 5 cases, a l'indice n }
SOIT
   v UN VECTEUR(5) DE ENTIERS;
   n, i, somme DES ENTIERS;
DEBUT
   LIRE(n);
   somme := 0;
   POUR i := 1, n
      somme := somme + i
   FINPOUR;
   ECRIRE('La somme des ', n, ' premiers entiers vaut ', somme);
   AFF_ELEMENT(v[n], somme)
FIN
