{ Division by zero: the output written before the error stays. }
SOIT a, b : ENTIER;
DEBUT
  a := 12;
  b := 0;
  ECRIRE('avant', a);
  a := a / b;
  ECRIRE('jamais')
FIN
