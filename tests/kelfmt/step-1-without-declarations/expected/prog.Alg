 
  DEBUT
   TANTQUE X < 3
    X := X + 1
   FTQ
  FIN