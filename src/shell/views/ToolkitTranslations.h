#pragma once
// The texts the GUI toolkit writes itself (the titles and messages of its message boxes, its standard dialogs and
// labels) in German, as every text of the program is: the toolkit's German catalog is loaded at start-up.

// Loads the toolkit's German catalog for its own texts. Without the catalog installed they stay English.
void LoadToolkitTranslations();
