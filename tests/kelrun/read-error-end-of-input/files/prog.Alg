{ No answer at all: the input ends before LIRE gets one. }
SOIT s : CHAINE;
DEBUT
  LIRE(s)
FIN
