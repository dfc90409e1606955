fin fin (
