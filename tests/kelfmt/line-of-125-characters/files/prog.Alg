debut x := 1                                                                                                              fin
action a debut fin
