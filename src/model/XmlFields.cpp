#include "model/XmlFields.h"

#include <tinyxml2.h>

#include <memory>

#include "foundation/dates/StoredDate.h"
#include "foundation/markup/XmlText.h"
#include "foundation/numbers/NumberFormat.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryFactory.h"
#include "platform/ObArray.h"

using tinyxml2::XMLElement;

namespace
{
// The decimal mark of stored numbers: the German one, independent of the writing user's settings.
const char* const kStoredDecimalMark = ",";

void AddTextElement(XMLElement* element, const CString& name, const CString& text)
{
    XMLElement* child = element->GetDocument()->NewElement(name);
    child->InsertEndChild(element->GetDocument()->NewText(EncodeXmlText(text)));
    element->InsertEndChild(child);
}

// The decoded text of an element: the value of its first child node, empty when it has none.
CString ElementText(const XMLElement* child)
{
    const tinyxml2::XMLNode* first = child->FirstChild();
    if (!first || !first->ToText())
        return CString();
    return DecodeXmlText(first->Value());
}

// The stored text of a field: the attribute, else the decoded text of the first child element of that name.
BOOL FindStoredText(const XMLElement* element, const CString& name, CString& text)
{
    if (!element)
        return FALSE;
    if (const char* attribute = element->Attribute(name))
    {
        text = attribute;
        return TRUE;
    }
    if (const XMLElement* child = element->FirstChildElement(name))
    {
        text = ElementText(child);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

void XmlWriteBool(XMLElement* element, const CString& name, BOOL value, BOOL defaultValue)
{
    if ((value != FALSE) != (defaultValue != FALSE))
        element->SetAttribute(name, value ? "Y" : "N");
}

void XmlWriteInt(XMLElement* element, const CString& name, int value, int defaultValue)
{
    if (value != defaultValue)
        element->SetAttribute(name, IntToStr(value).c_str());
}

void XmlWriteDouble(XMLElement* element, const CString& name, double value, double defaultValue, int decimals)
{
    if (value != defaultValue)
        element->SetAttribute(name, DoubleStr(value, decimals, kStoredDecimalMark).c_str());
}

void XmlWriteDoubleElement(XMLElement* element, const CString& name, double value, double defaultValue, int decimals)
{
    if (value != defaultValue)
        AddTextElement(element, name, DoubleStr(value, decimals, kStoredDecimalMark));
}

void XmlWriteText(XMLElement* element, const CString& name, const CString& value, const CString& defaultValue)
{
    if (value != defaultValue)
        AddTextElement(element, name, value);
}

void XmlWriteDate(XMLElement* element, const CString& name, const COleDateTime& value)
{
    if (value.GetStatus() == COleDateTime::valid)
        element->SetAttribute(name, DateToStoredText(value, FALSE).c_str());
}

void XmlWriteDateTime(XMLElement* element, const CString& name, const COleDateTime& value)
{
    if (value.GetStatus() == COleDateTime::valid)
        element->SetAttribute(name, DateToStoredText(value, TRUE).c_str());
}

void XmlWriteStringArray(XMLElement* element, const CString& name, const CStringArray& values)
{
    for (int i = 0; i < values.GetSize(); ++i)
    {
        if (!values.GetAt(i).IsEmpty())
            AddTextElement(element, name, values.GetAt(i));
    }
}

void XmlReadBool(const XMLElement* element, const CString& name, BOOL& value, BOOL defaultValue)
{
    CString text;
    if (!FindStoredText(element, name, text))
    {
        value = defaultValue;
        return;
    }
    const char first = text.IsEmpty() ? '\0' : text[0];
    value = (first == '1' || first == 'Y' || first == 'J' || first == 'y') ? TRUE : FALSE;
}

void XmlReadInt(const XMLElement* element, const CString& name, int& value, int defaultValue)
{
    CString text;
    value = FindStoredText(element, name, text) ? StrToInt(text) : defaultValue;
}

void XmlReadDouble(const XMLElement* element, const CString& name, double& value, double defaultValue)
{
    CString text;
    value = FindStoredText(element, name, text) ? StrToDouble(text) : defaultValue;
}

void XmlReadDoubleElement(const XMLElement* element, const CString& name, double& value, double defaultValue)
{
    const XMLElement* child = element ? element->FirstChildElement(name) : nullptr;
    value = child ? StrToDouble(ElementText(child)) : defaultValue;
}

void XmlReadIntAttribute(const XMLElement* element, const CString& name, int& value, int defaultValue)
{
    const char* attribute = element ? element->Attribute(name) : nullptr;
    value = attribute ? StrToInt(attribute) : defaultValue;
}

void XmlReadYesAttribute(const XMLElement* element, const CString& name, int& value, int defaultValue)
{
    const char* attribute = element ? element->Attribute(name) : nullptr;
    value = attribute ? (CString(attribute) == "Y" ? TRUE : FALSE) : defaultValue;
}

void XmlReadText(const XMLElement* element, const CString& name, CString& value, const CString& defaultValue)
{
    const XMLElement* child = element ? element->FirstChildElement(name) : nullptr;
    value = child ? ElementText(child) : defaultValue;
}

void XmlReadDate(const XMLElement* element, const CString& name, COleDateTime& value, const COleDateTime& defaultValue)
{
    CString text;
    value = FindStoredText(element, name, text) ? ParseStoredDateText(text) : defaultValue;
}

void XmlReadDateTime(const XMLElement* element, const CString& name, COleDateTime& value,
                     const COleDateTime& defaultValue)
{
    XmlReadDate(element, name, value, defaultValue);
}

void XmlReadStringArray(const XMLElement* element, const CString& name, CStringArray* values)
{
    if (!element || !values)
        return;
    for (const XMLElement* child = element->FirstChildElement(name); child; child = child->NextSiblingElement(name))
        values->Add(ElementText(child));
}

void WriteXmlChildList(tinyxml2::XMLNode* element, const CString& listName, CObArray& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        if (CTreeEntry* entry = DynamicDownCast<CTreeEntry>(list.GetAt(i)))
            entry->WriteXml(element, listName);
    }
}

std::vector<const XMLElement*> ReadXmlChildList(XMLElement* element, const CString& listName, CObArray& list,
                                                CDocument* document, CTreeEntry* parent, const char* className)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        if (CTreeEntry* entry = DynamicDownCast<CTreeEntry>(list.GetAt(i)))
            delete entry;
    }
    list.RemoveAll();
    std::vector<const XMLElement*> taken;
    if (!element)
        return taken;
    const CRuntimeClass* entryClass = className ? CRuntimeClass::FromName(className) : nullptr;
    for (XMLElement* child = element->FirstChildElement(listName); child; child = child->NextSiblingElement(listName))
    {
        std::unique_ptr<CTreeEntry> made(CreateTreeEntry(XmlElementTypeName(child)));
        if (!made || (className && (!entryClass || !made->IsKindOf(entryClass))))
            continue;
        CTreeEntry* entry = made.release();
        taken.push_back(child);
        entry->ReadXml(child);
        entry->AttachToDocument(document);
        entry->OnAfterInsert();
        entry->SetParent(parent);
        list.Add(entry);
        entry->SetOwnerList(&list);
        entry->OnInserted();
    }
    return taken;
}

XMLElement* NewEntryElement(tinyxml2::XMLNode* parent, const CString& elementName, const CString& typeName)
{
    XMLElement* element = parent->GetDocument()->NewElement(elementName);
    if (elementName != typeName)
        element->SetAttribute("TypeOf", typeName.c_str());
    return element;
}

CString XmlElementTypeName(const XMLElement* element)
{
    const char* typeOf = element->Attribute("TypeOf");
    return typeOf && *typeOf ? CString(typeOf) : CString(element->Name());
}
