#pragma once
// The field kinds of the import and export entries, as the entry kit (model/EntryFields.h) declares them with the
// rules these entries keep: every field has a caption as its property name ("Textdatei enthält eine Kopfzeile")
// beside its stored key ("Textdatei_enthalt_eine_Kopfzeile"); a text property is also read as "Key " and its
// caption; a flag's property answers "Ja" or "Nein", is set by the flag words (FlagWordIsSet) and has no
// placeholder; a number is left out of the property list. In the XML form flags and numbers are attributes read
// only from there, a flag set by exactly "Y", and an empty attribute gives the default. Every field goes back to
// its default on ResetToDefaults.

#include <initializer_list>
#include <utility>
#include <vector>

#include "model/EntryFields.h"

template <class T>
EntryField ImportExportText(const char* key, const char* caption, CString T::*member, const char* defaultValue = "")
{
    return EntryField::Text(key, member, defaultValue).PropertyName(caption).ReadAlsoAsKey().Resets();
}

template <class T>
EntryField ImportExportFlag(const char* key, const char* caption, int T::*member, BOOL defaultValue)
{
    return EntryField::Flag(key, member, defaultValue)
        .PropertyName(caption)
        .StrictXml()
        .EmptyAttributeIsDefault()
        .FlagTexts("Ja", "Nein")
        .NoPlaceholder()
        .SetBy(&FlagWordIsSet)
        .Resets();
}

template <class T>
EntryField ImportExportNumber(const char* key, const char* caption, int T::*member, int defaultValue)
{
    return EntryField::Int(key, member, defaultValue)
        .PropertyName(caption)
        .StrictXml()
        .EmptyAttributeIsDefault()
        .Unlisted()
        .Resets();
}

// The fields of an import or export type, then "DataNoteId", which every entry answers.
inline EntryFieldList ImportExportFieldList(std::initializer_list<EntryField> fields)
{
    std::vector<EntryField> all(fields);
    all.push_back(EntryField::DataNoteId());
    return EntryFieldList(std::move(all));
}
