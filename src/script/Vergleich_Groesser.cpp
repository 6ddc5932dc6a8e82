#include "script/Vergleich_Groesser.h"
