debut x := 1 fin
