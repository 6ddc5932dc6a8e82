// The web entries' data: labels, the factory, properties and placeholders, the project file's form and the
// archive form.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/numbers/UserLocaleGuard.h"
#include "model/DataNote.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"

namespace
{
// Takes the factory's raw pointer into ownership, so each entry made here is deleted when the
// test's scope ends. A type name the factory does not know gives a null pointer, which the factory
// test relies on.
std::unique_ptr<CTreeEntry> Make(const char* typeName)
{
    return std::unique_ptr<CTreeEntry>(CreateTreeEntry(typeName));
}

// Writes the entry as an element of the given name into a fresh document. It prints in tinyxml2's
// compact mode, with no indentation or line breaks, so a whole text can be compared against one
// literal. A failed write counts as a test failure, but the text is still returned.
std::string XmlOf(CTreeEntry& entry, const char* elementName)
{
    tinyxml2::XMLDocument xml;
    EXPECT_TRUE(entry.WriteXml(&xml, elementName));
    tinyxml2::XMLPrinter printer(nullptr, true);
    xml.Print(&printer);
    return printer.CStr();
}

// The entry read from the text by a new entry of the type, from the first element of the name.
std::unique_ptr<CTreeEntry> ReadXmlAs(const char* typeName, const std::string& text, const char* elementName)
{
    tinyxml2::XMLDocument xml;
    // A parse failure is reported together with the text, yet the helper goes on.
    EXPECT_EQ(xml.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
    auto entry = Make(typeName);
    // When no element of that name exists, FirstChildElement yields null and ReadXml answers
    // false, so the failure shows here.
    EXPECT_TRUE(entry->ReadXml(xml.FirstChildElement(elementName)));
    return entry;
}

// Loads from a copy of the bytes through an in-memory file. The archive's file name is set before
// Serialize because the name changes what an entry writes, as the partial archive test shows; the
// empty default matches the full archives the tests save.
void LoadBytes(CObject& object, const std::vector<BYTE>& bytes, const char* archiveName = "")
{
    CMemFile file{std::vector<BYTE>(bytes)};
    CArchive load(&file, CArchive::load, 4096);
    load.m_strFileName = archiveName;
    object.Serialize(load);
    load.Close();
}
}  // namespace

// Each type name must yield exactly its class, and the derived names follow fixed patterns: for
// "WebUser" the form view class is "CWebUser_Dialog" and the help page is "FormCWebUser.htm".
TEST(WebEntriesTest, FactoryMakesEachTypeByItsExactName)
{
    struct Case
    {
        const char* typeName;
        const char* className;
    };
    for (const Case& c :
         {Case{"SessionServer", "CSessionServer"}, Case{"WebUsers", "CWebUsers"}, Case{"WebUser", "CWebUser"},
          Case{"WebSessions", "CWebSessions"}, Case{"WebSession", "CWebSession"}})
    {
        auto entry = Make(c.typeName);
        ASSERT_NE(entry, nullptr) << c.typeName;
        EXPECT_STREQ(entry->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(entry->GetTypeName(), c.typeName);
        EXPECT_EQ(entry->GetFormViewClass(), CString(c.className) + "_Dialog");
        EXPECT_EQ(entry->GetHelpPage(), CString("FormC") + c.typeName + ".htm");
    }
    // Type names match with case, so a lower-case spelling makes nothing.
    EXPECT_EQ(Make("webuser"), nullptr);
    EXPECT_EQ(Make("Webuser"), nullptr);
}

// The folder types show a fixed text whatever their Name holds, so a server named "Intranet" reads
// "Web-Server". A user shows its login name alone. A session joins user and document with a
// hyphen, and shows a bare "-" when both are empty. The description must equal the label in each
// case.
TEST(WebEntriesTest, LabelsShowTheFixedTextsLoginNameOrUserAndDocument)
{
    struct Case
    {
        const char* typeName;
        std::vector<std::pair<const char*, const char*>> props;
        const char* label;
    };
    const Case cases[] = {
        {"SessionServer", {{"Name", "Intranet"}}, "Web-Server"},
        {"WebUsers", {{"Name", "Alle"}}, "Ordner Benutzer"},
        {"WebSessions", {{"Name", "Offen"}}, "Sessions"},
        {"WebUser", {}, ""},
        {"WebUser", {{"Anmeldename", "meier"}, {"Nachname", "Meier"}}, "meier"},
        {"WebSession", {}, "-"},
        {"WebSession", {{"Benutzer", "meier"}, {"Dokument", "index.html"}}, "meier-index.html"},
    };
    for (const Case& c : cases)
    {
        auto entry = Make(c.typeName);
        for (const auto& [name, value] : c.props)
            ASSERT_TRUE(entry->SetProperty(name, value));
        EXPECT_EQ(entry->GetTreeLabel(), c.label) << c.typeName;
        EXPECT_EQ(entry->GetDescription(), c.label) << c.typeName;
    }
}

// Child lists are found by their exact stored name, and any other name yields null. The session
// folder answers to the singular "WebSession" and refuses the plural.
TEST(WebEntriesTest, ChildListsGoByTheirStoredNames)
{
    CSessionServer server;
    EXPECT_EQ(server.GetChildList("WebUsers"), server.GetWebUsers());
    EXPECT_EQ(server.GetChildList("WebSessions"), server.GetWebSessions());
    EXPECT_EQ(server.GetChildList("WebUser"), nullptr);
    CWebUsers users;
    EXPECT_EQ(users.GetChildList("WebUsers"), users.GetWebUsers());
    CWebSessions sessions;
    EXPECT_EQ(sessions.GetChildList("WebSession"), sessions.GetWebSessions());
    EXPECT_EQ(sessions.GetChildList("WebSessions"), nullptr);
    // The reverse lookup gives back the singular name the list was found by.
    EXPECT_EQ(sessions.GetChildListName(sessions.GetWebSessions()), "WebSession");

    // Each container takes copies of its own children only.
    CWebUser user;
    CWebSession session;
    // The server adopts both folder types but not a bare user; each folder adopts only its own
    // child type.
    EXPECT_TRUE(server.CanAdopt(&users));
    EXPECT_TRUE(server.CanAdopt(&sessions));
    EXPECT_FALSE(server.CanAdopt(&user));
    EXPECT_TRUE(users.CanAdopt(&user));
    EXPECT_FALSE(users.CanAdopt(&session));
    EXPECT_TRUE(sessions.CanAdopt(&session));
    EXPECT_FALSE(user.CanAdopt(&session));
}

// A fresh user has empty texts and a logout time of "1:00". Its flag is "0", the data note id
// reads "-" while no note is attached, and the versions are current 0 and store 1.
TEST(WebEntriesTest, PropertiesAnswerAndSetTheFieldsByName)
{
    CWebUser user;
    EXPECT_EQ(user.GetProperty("Nachname"), "");
    EXPECT_EQ(user.GetProperty("Automatisch ausloggen"), "1:00");
    EXPECT_EQ(user.GetProperty("Ist Andminstrator"), "0");
    EXPECT_EQ(user.GetProperty("DataNoteId"), "-");
    EXPECT_EQ(user.GetProperty("CurrentVersion_WebUser"), "0");
    EXPECT_EQ(user.GetProperty("StoreVersion_WebUser"), "1");
    auto* note = new CDataNote;
    note->SetId(1017);
    user.SetDataNote(note);
    EXPECT_EQ(user.GetProperty("DataNoteId"), "1017");

    struct FlagCase
    {
        const char* text;
        const char* flag;
    };
    // "ja", "Yes", "y" and "1" set the flag; any other text clears it, "2" and the empty string
    // included. SetProperty answers true either way, so a misspelling is stored as "0" rather than
    // refused.
    for (const FlagCase& c : {FlagCase{"ja", "1"}, FlagCase{"Yes", "1"}, FlagCase{"y", "1"}, FlagCase{"1", "1"},
                              FlagCase{"x", "0"}, FlagCase{"2", "0"}, FlagCase{"Nein", "0"}, FlagCase{"", "0"}})
    {
        EXPECT_TRUE(user.SetProperty("Ist Andminstrator", c.text)) << c.text;
        EXPECT_EQ(user.GetProperty("Ist Andminstrator"), c.flag) << c.text;
    }
    // DataNoteId is read-only: setting it answers false and the id stays 1017.
    EXPECT_FALSE(user.SetProperty("DataNoteId", "7"));
    EXPECT_EQ(user.GetProperty("DataNoteId"), "1017");
    // Property names match with case; "nachname" is unknown, so setting it fails and reading it
    // gives an empty text.
    EXPECT_FALSE(user.SetProperty("nachname", "x"));
    EXPECT_EQ(user.GetProperty("nachname"), "");
    // The logout time is not checked against a time form.
    EXPECT_TRUE(user.SetProperty("Automatisch ausloggen", "7"));
    EXPECT_EQ(user.GetAutomatischAusloggen(), "7") << "the property takes the text as it stands";
    // The version takes only the leading digits, so "3x" becomes 3.
    EXPECT_TRUE(user.SetProperty("CurrentVersion_WebUser", "3x"));
    EXPECT_EQ(user.GetProperty("CurrentVersion_WebUser"), "3");
}

// Each type's "StoreVersion_" property accepts only "1". Every refused text, "0" and the empty
// string included, leaves it at "1".
TEST(WebEntriesTest, OnlyTheOneArchiveLayoutCanBeSetAsStoreVersion)
{
    for (const char* typeName : {"SessionServer", "WebUsers", "WebUser", "WebSessions", "WebSession"})
    {
        auto entry = Make(typeName);
        const CString name = CString("StoreVersion_") + typeName;
        for (const char* refused : {"2", "3x", "x3", "0", ""})
        {
            EXPECT_FALSE(entry->SetProperty(name, refused)) << typeName << " " << refused;
            EXPECT_EQ(entry->GetProperty(name), "1");
        }
        EXPECT_TRUE(entry->SetProperty(name, "1"));
    }
}

TEST(WebEntriesTest, PlaceholdersAreReplacedInDeclaredOrder)
{
    struct Case
    {
        std::vector<std::pair<const char*, const char*>> props;
        const char* text;
        const char* expected;
    };
    // A value may itself hold a placeholder that a later step replaces. With the last name
    // "[Vorname]", the text "[Nachname]" first becomes "[Vorname]" and then "Anna". Unknown names
    // and the data note id stay as written, while the store version is filled in.
    const Case cases[] = {
        {{{"Vorname", "Anna"}, {"Nachname", "Berg"}, {"Ist Andminstrator", "1"}},
         "[Vorname] [Nachname] ([Ist Andminstrator]) [DataNoteId]",
         "Anna Berg (1) [DataNoteId]"},
        // The last name is replaced before the first name, so a first name holding "[Nachname]" stays.
        {{{"Vorname", "[Nachname]"}, {"Nachname", "Berg"}}, "[Vorname]", "[Nachname]"},
        {{{"Vorname", "Anna"}, {"Nachname", "[Vorname]"}}, "[Nachname]", "Anna"},
        {{{"Passwort", "geheim"}, {"Automatisch ausloggen", "0:30"}},
         "[Passwort] [Automatisch ausloggen] [StoreVersion_WebUser] [Unbekannt]",
         "geheim 0:30 1 [Unbekannt]"},
    };
    for (const Case& c : cases)
    {
        CWebUser user;
        for (const auto& [name, value] : c.props)
            ASSERT_TRUE(user.SetProperty(name, value));
        CString text = c.text;
        user.ReplacePlaceholders(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
    // The session's unset fields are replaced by empty texts, so only the user name is left
    // between the colons.
    CWebSession session;
    session.SetBenutzer("meier");
    CString text = "[Benutzer]:[Dokument]:[LastTempFilename]";
    session.ReplacePlaceholders(text);
    EXPECT_EQ(text, "meier::");
}

// Last access is written to XML in one fixed day.month.year form under a German and a US locale
// alike. The property shows and accepts the user's own form.
TEST(WebEntriesTest, LastAccessIsKeptInTheGermanFormWhateverTheLocale)
{
    qvtest::ScopedEnv dates("LC_TIME", nullptr);
    for (const char* lang : {"de_DE.UTF-8", "en_US.UTF-8"})
    {
        SCOPED_TRACE(lang);
        UserLocaleGuard locale(lang);
        ResetDateFormatPattern();
        CWebSession session;
        session.SetLetzterZugriff(COleDateTime(2024, 3, 1, 14, 5, 9));
        const std::string xml = XmlOf(session, "WebSession");
        // 1 March 2024 at 14:05:09 is written "01.03.2024 14:05:09": two-digit day and month, a
        // four-digit year and 24-hour time with seconds.
        EXPECT_EQ(xml, "<WebSession LetzterZugriff=\"01.03.2024 14:05:09\"/>");
        auto read = ReadXmlAs("WebSession", xml, "WebSession");
        EXPECT_EQ(static_cast<CWebSession&>(*read).GetLetzterZugriff(), session.GetLetzterZugriff());

        // A file written in the user's own form reads as well.
        const CString userForm = DateTimeToString(session.GetLetzterZugriff());
        auto own = ReadXmlAs("WebSession", "<WebSession LetzterZugriff=\"" + std::string(userForm.c_str()) + "\"/>",
                             "WebSession");
        EXPECT_EQ(static_cast<CWebSession&>(*own).GetLetzterZugriff(), session.GetLetzterZugriff()) << userForm;

        // The property is the user's date and time, and reads back.
        EXPECT_EQ(session.GetProperty("LetzterZugriff"), userForm);
        CWebSession other;
        EXPECT_TRUE(other.SetProperty("LetzterZugriff", userForm));
        EXPECT_EQ(other.GetLetzterZugriff(), session.GetLetzterZugriff());
    }
    ResetDateFormatPattern();

    // A text that is no date leaves the last access unset, and the XML form without it.
    CWebSession session;
    EXPECT_TRUE(session.SetProperty("LetzterZugriff", "kein Datum"));
    EXPECT_EQ(session.GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
    // The invalid time reads back with question marks where the date digits would be.
    EXPECT_EQ(session.GetProperty("LetzterZugriff").Left(10), "??.??.????");
    EXPECT_EQ(XmlOf(session, "WebSession"), "<WebSession/>");
}

// Only fields that differ from their defaults are written. When the element name is not the type's
// own, a TypeOf attribute names the type. The flag is written as an attribute "Y", with spaces in
// its name turned into underscores; the texts are written as child elements. The default logout
// time "1:00", CurrentSelectStr and LastTempFilename are left out.
TEST(WebEntriesTest, XmlFormWritesWhatDiffersFromTheDefaults)
{
    struct Case
    {
        const char* typeName;
        const char* elementName;
        std::vector<std::pair<const char*, const char*>> props;
        const char* xml;
    };
    const Case cases[] = {
        {"WebUser", "WebUsers", {}, "<WebUsers TypeOf=\"WebUser\"/>"},
        {"WebUser", "WebUser", {{"Automatisch ausloggen", "1:00"}}, "<WebUser/>"},
        {"WebUser",
         "WebUsers",
         {{"Nachname", "Berg"},
          {"Vorname", "Anna"},
          {"Anmeldename", "aberg"},
          {"Passwort", "pw"},
          {"Ist Andminstrator", "1"},
          {"Automatisch ausloggen", "0:30"},
          {"CurrentSelectStr", "alt"}},
         "<WebUsers TypeOf=\"WebUser\" Ist_Andminstrator=\"Y\"><Nachname>Berg</Nachname><Vorname>Anna</Vorname>"
         "<Anmeldename>aberg</Anmeldename><Passwort>pw</Passwort>"
         "<Automatisch_ausloggen>0:30</Automatisch_ausloggen></WebUsers>"},
        {"WebSession",
         "WebSession",
         {{"Dokument", "a.html"}, {"Sessionkennung", "k1"}, {"Benutzer", "aberg"}, {"LastTempFilename", "t"}},
         "<WebSession><Dokument>a.html</Dokument><Sessionkennung>k1</Sessionkennung><Benutzer>aberg</Benutzer>"
         "</WebSession>"},
        {"SessionServer", "SessionServer", {}, "<SessionServer/>"},
        {"SessionServer",
         "Folder",
         {{"Name", "Intranet"}},
         "<Folder TypeOf=\"SessionServer\"><Name>Intranet</Name></Folder>"},
        {"WebSessions", "WebSessions", {{"Name", "Offen"}}, "<WebSessions><Name>Offen</Name></WebSessions>"},
    };
    for (const Case& c : cases)
    {
        auto entry = Make(c.typeName);
        for (const auto& [name, value] : c.props)
            ASSERT_TRUE(entry->SetProperty(name, value));
        EXPECT_EQ(XmlOf(*entry, c.elementName), c.xml) << c.typeName;
        // Reading it back gives the stored fields again.
        auto read = ReadXmlAs(c.typeName, c.xml, c.elementName);
        // The read entry is checked by writing it again, so a field the reader dropped or changed
        // alters the text.
        EXPECT_EQ(XmlOf(*read, c.elementName), c.xml);
    }
}

// Containers write each child list as an element named after the list, and each child inside it
// under the list's name as well. So a user comes out as <WebUsers TypeOf="WebUser"> and a session
// as <WebSession>. Reading sets each child's parent to its folder.
TEST(WebEntriesTest, XmlFormOfContainersNamesEachChildAfterItsList)
{
    CSessionServer server;
    auto* users = new CWebUsers;
    CObArray* list = server.GetWebUsers();
    // AddToList takes the address of a list pointer and the parent; the variable is pointed at the
    // sessions list again before the second folder is added.
    users->AddToList(&list, &server, FALSE);
    auto* user = new CWebUser;
    CObArray* userList = users->GetWebUsers();
    user->AddToList(&userList, users, FALSE);
    user->SetAnmeldename("aberg");
    auto* sessions = new CWebSessions;
    list = server.GetWebSessions();
    sessions->AddToList(&list, &server, FALSE);
    auto* session = new CWebSession;
    CObArray* sessionList = sessions->GetWebSessions();
    session->AddToList(&sessionList, sessions, FALSE);
    session->SetBenutzer("aberg");

    const std::string xml = XmlOf(server, "Server");
    EXPECT_EQ(xml,
              "<Server TypeOf=\"SessionServer\"><WebUsers><WebUsers TypeOf=\"WebUser\"><Anmeldename>aberg"
              "</Anmeldename></WebUsers></WebUsers><WebSessions><WebSession><Benutzer>aberg</Benutzer>"
              "</WebSession></WebSessions></Server>");
    auto read = ReadXmlAs("SessionServer", xml, "Server");
    EXPECT_EQ(XmlOf(*read, "Server"), xml);
    auto& readServer = static_cast<CSessionServer&>(*read);
    ASSERT_EQ(readServer.GetWebUsers()->GetSize(), 1);
    auto* readUsers = static_cast<CWebUsers*>(readServer.GetWebUsers()->GetAt(0));
    ASSERT_EQ(readUsers->GetWebUsers()->GetSize(), 1);
    EXPECT_EQ(readUsers->GetWebUsers()->GetAt(0)->GetRuntimeClass(), RUNTIME_CLASS(CWebUser));
    EXPECT_EQ(static_cast<CTreeEntry*>(readUsers->GetWebUsers()->GetAt(0))->GetParent(), readUsers);

    // Inside a users folder an element without "TypeOf" is a nested folder, kept in the users list.
    auto nested = ReadXmlAs("WebUsers", "<WebUsers><WebUsers><Name>Innen</Name></WebUsers></WebUsers>", "WebUsers");
    CObArray* nestedList = static_cast<CWebUsers&>(*nested).GetWebUsers();
    ASSERT_EQ(nestedList->GetSize(), 1);
    EXPECT_EQ(nestedList->GetAt(0)->GetRuntimeClass(), RUNTIME_CLASS(CWebUsers));
}

// Reading sets the flag from "J", "1", "yes" or "Y" and clears it from "N" or "0", whether the
// flag comes as an attribute or as a child element. An unknown element is ignored, and a missing
// key keeps its default.
TEST(WebEntriesTest, XmlReadingTakesTheFlagInEveryWrittenFormAndDefaultsForMissingKeys)
{
    struct Case
    {
        const char* xml;
        const char* flag;
    };
    const Case cases[] = {
        {"<WebUser Ist_Andminstrator=\"J\"/>", "1"},
        {"<WebUser Ist_Andminstrator=\"1\"/>", "1"},
        {"<WebUser Ist_Andminstrator=\"yes\"/>", "1"},
        {"<WebUser Ist_Andminstrator=\"N\"/>", "0"},
        {"<WebUser Ist_Andminstrator=\"0\"/>", "0"},
        {"<WebUser><Ist_Andminstrator>Y</Ist_Andminstrator></WebUser>", "1"},
        {"<WebUser><Fremd>x</Fremd></WebUser>", "0"},
    };
    for (const Case& c : cases)
    {
        auto user = ReadXmlAs("WebUser", c.xml, "WebUser");
        EXPECT_EQ(user->GetProperty("Ist Andminstrator"), c.flag) << c.xml;
        EXPECT_EQ(user->GetProperty("Automatisch ausloggen"), "1:00") << c.xml;
    }
    CWebUser user;
    // A null element is refused rather than read as an empty user.
    EXPECT_FALSE(user.ReadXml(nullptr));
}

// Leading or lone blanks, a CR LF break, XML markup characters and non-ASCII letters must all come
// back unchanged through both XML and the full archive.
TEST(WebEntriesTest, PasswordComesBackUnchangedFromEveryStoredForm)
{
    for (const char* password : {" geheim", "zwei\r\nZeilen", "a<b&c>", "Kätzchen ~#20;\\", "  "})
    {
        SCOPED_TRACE(password);
        CWebUser user;
        user.SetPasswort(password);
        auto fromXml = ReadXmlAs("WebUser", XmlOf(user, "WebUser"), "WebUser");
        EXPECT_EQ(static_cast<CWebUser&>(*fromXml).GetPasswort(), password);
        CWebUser fromArchive;
        LoadBytes(fromArchive, SerializeToBytes(user, ""));
        EXPECT_EQ(fromArchive.GetPasswort(), password);
    }
}

// A user's archive holds a four-byte version 1, then each text with a one-byte length before it,
// and the flag as a four-byte integer. Traced: 1,0,0,0 for the version; 1,'B'; 1,'A'; 2,'a','b';
// 2,'p','w'; 1,0,0,0 for the flag; 4,'0',':','3','0' for the logout time. That makes 23 bytes.
TEST(WebEntriesTest, ArchiveFormHoldsTheVersionAndTheFieldsInOrder)
{
    CWebUser user;
    user.SetNachname("B");
    user.SetVorname("A");
    user.SetAnmeldename("ab");
    user.SetPasswort("pw");
    ASSERT_TRUE(user.SetProperty("Ist Andminstrator", "1"));
    user.SetAutomatischAusloggen("0:30");
    const std::vector<BYTE> expected = {1,   0,   0, 0, 1, 'B', 1, 'A', 2,   'a', 'b', 2,
                                        'p', 'w', 1, 0, 0, 0,   4, '0', ':', '3', '0'};
    EXPECT_EQ(SerializeToBytes(user, ""), expected);
    CWebUser read;
    read.SetProperty("CurrentSelectStr", "vorher");
    LoadBytes(read, expected);
    EXPECT_EQ(SerializeToBytes(read, ""), expected);
    EXPECT_EQ(read.GetProperty("CurrentSelectStr"), "") << "a full load resets the announced login name";

    // The session keeps its key and last access through the archive, but the temporary file name
    // is not stored and comes back empty.
    CWebSession session;
    session.SetSessionkennung("k");
    session.SetLetzterZugriff(COleDateTime(2024, 1, 2, 3, 4, 5));
    session.SetProperty("LastTempFilename", "tmp");
    CWebSession readSession;
    LoadBytes(readSession, SerializeToBytes(session, ""));
    EXPECT_EQ(readSession.GetSessionkennung(), "k");
    EXPECT_EQ(readSession.GetLetzterZugriff(), session.GetLetzterZugriff());
    EXPECT_EQ(readSession.GetProperty("LastTempFilename"), "");
}

// In a full archive a session folder writes its sessions after its version and name. The users
// folder and the server write only these six bytes, even with children attached.
TEST(WebEntriesTest, OnlyTheSessionFolderCarriesItsChildrenInTheArchive)
{
    CWebSessions sessions;
    sessions.SetName("S");
    auto* session = new CWebSession;
    CObArray* list = sessions.GetWebSessions();
    session->AddToList(&list, &sessions, FALSE);
    session->SetBenutzer("u");

    CWebSessions full;
    LoadBytes(full, SerializeToBytes(sessions, ""));
    ASSERT_EQ(full.GetWebSessions()->GetSize(), 1);
    EXPECT_EQ(static_cast<CWebSession*>(full.GetWebSessions()->GetAt(0))->GetBenutzer(), "u");
    EXPECT_EQ(static_cast<CTreeEntry*>(full.GetWebSessions()->GetAt(0))->GetParent(), &full);

    // A partial archive carries no list, not even for a session folder.
    const std::vector<BYTE> partial = SerializeToBytes(sessions, kPartialArchiveName);
    EXPECT_EQ(partial, (std::vector<BYTE>{1, 0, 0, 0, 1, 'S'}));

    CWebUsers users;
    users.SetName("U");
    auto* user = new CWebUser;
    CObArray* userList = users.GetWebUsers();
    user->AddToList(&userList, &users, FALSE);
    EXPECT_EQ(SerializeToBytes(users, ""), (std::vector<BYTE>{1, 0, 0, 0, 1, 'U'}));
    CSessionServer server;
    server.SetName("W");
    EXPECT_EQ(SerializeToBytes(server, ""), (std::vector<BYTE>{1, 0, 0, 0, 1, 'W'}));
}

// A version other than 1 makes the load throw for each of the five types, instead of reading the
// bytes that follow as version-1 fields.
TEST(WebEntriesTest, ARecordOfAnotherVersionIsRefusedAsAWhole)
{
    for (const char* typeName : {"SessionServer", "WebUsers", "WebUser", "WebSessions", "WebSession"})
    {
        SCOPED_TRACE(typeName);
        auto entry = Make(typeName);
        // Version 2, then bytes that would read as fields of version 1.
        const std::vector<BYTE> bytes = {2, 0, 0, 0, 1, 'X', 1, 'Y', 1, 'Z', 1, 'Q'};
        EXPECT_THROW(LoadBytes(*entry, bytes), CArchiveException);
    }
    // A session folder whose list holds a session of another version is refused too.
    CWebSessions sessions;
    auto* session = new CWebSession;
    CObArray* list = sessions.GetWebSessions();
    session->AddToList(&list, &sessions, FALSE);
    std::vector<BYTE> bytes = SerializeToBytes(sessions, "");
    // The session's own record closes the folder's bytes.
    const std::vector<BYTE> record = SerializeToBytes(*session, "");
    ASSERT_GT(bytes.size(), record.size());
    // The tail's first byte is the low byte of the session's version, so writing 7 there gives the
    // nested record version 7.
    const std::size_t sessionStart = bytes.size() - record.size();
    ASSERT_EQ(std::vector<BYTE>(bytes.begin() + static_cast<long>(sessionStart), bytes.end()), record);
    bytes[sessionStart] = 7;
    CWebSessions read;
    EXPECT_THROW(LoadBytes(read, bytes), CArchiveException);
}
