// Replaced as the shell logic lands.
