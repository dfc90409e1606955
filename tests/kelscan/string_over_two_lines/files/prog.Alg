ecrire('debut
   fin')
