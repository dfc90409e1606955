 
   SOIT
       Valeur_01 , Valeur_02 , Valeur_03 , Valeur_04 , Valeur_05 , Valeur_06 , Valeur_07 , Valeur_08 , Valeur_09 ,
       Valeur_10 , Valeur_11 , Valeur_12 , Valeur_13 , Valeur_14 , Valeur_15 DES ENTIERS ;
      
   DEBUT
       SI Valeur_01 > 0 :
           TANTQUE Valeur_02 < 10 :
               Total := Valeur_01 * 1 + Valeur_02 * 2 + Valeur_03 * 3 + Valeur_04 * 4 + Valeur_05 * 5 + Valeur_06 * 6 +
               Valeur_07 * 7 + Valeur_08 * 8 + Valeur_09 * 9 + Valeur_10 * 10 + Valeur_11 * 11 + Valeur_12 * 12 +
               Valeur_13 * 13 + Valeur_14 * 14 + Valeur_15 * 15 ;
               ECRIRE (
               'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'
               , Total )
           FINTANTQUE
       FSI
   FIN