SOIT i, n : ENTIER; c : BOOLEEN;
DEBUT
  n := 0;
  SI n < 10 : n := n + 1 FSI;
  SI c
    ECRIRE(1)
  SINON
    ECRIRE(2);
    c := NON c
  FSI;
  TANTQUE i < 10
    i := i + 1
  FTQ;
  POUR i := 1, n
    ECRIRE(i)
  FPOUR;
  POUR i := n, 1, -1 :
    n := n - i
  FINPOUR;
  SI c FSI
FIN
