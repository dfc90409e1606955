{ CARACT at the length of the string works; one further stops. }
SOIT s : CHAINE; i : ENTIER;
DEBUT
  s := 'abc';
  i := 3;
  ECRIRE(CARACT(s, i));
  i := i + 1;
  ECRIRE(CARACT(s, i))
FIN
