soit x un entier;
debut
  si x > 0 : x := 1
  sinon x := 2
fin
