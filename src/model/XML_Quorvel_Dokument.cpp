/*
 * Keeps a project document whose root is one owned CProjekt and forwards visitors and tree filling
 * to that root. Opening parses the whole file with tinyxml2, checks that it holds a project and
 * lets the root read the first "Projekt" element. Saving prints the root under a "Root" element
 * and writes it through a FileReplacement, checking the bytes read back from disk. The previous
 * file is kept as a ".xbak" backup. Between saves the file stays open read-only with an advisory
 * lock, dropped before each save and on destruction.
 */
#include "model/XML_Quorvel_Dokument.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <tinyxml2.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/desktop/ShellServices.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"
#include "model/ModelLog.h"
#include "model/Projekt.h"
#include "platform/Archive.h"
#include "platform/FileReplacement.h"
#include "platform/SystemErrorText.h"

IMPLEMENT_SERIAL(CXML_Quorvel_Dokument, CTreeDocument, 1)

namespace
{
constexpr UINT kStrProjectLoaded = 10002;
constexpr UINT kStrProjectSaved = 10003;
constexpr UINT kStrProjectNotSaved = 10018;

// Resets the saving flag however the save ends.
class SavingScope
{
public:
    // The saving flag is 1 for the scope's lifetime and reset by the destructor, even when
    // OnSaveDocument returns early.
    explicit SavingScope(CXML_Quorvel_Dokument& document) : m_document(document) { m_document.SetSaving(1); }
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;
    ~SavingScope() { m_document.SetSaving(0); }

private:
    CXML_Quorvel_Dokument& m_document;
};

CString ErrorText(int error)
{
    return CString(SystemErrorText(error));
}

// Reads and parses the project file; empty when it holds a project, else why it cannot be opened. A file of
// our own document element "Root" without "Projekt" in it is an empty project; any other XML file without
// one is some other program's file.
CString LoadProjectXml(const CString& path, tinyxml2::XMLDocument& xml)
{
    std::string bytes;
    // errno is cleared first, so a stream error that sets no errno is reported as EIO rather than
    // with a stale code.
    errno = 0;
    std::FILE* file = std::fopen(path.GetString(), "rb");
    if (!file)
        return ErrorText(errno) + ".";
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    const int readError = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    if (readError != 0)
        return ErrorText(readError) + ".";
    if (xml.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        if (xml.ErrorID() == tinyxml2::XML_ERROR_EMPTY_DOCUMENT)
            return "Die Datei ist leer.";
        return FormatStr1("Die Datei ist keine XML-Datei (Fehler in Zeile %1).",
                          CString(std::to_string(xml.ErrorLineNum())));
    }
    tinyxml2::XMLElement* first = xml.FirstChildElement();
    // For example, a file of just <Root/> passes as an empty project, and
    // <Other><Projekt/></Other> passes too, but <Other/> fails.
    if (!first || (!first->FirstChildElement("Projekt") && std::string_view(first->Name()) != "Root"))
        return "Die Datei enthält kein Quorvel-Projekt.";
    return CString();
}

BOOL FileHoldsExactly(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return FALSE;
    // One byte more than expected is read, so a file that is longer or shorter than bytes fails
    // the count check.
    std::string read(bytes.size() + 1, '\0');
    const std::size_t count = std::fread(read.data(), 1, read.size(), file);
    std::fclose(file);
    return count == bytes.size() && read.compare(0, count, bytes) == 0 ? TRUE : FALSE;
}
}  // namespace

CXML_Quorvel_Dokument::CXML_Quorvel_Dokument() : m_pRoot(new CProjekt) {}

CXML_Quorvel_Dokument::~CXML_Quorvel_Dokument()
{
    delete m_pRoot;
    m_pRoot = nullptr;
    ReleaseHeldFile();
}

CObject* CXML_Quorvel_Dokument::QueryInterface(int)
{
    return nullptr;
}

CObject* CXML_Quorvel_Dokument::QueryInterfaceHook(int)
{
    return nullptr;
}

void CXML_Quorvel_Dokument::SendToRoot(CSpider* visitor)
{
    if (m_pRoot)
        m_pRoot->AcceptSpider(visitor);
}

void CXML_Quorvel_Dokument::SendToRootPath(const CString& path, CSpider* visitor)
{
    if (m_pRoot)
        m_pRoot->SpiderPath(path, visitor);
}

CTreeEntry* CXML_Quorvel_Dokument::GetRootEntry()
{
    return m_pRoot;
}

void CXML_Quorvel_Dokument::SetRootEntry(CObject* root)
{
    // The new root is attached, and the old one deleted, only when the two differ, so passing the
    // current root again changes nothing. A root that is not a CProjekt leaves m_pRoot null and
    // deletes the old root.
    CProjekt* previous = m_pRoot;
    m_pRoot = DynamicDownCast<CProjekt>(root);
    if (m_pRoot && m_pRoot != previous)
        m_pRoot->AttachToDocument(this);
    if (previous != m_pRoot)
        delete previous;
}

void CXML_Quorvel_Dokument::ReplaceRootEntry(CObject* root)
{
    CProjekt* previous = m_pRoot;
    m_pRoot = DynamicDownCast<CProjekt>(root);
    // Unlike SetRootEntry, a new root is announced to views with kHintNewRoot and marked in them;
    // a null or unchanged root announces nothing.
    if (m_pRoot && m_pRoot != previous)
    {
        m_pRoot->AttachToDocument(this);
        UpdateAllViews(nullptr, kHintNewRoot, nullptr);
        m_pRoot->MarkInViews(0);
    }
    if (previous != m_pRoot)
        delete previous;
}

