soit r un entier; affiche une action; carre une fonction(entier);
debut r := carre(3); appel affiche; appel montre(r) fin;
action affiche; debut ecrire('bonjour') fin
action montre(v) soit v un entier; debut ecrire(v) fin;
fonction carre(x) : entier; soit x un entier; debut carre := x * x fin
