{ Une division par zero arrete l'execution }
SOIT
   a, b, c DES ENTIERS;
DEBUT
   a := 12;
   b := 3;
   ECRIRE('a / b = ', a / b);
   b := b - 3;
   c := a / b;
   ECRIRE('jamais ecrit')
FIN
