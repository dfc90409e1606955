soit i, j, n des entiers;
debut
  lire(n);
  tq n > 0 : pour i := 1, n, 2 : pour j := i, n ecrire(i * j) fpour; ecrire('-')
  finpour; n := n - 1 ftq;
  tantque non (n = 0) n := n + 1 fintantque
fin
