debut
  { le cœur du calcul }
  x := 1
fin
