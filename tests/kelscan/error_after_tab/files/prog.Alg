debut
	x :=	?
fin