void CXML_Quorvel_Dokument::FillTree(ITreeControl* control)
{
    if (m_pRoot)
        m_pRoot->InsertIntoTree(control, nullptr, 0);
}

void CXML_Quorvel_Dokument::Serialize(CArchive& ar)
{
    CTreeDocument::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteObject(m_pRoot);
        return;
    }
    SetRootEntry(ar.ReadObject(RUNTIME_CLASS(CProjekt)));
}

void CXML_Quorvel_Dokument::DeleteContents()
{
    CTreeDocument::DeleteContents();
    m_nSaving = 0;
    // The same root object is kept and reset rather than replaced.
    if (m_pRoot)
        m_pRoot->ResetToDefaults();
    SetCurrentVersion(0);
}

BOOL CXML_Quorvel_Dokument::OnNewDocument()
{
    if (!CTreeDocument::OnNewDocument())
        return FALSE;
    m_pRoot->AttachToDocument(this);
    m_pRoot->OnAfterInsert();
    return TRUE;
}

BOOL CXML_Quorvel_Dokument::OnOpenDocument(LPCTSTR path)
{
    tinyxml2::XMLDocument xml;
    const CString failure = LoadProjectXml(path, xml);
    // The failure text is stored even when empty, so an earlier failure does not linger.
    SetOpenFailure(failure);
    if (!failure.IsEmpty())
        return FALSE;
    // The document element's name is not checked: the project is the first "Projekt" in the first element.
    if (tinyxml2::XMLElement* projekt = xml.FirstChildElement()->FirstChildElement("Projekt"))
        m_pRoot->ReadXml(projekt);
    // The root is attached whether or not a "Projekt" element was read.
    m_pRoot->AttachToDocument(this);
    LogModelMessage(FormatStr1(LoadStr(kStrProjectLoaded), path));
    return TRUE;
}

CString CXML_Quorvel_Dokument::BuildProjectXml()
{
    tinyxml2::XMLDocument xml;
    xml.InsertEndChild(xml.NewDeclaration("xml version=\"1.0\" "));
    tinyxml2::XMLElement* root = xml.NewElement("Root");
    xml.InsertEndChild(root);
    if (m_pRoot)
        m_pRoot->WriteXml(root, "Projekt");
    tinyxml2::XMLPrinter printer;
    xml.Print(&printer);
    // CStrSize counts the terminating null, so one is subtracted; an empty printer gives an empty
    // string.
    return CString(std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

BOOL CXML_Quorvel_Dokument::OnSaveDocument(LPCTSTR path)
{
    UpdateAllViews(nullptr, kHintStoreBeforeSave, nullptr);
    SavingScope saving(*this);
    // The held descriptor and its lock are dropped before the file is replaced, then taken again
    // on the new file, or on the old one after a failure.
    ReleaseHeldFile();

    const CString text = BuildProjectXml();
    const CString failure = WriteProjectFile(path, text);
    if (!failure.IsEmpty())
    {
        const CString message = FormatStr2(LoadStr(kStrProjectNotSaved), path, failure);
        LogModelMessage(message);
        ReportError(message, CString(), 0);
        // The old file is still in place: hold it again as before the save.
        HoldFile(path);
        return FALSE;
    }
    HoldFile(path);
    SetModifiedFlag(FALSE);
    LogModelMessage(FormatStr1(LoadStr(kStrProjectSaved), path));
    return TRUE;
}

CString CXML_Quorvel_Dokument::WriteProjectFile(const CString& path, const CString& text)
{
    const std::string bytes = text.str();
    FileReplacement file;
    // Each step runs only while the status is Ok, so FailureText reports the first failure.
    ReplaceStatus status = file.Begin(path.str());
    if (status.Ok())
        status.osError = file.Write(bytes);
    // What the disk holds is read back before the new file takes the old one's place.
    if (status.Ok() && !FileHoldsExactly(file.TemporaryPath(), bytes))
        status.osError = EIO;
    // The previous file becomes the backup (replacing the old backup in one step); should the new file fail to
    // take its place, the previous one is put back.
    if (status.Ok())
        status = file.Commit(BackupPathOf(path).str());
    return status.Ok() ? CString() : status.FailureText(path);
}

void CXML_Quorvel_Dokument::HoldFile(const CString& path)
{
    ReleaseHeldFile();
    // A failed open leaves m_nHeldFile negative, so ReleaseHeldFile then does nothing. The lock's
    // result is not checked.
    m_nHeldFile = ::open(path, O_RDONLY | O_CLOEXEC);
    // Linux cannot keep other programs from reading; an advisory lock at least tells cooperating ones.
    if (m_nHeldFile >= 0)
        ::flock(m_nHeldFile, LOCK_EX | LOCK_NB);
}

void CXML_Quorvel_Dokument::ReleaseHeldFile()
{
    if (m_nHeldFile < 0)
        return;
    ::close(m_nHeldFile);
    m_nHeldFile = -1;
}

CString CXML_Quorvel_Dokument::BackupPathOf(const CString& path)
{
    const std::filesystem::path file(path.str());
    // For example, "/data/p.xml" gets the backup "/data/p.xbak": the extension is replaced, not
    // appended.
    return CString((file.parent_path() / (file.stem().string() + ".xbak")).string());
}
