#include "script/Vergleich_Groesser_oder_Gleich.h"
