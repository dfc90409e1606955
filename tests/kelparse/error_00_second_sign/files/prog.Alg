DEBUT x := -a + -b FIN
