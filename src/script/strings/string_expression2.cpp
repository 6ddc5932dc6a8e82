#include "script/strings/string_expression2.h"
