/*
 * Self-test for the sorted index. Six people are added out of order under a key built from
 * surname, then first name. The test checks that GetAt returns them in surname order and that Find
 * reports the right range for several prefixes. The index only points into the local array people
 * without owning it, so the objects stay valid for the whole test.
 */
#include "foundation/containers/IndexArray.h"

#include "foundation/text/Identifiers.h"

namespace
{
class CIndexArrayTestObject : public CObject
{
public:
    CIndexArrayTestObject(const CString& surname, const CString& firstName) : m_surname(surname), m_firstName(firstName)
    {
    }

    virtual CString GetSurname() const { return m_surname; }
    virtual void SetSurname(const CString& surname) { m_surname = surname; }
    virtual CString GetFirstName() const { return m_firstName; }
    virtual void SetFirstName(const CString& firstName) { m_firstName = firstName; }

    CString GetKey() const { return KeyStr(m_surname, 30) + KeyStr(m_firstName, 30); }

private:
    CString m_surname;
    CString m_firstName;
};
}  // namespace

BOOL CTest_IndexArray::Test_IndexArray()
{
    CIndexArrayTestObject people[] = {{"Otto", "Anna"},  {"Zimmermann", "Jan"}, {"Becker", "Paul"},
                                      {"Müller", "Eva"}, {"Bauer", "Lena"},     {"Tauber", "Max"}};
    const char* expectedOrder[] = {"Bauer", "Becker", "Müller", "Otto", "Tauber", "Zimmermann"};

    CIndexArray<CIndexArrayTestObject> index;
    for (CIndexArrayTestObject& person : people)
        index.Add(person.GetKey(), &person);

    for (int i = 0; i < 6; ++i)
    {
        if (index.GetAt(i)->GetSurname() != expectedOrder[i])
        {
            SetErrorText("Sorierung falsch");
            return FALSE;
        }
    }
    // For "Z" the search goes lo=0, hi=5, mid=2 (Müller, "Z" greater), so lo=3; then mid=4
    // (Tauber, again greater), so lo=5, which lands on Zimmermann.
    if (index.Find(KeyStr("T", 30)).GetFirst() != 4 || index.Find("Z").GetFirst() != 5 ||
        index.Find("B").GetFirst() != 0)
    {
        SetErrorText("Find gescheitert");
        return FALSE;
    }
    // "B" narrows to index 0 (Bauer), and the scan extends the match to Becker and stops at
    // Müller, so the count is 1 - 0 + 1 = 2.
    if (index.Find("B").GetCount() != 2)
    {
        SetErrorText("Find.Count gescheitert");
        return FALSE;
    }
    // "A" sorts before every key, so its lower bound is 0. Bauer does not start with "A", though,
    // so first is 0 and IsFound is FALSE.
    const CIndexResult a = index.Find("A");
    if (a.GetFirst() != 0)
    {
        SetErrorText("Find gescheitert");
        return FALSE;
    }
    if (a.IsFound())
    {
        SetErrorText("Find.Match gescheitert");
        return FALSE;
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_IndexArray, Test_IndexArray)
