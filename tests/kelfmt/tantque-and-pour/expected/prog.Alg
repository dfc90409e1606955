 
   SOIT
       I , J , N DES ENTIERS ;
      
   DEBUT
       LIRE ( N ) ;
       TQ N > 0 :
           POUR I := 1 , N , 2 :
               POUR J := I , N
                   ECRIRE ( I * J )
               FPOUR ;
               ECRIRE ( '-' )
           FINPOUR ;
           N := N - 1
       FTQ ;
       TANTQUE NON ( N = 0 )
           N := N + 1
       FINTANTQUE
   FIN