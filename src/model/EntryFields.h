#pragma once
// The entry kit: every entry type declares each of its fields once, in a list of EntryField descriptors, and
// the generic code below does the field part of the archive form, the XML form, the properties by name, the
// placeholders and the reset to defaults from that list. A type returns its list from a static in GetFields:
//
//     const EntryFieldList& CColumnFormatText::GetFields() const
//     {
//         using T = CColumnFormatText;
//         static const EntryFieldList fields = EntryFieldList::ForEntry(
//             "ColumnFormatText", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
//             {
//                 EntryField::Text("Value", &T::m_strValue).Resets(),
//                 EntryField::Int("Width", &T::m_nWidth, 40),
//             });
//         return fields;
//     }
//
// ForEntry adds what every tree entry type answers: the version counters and "DataNoteId". An object that is
// no tree entry (the data note) lists its fields alone: EntryFieldList{...}.
//
// A field has one name for the XML key and the property (XmlName and PropertyName set another one where the
// two forms differ), a member, a default and a kind that fixes its forms:
//   Text      CString      archive as text;      XML child element, left out when equal to the default
//   Int       int          archive as int;       XML attribute, left out when equal to the default
//   Flag      int/BOOL     archive as int as it stands (ArchivedAs01: as 0 or 1); XML attribute "Y"/"N",
//                          left out when equal to the default; property "1"/"0", set by IsYes (or SetBy)
//   Double    double       archive as double;    XML attribute with the given decimals and a decimal comma;
//                          property with the same decimals
//   Date      COleDateTime archive as date;      XML attribute only when valid; property the display date
//   DateTime  COleDateTime as Date, with the time: XML attribute "dd.mm.yyyy hh:mm:ss"; property the user's
//                          date, a blank and "hh:mm:ss", set from the user's date and time
//   Filename  CFilename    archive and XML as its text
//   Version   int          a property only (the class version counters)
//   DataNoteId             the property "DataNoteId" that every entry answers, read-only, no placeholder
// Policies change a field's rules where its family departs from the kind: XmlName and PropertyName give the two
// forms different names, DefaultFromTable takes a text default from the string table, ReadAlsoAsKey answers the
// property as "Key <name>" too, Unlisted leaves it out of AppendPropertyNames, and so on (see the methods below).
// The archive form takes the fields in declared order, each from the archive version that brought it (Since);
// the version head, child lists and anything else a type stores stay in the type's Serialize. The XML form
// also takes them in declared order; placeholders "[Name]" are replaced in declared order. ResetToDefaults
// puts back the default of the fields marked Resets and leaves the others as they are.
//
// CTreeEntry answers GetProperty, SetProperty and ReplacePlaceholders from GetFields, and its SerializeFields,
// NewXmlElementWithFields and ReadXmlFieldsFrom do the field part of the stored forms; the column formats get
// all of it from CAbstractColumnFormat. A type with a rule of its own (a field stored only in some places, a
// list stored before the fields) keeps its override, calls the kit there and adds the special case.
//
// A container declares its child lists the same way, once, in GetChildLists:
//
//     const EntryChildLists& CFolder::GetChildLists() const
//     {
//         using T = CFolder;
//         static const EntryChildLists lists = {
//             EntryChildList::Of("AsciiTable", "CAsciiTable", &T::m_inputTables).Appends(),
//             EntryChildList::Of("AsciiExportTable", "CAsciiExportTable", &T::m_exportTables),
//         };
//         return lists;
//     }
//
// Per list: the list name (the XML element of the list, GetChildList and the structure path), the member
// (an embedded CObArray or typed array, or a CObArray pointer that the constructor sets and the destructor
// deletes), the class every child read from the archive or the project file must have (TakesAnyTypeFromXml
// opens the list to every type in the project file), and whether a new or adopted child is appended (Appends)
// or put in front. From the declaration CTreeEntry's defaults do, in declared list order:
// AcceptSpider (AcceptSpiderCommon, the type's AcceptOwnCases, the children, then the generic cases),
// SpiderChildren, InsertChildrenIntoTree, GetPreviousShownChild, GetChildList, GetChildListName,
// AttachToDocument (the entry, then the children) and ResetToDefaults (the children and the data note go).
// CanAdopt and AdoptChild take the child classes the type registered (model/TreeEntryFactory.h) in their
// order, each into its declared list, the copy made as the registered class. A type calls DeleteChildLists
// from its destructor, SerializeEntry from Serialize (the version head, the fields, then
// ReadTypedList/WriteTypedList per list), ReadXmlEntry/WriteXmlEntry from its XML overrides (the fields, then
// the lists, then the elements it keeps unread) and NewSelectedChild for its "new child" commands. A type
// whose forms depart (the project's archive form carries its name alone, the export table always writes
// version 1, the column deletes its formats out of the list first) keeps that override and calls the parts
// it shares.

