DEBUT
    x := 1
FIN
