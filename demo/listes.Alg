{ Une liste chainee : construction maillon par maillon, parcours,
  puis une seconde liste construite d'un coup par CREER_LISTE }
SOIT
   tete, p, q DES LISTES DE ENTIERS;
   r UN POINTEUR VERS UNE LISTE DE ENTIER;
   i, total DES ENTIERS;
DEBUT
   tete := NIL;
   POUR i := 1, 5
      ALLOUER(p);
      AFF_VAL(p, i * i);
      AFF_ADR(p, tete);
      tete := p
   FINPOUR;
   total := 0;
   p := tete;
   TANTQUE p <> NIL :
      total := total + VALEUR(p);
      q := p;
      p := SUIVANT(p);
      LIBERER(q)
   FINTANTQUE;
   ECRIRE('Somme des carres de 1 a 5 : ', total);
   CREER_LISTE(r, [10, 20, 30]);
   ECRIRE('Premier element : ', VALEUR(r), ' second : ', VALEUR(SUIVANT(r)))
FIN
