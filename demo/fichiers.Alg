{ Un fichier d'articles avec un en-tete : ecriture, puis relecture
  sequentielle et directe }
SOIT
   f UN FICHIER DE STRUCTURE(CHAINE, ENTIER) ENTETE(ENTIER) BUFFER article;
   nombre, k DES ENTIERS;
   fini UN BOOLEEN;
DEBUT
   OUVRIR(f, 'notes.dat', 'N');
   INIT_STRUCT(article, ['Alice', 14]);
   ECRIRESEQ(f, article);
   INIT_STRUCT(article, ['Bernard', 11]);
   ECRIRESEQ(f, article);
   INIT_STRUCT(article, ['Chloe', 17]);
   RAJOUTER(f, article);
   AFF_ENTETE(f, 1, 3);
   FERMER(f);

   OUVRIR(f, 'notes.dat', 'A');
   ECRIRE('Nombre d''articles : ', ENTETE(f, 1));
   fini := FINFICH(f);
   TQ NON fini
      LIRESEQ(f, article);
      ECRIRE(article);
      fini := FINFICH(f)
   FTQ;
   k := 2;
   LIREDIR(f, article, k);
   ECRIRE('Article 2 : ', STRUCT(article, 1));
   nombre := ALLOC_BLOC(f);
   INIT_STRUCT(article, ['David', 12]);
   ECRIREDIR(f, article, nombre);
   AFF_ENTETE(f, 1, nombre);
   FERMER(f)
FIN
