DEBUT
  x := 1
