{ Strings built and compared in a loop: concatenation, CARACT, LONGCHAINE. }
SOIT i, k, n : ENTIER; s, t : CHAINE;
DEBUT
  n := 0;
  t := '';
  POUR i := 1, 20000
    s := 'abc';
    POUR k := 1, 10
      s := s + CARACT('xyz', k - (k - 1) / 3 * 3)
    FPOUR;
    SI (LONGCHAINE(s) > 12) ET (s <> t)
      n := n + 1
    FSI;
    t := s
  FPOUR;
  ECRIRE(n, s)
FIN
