#include "foundation/DCKontext.h"

// Defines theDCKontext, the global CDCKontext object that other files reach through its
// declaration.
CDCKontext theDCKontext;
