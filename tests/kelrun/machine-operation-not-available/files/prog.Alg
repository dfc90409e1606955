{ The list machine is not available yet: the run ends with a clear message. }
SOIT p : POINTEUR VERS UNE LISTE DE ENTIER;
DEBUT
  ECRIRE('avant');
  ALLOUER(p)
FIN
