DEBUT x := ) FIN
