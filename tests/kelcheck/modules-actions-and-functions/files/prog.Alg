SOIT a, b : ACTION; f : FONCTION(ENTIER);
  x, y : ENTIER; t : TABLEAU(3);
DEBUT
  x := 1;
  APPEL a(5, x, t);
  y := f(x) + f(2);
  APPEL b
FIN;
ACTION a(p, q, r);
SOIT p, q : ENTIER; r, t : TABLEAU(3);
DEBUT
  q := p + x;
  ECRIRE(t, r)
FIN
FONCTION f(n) : ENTIER;
SOIT n : ENTIER;
DEBUT
  SI n <= 1 f := 1 SINON f := n * f(n - 1) FSI
FIN;
ACTIONS b
DEBUT
  ECRIRE(x, 'fin')
FIN
