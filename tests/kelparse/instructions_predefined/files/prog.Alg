DEBUT
  ALLOUER(p); LIBERER(p); FERMER(f);
  CREER_MCAR(m, ['une phrase']);
  AFF_ELEMENT(t[1, 2], 5);
  CREER_LISTE(l, [1, [2, 3], 4]);
  CREER_MNOMBRE(n, [7]);
  INIT_STRUCT(s, [[1, 'a']]);
  INIT_TABLEAU(t, [1, 2]); INIT_VECTEUR(v, [0]);
  AFF_ADR(p, q); AFF_VAL(p, 3);
  LIRECAR(m, c); LIRENOMBRE(n, x); LIRESEQ(f, b); ECRIRESEQ(f, b); RAJOUTER(f, b);
  AFF_STRUCT(s, 1, 'a'); AFF_ENTETE(f, 1, 2); LIREDIR(f, 3, b); ECRIREDIR(f, 3, b);
  OUVRIR(f, 'donnees.dat', 'L')
FIN
