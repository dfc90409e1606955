debut
  { un commentaire
	sur deux lignes } x := 1;
  /* et celui-ci
     tient sur
     trois lignes **/
  y := 2
fin
