SOIT i, n, s UN ENTIER;
DEBUT
  LIRE(n, s);
  TANTQUE i < n : i := i + 1; FINTANTQUE;
  TQ i > 0 i := i - 1 FTQ;
  SI i = 0 : ECRIRE('zero') SINON ECRIRE('non nul', i) FSI;
  SI VRAI s := 1 FINSI;
  POUR i := 1, n, 2 : s := s + i FPOUR;
  POUR i := n, 1 FINPOUR;
  APPEL trace;
  APPEL trace(i, s + 1);
  ;
FIN
