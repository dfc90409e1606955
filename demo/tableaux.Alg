{ Tableaux et vecteurs : initialisation, acces par indices,
  boucle POUR descendante avec un pas }
SOIT
   v UN VECTEUR(5) DE ENTIERS;
   t UN TABLEAU(2, 3) DE ENTIERS;
   noms UN VECTEUR(3) DE CHAINES;
   i, j, produit DES ENTIERS;
DEBUT
   INIT_VECTEUR(v, [5, 3, 8, 1, 9]);
   INIT_TABLEAU(t, [1, 2, 3, 4, 5, 6]);
   INIT_VECTEUR(noms, ['un', 'deux', 'trois']);
   { Le vecteur a l'envers }
   POUR i := 5, 1, -1
      ECRIRE(ELEMENT(v[i]))
   FPOUR;
   { Chaque case du tableau multipliee par 10 }
   POUR i := 1, 2
      POUR j := 1, 3
         produit := ELEMENT(t[i, j]) * 10;
         AFF_ELEMENT(t[i, j], produit)
      FPOUR
   FPOUR;
   ECRIRE(t);
   ECRIRE('Moyenne entiere : ', (5 + 3 + 8 + 1 + 9) / 5);
   ECRIRE(ELEMENT(noms[2]))
FIN
