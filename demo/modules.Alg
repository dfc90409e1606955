/* Actions et fonctions : parametres, appel, recursivite,
   expressions booleennes */
SOIENT
   a, b, f DES ENTIERS;
   pair, grand DES BOOLEENS;
   echanger UNE ACTION;
   fact UNE FONCTION(ENTIER);
   afficher : ACTION;
DEBUT
   a := 7;
   b := -3;
   APPEL echanger(a, b);
   APPEL afficher;
   f := fact(5);
   pair := (f / 2) * 2 = f;
   grand := FAUX;
   SI f >= 100 : grand := VRAI FSI;
   SI a # b : ECRIRE('a et b ont ete echanges') FSI;
   SI pair ET NON grand :
      ECRIRE('pair et petit')
   SINON
      SI pair OU grand : ECRIRE('pair ou grand', f)
      FINSI
   FSI
FIN;

ACTION echanger(x, y);
SOIT x, y, z DES ENTIERS;
DEBUT
   z := x;
   x := y;
   y := z
FIN;

ACTION afficher
DEBUT
   ECRIRE('a = ', a, ' b = ', b)
FIN;

FONCTION fact(n) : ENTIER
SOIT n : ENTIER;
DEBUT
   SI n <= 1 : fact := 1
   SINON fact := n * fact(n - 1)
   FSI
FIN
