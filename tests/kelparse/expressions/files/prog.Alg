DEBUT
  x := a + b * c - d / e;
  x := -a + b OU c;
  x := a ET b & c ! d;
  x := NON a = ^b;
  x := (a + 1) * (b - 2) <= 3;
  x := a <> b; x := a >= b; x := a # b; x := a #= b; x := a ^= b;
  x := VRAI; x := FAUX; x := NIL; x := 'texte';
  x := f(a, b + 1, 'c')
FIN
