 
   SOIT
       R UN ENTIER ;
       Affiche UNE ACTION ;
       Carre UNE FONCTION ( ENTIER ) ;
      
   DEBUT
       R := Carre ( 3 ) ;
       APPEL Affiche ;
       APPEL Montre ( R )
   FIN ;
   ACTION Affiche ; DEBUT
       ECRIRE ( 'bonjour' )
   FIN
   ACTION Montre ( V )
   SOIT
       V UN ENTIER ;
      
   DEBUT
       ECRIRE ( V )
   FIN ;
   FONCTION Carre ( X ) : ENTIER ;
   SOIT
       X UN ENTIER ;
      
   DEBUT
       Carre := X * X
   FIN