{ Files and machines passed to an action; a file name held in a string. }
SOIT f : FICHIER DE CAR ENTETE(CAR, BOOLEEN) BUFFER c;
     nom : CHAINE; lettre : CAR;
     m : MACHINE_CAR;
     ecrire_tout : ACTION;
DEBUT
  nom := 'lettres.dat';
  OUVRIR(f, nom, 'N');
  CREER_MCAR(m, ['xyz']);
  APPEL ecrire_tout(f, m);
  lettre := 'q';
  AFF_ENTETE(f, 1, lettre);
  AFF_ENTETE(f, 2, VRAI);
  FERMER(f);
  OUVRIR(f, nom, 'A');
  ECRIRE(ENTETE(f, 1), ENTETE(f, 2), ALLOC_BLOC(f) - 1);
  FERMER(f)
FIN
ACTION ecrire_tout(g, t);
SOIT g : FICHIER DE CAR ENTETE(CAR, BOOLEEN) BUFFER d;
     t : MACHINE_CAR;
     i : ENTIER;
DEBUT
  POUR i := 1, NBRCAR(t)
    LIRECAR(t, d);
    ECRIRESEQ(g, d)
  FPOUR
FIN
