{ Actions and functions: parameters shared with the caller and copied
  back at the return, a function result, a string given for a character
  parameter, a parameter the callee creates. }
SOIT incr, nommer, remplir : ACTION; double : FONCTION(ENTIER);
     n, v : ENTIER; s : CHAINE;
DEBUT
  n := 5;
  APPEL incr(n);
  ECRIRE(n, double(n));
  APPEL nommer('xyz');
  APPEL remplir(v, s);
  ECRIRE(v, s)
FIN
ACTION incr(p); SOIT p : ENTIER;
DEBUT p := p + 1 FIN
FONCTION double(x) : ENTIER; SOIT x : ENTIER;
DEBUT double := x * 2 FIN
ACTION nommer(c); SOIT c : CAR;
DEBUT ECRIRE(c, c = 'x') FIN
ACTION remplir(a, b); SOIT a : ENTIER; b : CHAINE;
DEBUT a := 42; b := 'rempli' FIN
