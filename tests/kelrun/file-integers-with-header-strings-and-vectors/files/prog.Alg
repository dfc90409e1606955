{ A file of integers with a header (ENTIER, CHAINE): written, appended,
  closed, reopened and read back sequentially and directly; a file of
  strings without a header; a file of vectors. }
SOIT f : FICHIER DE ENTIER ENTETE(ENTIER, CHAINE) BUFFER n;
     g : FICHIER DE CHAINE BUFFER s;
     h : FICHIER DE VECTEUR(2) DE CAR BUFFER v;
     k : ENTIER;
     fini : BOOLEEN;
DEBUT
  OUVRIR(f, 'entiers.dat', 'N');
  ECRIRE(ALLOC_BLOC(f), FINFICH(f));
  n := 258;
  ECRIRESEQ(f, n);
  n := -2;
  ECRIRESEQ(f, n);
  n := 7;
  RAJOUTER(f, n);
  n := 9;
  ECRIREDIR(f, n, 4);
  k := 2;
  n := 5;
  ECRIREDIR(f, n, k);
  AFF_ENTETE(f, 1, ALLOC_BLOC(f) - 1);
  AFF_ENTETE(f, 2, 'total');
  FERMER(f);
  OUVRIR(f, 'entiers.dat', 'A');
  ECRIRE(ENTETE(f, 1), ENTETE(f, 2));
  fini := FINFICH(f);
  TANTQUE NON fini
    LIRESEQ(f, n);
    ECRIRE(n);
    fini := FINFICH(f)
  FTQ;
  LIREDIR(f, n, 3);
  ECRIRE('troisieme', n);
  FERMER(f);
  OUVRIR(g, 'Chaines.dat', 'N');
  s := 'abc';
  ECRIRESEQ(g, s);
  FERMER(g);
  OUVRIR(g, 'CHAINES.DAT', 'A');
  LIRESEQ(g, s);
  ECRIRE(LONGCHAINE(s), FINFICH(g));
  FERMER(g);
  OUVRIR(h, 'vecteurs.dat', 'N');
  INIT_VECTEUR(v, ['x', 'y']);
  ECRIRESEQ(h, v);
  AFF_ELEMENT(v[1], 'z');
  ECRIRESEQ(h, v);
  LIREDIR(h, v, 1);
  ECRIRE(v);
  FERMER(h)
FIN
