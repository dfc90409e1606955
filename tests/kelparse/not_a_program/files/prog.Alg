fin
