debut fin
