{ La machine-caracteres et la machine-nombres, et les fonctions sur
  les chaines }
SOIT
   texte UNE MACHINE_CAR;
   suite UNE MACHINE_NOMBRE;
   c UN CARACTERE;
   mot UNE CHAINE;
   n, voyelles, plus_grand, i DES ENTIERS;
DEBUT
   CREER_MCAR(texte, ['algorithme']);
   voyelles := 0;
   POUR i := 1, NBRCAR(texte)
      LIRECAR(texte, c);
      SI (c = 'a') OU (c = 'e') OU (c = 'i') OU (c = 'o') OU (c = 'u') :
         voyelles := voyelles + 1
      FSI
   FPOUR;
   ECRIRE('Voyelles : ', voyelles);

   CREER_MNOMBRE(suite, [4, 17, 9, 12]);
   plus_grand := 0;
   POUR i := 1, NBRNOMBRE(suite)
      LIRENOMBRE(suite, n);
      SI n > plus_grand : plus_grand := n FSI
   FPOUR;
   ECRIRE('Le plus grand : ', plus_grand);

   mot := 'compilateur';
   ECRIRE('Longueur : ', LONGCHAINE(mot), ' troisieme lettre : ', CARACT(mot, 3));
   ECRIRE('Tirage : ', ALEANOMBRE(100), ' ', ALEACHAINE(5))
FIN
