x := abcdefghijklmnopqrs
y := abcdefghijklmnopqrst + 1
