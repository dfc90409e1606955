debut /* jamais
ferme
