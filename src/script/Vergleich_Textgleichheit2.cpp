#include "script/Vergleich_Textgleichheit2.h"
