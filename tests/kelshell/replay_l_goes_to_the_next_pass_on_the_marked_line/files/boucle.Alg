{ Somme des carres de 1 a 4 }
SOIT
   i, s DES ENTIERS;
DEBUT
   s := 0;
   POUR i := 1, 4
      s := s + i * i
   FINPOUR;
   ECRIRE('somme des carres : ', s)
FIN
