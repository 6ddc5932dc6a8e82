#include "script/num_double.h"
