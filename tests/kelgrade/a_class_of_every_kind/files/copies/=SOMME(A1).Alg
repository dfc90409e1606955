{ Somme des n premiers entiers }
SOIT
   n, i, somme DES ENTIERS;
DEBUT
   LIRE(n);
   somme := 0;
   POUR i := 1, n
      somme := somme + i
   FINPOUR;
   ECRIRE('La somme des ', n, ' premiers entiers vaut ', somme)
FIN
