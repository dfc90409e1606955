SOIT a, b, c : ENTIER; p, q, r : BOOLEEN;
DEBUT
  a := 32767;
  b := a + 1;
  ECRIRE(b, -7 / 2, 7 / (0 - 2), 300 * 300, -b, +a, a - b);
  c := 0 - 32767 - 1;
  ECRIRE(c / (0 - 1), c * (0 - 1), 17 / 5 * 5 + 3);
  p := VRAI; q := FAUX;
  r := p OU q; ECRIRE(r, p ET q, NON p, p ! q, p & q, 1 #= 2, 3 #= 3);
  ECRIRE(a = a, a < b, a <= b, a > b, a >= b, a # b, a <> b);
  ECRIRE(VRAI, FAUX, 12, 'texte')
FIN
