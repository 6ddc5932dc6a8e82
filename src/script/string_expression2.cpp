#include "script/string_expression2.h"
