{ A file of student records whose header counts them: written, then
  reopened, one more appended, and read back. }
SOIT f : FICHIER DE STRUCTURE(CHAINE, ENTIER) ENTETE(ENTIER) BUFFER eleve;
     i, nombre : ENTIER;
DEBUT
  OUVRIR(f, 'eleves.dat', 'N');
  INIT_STRUCT(eleve, ['Alice', 14]);
  ECRIRESEQ(f, eleve);
  INIT_STRUCT(eleve, ['Bernard', 11]);
  ECRIRESEQ(f, eleve);
  AFF_ENTETE(f, 1, 2);
  FERMER(f);
  OUVRIR(f, 'eleves.dat', 'A');
  INIT_STRUCT(eleve, ['Chloe', 17]);
  RAJOUTER(f, eleve);
  AFF_ENTETE(f, 1, ENTETE(f, 1) + 1);
  FERMER(f);
  OUVRIR(f, 'eleves.dat', 'A');
  nombre := ENTETE(f, 1);
  ECRIRE('Nombre d''eleves :', nombre);
  POUR i := 1, nombre
    LIRESEQ(f, eleve);
    ECRIRE(STRUCT(eleve, 1), STRUCT(eleve, 2))
  FPOUR;
  FERMER(f)
FIN
