#pragma once
// The field kinds of the form entries, as the entry kit (model/EntryFields.h) declares them with the rules these
// entries keep: numbers are child elements of the XML form holding two decimals with a decimal comma, written only
// when they differ from their default, and their properties read the leading number of the text once every ","
// is a "."; integers and flags are attributes read only from there, a flag set by exactly "Y"; a flag's property
// answers "Ja" or "Nein", is set by the boolean words (FlagWordIsSet) and has no placeholder; a text is also read
// as "Key " and its name. Every field goes back to its default on ResetToDefaults.

#include "model/EntryFields.h"

// The leading decimal number of the text after every "," became "." (an optional sign, digits, a decimal point,
// digits and an exponent, as the C library's atof reads them); 0 when the text starts with no number.
double FormLeadingNumber(const CString& text);

template <class T>
EntryField FormText(const CString& name, CString T::*member)
{
    return EntryField::Text(name, member).ReadAlsoAsKey().Resets();
}

template <class T>
EntryField FormNumber(const CString& name, double T::*member, double defaultValue)
{
    return EntryField::Double(name, member, defaultValue, 2)
        .StoredAsElement()
        .ParsedBy(&FormLeadingNumber)
        .DecimalMark(",")
        .Resets();
}

template <class T>
EntryField FormInt(const CString& name, int T::*member)
{
    return EntryField::Int(name, member, 0).StrictXml().Resets();
}

template <class T>
EntryField FormFlag(const CString& name, int T::*member)
{
    return EntryField::Flag(name, member, FALSE)
        .StrictXml()
        .FlagTexts("Ja", "Nein")
        .NoPlaceholder()
        .SetBy(&FlagWordIsSet)
        .Resets();
}

// The number a view's number field holds: when the text has both "." and "," and its first "," is not its first
// character, every occurrence of whichever of the two comes first is dropped as a thousands separator; then the
// leading number as FormLeadingNumber reads it ("1.234,56" and "1,234.56" give 1234.56, "5,5.5" gives 55.5).
double FormNumberFromInput(const CString& text);
