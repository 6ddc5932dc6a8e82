/*
 * The one process-wide instance, starting at scale 1.0.
 */
#include "foundation/desktop/DCKontext.h"

CDCKontext theDCKontext;
