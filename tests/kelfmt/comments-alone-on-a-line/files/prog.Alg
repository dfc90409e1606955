{ au tout debut }
soit x un entier;
debut
  { une accolade }
  x := 1;
  /* une etoile */
  { et une autre, juste apres }

  { apres une ligne vide }
  ecrire(x)
fin
