"bonjour"
