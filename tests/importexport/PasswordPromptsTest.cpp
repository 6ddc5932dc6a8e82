/*
 * Checks that both password prompt types lose their text when copied through serialization, and
 * that CPassworteingabe::Prompt goes through a dialog function set by the static SetDialog. With
 * no dialog set, Prompt returns false and keeps the password; with one, it shows the caption and
 * takes the entered text only when the dialog returns TRUE.
 */
#include <gtest/gtest.h>

#include "foundation/containers/ArchiveCopy.h"
#include "importexport/PasswordPrompts.h"

TEST(ImportExportPasswordPrompts, CopiesCarryNoTextAndPromptsNeedTheirDialog)
{
    CPassworteingabe prompt;
    prompt.SetCaption("Zugang");
    prompt.SetPasswort("geheim");
    CPassworteingabe copy;
    // The copy gets a password of its own first, so the check after the copy shows that copying
    // clears it rather than leaving it as it was.
    copy.SetPasswort("alt");
    CopyBySerialize(prompt, copy);
    EXPECT_EQ(copy.GetPasswort(), "");
    EXPECT_EQ(copy.GetCaption(), "");
    // With a caption and a password set, the serialized prompt is still only four bytes, so
    // neither text goes into it.
    EXPECT_EQ(SerializeToBytes(prompt, "").size(), 4u);

    // Without a dialog nothing is asked and nothing changes; with one, OK gives the entered text.
    CPassworteingabe::Dialog previous = CPassworteingabe::SetDialog(nullptr);
    EXPECT_FALSE(prompt.Prompt(nullptr));
    EXPECT_EQ(prompt.GetPasswort(), "geheim");
    CString shownCaption;
    CPassworteingabe::SetDialog(
        [&shownCaption](wxWindow*, const CString& caption, CString& password)
        {
            shownCaption = caption;
            password = "neu";
            return TRUE;
        });
    EXPECT_TRUE(prompt.Prompt(nullptr));
    EXPECT_EQ(prompt.GetPasswort(), "neu");
    EXPECT_EQ(shownCaption, "Zugang");
    CPassworteingabe::SetDialog(
        [](wxWindow*, const CString&, CString& password)
        {
            password = "verworfen";
            return FALSE;
        });
    EXPECT_FALSE(prompt.Prompt(nullptr));
    EXPECT_EQ(prompt.GetPasswort(), "neu");
    // SetDialog returned the dialog that was set before, and putting it back keeps this test's
    // lambdas, which capture a local, out of later tests.
    CPassworteingabe::SetDialog(previous);

    // The new-password prompt follows the same copying rule, and Reset also empties the repeated
    // entry.
    CNeues_Passwort newPassword;
    newPassword.SetPasswort("a");
    newPassword.SetWiederholung("a");
    CNeues_Passwort newCopy;
    CopyBySerialize(newPassword, newCopy);
    EXPECT_EQ(newCopy.GetPasswort(), "");
    newPassword.Reset();
    EXPECT_EQ(newPassword.GetWiederholung(), "");
}
