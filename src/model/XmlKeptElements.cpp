#include "model/XmlKeptElements.h"

#include <tinyxml2.h>

#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"

using tinyxml2::XMLElement;

void CXmlKeptElements::Collect(const XMLElement* element, const std::function<BOOL(const XMLElement*)>& isRead)
{
    m_kept.clear();
    if (!element)
        return;
    int position = 0;
    for (const XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (!isRead(child))
        {
            tinyxml2::XMLPrinter printer(nullptr, true);
            child->Accept(&printer);
            m_kept.emplace_back(position, std::string(printer.CStr()));
        }
        ++position;
    }
}

namespace
{
// Whether the child names one of the lists and its type is known to the tree-entry factory.
BOOL IsKnownListElement(const XMLElement* child, const std::vector<const char*>& listNames)
{
    const CString name = child->Name();
    for (const char* list : listNames)
    {
        if (name == list)
            return IsTreeEntryTypeRegistered(XmlElementTypeName(child));
    }
    return FALSE;
}
}  // namespace

void CXmlKeptElements::CollectUnread(const XMLElement* element, std::initializer_list<const char*> fieldNames,
                                     const std::vector<const char*>& listNames)
{
    Collect(element,
            [&](const XMLElement* child) -> BOOL
            {
                const CString name = child->Name();
                for (const char* field : fieldNames)
                {
                    if (name == field)
                        return TRUE;
                }
                return IsKnownListElement(child, listNames);
            });
}

void CXmlKeptElements::CollectUnread(const XMLElement* element, const EntryFieldList& fields,
                                     const std::set<const XMLElement*>& takenIntoLists)
{
    Collect(element,
            [&](const XMLElement* child) -> BOOL
            { return fields.HasXmlName(child->Name()) || takenIntoLists.count(child) > 0; });
}

void CXmlKeptElements::Restore(XMLElement* element) const
{
    if (!element)
        return;
    tinyxml2::XMLDocument* target = element->GetDocument();
    for (const auto& [position, text] : m_kept)
    {
        tinyxml2::XMLDocument parsed;
        if (parsed.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !parsed.RootElement())
            continue;
        tinyxml2::XMLNode* copy = parsed.RootElement()->DeepClone(target);
        XMLElement* before = element->FirstChildElement();
        for (int i = 0; before && i < position; ++i)
            before = before->NextSiblingElement();
        if (!before)
            element->InsertEndChild(copy);
        else if (XMLElement* previous = before->PreviousSiblingElement())
            element->InsertAfterChild(previous, copy);
        else
            element->InsertFirstChild(copy);
    }
}
