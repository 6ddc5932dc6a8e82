#include "script/Vergleich_Textgleichheit.h"
