ancien texte
