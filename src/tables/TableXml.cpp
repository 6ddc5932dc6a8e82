/*
 * Writes and reads column-name lists as one child element per name, in order. An empty name is
 * written as an element with no text, which GetText reads back as null and so as an empty string,
 * keeping later positions.
 */
#include "tables/TableXml.h"

#include <tinyxml2.h>

#include "foundation/markup/XmlText.h"

void XmlWritePositionalList(tinyxml2::XMLElement* element, const CString& name, const CStringArray& values)
{
    for (int i = 0; i < values.GetSize(); ++i)
    {
        tinyxml2::XMLElement* child = element->InsertNewChildElement(name.c_str());
        if (!values[i].IsEmpty())
            child->SetText(EncodeXmlText(values[i]).c_str());
    }
}

void XmlReadPositionalList(const tinyxml2::XMLElement* element, const CString& name, CStringArray& values)
{
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(name.c_str()); child;
         child = child->NextSiblingElement(name.c_str()))
    {
        const char* text = child->GetText();
        values.Add(text ? DecodeXmlText(text) : CString());
    }
}
