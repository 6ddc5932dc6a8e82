#pragma once
// The XML form of entries: the readers and writers of single fields and of child lists that every entry type
// uses in its ReadXml and WriteXml. Scalars are attributes, texts are child elements holding the encoded text
// (EncodeXmlText, so the file stays ASCII), and a value equal to its default is not written. Numbers and dates
// are always written in the German form (decimal comma, "dd.mm.yyyy") whatever the user's locale, and read in
// either form, so a project file means the same on every machine.

#include <vector>

#include "platform/OleDateTime.h"
#include "platform/String.h"
#include "platform/Types.h"

class CDocument;
class CObArray;
class CStringArray;
class CTreeEntry;
class CXmlKeptElements;
namespace tinyxml2
{
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

// --- writers ---------------------------------------------------------------------------------------------
void XmlWriteBool(tinyxml2::XMLElement* element, const CString& name, BOOL value, BOOL defaultValue);
void XmlWriteInt(tinyxml2::XMLElement* element, const CString& name, int value, int defaultValue);
void XmlWriteDouble(tinyxml2::XMLElement* element, const CString& name, double value, double defaultValue,
                    int decimals);
void XmlWriteText(tinyxml2::XMLElement* element, const CString& name, const CString& value,
                  const CString& defaultValue);
// The value as a child element holding its text (the number with the decimals and a decimal comma), left out
// when equal to the default.
void XmlWriteDoubleElement(tinyxml2::XMLElement* element, const CString& name, double value, double defaultValue,
                           int decimals);
// Only a valid date is written.
void XmlWriteDate(tinyxml2::XMLElement* element, const CString& name, const COleDateTime& value);
void XmlWriteDateTime(tinyxml2::XMLElement* element, const CString& name, const COleDateTime& value);
// One child element per non-empty string.
void XmlWriteStringArray(tinyxml2::XMLElement* element, const CString& name, const CStringArray& values);

// --- readers: the attribute, else the text of the first child element of that name, else the default -------
void XmlReadBool(const tinyxml2::XMLElement* element, const CString& name, BOOL& value, BOOL defaultValue);
void XmlReadInt(const tinyxml2::XMLElement* element, const CString& name, int& value, int defaultValue);
void XmlReadDouble(const tinyxml2::XMLElement* element, const CString& name, double& value, double defaultValue);
void XmlReadText(const tinyxml2::XMLElement* element, const CString& name, CString& value, const CString& defaultValue);
void XmlReadDate(const tinyxml2::XMLElement* element, const CString& name, COleDateTime& value,
                 const COleDateTime& defaultValue);
void XmlReadDateTime(const tinyxml2::XMLElement* element, const CString& name, COleDateTime& value,
                     const COleDateTime& defaultValue);
// Only the text of the first child element of that name (0 when it holds no number), else the default.
void XmlReadDoubleElement(const tinyxml2::XMLElement* element, const CString& name, double& value, double defaultValue);
// Only the attribute of that name, else the default.
void XmlReadIntAttribute(const tinyxml2::XMLElement* element, const CString& name, int& value, int defaultValue);
// Set exactly when the attribute is "Y"; the default without the attribute.
void XmlReadYesAttribute(const tinyxml2::XMLElement* element, const CString& name, int& value, int defaultValue);
// Appends the decoded text of every child element of that name, in document order.
void XmlReadStringArray(const tinyxml2::XMLElement* element, const CString& name, CStringArray* values);

// --- child lists -------------------------------------------------------------------------------------------
// WriteXml of every entry of the list under the list name.
void WriteXmlChildList(tinyxml2::XMLNode* element, const CString& listName, CObArray& list);
// Replaces the list's entries (the old ones are deleted) by the entries of the child elements named listName,
// made by the tree-entry factory from "TypeOf" or the list name, read, attached to the document and linked to
// the parent. An element whose type the factory does not know is skipped here, and so is one whose entry is not
// of the runtime class named by className (any class without a name); an entry that keeps such elements
// collects them with CXmlKeptElements. Returns the elements that became entries of the list.
std::vector<const tinyxml2::XMLElement*> ReadXmlChildList(tinyxml2::XMLElement* element, const CString& listName,
                                                          CObArray& list, CDocument* document, CTreeEntry* parent,
                                                          const char* className = nullptr);

// A new element of the given name, "TypeOf" added when the name differs from the entry's type name.
tinyxml2::XMLElement* NewEntryElement(tinyxml2::XMLNode* parent, const CString& elementName, const CString& typeName);
// The type name a child element stands for: "TypeOf", or its own name when that is missing or empty.
CString XmlElementTypeName(const tinyxml2::XMLElement* element);
