DEBUT
  x := ALEACHAINE(5) + ALEANOMBRE(10) + LONGCHAINE(ch);
  x := SUIVANT(p) + VALEUR(p);
  x := ALLOC_BLOC(p) + FINFICH(f) + NBRCAR(m) + NBRNOMBRE(n);
  x := ELEMENT(t[1, i + 1]) + ELEMENT(ELEMENT(v[1])[2]) + ELEMENT(STRUCT(s, 1)[3]);
  x := CARACT(m, 2) + ENTETE(f, 1) + STRUCT(s, 2)
FIN
