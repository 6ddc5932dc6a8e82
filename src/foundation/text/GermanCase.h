#pragma once
// Upper- and lower-casing that always turns the German umlauts along with the other letters; "ß" stays "ß".

#include "platform/String.h"

CString MakeUpperGerman(CString text);
CString MakeLowerGerman(CString text);
