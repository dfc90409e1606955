{ A list of structures: built from groups and from a structure variable,
  filled by AFF_VAL (a copy), read back through VALEUR and STRUCT. }
SOIT l, p : LISTE DE STRUCTURE(ENTIER, CAR);
     s : STRUCTURE(ENTIER, CAR);
DEBUT
  INIT_STRUCT(s, [3, 'c']);
  CREER_LISTE(l, [[1, 'a'], s, [2, 'b']]);
  p := l;
  TANTQUE p <> NIL
    ECRIRE(VALEUR(p));
    p := SUIVANT(p)
  FTQ;
  ALLOUER(p);
  AFF_VAL(p, s);
  AFF_STRUCT(s, 1, 9);
  ECRIRE(STRUCT(VALEUR(p), 1), STRUCT(s, 1))
FIN
