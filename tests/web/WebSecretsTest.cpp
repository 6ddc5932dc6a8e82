// Passwords and session keys are stored as the user typed them, but nothing the program reports or records on
// its own holds them: not the log, not an error message, not standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelLog.h"
#include "platform/UserInterface.h"
#include "support/TestSupport.h"
#include "web/WebFixtures.h"

namespace
{
// These are distinct texts, so a plain substring search finds any leak.
const char* const kPassword = "Pa55-Geheim-4711";
const char* const kSessionKey = "Sitzung-0815-Schluessel";

class WebSecretsTest : public ::testing::Test, public webtest::WebProject
{
protected:
    // The interface and log sink are swapped in and standard error is captured before the project
    // opens, so output from opening and from adding the secrets is checked too. The previous
    // interface and sink are kept for TearDown.
    void SetUp() override
    {
        m_previousUi = SetUserInterface(&ui);
        m_previousSink = SetModelLogSink([this](const CString& type, const CString& text)
                                         { lines.push_back(std::string(type.c_str()) + ": " + text.c_str()); });
        testing::internal::CaptureStderr();
        ASSERT_TRUE(OpenWebProject());
        CWebUser* user = AddUser("aberg", kPassword);
        user->SetNachname("Berg");
        AddSession("aberg")->SetSessionkennung(kSessionKey);
    }
    void TearDown() override
    {
        // Closing comes before standard error is read, so output from closing is checked as well;
        // the sink and interface are restored last.
        CloseProject();
        const std::string errors = testing::internal::GetCapturedStderr();
        ExpectNoSecret(errors, "standard error");
        SetModelLogSink(m_previousSink);
        SetUserInterface(m_previousUi);
    }

    static void ExpectNoSecret(const std::string& text, const char* where)
    {
        EXPECT_EQ(text.find(kPassword), std::string::npos) << where << ": " << text;
        EXPECT_EQ(text.find(kSessionKey), std::string::npos) << where << ": " << text;
    }

    // Every log line and every message shown, none holding a secret.
    void ExpectNothingReported() const
    {
        for (const std::string& line : lines)
            ExpectNoSecret(line, "log");
        // Both the text and the caption of each shown message are searched.
        for (const CScriptedUserInterface::Request& request : ui.Requests())
        {
            ExpectNoSecret(request.text.str(), "message");
            ExpectNoSecret(request.caption.str(), "message detail");
        }
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CScriptedUserInterface ui;
    std::vector<std::string> lines;

private:
    IUserInterface* m_previousUi = nullptr;
    ModelLogSink m_previousSink;
};

// The saved file must hold both secrets as typed. A failed save, clipboard copies, a broken file
// and a good load must not put either secret into the log, the messages or the open failure text.
TEST_F(WebSecretsTest, SaveCopyAndAFailedLoadReportNoSecret)
{
    qvtest::TempDir folder;
    const std::filesystem::path path = folder / "web.quorv";
    ASSERT_TRUE(document->OnSaveDocument(CString(path.string())));
    const std::string saved = ReadFile(path);
    EXPECT_NE(saved.find(kPassword), std::string::npos) << "the project file keeps the password";
    EXPECT_NE(saved.find(kSessionKey), std::string::npos);

    // A save into a folder that does not exist fails and says so.
    EXPECT_FALSE(document->OnSaveDocument(CString((folder / "fehlt" / "web.quorv").string())));

    users->CopyToClipboard();
    server->PasteFromClipboard();
    static_cast<CTreeEntry*>(users->GetWebUsers()->GetAt(0))->CopyToClipboard();
    users->PasteFromClipboard();

    // The saved file cut off in the middle of the user's element does not load.
    const std::filesystem::path broken = folder / "kaputt.quorv";
    {
        std::ofstream out(broken, std::ios::binary);
        // The cut falls four characters into the password, so the file ends inside the user's
        // element.
        out << saved.substr(0, saved.find(kPassword) + 4);
    }
    CXML_Quorvel_Dokument other;
    EXPECT_FALSE(other.OnOpenDocument(CString(broken.string())));
    EXPECT_FALSE(other.GetOpenFailure().IsEmpty());
    ExpectNoSecret(other.GetOpenFailure().str(), "open failure");

    // The saved file loads, with the password as typed.
    CXML_Quorvel_Dokument loaded;
    // The loaded document is registered with the template only while it is opened and checked.
    docTemplate.AddDocument(&loaded);
    ASSERT_TRUE(loaded.OnOpenDocument(CString(path.string())));
    EXPECT_NE(loaded.BuildProjectXml().Find(kPassword), -1);
    docTemplate.RemoveDocument(&loaded);

    // Without any log line or message, finding no secret would prove nothing.
    EXPECT_FALSE(lines.empty()) << "the save and the load are logged";
    EXPECT_FALSE(ui.Requests().empty()) << "the failed save is reported";
    ExpectNothingReported();
}

// The label, tooltip and description of the user and the session hold neither secret.
TEST_F(WebSecretsTest, TheTreeShowsTheLoginNameNotThePassword)
{
    auto* user = static_cast<CWebUser*>(users->GetWebUsers()->GetAt(0));
    auto* session = static_cast<CWebSession*>(sessions->GetWebSessions()->GetAt(0));
    for (CTreeEntry* entry : std::vector<CTreeEntry*>{user, session})
    {
        ExpectNoSecret(entry->GetTreeLabel().str(), "label");
        ExpectNoSecret(entry->GetToolTip().str(), "tooltip");
        ExpectNoSecret(entry->GetDescription().str(), "description");
    }
}
}  // namespace
