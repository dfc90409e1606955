{ KELMAR_HEAP makes the heap too small for this array. }
SOIT t : TABLEAU(100, 10) DE ENTIER;
DEBUT
  ECRIRE('jamais')
FIN
