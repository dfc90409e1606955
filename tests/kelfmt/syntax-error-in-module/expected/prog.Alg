debut ecrire(double(2)) fin
fonction double(x) entier debut double := 2 * x fin
