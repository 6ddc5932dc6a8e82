#pragma once
// Column-name lists in the XML form. Unlike the common text-list form, every name gets its own child element,
// empty ones included: position i names file column i, so no name may move up when one before it is empty.

#include "platform/String.h"

namespace tinyxml2
{
class XMLElement;
}

void XmlWritePositionalList(tinyxml2::XMLElement* element, const CString& name, const CStringArray& values);
// Appends the text of every child element of that name in document order ("" for an empty element).
void XmlReadPositionalList(const tinyxml2::XMLElement* element, const CString& name, CStringArray& values);
