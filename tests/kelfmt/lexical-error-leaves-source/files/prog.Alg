debut
  un_identificateur_long := 1
fin
