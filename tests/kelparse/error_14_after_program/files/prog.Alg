DEBUT FIN;
x := 1
