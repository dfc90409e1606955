{ The character machine read to its end, then once more. }
SOIT m : MACHINE_CAR; c : CAR; s : CHAINE;
DEBUT
  CREER_MCAR(m, ['ab']);
  ECRIRE(NBRCAR(m));
  LIRECAR(m, c);
  ECRIRE(c);
  LIRECAR(m, c);
  ECRIRE(c, NBRCAR(m));
  LIRECAR(m, c);
  ECRIRE('jamais')
FIN
