un
deux
