#pragma once
// Small jobs done with the scanner's token rule: comparing two texts token by token, finding the token after
// another, and wrapping a text into lines of whole tokens.

#include "platform/String.h"
#include "platform/Types.h"

class CScanner;

// Compares the tokens of both texts from their starts, pair by pair; with ignoreCase both texts are upper-cased
// first. The callers' scanners do not move.
BOOL CompareScannerTokens(const CScanner& a, const CScanner& b, BOOL ignoreCase);
// The token that follows the first token equal to the given one (with case); "" when there is none.
CString TokenAfter(const CString& text, const CString& token);
// The number that TokenAfter finds; 0 when there is none.
int IntAfterToken(const CString& text, const CString& token);
// Joins the tokens into lines of at most width characters, one blank between tokens, lines joined by the
// separator. Punctuation counts as a word of its own.
CString WrapText(const CString& text, int width, const CString& separator);
