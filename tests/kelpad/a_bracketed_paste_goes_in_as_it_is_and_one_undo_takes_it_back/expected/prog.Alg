DEBUT
    x := 1
    SI x > 0 ALORS
	ECRIRE(x)
    FSI
FIN
