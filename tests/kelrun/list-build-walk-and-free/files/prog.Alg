{ A list built cell by cell, walked, then freed; and one built at once. }
SOIT p, q, tete : LISTE DE ENTIER;
     noms : LISTE DE CHAINE;
     i : ENTIER;
DEBUT
  ALLOUER(p);
  AFF_VAL(p, 5);
  AFF_ADR(p, NIL);
  ECRIRE(VALEUR(p), SUIVANT(p) = NIL);
  AFF_VAL(p, 6);
  ALLOUER(q);
  AFF_VAL(q, 7);
  AFF_ADR(q, p);
  tete := q;
  i := 0;
  TANTQUE q <> NIL
    i := i + VALEUR(q);
    q := SUIVANT(q)
  FTQ;
  ECRIRE('somme', i);
  LIBERER(p);
  LIBERER(tete);
  CREER_LISTE(noms, ['un', 'deux', 'trois']);
  ECRIRE(VALEUR(noms), VALEUR(SUIVANT(SUIVANT(noms))), SUIVANT(SUIVANT(SUIVANT(noms))) = NIL)
FIN
