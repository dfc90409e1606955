{ A vector of structures filled from groups and from a structure, then a
  structure with a vector field: filled, its vector replaced whole. }
SOIT v : VECTEUR(3) DE STRUCTURE(ENTIER, CHAINE);
     s : STRUCTURE(ENTIER, CHAINE);
     e : STRUCTURE(CHAINE, VECTEUR(3) DE ENTIER, BOOLEEN);
     notes : VECTEUR(3) DE ENTIER;
DEBUT
  INIT_STRUCT(s, [2, 'deux']);
  INIT_VECTEUR(v, [[1, 'un'], s, [3, 'trois']]);
  AFF_STRUCT(s, 2, 'autre');
  ECRIRE(ELEMENT(v[1]), ELEMENT(v[2]), ELEMENT(v[3]));
  INIT_STRUCT(e, ['Martin', [12, 15, 9], VRAI]);
  INIT_VECTEUR(notes, [18, 17, 16]);
  AFF_STRUCT(e, 2, notes);
  AFF_ELEMENT(notes[1], 0);
  ECRIRE(e, STRUCT(e, 1))
FIN
