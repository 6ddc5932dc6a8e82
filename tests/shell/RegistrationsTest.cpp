/*
 * Checks what is registered at start-up: a clipboard format for each tree entry type, the two
 * window messages for selecting the previous and next entry, the splitting of a document
 * template's newline-separated string, and the desktop file association. Formats and messages are
 * compared with the system's own registration of the same name, which returns the same id each
 * time that name is registered.
 */
#include <gtest/gtest.h>

#include "platform/ClipboardFormat.h"
#include "shell/FileAssociation.h"
#include "shell/MultiDocTemplate.h"
#include "shell/Registrations.h"
#include "support/TestSupport.h"

namespace
{
TEST(RegistrationsTest, EachEntryTypeHasItsClipboardFormat)
{
    RegisterClipboardFormats();
    // Some types keep their own name, some get a prefix, and every other type gets the empty name;
    // the lower-case "folder" shows that matching is case sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"Folder", "Folder"},
        {"Projekt", "Projekt"},
        {"WebUser", "WebUser"},
        {"Export", "KESTOExport"},
        {"Export_Feld", "KESTOExport_Feld"},
        {"Layouteinstellungen", "KESTOLayouteinstellungen"},
        {"Rahmenelement", ""},
        {"Importfelderganzung", ""},
        {"folder", ""},
    };
    for (const auto& [type, format] : cases)
    {
        EXPECT_EQ(EntryClipboardFormatName(type), format) << type;
        // An empty format name must give 0 rather than a registered id.
        const UINT expected = *format ? RegisterClipboardFormat(format) : 0;
        EXPECT_EQ(GetEntryClipboardFormat(type), expected) << type;
    }
    EXPECT_NE(GetEntryClipboardFormat("Folder"), 0u);
}

TEST(RegistrationsTest, TheSelectMessagesAreTheRegisteredNames)
{
    RegisterSelectMessages();
    EXPECT_EQ(theSelectPrevMessage, RegisterWindowMessage("KESTOSELECTPREV"));
    EXPECT_EQ(theSelectNextMessage, RegisterWindowMessage("KESTOSELECTNEXT"));
    EXPECT_NE(theSelectPrevMessage, theSelectNextMessage);
}

TEST(RegistrationsTest, TheProjectTemplateSplitsItsDocumentString)
{
    // The newline-separated string is split into fields by position; the document class name does
    // not exist.
    CMultiDocTemplate docTemplate(5013,
                                  "Quorvel-Datei XML\nQuorvel\nQuorvel\nQuorvel (*.quorv)\n.quorv\nQuorvel\nQuorvel",
                                  "NoSuchDocumentClass");
    EXPECT_EQ(docTemplate.GetDocString(CMultiDocTemplate::windowTitle), "Quorvel-Datei XML");
    EXPECT_EQ(docTemplate.GetDocString(CMultiDocTemplate::filterName), "Quorvel (*.quorv)");
    EXPECT_EQ(docTemplate.GetDocString(CMultiDocTemplate::filterExt), ".quorv");
    EXPECT_EQ(docTemplate.GetDocString(CMultiDocTemplate::regFileTypeName), "Quorvel");
    CString reason;
    // Opening a path that does not exist must return null and fill in a reason.
    EXPECT_EQ(docTemplate.OpenDocumentFile("/nonexistent.quorv", &reason), nullptr);
    EXPECT_FALSE(reason.IsEmpty());
}

TEST(FileAssociationTest, TheProgramPathIsQuotedAsDesktopEntriesRequire)
{
    // The cases show the quoting: the path is wrapped in double quotes, a dollar sign, backquote
    // or double quote becomes two backslashes followed by the character, a backslash becomes four,
    // and a percent sign is doubled.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/quorvel", R"("/usr/bin/quorvel")"},
        {"/opt/mein Programm/quorvel", R"("/opt/mein Programm/quorvel")"},
        {"/opt/$x/`q`/a\"b", R"("/opt/\\$x/\\`q\\`/a\\"b")"},
        {"/opt/a\\b/100%", R"("/opt/a\\\\b/100%%")"},
    };
    for (const auto& [path, quoted] : cases)
        EXPECT_EQ(DesktopExecQuote(path), quoted) << path;
}

TEST(FileAssociationTest, BothFilesAreWrittenWhenMissingAndLeftAloneOtherwise)
{
    qvtest::TempDir dir;
    // The result counts the files written: 2 on an empty folder, the desktop entry and the MIME
    // package.
    EXPECT_EQ(WriteFileAssociation(dir.Path().string().c_str(), "/opt/q r/quorvel"), 2);
    const std::string desktop = qvtest::ReadFile(dir / "applications/quorvel.desktop");
    EXPECT_NE(desktop.find("Exec=\"/opt/q r/quorvel\" %f\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("MimeType=application/x-quorvel;"), std::string::npos);
    const std::string mime = qvtest::ReadFile(dir / "mime/packages/quorvel.xml");
    EXPECT_NE(mime.find("<glob pattern=\"*.quorv\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<comment>Quorvel-Datei XML</comment>"), std::string::npos);

    qvtest::WriteFile(dir / "applications/quorvel.desktop", "eigener Eintrag");
    // 0 even with a different program path, because files that already exist are left as they are.
    EXPECT_EQ(WriteFileAssociation(dir.Path().string().c_str(), "/usr/bin/quorvel"), 0);
    EXPECT_EQ(qvtest::ReadFile(dir / "applications/quorvel.desktop"), "eigener Eintrag");
}
}  // namespace
