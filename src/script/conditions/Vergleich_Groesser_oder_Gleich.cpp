#include "script/conditions/Vergleich_Groesser_oder_Gleich.h"
