soit a, b, c des entiers;
debut
lire(a, b, c);
si a > b : si a > c : ecrire(a) sinon ecrire(c) fsi
sinon si b > c ecrire(b)
sinon ecrire(c); c := 0 finsi fsi
fin
