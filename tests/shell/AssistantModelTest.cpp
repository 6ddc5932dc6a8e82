/*
 * Tests the assistant model. A tutor holds tips and a tip holds actions, and both are written to a
 * CArchive and read back with each action as its own runtime class and text. A tip fed a version
 * it does not know keeps its action list empty. FillList passes each action, with the action
 * itself as the item, to the pane set in theAssistantPane. CAssistantTestAktion is declared serial
 * so that ReadObject can recreate it by its class.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "shell/AssTipp.h"
#include "shell/PaneServices.h"
#include "shell/Tutor.h"

// An action with a text of its own, as real actions have.
class CAssistantTestAktion : public CAssAktion
{
    DECLARE_SERIAL(CAssistantTestAktion)

public:
    explicit CAssistantTestAktion(const CString& text = CString()) : m_strText(text) {}
    // The base part is handled before the text on both store and load. The order must match, or
    // loading would read the fields shifted.
    void Serialize(CArchive& ar) override
    {
        CAssAktion::Serialize(ar);
        if (ar.IsStoring())
            ar << m_strText;
        else
            ar >> m_strText;
    }
    CString GetText() const override { return m_strText; }

private:
    CString m_strText;
};
IMPLEMENT_SERIAL(CAssistantTestAktion, CAssAktion, 1)

namespace
{
class CRecordingList : public IAssistantList
{
public:
    void AppendRow(const CString& text, CObject* item) override { rows.emplace_back(text, item); }
    std::vector<std::pair<CString, CObject*>> rows;
};

std::unique_ptr<CAssTipp> MakeTip(std::initializer_list<const char*> texts)
{
    auto tip = std::make_unique<CAssTipp>();
    for (const char* text : texts)
        tip->GetActions().push_back(std::make_unique<CAssistantTestAktion>(text));
    return tip;
}

TEST(AssistantModel, TutorRoundTripsItsTipsAndActionsElementWise)
{
    CTutor tutor;
    tutor.GetTips().push_back(MakeTip({"Tabelle anlegen", "Spalten zuordnen"}));
    tutor.GetTips().push_back(MakeTip({}));
    tutor.GetTips().push_back(MakeTip({"Konvertieren"}));

    // The archive lives in its own scope so it is closed and destroyed before Detach hands the
    // written bytes to the reading file.
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar.WriteObject(&tutor);
        ar.Close();
    }
    CMemFile in(out.Detach());
    CArchive ar(&in, CArchive::load);
    // ReadObject checks that the stored object is a CTutor, and the unique_ptr then owns the copy.
    std::unique_ptr<CTutor> copy(static_cast<CTutor*>(ar.ReadObject(RUNTIME_CLASS(CTutor))));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetTips().size(), 3u);
    EXPECT_EQ(copy->GetTips()[1]->GetActions().size(), 0u);
    const auto& actions = copy->GetTips()[0]->GetActions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->GetRuntimeClass(), RUNTIME_CLASS(CAssistantTestAktion));
    EXPECT_EQ(actions[1]->GetText(), "Spalten zuordnen");
    EXPECT_EQ(copy->GetTips()[2]->GetActions()[0]->GetText(), "Konvertieren");
}

TEST(AssistantModel, UnknownVersionKeepsTheTipEmpty)
{
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        // Raw integers are written instead of a tip, so Serialize meets data whose version it does
        // not accept.
        ar << 2 << 1;
        ar.Close();
    }
    CMemFile in(out.Detach());
    CArchive ar(&in, CArchive::load);
    CAssTipp tip;
    tip.Serialize(ar);
    EXPECT_TRUE(tip.GetActions().empty());
}

TEST(AssistantModel, FillListAppendsEachActionWithItselfAsItem)
{
    std::unique_ptr<CAssTipp> tip = MakeTip({"Eins", "Zwei"});
    // With no pane set, FillList returns TRUE and appends nothing.
    EXPECT_TRUE(tip->FillList());  // no pane: nothing to do

    CRecordingList list;
    theAssistantPane = &list;
    EXPECT_TRUE(tip->FillList());
    // The global pane is cleared at once so no later code reaches the list after it goes out of
    // scope.
    theAssistantPane = nullptr;
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].first, "Eins");
    EXPECT_EQ(list.rows[0].second, tip->GetActions()[0].get());
    EXPECT_EQ(list.rows[1].first, "Zwei");
}
}  // namespace
