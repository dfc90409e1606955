fin Fin FIN Finsi FINSIX compteur _x A_B 2x
MACHINE_C MACHINE_CAR MACHINE TAMPON
<> < > == ^ ^= # #= : = := 3.14 007 000 0000000001
x{commentaire}y a/b a/*c*/b 'l''arbre' '' * ! & + - ( ) [ ] , ; .
