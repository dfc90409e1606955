SOIT ch UNE CHAINE;
DEBUT ch := '‚t‚' FIN
