{ Une fonction recursive }
SOIT
   f DES ENTIERS;
   fact UNE FONCTION(ENTIER);
DEBUT
   f := fact(4);
   ECRIRE('4! = ', f)
FIN;

FONCTION fact(n) : ENTIER
SOIT n : ENTIER;
DEBUT
   SI n <= 1 : fact := 1
   SINON fact := n * fact(n - 1)
   FSI
FIN
