SOIT ch UNE CHAINE;
DEBUT ch := 'été' FIN
