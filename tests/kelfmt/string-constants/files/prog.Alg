debut
  ecrire('l''arbre', '', '''', 'sur
deux lignes');
  x := 007 + 000
fin
