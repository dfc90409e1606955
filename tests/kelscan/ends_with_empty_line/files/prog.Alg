debut
fin

