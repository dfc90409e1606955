soient compteur, X_MAX des entiers; TQ_bis une machine_car;
debut
tq compteur < x_max : compteur := compteur + 1; appel tq_BIS fintantque
fin
