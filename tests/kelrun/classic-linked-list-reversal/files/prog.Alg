{ Reversing a linked list in place, then printing it. }
SOIT tete, precedent, courant, suivant_ : LISTE DE ENTIER;
     p : LISTE DE ENTIER;
DEBUT
  CREER_LISTE(tete, [1, 2, 3, 4]);
  precedent := NIL;
  courant := tete;
  TANTQUE courant <> NIL
    suivant_ := SUIVANT(courant);
    AFF_ADR(courant, precedent);
    precedent := courant;
    courant := suivant_
  FTQ;
  tete := precedent;
  p := tete;
  TANTQUE p <> NIL
    ECRIRE(VALEUR(p));
    p := SUIVANT(p)
  FTQ
FIN
