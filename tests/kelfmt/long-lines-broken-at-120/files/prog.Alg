soit valeur_01, valeur_02, valeur_03, valeur_04, valeur_05, valeur_06, valeur_07, valeur_08,
  valeur_09, valeur_10, valeur_11, valeur_12, valeur_13, valeur_14, valeur_15 des entiers;
debut
si valeur_01 > 0 :
tantque valeur_02 < 10 :
total := valeur_01 * 1 + valeur_02 * 2 + valeur_03 * 3 + valeur_04 * 4 + valeur_05 * 5 + valeur_06 * 6 + valeur_07 * 7 +
  valeur_08 * 8 + valeur_09 * 9 + valeur_10 * 10 + valeur_11 * 11 +
  valeur_12 * 12 + valeur_13 * 13 + valeur_14 * 14 + valeur_15 * 15;
ecrire(
'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'
, total)
fintantque
fsi
fin
