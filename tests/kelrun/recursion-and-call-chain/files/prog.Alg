{ A recursive function (one zdd per level, no reload of tables) and a
  chain main -> A -> B where the return to A reloads A's tables. }
SOIT fact : FONCTION(ENTIER); a, b : ACTION; r : ENTIER;
DEBUT
  r := fact(4);
  ECRIRE(r);
  APPEL a
FIN
FONCTION fact(n) : ENTIER; SOIT n : ENTIER;
DEBUT SI n <= 1 fact := 1 SINON fact := n * fact(n - 1) FSI FIN
ACTION a;
DEBUT APPEL b; ECRIRE('retour dans a') FIN
ACTION b;
DEBUT ECRIRE('dans b') FIN
