#include "script/string_expression.h"
