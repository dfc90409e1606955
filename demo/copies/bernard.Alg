{ Le plus grand de deux entiers, en allant de a vers b }
SOIT a, b, m DES ENTIERS;
DEBUT
   LIRE(a, b);
   m := a;
   TANTQUE (m <> b) OU (a = b)
      SI m < b : m := m + 1
      SINON m := m - 1
      FSI
   FINTANTQUE;
   SI a > m : m := a FSI;
   ECRIRE('Le plus grand est ', m)
FIN
