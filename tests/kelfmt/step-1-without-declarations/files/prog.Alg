debut tantque x < 3 x := x + 1 ftq fin
