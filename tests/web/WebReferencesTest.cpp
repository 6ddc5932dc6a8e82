// Sessions name their users by login name: a changed login name reaches them, and the users offer themselves to
// the session editor's lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/TopReferenzCombobox.h"
#include "model/spInitReferences.h"
#include "web/WebFixtures.h"
#include "web/WebReferences.h"

namespace
{
// Each test opens the project with a server, a users folder and a sessions folder, and closes it
// afterwards.
class WebReferencesTest : public ::testing::Test, public webtest::WebProject
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenWebProject()); }
    void TearDown() override { CloseProject(); }

    // The user's login name changed as the editor view changes it: the field, then the change event.
    static void Rename(CWebUser* user, const CString& login)
    {
        // The shallow clone keeps the old login name, so OnChanged can compare it with the new
        // one.
        std::unique_ptr<CTreeEntry> before(user->CloneShallow());
        user->SetAnmeldename(login);
        user->OnChanged(before.get());
    }

    // Sends a combobox request with no current text up from the entry and returns the login names
    // offered, in order.
    std::vector<std::string> OfferedNames(CTreeEntry* from)
    {
        CStringArray names;
        CTopReferenzCombobox request(kWebUserReference, CString(), &names);
        from->AcceptToTop(&request);
        std::vector<std::string> texts;
        for (int i = 0; i < names.GetSize(); ++i)
            texts.emplace_back(names.GetAt(i).c_str());
        return texts;
    }
};

// Renaming to " maier " gives "maier" to each session whose trimmed name equals "meier" with the
// same case. Other names are trimmed too, so " schulz " becomes "schulz", while "Meier" and the
// empty name stay.
TEST_F(WebReferencesTest, ARenamedLoginReachesEverySessionThatNamedIt)
{
    CWebUser* meier = AddUser("meier");
    struct Case
    {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"meier", "maier"}, {" meier ", "maier"}, {"Meier", "Meier"}, {" schulz ", "schulz"}, {"", ""},
    };
    std::vector<CWebSession*> named;
    for (const Case& c : cases)
        named.push_back(AddSession(c.before));
    Rename(meier, " maier ");
    for (std::size_t i = 0; i < named.size(); ++i)
        EXPECT_EQ(named[i]->GetBenutzer(), cases[i].after) << "'" << cases[i].before << "'";
    EXPECT_EQ(meier->GetCurrentSelectStr(), "maier");

    // Without a new login name nothing is announced again.
    named[0]->SetBenutzer(" maier ");
    std::unique_ptr<CTreeEntry> before(meier->CloneShallow());
    // " maier " and "maier" differ only in blanks, so the trimmed login stays the same and the
    // session is not touched.
    meier->SetAnmeldename("maier");
    meier->OnChanged(before.get());
    EXPECT_EQ(named[0]->GetBenutzer(), " maier ");
}

// A user that is not in the project's tree changes no session, whether it is inserted or renamed.
TEST_F(WebReferencesTest, AUserOutsideALiveTreeAnnouncesNothing)
{
    CWebSession* session = AddSession("frei");
    CWebUser loose;
    loose.SetAnmeldename("frei");
    loose.OnInserted();
    Rename(&loose, "neu");
    EXPECT_EQ(session->GetBenutzer(), "frei");
}

// Keys compare without case or leading blanks, so "Meier" and " meier" tie and the one added later
// comes first.
TEST_F(WebReferencesTest, TheUserIndexOrdersByKeyAndPutsEqualKeysLastComeFirst)
{
    CWebUser* zorro = AddUser("zorro");
    CWebUser* meier = AddUser("Meier");
    CWebUser* meierToo = AddUser(" meier");
    CWebUser* anna = AddUser("anna");
    CspInitReferences visitor;
    visitor.SetPass(kWebUserIndexPass);
    visitor.SetValue(kWebUserIndexFilter);
    document->SendToRoot(&visitor);
    CIndexArray<CWebUser>& index = visitor.GetWebUsers();
    ASSERT_EQ(index.GetSize(), 4);
    EXPECT_EQ(index.GetAt(0), anna);
    EXPECT_EQ(index.GetAt(1), meierToo);
    EXPECT_EQ(index.GetAt(2), meier);
    EXPECT_EQ(index.GetAt(3), zorro);

    // Another pass or filter collects nobody.
    CspInitReferences other;
    other.SetPass(1);
    other.SetValue(kWebUserIndexFilter);
    document->SendToRoot(&other);
    EXPECT_EQ(other.GetWebUsers().GetSize(), 0);
}

// Names are offered as stored, blanks included, in the order the users were added. A rename shows
// at once, and a deleted user drops out.
TEST_F(WebReferencesTest, SessionsAreOfferedTheLoginNamesAsTheyAreNow)
{
    CWebSession* session = AddSession("");
    CWebUser* meier = AddUser("Meier");
    AddUser(" Schmeier ");
    EXPECT_EQ(OfferedNames(session), (std::vector<std::string>{"Meier", " Schmeier "}));
    Rename(meier, "Maier");
    EXPECT_EQ(OfferedNames(session), (std::vector<std::string>{"Maier", " Schmeier "}));
    AddUser("Neu");
    EXPECT_EQ(OfferedNames(session), (std::vector<std::string>{"Maier", " Schmeier ", "Neu"}));
    meier->RemoveAndDelete();
    EXPECT_EQ(OfferedNames(session), (std::vector<std::string>{" Schmeier ", "Neu"}));
}

TEST_F(WebReferencesTest, ADeletedUserLeavesItsSessionsAlone)
{
    CWebUser* meier = AddUser("meier");
    CWebSession* session = AddSession("meier");
    meier->RemoveAndDelete();
    EXPECT_EQ(session->GetBenutzer(), "meier");
}
}  // namespace
