#include "script/strings/string_expression.h"
