#include "script/numbers/num_double.h"
