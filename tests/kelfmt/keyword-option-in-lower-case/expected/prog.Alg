 
   SOIENT
     Compteur , X_max DES ENTIERS ;
     Tq_bis UNE MACHINE_CAR ;
    
   DEBUT
     TQ Compteur < X_max :
       Compteur := Compteur + 1 ;
       APPEL Tq_bis
     FINTANTQUE
   FIN