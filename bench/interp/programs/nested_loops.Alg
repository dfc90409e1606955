{ Nested loops of integer arithmetic: a million passes of the inner body. }
SOIT i, j, s : ENTIER;
DEBUT
  s := 0;
  POUR i := 1, 1000
    POUR j := 1, 1000
      s := s + i * j - s / 7
    FPOUR
  FPOUR;
  ECRIRE(s)
FIN
