/*
 * Tests COutlookCmd with a PATH that holds no programs, so no PowerShell session can start. Every
 * command therefore fails and sets the error text. Lines meant for Outlook are still recorded in
 * GetSentLines, which lets the test check how mail fields are quoted and in what order they are
 * sent.
 */
#include <gtest/gtest.h>

#include "foundation/processes/OutlookCmd.h"
#include "foundation/processes/OutlookMail.h"
#include "support/TestSupport.h"

namespace
{
class OutlookCmdTest : public ::testing::Test
{
protected:
    qvtest::TempDir m_emptyPath;
    qvtest::ScopedEnv m_path{"PATH", m_emptyPath.Path().c_str()};
};

TEST_F(OutlookCmdTest, OutlookIsMissingAndTheInboxNeedsAStartedOutlook)
{
    COutlookCmd outlook;
    // Starting fails, and the error text mentions Outlook.
    EXPECT_FALSE(outlook.StartOutlook());
    EXPECT_NE(outlook.GetErrorText(FALSE).Find("Outlook"), -1);
    EXPECT_FALSE(outlook.IsOutlookStarted());
    const int lines = outlook.GetSentLines().GetSize();
    outlook.ShowInbox();
    EXPECT_TRUE(outlook.QuitOutlook());
    // Without a started Outlook, ShowInbox and QuitOutlook send no line, and QuitOutlook still
    // reports TRUE.
    EXPECT_EQ(outlook.GetSentLines().GetSize(), lines);
}

TEST_F(OutlookCmdTest, MailLinesCarryQuotedValuesAndABodyWithoutDoubleQuotes)
{
    COutlookCmd outlook;
    std::unique_ptr<COutlookMail> mail = outlook.NewMail();
    mail->SetSubject("Angebot \"Sommer\"");
    mail->SetTo("a@b.de; c@d.de");
    mail->SetCc("it's@e.de");
    mail->SetBody("Sie sagte \"Ja\".\n'); Stop-Computer; ('");
    mail->AddAttachment("/tmp/a b.pdf");
    mail->Send();
    EXPECT_TRUE(outlook.HasError());

    // The fields come in a fixed order of subject, body, to, cc, attachments and send, whatever
    // order the setters were called in. Single quotes are doubled, and the body's newline becomes
    // + [char]10 + so the line stays whole.
    const char* const expected[] = {
        "$mail = $Outlook.CreateItem(0)",
        "$mail.subject = 'Angebot \"Sommer\"'",
        "$mail.body = ('Sie sagte ''Ja''.' + [char]10 + '''); Stop-Computer; (''')",
        "$mail.to = 'a@b.de; c@d.de'",
        "$mail.cc = 'it''s@e.de'",
        "$mail.Attachments.Add('/tmp/a b.pdf')",
        "$mail.Send()",
    };
    const CStringArray& lines = outlook.GetSentLines();
    ASSERT_EQ(lines.GetSize(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < lines.GetSize(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
    // In the body, double quotes are replaced by single quotes before it is quoted for the line.
    EXPECT_EQ(mail->GetBodyQuoted(), "Sie sagte 'Ja'.\n'); Stop-Computer; ('");
}
}  // namespace
