{ Counting the words of a text with the character machine. }
SOIT texte : MACHINE_CAR;
     c : CAR;
     i, mots : ENTIER;
     dans_mot : BOOLEEN;
DEBUT
  CREER_MCAR(texte, ['  le compilateur  lit les mots ']);
  mots := 0;
  dans_mot := FAUX;
  POUR i := 1, NBRCAR(texte)
    LIRECAR(texte, c);
    SI c = ' ' :
      dans_mot := FAUX
    SINON
      SI NON dans_mot :
        mots := mots + 1;
        dans_mot := VRAI
      FSI
    FSI
  FPOUR;
  ECRIRE('Nombre de mots :', mots)
FIN
