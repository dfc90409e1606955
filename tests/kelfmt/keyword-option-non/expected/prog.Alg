 
   Soient
     Compteur , X_max Des Entiers ;
     Tq_bis Une Machine_car ;
    
   Debut
     Tq Compteur < X_max :
       Compteur := Compteur + 1 ;
       Appel Tq_bis
     Fintantque
   Fin