#include <functional>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/files/Filename.h"
#include "platform/Object.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"
#include "platform/Types.h"

class CArchive;
class CObArray;
class CStringArray;
namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

class EntryField
{
public:
    enum class Kind
    {
        Text,
        Int,
        Flag,
        Double,
        Date,
        DateTime,
        Filename,
        Version,
        DataNoteId,
    };

    template <class T>
    static EntryField Text(const CString& name, CString T::*member, const char* defaultValue = "")
    {
        EntryField field(Kind::Text, name, static_cast<CString CObject::*>(member));
        field.m_textDefault = defaultValue;
        return field;
    }
    template <class T>
    static EntryField Int(const CString& name, int T::*member, int defaultValue)
    {
        EntryField field(Kind::Int, name, static_cast<int CObject::*>(member));
        field.m_intDefault = defaultValue;
        return field;
    }
    // An Int whose default depends on the machine (the user's code page), asked for whenever it is needed.
    template <class T>
    static EntryField Int(const CString& name, int T::*member, int (*defaultValue)())
    {
        EntryField field(Kind::Int, name, static_cast<int CObject::*>(member));
        field.m_intDefaultFrom = defaultValue;
        return field;
    }
    template <class T>
    static EntryField Flag(const CString& name, int T::*member, BOOL defaultValue)
    {
        EntryField field(Kind::Flag, name, static_cast<int CObject::*>(member));
        field.m_intDefault = defaultValue;
        return field;
    }
    template <class T>
    static EntryField Double(const CString& name, double T::*member, double defaultValue, int decimals)
    {
        EntryField field(Kind::Double, name, static_cast<double CObject::*>(member));
        field.m_doubleDefault = defaultValue;
        field.m_decimals = decimals;
        return field;
    }
    // The default is the invalid date.
    template <class T>
    static EntryField Date(const CString& name, COleDateTime T::*member)
    {
        return EntryField(Kind::Date, name, static_cast<COleDateTime CObject::*>(member));
    }
    // As Date, with the time of day in the XML form and the property.
    template <class T>
    static EntryField DateTime(const CString& name, COleDateTime T::*member)
    {
        return EntryField(Kind::DateTime, name, static_cast<COleDateTime CObject::*>(member));
    }
    // The default is the empty name.
    template <class T>
    static EntryField Filename(const CString& name, CFilename T::*member)
    {
        return EntryField(Kind::Filename, name, static_cast<CFilename CObject::*>(member));
    }
    template <class T>
    static EntryField Version(const CString& name, int T::*member)
    {
        return EntryField(Kind::Version, name, static_cast<int CObject::*>(member));
    }
    // Only for tree entries.
    static EntryField DataNoteId() { return EntryField(Kind::DataNoteId, "DataNoteId", {}); }

    // --- the rules of a field where it departs from its kind --------------------------------------------
    EntryField XmlName(const CString& name) const { return With(&EntryField::m_xmlName, name); }
    EntryField PropertyName(const CString& name) const { return With(&EntryField::m_propertyName, name); }
    // ResetToDefaults puts back the default.
    EntryField Resets() const { return With(&EntryField::m_reset, TRUE); }
    // A Flag that the property texts accepted by isSet set (instead of IsYes).
    EntryField SetBy(BOOL (*isSet)(const CString&)) const { return With(&EntryField::m_isSet, isSet); }
    // A Flag written into the archive as 0 or 1 and read back as FALSE or TRUE.
    EntryField ArchivedAs01() const { return With(&EntryField::m_archivedAs01, TRUE); }
    // Only in the property list, not in the archive or XML form.
    EntryField PropertyOnly() const { return With(&EntryField::m_stored, FALSE); }
    // Only in the archive and XML forms, not in the property list.
    EntryField NoProperty() const { return With(&EntryField::m_property, FALSE); }
    // The archive version that brought the field; it is read and written from that version on.
    EntryField Since(int version) const { return With(&EntryField::m_since, version); }
    // A Double stored in the XML form as a child element holding its text, read only from there.
    EntryField StoredAsElement() const { return With(&EntryField::m_asElement, TRUE); }
    // Read from the XML form only in the form it is written in: an Int or Flag from its attribute alone, a Flag
    // set by exactly "Y" and cleared by any other text.
    EntryField StrictXml() const { return With(&EntryField::m_strictXml, TRUE); }
    // A Flag whose property answers these texts instead of "1" and "0".
    EntryField FlagTexts(const char* yes, const char* no) const
    {
        return With(&EntryField::m_flagYes, yes).With(&EntryField::m_flagNo, no);
    }
    // A property that ReplacePlaceholders leaves alone.
    EntryField NoPlaceholder() const { return With(&EntryField::m_placeholder, FALSE); }
    // A Double whose property is set from the number this function reads from the text (instead of StrToDouble).
    EntryField ParsedBy(double (*parse)(const CString&)) const { return With(&EntryField::m_parse, parse); }
    // A Double whose property text has this decimal mark whatever the user's settings.
    EntryField DecimalMark(const char* mark) const { return With(&EntryField::m_decimalMark, mark); }
    // A Text whose default is the text of the string table under this id (instead of a fixed text).
    EntryField DefaultFromTable(UINT textId) const { return With(&EntryField::m_textDefaultId, textId); }
    // A property also read (never set) as "Key " followed by its name.
    EntryField ReadAlsoAsKey() const { return With(&EntryField::m_keyAlias, TRUE); }
    // A property that AppendPropertyNames leaves out; it is still read and set by its name.
    EntryField Unlisted() const { return With(&EntryField::m_listed, FALSE); }
    // An Int or Flag whose XML attribute, when present but empty, reads as the default, as a missing one does.
    EntryField EmptyAttributeIsDefault() const { return With(&EntryField::m_emptyIsDefault, TRUE); }

