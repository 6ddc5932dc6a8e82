#pragma once
// The fields of the import and export entries, declared once per type. These entries keep rules of their own
// that the shared entry kit does not have: every field has a caption as its property name ("Textdatei enthält
// eine Kopfzeile") beside its stored key ("Textdatei_enthalt_eine_Kopfzeile"); flags read as "Ja"/"Nein"; a
// text property can also be read as "Key " followed by its name; numbers are not listed; flags have no
// placeholder; the XML form reads a flag as set only for exactly "Y" and texts only from child elements; and
// every archive version has a layout of its own, given as a list of items.

#include <initializer_list>
#include <variant>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CArchive;
class CStringArray;
namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

class ImportExportField
{
public:
    enum class Kind
    {
        Text,
        Flag,
        Number,
    };

    template <class T>
    static ImportExportField Text(const char* key, const char* caption, CString T::*member,
                                  const char* defaultValue = "")
    {
        ImportExportField field(Kind::Text, key, caption, static_cast<CString CObject::*>(member));
        field.m_textDefault = defaultValue;
        return field;
    }
    // A text whose default is a text of the string table.
    template <class T>
    static ImportExportField TextFromTable(const char* key, const char* caption, CString T::*member, UINT textId)
    {
        ImportExportField field(Kind::Text, key, caption, static_cast<CString CObject::*>(member));
        field.m_textDefaultId = textId;
        return field;
    }
    template <class T>
    static ImportExportField Flag(const char* key, const char* caption, int T::*member, int defaultValue)
    {
        ImportExportField field(Kind::Flag, key, caption, static_cast<int CObject::*>(member));
        field.m_intDefault = defaultValue;
        return field;
    }
    template <class T>
    static ImportExportField Number(const char* key, const char* caption, int T::*member, int defaultValue)
    {
        ImportExportField field(Kind::Number, key, caption, static_cast<int CObject::*>(member));
        field.m_intDefault = defaultValue;
        return field;
    }

    Kind GetKind() const { return m_kind; }
    const char* GetKey() const { return m_key; }
    const char* GetCaption() const { return m_caption; }
    CString TextDefault() const;
    int IntDefault() const { return m_intDefault; }

    CString& TextOf(CObject& object) const { return object.*std::get<CString CObject::*>(m_member); }
    const CString& TextOf(const CObject& object) const { return object.*std::get<CString CObject::*>(m_member); }
    int& IntOf(CObject& object) const { return object.*std::get<int CObject::*>(m_member); }
    int IntOf(const CObject& object) const { return object.*std::get<int CObject::*>(m_member); }

    // "Ja"/"Nein" for a flag, the decimal text of a number, a text as it is.
    CString PropertyText(const CObject& object) const;
    void SetPropertyText(CObject& object, const CString& text) const;
    void Reset(CObject& object) const;
    void Archive(CArchive& ar, CObject& object) const;

private:
    using Member = std::variant<CString CObject::*, int CObject::*>;
    ImportExportField(Kind kind, const char* key, const char* caption, Member member)
        : m_kind(kind), m_key(key), m_caption(caption), m_member(member)
    {
    }

    Kind m_kind;
    const char* m_key;
    const char* m_caption;
    Member m_member;
    const char* m_textDefault = "";
    UINT m_textDefaultId = 0;
    int m_intDefault = 0;
};

// The value a flag property text stands for: 0 for "FALSE", "FALSCH", "0", "N", "NO", "NEIN" and the empty text,
// 1 for "TRUE", "WAHR", "1", "X", "J", "Y", "YES", "JA" (in any case), otherwise 1 exactly when the text's
// leading decimal number is greater than 0.
int ImportExportFlagValue(const CString& text);

class ImportExportFieldList
{
public:
    ImportExportFieldList(std::initializer_list<ImportExportField> fields) : m_fields(fields) {}

    const std::vector<ImportExportField>& Fields() const { return m_fields; }
    // The field stored under the key; null for none.
    const ImportExportField* FindKey(const CString& key) const;

    // TRUE and the value for a property of the name (a text property also as "Key " and its name).
    BOOL GetProperty(const CObject& object, const CString& name, CString& value) const;
    // FALSE for a name that is no property.
    BOOL SetProperty(CObject& object, const CString& name, const CString& value) const;
    // "[Caption]" of every text and number, in declared order, one after the other over the same text.
    void ReplacePlaceholders(const CObject& object, CString& text) const;
    // The captions of the texts and flags, appended.
    void AppendPropertyNames(CStringArray& names) const;
    // The flags and numbers that differ from their defaults as attributes, then the texts that do as child
    // elements holding the stored text form.
    void WriteXml(tinyxml2::XMLElement* element, const CObject& object) const;
    // Every field from the element; what is missing or empty takes its default.
    void ReadXml(const tinyxml2::XMLElement* element, CObject& object) const;
    void Reset(CObject& object) const;

private:
    std::vector<ImportExportField> m_fields;
};

// One archive version of a type: the items that follow the version number, in order. An item is a field key,
// or "@note" (the data note as an object), "@base" (the transform base's own part), "@plain" (the first child
// list as an array object, in every archive) or "@tree" and "@tree2" (the first and second child list as array
// objects, only in an archive with child lists).
struct ImportExportLayout
{
    int version;
    std::vector<const char*> items;
};
