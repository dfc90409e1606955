{ Opening for reading a file that does not exist ends the run with its
  name and the cause. }
SOIT f : FICHIER DE ENTIER BUFFER n;
DEBUT
  ECRIRE('avant');
  OUVRIR(f, 'absent.dat', 'A');
  ECRIRE('jamais')
FIN
