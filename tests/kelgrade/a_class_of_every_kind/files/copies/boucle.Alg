SOIT n UN ENTIER;
DEBUT
   LIRE(n);
   TANTQUE n >= 0
      n := n + 0
   FINTANTQUE
FIN
