{ A recursion without end exhausts the heap. }
SOIT sans_fin : ACTION; profondeur : ENTIER;
DEBUT
  profondeur := 0;
  ECRIRE('début');
  APPEL sans_fin
FIN
ACTION sans_fin;
DEBUT
  profondeur := profondeur + 1;
  APPEL sans_fin
FIN
