SOIT s, t, u : CHAINE; c, d : CAR; i, n : ENTIER;
DEBUT
  s := 'abc';
  t := s + 'def';
  ECRIRE(t, LONGCHAINE(t), CARACT(t, 6), CARACT(t, 1));
  c := 'xyz';
  d := c;
  ECRIRE(c, d, c = 'x', c + d, CARACT(c + 'q', 2));
  s := c + 'y';
  ECRIRE(s, 'ab' < 'abc', 'abc' < 'ab', 'b' > 'abc', 'abc' = 'abc', 'a' <> 'a');
  u := ALEACHAINE(300);
  ECRIRE(LONGCHAINE(u), LONGCHAINE(ALEACHAINE(0)), LONGCHAINE(ALEACHAINE(7)));
  u := '';
  POUR i := 1, 30
    u := u + 'abcdefghij'
  FPOUR;
  ECRIRE(LONGCHAINE(u));
  n := ALEANOMBRE(0) + ALEANOMBRE(1) + ALEANOMBRE(0 - 5);
  ECRIRE(n);
  n := 0;
  POUR i := 1, 200
    SI ALEANOMBRE(10) < 10 n := n + 1 FSI
  FPOUR;
  ECRIRE(n)
FIN