    Kind GetKind() const { return m_kind; }
    const CString& GetXmlName() const { return m_xmlName; }
    const CString& GetPropertyName() const { return m_propertyName; }
    BOOL IsStored() const { return m_stored; }
    BOOL IsProperty() const { return m_property; }
    BOOL HasPlaceholder() const { return m_placeholder; }
    BOOL IsListed() const { return m_listed; }
    // Whether the name is the property's name, or its "Key " form where the field is read that way too.
    BOOL AnswersProperty(const CString& name) const;
    CString TextDefault() const;
    // The value of a Text, or of an Int or Flag, for code that shows and changes it as it stands (an editor).
    CString& TextOf(CObject& object) const { return Value<CString>(object); }
    const CString& TextOf(const CObject& object) const { return Value<CString>(object); }
    int& IntOf(CObject& object) const { return Value<int>(object); }
    int IntOf(const CObject& object) const { return Value<int>(object); }

    void Store(CArchive& ar, const CObject& object) const;
    void Load(CArchive& ar, CObject& object) const;
    void WriteXml(tinyxml2::XMLElement* element, const CObject& object) const;
    void ReadXml(const tinyxml2::XMLElement* element, CObject& object) const;
    CString PropertyText(const CObject& object) const;
    // FALSE for a property that cannot be set.
    BOOL SetPropertyText(CObject& object, const CString& text) const;
    void Reset(CObject& object) const;
    int GetSince() const { return m_since; }
    BOOL IsReset() const { return m_reset; }

private:
    using Member = std::variant<std::monostate, CString CObject::*, int CObject::*, double CObject::*,
                                COleDateTime CObject::*, CFilename CObject::*>;

    EntryField(Kind kind, const CString& name, Member member);
    // A copy with one rule changed.
    template <class V, class A>
    EntryField With(V EntryField::*rule, A value) const
    {
        EntryField field = *this;
        field.*rule = value;
        return field;
    }
    int IntDefault() const { return m_intDefaultFrom ? m_intDefaultFrom() : m_intDefault; }
    template <class V>
    V& Value(CObject& object) const
    {
        return object.*std::get<V CObject::*>(m_member);
    }
    template <class V>
    const V& Value(const CObject& object) const
    {
        return object.*std::get<V CObject::*>(m_member);
    }

    Kind m_kind;
    CString m_xmlName;
    CString m_propertyName;
    Member m_member;
    const char* m_textDefault = "";
    int m_intDefault = 0;
    int (*m_intDefaultFrom)() = nullptr;
    double m_doubleDefault = 0.0;
    int m_decimals = 0;
    BOOL (*m_isSet)(const CString&) = nullptr;
    BOOL m_archivedAs01 = FALSE;
    BOOL m_stored = TRUE;
    BOOL m_property = TRUE;
    BOOL m_reset = FALSE;
    int m_since = 1;
    BOOL m_asElement = FALSE;
    BOOL m_strictXml = FALSE;
    const char* m_flagYes = "1";
    const char* m_flagNo = "0";
    BOOL m_placeholder = TRUE;
    double (*m_parse)(const CString&) = nullptr;
    const char* m_decimalMark = "";
    UINT m_textDefaultId = 0;
    BOOL m_keyAlias = FALSE;
    BOOL m_listed = TRUE;
    BOOL m_emptyIsDefault = FALSE;
};

