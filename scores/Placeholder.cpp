// Scores, saved games and options.
