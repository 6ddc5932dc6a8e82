#include "script/Vergleich_false.h"
