{ An action reads and changes a variable of the main module: its operands
  carry FALSE, and their words are in the main zdd. }
SOIT compter : ACTION; total : ENTIER;
DEBUT
  total := 10;
  APPEL compter;
  ECRIRE(total)
FIN
ACTION compter; SOIT pas : ENTIER;
DEBUT
  pas := 5;
  total := total + pas
FIN
