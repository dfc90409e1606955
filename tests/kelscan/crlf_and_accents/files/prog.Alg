soit ete : chaine;
debut x := 'cafÃ© ‚té â‚¬' fin
