DEBUT
  x := f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( f( 
  f( f( f( f( f( f( f( 1 ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
  ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) 
FIN
