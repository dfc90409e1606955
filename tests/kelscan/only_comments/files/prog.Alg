{ un commentaire }
/* un autre
   sur deux lignes **/
