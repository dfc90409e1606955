soit a, b un entier;
     c : booleen;
soient d des chaines;
  e un car; m une machine_car; n une machine_nombre;
  s une structure(entier, chaine, vecteur(5) de car);
  s2 un (booleen, vecteur(3));
  l une liste;
  l2 une liste de entier;
  l3 une liste de structure(chaine, entier);
  l4 des listes de (entier);
  p un pointeur vers une liste de chaine;
  p2 : pointeur vers liste;
debut fin
