{ An endless loop: the trace limit stops it, the output stays whole. }
SOIT i : ENTIER;
DEBUT
  i := 0;
  TANTQUE i >= 0
    i := i + 1;
    ECRIRE('tour', i)
  FINTANTQUE
FIN
