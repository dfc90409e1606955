{ Une structure a trois champs, dont un vecteur }
SOIT
   eleve UNE STRUCTURE(CHAINE, ENTIER, VECTEUR(3) DE ENTIER);
   point : (ENTIER, ENTIER);
   note DES ENTIERS;
DEBUT
   INIT_STRUCT(eleve, ['Martin', 19, [12, 15, 9]]);
   AFF_STRUCT(eleve, 2, 20);
   ECRIRE('Nom : ', STRUCT(eleve, 1), ' age : ', STRUCT(eleve, 2));
   ECRIRE(eleve);
   INIT_STRUCT(point, [3, 4]);
   note := STRUCT(point, 1) * STRUCT(point, 1) + STRUCT(point, 2) * STRUCT(point, 2);
   ECRIRE('Carre de la distance : ', note)
FIN