// Whether a flag's property text sets it: "FALSE", "FALSCH", "0", "", "N", "NO" and "NEIN" clear it, "TRUE",
// "WAHR", "1", "X", "J", "Y", "YES" and "JA" set it (compared in upper case); any other text sets it when its
// leading integer is above 0.
BOOL FlagWordIsSet(const CString& text);

// The declared fields of one entry type, in declared order, and the generic work over them.
class EntryFieldList
{
public:
    EntryFieldList() = default;
    EntryFieldList(std::initializer_list<EntryField> fields) : m_fields(fields) {}
    explicit EntryFieldList(std::vector<EntryField> fields) : m_fields(std::move(fields)) {}

    // The fields of a tree entry type: its own fields, then what every entry type answers after them, the
    // class version counters "CurrentVersion_<type>" and "StoreVersion_<type>" and "DataNoteId".
    template <class T>
    static EntryFieldList ForEntry(const char* typeName, int T::*currentVersion, int T::*storeVersion,
                                   std::initializer_list<EntryField> fields)
    {
        EntryFieldList list(fields);
        list.m_fields.push_back(EntryField::Version(CString("CurrentVersion_") + typeName, currentVersion));
        list.m_fields.push_back(EntryField::Version(CString("StoreVersion_") + typeName, storeVersion));
        list.m_fields.push_back(EntryField::DataNoteId());
        return list;
    }

    // The stored fields that the archive version carries, in declared order.
    void Serialize(CArchive& ar, CObject& object, int version = 1) const;
    void WriteXml(tinyxml2::XMLElement* element, const CObject& object) const;
    void ReadXml(const tinyxml2::XMLElement* element, CObject& object) const;
    // TRUE and the text when a property of the name is declared.
    BOOL GetProperty(const CObject& object, const CString& name, CString& value) const;
    // FALSE when no settable property of the name is declared.
    BOOL SetProperty(CObject& object, const CString& name, const CString& value) const;
    void ReplacePlaceholders(const CObject& object, CString& text) const;
    void ResetToDefaults(CObject& object) const;
    // Whether an XML child element of the name is one of the stored fields.
    BOOL HasXmlName(const CString& name) const;
    // The field stored under the XML name; null when none is declared.
    const EntryField* FindXmlName(const CString& name) const;
    // The names of the listed properties, in declared order, appended.
    void AppendPropertyNames(CStringArray& names) const;
    const std::vector<EntryField>& Fields() const { return m_fields; }

private:
    std::vector<EntryField> m_fields;
};

// One declared child list of a container (see the top of this file).
class EntryChildList
{
public:
    // The member is an embedded CObArray (or a typed array on one) or a pointer to one.
    template <class T, class L>
    static EntryChildList Of(const char* name, const char* className, L T::*member)
    {
        EntryChildList list(name, className);
        list.m_get = [member](CObject& owner) { return ListAt(static_cast<T&>(owner).*member); };
        return list;
    }
    // An adopted copy goes to the end of the list instead of the front.
    EntryChildList Appends() const
    {
        EntryChildList list = *this;
        list.m_append = TRUE;
        return list;
    }
    // The project file may put an entry of any type into this list. Every other list takes only entries of its
    // class from the file, since the code that walks it uses them as that class.
    EntryChildList TakesAnyTypeFromXml() const
    {
        EntryChildList list = *this;
        list.m_anyTypeFromXml = TRUE;
        return list;
    }

    const char* GetName() const { return m_name; }
    const char* GetClassName() const { return m_className; }
    BOOL GetAppend() const { return m_append; }
    // The runtime-class name every entry read from the project file must have; null when any type is taken.
    const char* GetXmlClassName() const { return m_anyTypeFromXml ? nullptr : m_className; }
    // The list of the owner.
    CObArray* Get(CObject& owner) const { return m_get(owner); }

private:
    EntryChildList(const char* name, const char* className) : m_name(name), m_className(className) {}
    static CObArray* ListAt(CObArray* list) { return list; }
    static CObArray* ListAt(CObArray& list) { return &list; }

    const char* m_name;
    const char* m_className;
    BOOL m_append = FALSE;
    BOOL m_anyTypeFromXml = FALSE;
    std::function<CObArray*(CObject&)> m_get;
};

using EntryChildLists = std::vector<EntryChildList>;
