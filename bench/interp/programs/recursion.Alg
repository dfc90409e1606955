{ Fibonacci by double recursion: calls, returns, parameters and results. }
SOIT fib : FONCTION(ENTIER);
DEBUT
  ECRIRE(fib(24))
FIN
FONCTION fib(n) : ENTIER; SOIT n : ENTIER;
DEBUT
  SI n < 2 fib := n SINON fib := fib(n - 1) + fib(n - 2) FSI
FIN
