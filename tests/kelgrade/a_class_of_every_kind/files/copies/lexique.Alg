{ Un programme avec une erreur lexicale : le caractere @ }
SOIT x UN ENTIER;
DEBUT
   x := 12 @ 3;
   ECRIRE(x)
FIN
