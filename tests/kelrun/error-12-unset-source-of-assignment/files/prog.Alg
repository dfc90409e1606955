{ Copying a string that was never set. }
SOIT s, t : CHAINE;
DEBUT
  t := s
FIN
