#pragma once
// The JSON reader: reads one value and leaves whatever follows it for the caller. It reads a practical subset
// with liberties of its own that stored data relies on: keywords match in any case and without a word boundary
// («truex» is true followed by "x"), strings know no escapes, a trailing comma in an object or an array is
// accepted, and members with the same name are all kept (lookups find the first).

#include <memory>

#include "script/core/ParseHooks.h"

class CJson;
class CJson_Class;
class CScanner;

// Build the scanner from the JSON text with a plain CScanner: JSON has no comments.
std::unique_ptr<CJson> ParseJsonValue(CScanner& scanner);

// Tried after every other kind of value; empty unless someone sets it.
extern ParseHook<CJson_Class> JsonValueHook;
