{ SI with and without SINON, TANTQUE, POUR with positive and negative steps. }
SOIT i, j, n : ENTIER; fini : BOOLEEN;
DEBUT
  n := 0;
  SI n = 0 : ECRIRE('zero') SINON ECRIRE('autre') FSI;
  SI n > 0 ECRIRE('jamais') FSI;
  TANTQUE n < 5
    n := n + 2
  FTQ;
  ECRIRE(n);
  POUR i := 1, 3 ECRIRE(i) FPOUR;
  POUR i := 10, 1, -3 ECRIRE(i) FPOUR;
  POUR i := 1, 10, 4 ECRIRE(i) FPOUR;
  POUR i := 5, 1 ECRIRE('jamais') FPOUR;
  fini := FAUX;
  i := 0;
  TANTQUE NON fini
    i := i + 1;
    POUR j := i, 1, -1
      SI j = 2 ECRIRE(i, j) FSI
    FPOUR;
    fini := i >= 3
  FTQ
FIN
