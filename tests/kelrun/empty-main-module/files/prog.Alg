{ No statement at all: only the constants and the main zdd in the trace. }
DEBUT
FIN
