#pragma once
// The windows the main frame makes on demand: a project window for each tree document and the log pane.

// Tells the main frame how to make them; the program and the shell's window tests call it once.
void InstallDocumentWindowFactories();
