debut x := 1 fin
{ pas de fin
