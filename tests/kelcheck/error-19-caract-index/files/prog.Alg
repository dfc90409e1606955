SOIT s : CHAINE;
DEBUT
  s := CARACT(s, 'a')
FIN
