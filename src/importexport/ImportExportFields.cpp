/*
 * Turns the declared fields of an import or export entry into their property, XML and archive
 * forms. Each ImportExportField reaches its value through a member pointer into the entry object,
 * so one field list drives property access, placeholder text, XML reading and writing, archive
 * order and reset. ImportExportFlagValue parses the property text of a flag. The list methods walk
 * the fields in declared order, so the first matching field wins.
 */
#include "importexport/ImportExportFields.h"

#include <tinyxml2.h>

#include "foundation/markup/XmlText.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "platform/Archive.h"
#include "platform/String.h"

namespace
{
const char* const kKeyPrefix = "Key ";

// These are checked before kTrueWords against the upper-cased text, and the empty entry makes an
// empty property text read as 0.
const char* const kFalseWords[] = {"FALSE", "FALSCH", "0", "N", "NO", "NEIN", ""};
const char* const kTrueWords[] = {"TRUE", "WAHR", "1", "X", "J", "Y", "YES", "JA"};
}  // namespace

int ImportExportFlagValue(const CString& text)
{
    CString upper(text);
    upper.MakeUpper();
    for (const char* word : kFalseWords)
        if (upper == word)
            return 0;
    for (const char* word : kTrueWords)
        if (upper == word)
            return 1;
    // Neither word list matched, so the number decides: "5" gives 1, while "0" already gave 0
    // through kFalseWords and "Ja", upper-cased to "JA", gave 1.
    return StrToInt(upper) > 0 ? 1 : 0;
}

CString ImportExportField::TextDefault() const
{
    // A nonzero string-table id wins over the literal default.
    return m_textDefaultId ? LoadStr(m_textDefaultId) : CString(m_textDefault);
}

CString ImportExportField::PropertyText(const CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            return TextOf(object);
        case Kind::Flag:
            // SetPropertyText reads these words back through ImportExportFlagValue, so a flag
            // keeps its value when written back from its property text.
            return IntOf(object) ? "Ja" : "Nein";
        case Kind::Number:
            return IntToStr(IntOf(object));
    }
    return CString();
}

void ImportExportField::SetPropertyText(CObject& object, const CString& text) const
{
    switch (m_kind)
    {
        case Kind::Text:
            TextOf(object) = text;
            break;
        case Kind::Flag:
            IntOf(object) = ImportExportFlagValue(text);
            break;
        case Kind::Number:
            IntOf(object) = StrToInt(text);
            break;
    }
}

void ImportExportField::Reset(CObject& object) const
{
    if (m_kind == Kind::Text)
        TextOf(object) = TextDefault();
    else
        IntOf(object) = m_intDefault;
}

// Texts go as CString and flags and numbers as int, with no tag, so reading must visit the fields
// in the same order that writing did.
void ImportExportField::Archive(CArchive& ar, CObject& object) const
{
    if (m_kind == Kind::Text)
    {
        if (ar.IsStoring())
            ar << TextOf(object);
        else
            ar >> TextOf(object);
    }
    else if (ar.IsStoring())
        ar << IntOf(object);
    else
        ar >> IntOf(object);
}

const ImportExportField* ImportExportFieldList::FindKey(const CString& key) const
{
    for (const ImportExportField& field : m_fields)
        if (key == field.GetKey())
            return &field;
    return nullptr;
}

BOOL ImportExportFieldList::GetProperty(const CObject& object, const CString& name, CString& value) const
{
    for (const ImportExportField& field : m_fields)
    {
        // Only a text field answers to "Key " followed by its caption, and both forms return the
        // same text.
        const BOOL keyForm =
            field.GetKind() == ImportExportField::Kind::Text && name == CString(kKeyPrefix) + field.GetCaption();
        if (name == field.GetCaption() || keyForm)
        {
            value = field.PropertyText(object);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL ImportExportFieldList::SetProperty(CObject& object, const CString& name, const CString& value) const
{
    for (const ImportExportField& field : m_fields)
    {
        // Setting matches the plain caption only, so a name in the "Key " form returns FALSE.
        if (name == field.GetCaption())
        {
            field.SetPropertyText(object, value);
            return TRUE;
        }
    }
    return FALSE;
}

void ImportExportFieldList::ReplacePlaceholders(const CObject& object, CString& text) const
{
    for (const ImportExportField& field : m_fields)
    {
        if (field.GetKind() == ImportExportField::Kind::Flag)
            continue;
        // Each replacement runs over text already changed by earlier fields, so a value that
        // itself holds "[Later caption]" is replaced again by that later field.
        text.Replace(CString("[") + field.GetCaption() + "]", field.PropertyText(object));
    }
}

void ImportExportFieldList::AppendPropertyNames(CStringArray& names) const
{
    for (const ImportExportField& field : m_fields)
    {
        if (field.GetKind() != ImportExportField::Kind::Number)
            names.Add(field.GetCaption());
    }
}

void ImportExportFieldList::WriteXml(tinyxml2::XMLElement* element, const CObject& object) const
{
    for (const ImportExportField& field : m_fields)
    {
        // The first pass writes only the flags and numbers that differ from their defaults, each
        // as an attribute, a flag as "Y" or "N". The second pass adds the texts as child elements,
        // so all attributes come first.
        if (field.GetKind() == ImportExportField::Kind::Text || field.IntOf(object) == field.IntDefault())
            continue;
        if (field.GetKind() == ImportExportField::Kind::Flag)
            element->SetAttribute(field.GetKey(), field.IntOf(object) ? "Y" : "N");
        else
            element->SetAttribute(field.GetKey(), IntToStr(field.IntOf(object)).c_str());
    }
    for (const ImportExportField& field : m_fields)
    {
        if (field.GetKind() != ImportExportField::Kind::Text || field.TextOf(object) == field.TextDefault())
            continue;
        tinyxml2::XMLElement* text = element->GetDocument()->NewElement(field.GetKey());
        text->InsertNewText(EncodeXmlText(field.TextOf(object)).c_str());
        element->InsertEndChild(text);
    }
}

void ImportExportFieldList::ReadXml(const tinyxml2::XMLElement* element, CObject& object) const
{
    for (const ImportExportField& field : m_fields)
    {
        if (field.GetKind() == ImportExportField::Kind::Text)
        {
            const tinyxml2::XMLElement* text = element->FirstChildElement(field.GetKey());
            if (!text)
            {
                field.TextOf(object) = field.TextDefault();
                continue;
            }
            const tinyxml2::XMLNode* first = text->FirstChild();
            // An element with no leading text node, an empty one included, reads as the empty
            // text, not as the default.
            const char* stored = first && first->ToText() ? first->Value() : "";
            field.TextOf(object) = DecodeXmlText(stored ? stored : "");
            continue;
        }
        const char* attribute = element->Attribute(field.GetKey());
        // A missing or empty attribute restores the default. Any flag value other than exactly
        // "Y", including "y", reads as 0.
        if (!attribute || !*attribute)
            field.IntOf(object) = field.IntDefault();
        else if (field.GetKind() == ImportExportField::Kind::Flag)
            field.IntOf(object) = CString(attribute) == "Y" ? 1 : 0;
        else
            field.IntOf(object) = StrToInt(attribute);
    }
}

void ImportExportFieldList::Reset(CObject& object) const
{
    for (const ImportExportField& field : m_fields)
        field.Reset(object);
}
