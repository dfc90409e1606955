{ Le plus grand de deux entiers, par une fonction }
SOIT a, b DES ENTIERS;
     max UNE FONCTION(ENTIER);
DEBUT
   LIRE(a, b);
   ECRIRE('Le plus grand est ', max(a, b))
FIN;

FONCTION max(x, y) : ENTIER
SOIT x, y DES ENTIERS;
DEBUT
   SI x > y : max := x
   SINON max := y
   FSI
FIN
