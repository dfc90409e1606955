debut x := 1 fin $ notes pour plus tard
