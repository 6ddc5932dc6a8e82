#include "script/id.h"
