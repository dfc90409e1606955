{ Une boucle qui ne finit pas }
SOIT
   k DES ENTIERS;
DEBUT
   k := 0;
   TANTQUE VRAI :
      k := k + 1
   FINTANTQUE
FIN
