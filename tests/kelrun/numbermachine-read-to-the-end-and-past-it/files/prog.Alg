{ The number machine made of constants and a variable, read to its end,
  then once more. }
SOIT m : MACHINE_NOMBRE; n, k : ENTIER;
DEBUT
  k := 12;
  CREER_MNOMBRE(m, [4, k, 7]);
  k := 0;
  POUR n := 1, NBRNOMBRE(m)
    LIRENOMBRE(m, k);
    ECRIRE(k)
  FPOUR;
  LIRENOMBRE(m, k);
  ECRIRE('jamais')
FIN
