soit x un entier;
debut si x = 0 : x := 1 fsi fin
