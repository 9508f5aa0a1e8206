// The scene of the game: built by the functions of this folder.
