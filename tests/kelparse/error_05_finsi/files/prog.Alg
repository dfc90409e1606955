DEBUT SI a : x := 1 FIN
