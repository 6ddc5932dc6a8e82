#pragma once
// Tidying the HTML that an HTML editing control saves, before a form keeps it: the signature bytes in front
// go, the editor's capital tags become the lower-case ones the program writes elsewhere, and the German
// special letters become entities.

#include "platform/String.h"

CString TidyEditedHtml(const CString& saved);
