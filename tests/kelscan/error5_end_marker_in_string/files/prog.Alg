ecrire('prix en $')
