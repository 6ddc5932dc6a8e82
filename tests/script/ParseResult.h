#pragma once
// Parses a text with one of the expression parsers and evaluates what it built, for table-driven tests that check
// the value and where the scanner stopped.

#include "script/scanners/Scriptscanner.h"

template <class Value>
struct ParseResult
{
    bool ok = false;
    Value value{};
    int positionAfter = 0;
};

// `parse` takes the scanner and returns an owning pointer to an element with Evaluate(void* context).
template <class Value, class Parse>
ParseResult<Value> ParseAndEvaluateWith(const char* text, Parse parse)
{
    CScriptscanner scanner(text);
    auto element = parse(scanner);
    ParseResult<Value> result;
    result.ok = element != nullptr;
    if (element)
        result.value = element->Evaluate(nullptr);
    result.positionAfter = scanner.GetPosition();
    return result;
}
