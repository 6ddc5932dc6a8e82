#pragma once
// The form exchanges most entry forms use for their text fields, and the exchange of an HTML editing control.

#include "platform/String.h"

class CDataExchange;

// As DDX_Text, except that loading leaves a field alone that already shows a text, so filling a form again
// keeps what the user is typing.
void DDX_TextKeepInput(CDataExchange* pDX, int controlId, CString& value);
// The integer exchange of DDX_Text.
void DDX_TextInt(CDataExchange* pDX, int controlId, int& value);
// Exchange with a control that implements IHtmlEditDocument; nothing for any other control. Saving tidies the
// HTML (TidyEditedHtml); loading waits, processing messages, until the document has loaded.
void DDX_HtmlEditText(CDataExchange* pDX, int controlId, CString& value);
