#pragma once
// The one sentence about a quoted field that makes a delimited text unreadable, for every reader that refuses such
// a text (the input table's reader, the import): a quote left open to the end of the text, or a quoted part over
// lines closed by a quote that neither the separator nor a line end follows (SplitLoop.h).

#include "platform/String.h"

// "Das in Zeile <opened> mit einem Anführungszeichen geöffnete Feld wird ...", without its full stop: closed in the
// line strayCloseLine by a quote that does not end the field, or (strayCloseLine 0) never closed. Lines count
// from 1.
CString QuotedFieldFailureText(long long openedLine, long long strayCloseLine);
