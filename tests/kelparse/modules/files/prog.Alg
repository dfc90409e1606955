SOIT x UN ENTIER;
DEBUT
  APPEL init;
  APPEL affiche(x, 2);
  x := carre(x)
FIN;
ACTION init;
DEBUT x := 0 FIN
ACTIONS affiche(v, n)
SOIT i UN ENTIER;
DEBUT POUR i := 1, n ECRIRE(v) FPOUR FIN;
FONCTION carre(v) : ENTIER
DEBUT carre := v * v FIN
FONCTION vide(a, b) : LISTE DE ENTIER;
SOIT l UNE LISTE;
DEBUT vide := NIL FIN;
