/*
 * Tests whether a text expression matches any element of a list after both are normalised by
 * TextComparison. Elements are tried in list order, and the search stops at the first match.
 */
#include "script/conditions/StringInListe.h"

#include "script/conditions/TextComparison.h"
#include "script/strings/ListOfStrings.h"
#include "script/strings/StringAusdruck.h"

CStringInListe::CStringInListe(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CListOfStrings> list)
    : m_text(std::move(text)), m_list(std::move(list))
{
}

CStringInListe::~CStringInListe() = default;

bool CStringInListe::Evaluate(void* context) const
{
    // One buffer serves the text and every element. Each comparison works on the normalised value,
    // so, for example, " abc" matches "ABC ".
    CString text;
    const CString wanted = TextComparison::Normalised(m_text->Evaluate(text, context));
    for (int i = 0; i < m_list->GetCount(); ++i)
    {
        if (TextComparison::Normalised(m_list->GetAt(i).Evaluate(text, context)) == wanted)
            return true;
    }
    // An empty list gives false.
    return false;
}
