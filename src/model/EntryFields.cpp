/*
 * Describes data members in a table, so that one table drives an object's binary archive, XML
 * form, named text properties, placeholders and reset to defaults. An EntryField holds a member's
 * kind, its XML and property names and a member accessor (Value<T>), plus options for each kind
 * such as defaults, decimals and custom parsers; each operation switches on the kind.
 * EntryFieldList applies an operation to its fields in order and filters them by the stored,
 * property, reset and listed flags, and by version for the archive. The archive carries no field
 * names, so that order and the kinds fix the byte layout, and loading must use the same list as
 * storing.
 */
#include "model/EntryFields.h"

#include <tinyxml2.h>

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "model/TreeEntry.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    // Used as the default for date fields read from XML: a date marked invalid rather than a zero
    // date.
    return MakeInvalidDate(date);
}

// Whether the element has the attribute with an empty text.
BOOL HasEmptyAttribute(const tinyxml2::XMLElement* element, const CString& name)
{
    const char* attribute = element ? element->Attribute(name) : nullptr;
    // Only an attribute that exists with empty text counts; a missing attribute or a null element
    // gives FALSE and is left to the normal readers.
    return attribute && !*attribute;
}
}  // namespace

BOOL FlagWordIsSet(const CString& text)
{
    // Words are compared on an upper-cased copy, so "ja" and "Ja" both match "JA". The no-words
    // are checked first, and an empty text counts as no.
    CString word = text;
    word.MakeUpper();
    for (const char* no : {"FALSE", "FALSCH", "0", "", "N", "NO", "NEIN"})
    {
        if (word == no)
            return FALSE;
    }
    for (const char* yes : {"TRUE", "WAHR", "1", "X", "J", "Y", "YES", "JA"})
    {
        if (word == yes)
            return TRUE;
    }
    // A word in neither list falls back to its number: "2" gives TRUE and "-1" gives FALSE.
    return StrToInt(text) > 0 ? TRUE : FALSE;
}

EntryField::EntryField(Kind kind, const CString& name, Member member)
    : m_kind(kind), m_xmlName(name), m_propertyName(name), m_member(member)
{
    // Version and DataNoteId fields start as not stored, so the list's Serialize, XML reading and
    // writing and FindXmlName skip them.
    if (kind == Kind::Version || kind == Kind::DataNoteId)
        m_stored = FALSE;
}

CString EntryField::TextDefault() const
{
    // A resource id, when set, wins over the literal default text.
    return m_textDefaultId ? LoadStr(m_textDefaultId) : CString(m_textDefault);
}

BOOL EntryField::AnswersProperty(const CString& name) const
{
    // With m_keyAlias, "Key Name" answers as well as "Name". SetProperty compares only the plain
    // name, so the alias works only for reading.
    return name == m_propertyName || (m_keyAlias && name == "Key " + m_propertyName);
}

void EntryField::Store(CArchive& ar, const CObject& object) const
{
    // No tags are written: each kind writes exactly what Load reads back for the same kind, so the
    // two switches must stay in step, and changing a field's kind makes earlier archives
    // unreadable.
    switch (m_kind)
    {
        case Kind::Text:
            ar << Value<CString>(object);
            break;
        case Kind::Int:
        case Kind::Version:
            ar << Value<int>(object);
            break;
        case Kind::Flag:
            // With m_archivedAs01 any nonzero flag is written as 1 (for example -1 becomes 1);
            // without it the raw int is written.
            ar << (m_archivedAs01 ? (Value<int>(object) ? 1 : 0) : Value<int>(object));
            break;
        case Kind::Double:
            ar << Value<double>(object);
            break;
        case Kind::Date:
        case Kind::DateTime:
            ar << Value<COleDateTime>(object);
            break;
        case Kind::Filename:
            // The filename is written as its text; Load rebuilds the CFilename from that text.
            ar << CString(Value<CFilename>(object));
            break;
        case Kind::DataNoteId:
            break;
    }
}

void EntryField::Load(CArchive& ar, CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            ar >> Value<CString>(object);
            break;
        case Kind::Int:
        case Kind::Version:
            ar >> Value<int>(object);
            break;
        case Kind::Flag:
        {
            int flag = 0;
            ar >> flag;
            // With m_archivedAs01 any nonzero stored value loads as TRUE; without it the stored
            // int is kept as it is.
            Value<int>(object) = m_archivedAs01 ? (flag ? TRUE : FALSE) : flag;
            break;
        }
        case Kind::Double:
            ar >> Value<double>(object);
            break;
        case Kind::Date:
        case Kind::DateTime:
            ar >> Value<COleDateTime>(object);
            break;
        case Kind::Filename:
        {
            CString text;
            ar >> text;
            Value<CFilename>(object) = CFilename(text);
            break;
        }
        case Kind::DataNoteId:
            break;
    }
}

