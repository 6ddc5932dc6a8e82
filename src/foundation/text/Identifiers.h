#pragma once
// Safe names from user texts: identifiers of letters, digits and underscores, fixed-width upper-case keys,
// and the transliteration of German and French letters.

#include "platform/SelfTest.h"
#include "platform/String.h"

// "ä" -> "ae", "ß" -> "ss", "é" -> "e" and so on for German and French letters; other characters stay.
CString ReplaceUmlauts(const CString& text);
// Blanks, tabs and the punctuation that cannot stand in a name become "_", then the umlauts are spelt out.
CString BezeichnerStr(const CString& text);
// BezeichnerStr, upper-cased, cut or padded with blanks to the width in characters.
CString KeyStr(const CString& text, int width);
// «Größe in cm» -> «GroesseInCm»: a blank before a lower-case letter capitalises it, other blanks vanish.
CString CamelIdentifierStr(const CString& text);

class CTest_Test_BezeichnerStr : public CSelfTestBase
{
public:
    BOOL Test_Test_BezeichnerStr();
};
