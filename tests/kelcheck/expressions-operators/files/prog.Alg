SOIT n, m : ENTIER; b : BOOLEEN; c : CAR; s : CHAINE; p : LISTE;
DEBUT
  n := -n + m * 2 - n / (m + 1);
  s := c + s;
  s := 'x' + c;
  b := p = NIL;
  b := NIL <> p;
  b := NON b ET (c = 'x') & b;
  b := b OU (n >= m) ! b;
  b := s # c;
  n := OU n;
  n := +n;
  b := n ^= m;
  n := (((n)))
FIN