void EntryField::WriteXml(tinyxml2::XMLElement* element, const CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            XmlWriteText(element, m_xmlName, Value<CString>(object), TextDefault());
            break;
        case Kind::Int:
            XmlWriteInt(element, m_xmlName, Value<int>(object), IntDefault());
            break;
        case Kind::Flag:
            XmlWriteBool(element, m_xmlName, Value<int>(object), IntDefault());
            break;
        case Kind::Double:
            // m_asElement chooses the element writer over the attribute writer; both receive the
            // default and m_decimals.
            if (m_asElement)
                XmlWriteDoubleElement(element, m_xmlName, Value<double>(object), m_doubleDefault, m_decimals);
            else
                XmlWriteDouble(element, m_xmlName, Value<double>(object), m_doubleDefault, m_decimals);
            break;
        case Kind::Date:
            XmlWriteDate(element, m_xmlName, Value<COleDateTime>(object));
            break;
        case Kind::DateTime:
            XmlWriteDateTime(element, m_xmlName, Value<COleDateTime>(object));
            break;
        case Kind::Filename:
            XmlWriteText(element, m_xmlName, Value<CFilename>(object), CString());
            break;
        // Version and DataNoteId have no XML form.
        case Kind::Version:
        case Kind::DataNoteId:
            break;
    }
}

void EntryField::ReadXml(const tinyxml2::XMLElement* element, CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            XmlReadText(element, m_xmlName, Value<CString>(object), TextDefault());
            break;
        case Kind::Int:
            // A present but empty attribute resets to the default when m_emptyIsDefault is set;
            // otherwise m_strictXml picks XmlReadIntAttribute over XmlReadInt.
            if (m_emptyIsDefault && HasEmptyAttribute(element, m_xmlName))
                Value<int>(object) = IntDefault();
            else if (m_strictXml)
                XmlReadIntAttribute(element, m_xmlName, Value<int>(object), IntDefault());
            else
                XmlReadInt(element, m_xmlName, Value<int>(object), IntDefault());
            break;
        case Kind::Flag:
            // Flags follow the same three-way choice, with XmlReadYesAttribute as the strict
            // reader.
            if (m_emptyIsDefault && HasEmptyAttribute(element, m_xmlName))
                Value<int>(object) = IntDefault();
            else if (m_strictXml)
                XmlReadYesAttribute(element, m_xmlName, Value<int>(object), IntDefault());
            else
                XmlReadBool(element, m_xmlName, Value<int>(object), IntDefault());
            break;
        case Kind::Double:
            if (m_asElement)
                XmlReadDoubleElement(element, m_xmlName, Value<double>(object), m_doubleDefault);
            else
                XmlReadDouble(element, m_xmlName, Value<double>(object), m_doubleDefault);
            break;
        case Kind::Date:
            // The reader is given an invalid date as its default, as Reset uses.
            XmlReadDate(element, m_xmlName, Value<COleDateTime>(object), InvalidDate());
            break;
        case Kind::DateTime:
            XmlReadDateTime(element, m_xmlName, Value<COleDateTime>(object), InvalidDate());
            break;
        case Kind::Filename:
        {
            // The text is read into a plain string and then converted, because the reader fills a
            // CString.
            CString text;
            XmlReadText(element, m_xmlName, text, CString());
            Value<CFilename>(object) = CFilename(text);
            break;
        }
        case Kind::Version:
        case Kind::DataNoteId:
            break;
    }
}

CString EntryField::PropertyText(const CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            return Value<CString>(object);
        case Kind::Int:
        case Kind::Version:
            return IntToStr(Value<int>(object));
        case Kind::Flag:
            // A flag is shown as the configured yes or no text, not as a number.
            return Value<int>(object) ? m_flagYes : m_flagNo;
        case Kind::Double:
            return DoubleStr(Value<double>(object), m_decimals, m_decimalMark);
        case Kind::Date:
            return DateToString(Value<COleDateTime>(object));
        case Kind::DateTime:
            return DateTimeToString(Value<COleDateTime>(object));
        case Kind::Filename:
            return Value<CFilename>(object);
        case Kind::DataNoteId:
        {
            // The note id comes from the tree entry; an object that is not a CTreeEntry shows "-".
            const auto* entry = dynamic_cast<const CTreeEntry*>(&object);
            return entry ? entry->GetDataNoteIdText() : CString("-");
        }
    }
    return CString();
}

