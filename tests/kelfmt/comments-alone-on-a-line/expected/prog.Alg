 
  { au tout debut }
   SOIT
      X UN ENTIER ;
     
   DEBUT
  { une accolade }
      X := 1 ;
     /* une etoile */

     { et une autre, juste apres }

     { apres une ligne vide }
      ECRIRE ( X )
   FIN