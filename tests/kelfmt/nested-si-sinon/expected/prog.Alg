 
   SOIT
       A , B , C DES ENTIERS ;
      
   DEBUT
       LIRE ( A , B , C ) ;
       SI A > B :
           SI A > C :
               ECRIRE ( A )
           SINON
               ECRIRE ( C )
           FSI
       SINON
           SI B > C
               ECRIRE ( B )
           SINON
               ECRIRE ( C ) ;
               C := 0
           FINSI
       FSI
   FIN