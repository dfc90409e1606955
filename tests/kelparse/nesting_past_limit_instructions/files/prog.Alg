DEBUT
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a : SI a :
  SI a : SI a : SI a : SI a : SI a : x := 1 FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI FSI
  FSI
FIN
