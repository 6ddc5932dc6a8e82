#pragma once
// The child elements of an entry's XML element that this program does not read: fields of a newer version
// and entries of types the tree-entry factory does not know. An entry keeps them when it reads its element
// and puts them back at their old places when it writes it, so opening and saving a project never drops a
// subtree. Each kept element is held as its XML text, so the keeper copies like any value.

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/String.h"
#include "platform/Types.h"

namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

class EntryFieldList;

class CXmlKeptElements
{
public:
    // Keeps a copy of every child element of the element for which isRead answers FALSE; forgets what was
    // kept before.
    void Collect(const tinyxml2::XMLElement* element, const std::function<BOOL(const tinyxml2::XMLElement*)>& isRead);
    // Collect for an entry that reads the given text and scalar fields and child lists: a child element is
    // read when it names a field, or when it names a list and its type is known to the tree-entry factory.
    void CollectUnread(const tinyxml2::XMLElement* element, std::initializer_list<const char*> fieldNames,
                       const std::vector<const char*>& listNames);
    // Collect for an entry with the stored fields its type declares, whose child lists took the given elements
    // (an element of a list whose type the list does not take stays unread).
    void CollectUnread(const tinyxml2::XMLElement* element, const EntryFieldList& fields,
                       const std::set<const tinyxml2::XMLElement*>& takenIntoLists);
    // Inserts the kept elements into the element, each at the position among its child elements that it
    // had when it was read (at the end when the element has fewer children now).
    void Restore(tinyxml2::XMLElement* element) const;

    void Clear() { m_kept.clear(); }
    BOOL IsEmpty() const { return m_kept.empty() ? TRUE : FALSE; }
    int GetCount() const { return static_cast<int>(m_kept.size()); }

private:
    // Position among the child elements, and the element's XML text.
    std::vector<std::pair<int, std::string>> m_kept;
};
