{ Un vecteur rempli case par case }
SOIT
   v UN VECTEUR(6) DE ENTIERS;
   i DES ENTIERS;
DEBUT
   POUR i := 1, 6
      AFF_ELEMENT(v[i], i * 10)
   FPOUR;
   ECRIRE(ELEMENT(v[6]))
FIN
