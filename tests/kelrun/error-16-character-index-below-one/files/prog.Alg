{ CARACT with index 0. }
SOIT s : CHAINE;
DEBUT
  s := 'abc';
  ECRIRE(CARACT(s, 0))
FIN