BOOL EntryField::SetPropertyText(CObject& object, const CString& text) const
{
    switch (m_kind)
    {
        case Kind::Text:
            Value<CString>(object) = text;
            return TRUE;
        case Kind::Int:
        case Kind::Version:
            Value<int>(object) = StrToInt(text);
            return TRUE;
        case Kind::Flag:
            // Whatever the parser answers, the flag is stored as 1 or 0; m_isSet, when set,
            // replaces IsYes.
            Value<int>(object) = (m_isSet ? m_isSet(text) : IsYes(text)) ? 1 : 0;
            return TRUE;
        case Kind::Double:
            // m_parse, when set, replaces StrToDouble.
            Value<double>(object) = m_parse ? m_parse(text) : StrToDouble(text);
            return TRUE;
        case Kind::Date:
            Value<COleDateTime>(object) = ParseDateText(text);
            return TRUE;
        case Kind::DateTime:
            Value<COleDateTime>(object) = StringToDateTime(text);
            return TRUE;
        case Kind::Filename:
            Value<CFilename>(object) = CFilename(text);
            return TRUE;
        case Kind::DataNoteId:
            // The note id is read-only: setting it answers FALSE and changes nothing.
            return FALSE;
    }
    return FALSE;
}

void EntryField::Reset(CObject& object) const
{
    switch (m_kind)
    {
        case Kind::Text:
            Value<CString>(object) = TextDefault();
            break;
        case Kind::Int:
        case Kind::Flag:
            Value<int>(object) = IntDefault();
            break;
        case Kind::Double:
            Value<double>(object) = m_doubleDefault;
            break;
        case Kind::Date:
        case Kind::DateTime:
            // Dates reset to an invalid date, the same value XML reading uses as the default.
            MakeInvalidDate(Value<COleDateTime>(object));
            break;
        case Kind::Filename:
            Value<CFilename>(object) = CFilename();
            break;
        // Version and DataNoteId keep their values.
        case Kind::Version:
        case Kind::DataNoteId:
            break;
    }
}

void EntryFieldList::Serialize(CArchive& ar, CObject& object, int version) const
{
    for (const EntryField& field : m_fields)
    {
        // A field added in a later version is skipped for older archives: with GetSince() 3 and
        // version 2 it is neither written nor read, and it keeps its current value.
        if (!field.IsStored() || field.GetSince() > version)
            continue;
        // The archive's direction picks Store or Load, so one list serves both ways.
        if (ar.IsStoring())
            field.Store(ar, object);
        else
            field.Load(ar, object);
    }
}

void EntryFieldList::WriteXml(tinyxml2::XMLElement* element, const CObject& object) const
{
    for (const EntryField& field : m_fields)
    {
        if (field.IsStored())
            field.WriteXml(element, object);
    }
}

void EntryFieldList::ReadXml(const tinyxml2::XMLElement* element, CObject& object) const
{
    for (const EntryField& field : m_fields)
    {
        if (field.IsStored())
            field.ReadXml(element, object);
    }
}

BOOL EntryFieldList::GetProperty(const CObject& object, const CString& name, CString& value) const
{
    for (const EntryField& field : m_fields)
    {
        // The first field that answers the name wins, and the "Key " alias counts here.
        if (field.IsProperty() && field.AnswersProperty(name))
        {
            value = field.PropertyText(object);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL EntryFieldList::SetProperty(CObject& object, const CString& name, const CString& value) const
{
    for (const EntryField& field : m_fields)
    {
        if (field.IsProperty() && name == field.GetPropertyName())
            return field.SetPropertyText(object, value);
    }
    return FALSE;
}

void EntryFieldList::ReplacePlaceholders(const CObject& object, CString& text) const
{
    for (const EntryField& field : m_fields)
    {
        // Each "[PropertyName]" in the text is replaced by that field's property text, e.g.
        // "[Name]" by the Name value; the note id is never substituted.
        if (field.IsProperty() && field.HasPlaceholder() && field.GetKind() != EntryField::Kind::DataNoteId)
            text.Replace("[" + field.GetPropertyName() + "]", field.PropertyText(object));
    }
}

void EntryFieldList::ResetToDefaults(CObject& object) const
{
    for (const EntryField& field : m_fields)
    {
        if (field.IsReset())
            field.Reset(object);
    }
}

BOOL EntryFieldList::HasXmlName(const CString& name) const
{
    return FindXmlName(name) ? TRUE : FALSE;
}

const EntryField* EntryFieldList::FindXmlName(const CString& name) const
{
    for (const EntryField& field : m_fields)
    {
        // Only stored fields count, and the first one with the name is returned.
        if (field.IsStored() && name == field.GetXmlName())
            return &field;
    }
    return nullptr;
}

void EntryFieldList::AppendPropertyNames(CStringArray& names) const
{
    for (const EntryField& field : m_fields)
    {
        // Fields that are both properties and listed are appended in list order, after any names
        // already in the array.
        if (field.IsProperty() && field.IsListed())
            names.Add(field.GetPropertyName());
    }
}
