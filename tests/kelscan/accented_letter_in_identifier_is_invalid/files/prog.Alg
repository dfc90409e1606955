soit Ã©tÃ© : chaine;
debut x := 'cafÃ© ‚té' fin
