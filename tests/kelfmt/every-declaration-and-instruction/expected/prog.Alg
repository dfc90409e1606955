 
   SOIT
     A , B UN ENTIER ;
     T UN VECTEUR ( 3 , 4 ) DE STRUCTURE ( ENTIER , CHAINE ) ;
     F UN FICHIER DE ( ENTIER , VECTEUR ( 2 ) DE CAR ) ENTETE ( ENTIER ) BUFFER B1 ;
     G : FICHIER DE VECTEUR ( 10 ) DE CAR BUFFER B2 , B3 ;
     S UNE STRUCTURE ( ENTIER , VECTEUR ( 5 ) DE BOOLEEN ) ;
     L UNE LISTE DE STRUCTURE ( ENTIER , CAR ) ;
     P UN POINTEUR VERS UNE LISTE DE ENTIER ;
     H UNE FONCTION ( ENTIER ) ;
     Act UNE ACTION ;
     SOIENT M UNE MACHINE_CAR ;
     N UNE MACHINE_NOMBRE ;
    
   DEBUT
     LIRE ( A , B ) ;
     ECRIRE ( 'somme' , A + B ) ;
     TANTQUE A < B :
       A := A + 1
     FINTANTQUE ;
     SI NON ( A = B ) ET VRAI
      
     SINON
       B := - A + 2 * B
     FSI ;
     POUR A := 1 , 10 , 2 :
       APPEL Act ( A , ELEMENT ( T [ A , 1 ] ) )
     FPOUR ;
     CREER_MCAR ( M , [ 'x' ] ) ;
     CREER_LISTE ( L , [ 1 , [ 2 , 3 ] ] ) ;
     AFF_ELEMENT ( T [ 1 , 2 ] , 5 ) ;
     AFF_VAL ( P , 1 ) ;
     LIRECAR ( M , C ) ;
     LIREDIR ( F , 1 , B1 ) ;
     OUVRIR ( F , 'd' , 'L' ) ;
     FERMER ( F ) ;
     B := H ( A ) + LONGCHAINE ( 'abc' ) + NBRCAR ( M ) + CARACT ( M , 1 ) + NIL # 3 ;
     SI ^ FAUX OU A ^= B :
       A := 1
     FSI
   FIN ;
   ACTION Act ( X , Y ) ; DEBUT
     ALLOUER ( P )
   FIN
   FONCTION H ( X ) : ENTIER
   SOIT
     Z UN ENTIER ;
    
   DEBUT
     H := X
   FIN