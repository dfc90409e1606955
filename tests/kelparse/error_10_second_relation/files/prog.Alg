DEBUT x := a < b < c FIN
