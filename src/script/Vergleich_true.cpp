#include "script/Vergleich_true.h"
