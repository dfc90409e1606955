soit x un entier;
debut x := 007 fin
