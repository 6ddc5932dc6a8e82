#pragma once
// How the core asks the user something or tells them of an error, without knowing whether a window can be
// shown. The GUI installs its own implementation; without one, the headless implementation writes every text
// to standard error and takes the default answer, so unattended runs never wait for a click.

#include <deque>
#include <iosfwd>
#include <mutex>
#include <vector>

#include "platform/String.h"

// Buttons of a message box (the low four bits of its type).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
// Which button is the default: the first, second or third of the box.
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

// Answers: the button that closed the box.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The buttons a message box of the given type shows, in order (a type it does not know shows OK).
std::vector<int> MessageBoxButtons(UINT type);
// The answer the box gives when the user just confirms: its default button; the first button when the
// type names a default button the box does not have.
int DefaultMessageBoxAnswer(UINT type);
// The German caption of a button ("OK", "Abbrechen", "Ja", "Nein").
CString MessageBoxButtonText(int answer);

class IUserInterface
{
public:
    virtual ~IUserInterface() = default;

    // Shows a text with buttons and an icon chosen by type (MB_... flags); returns the button pressed (ID...).
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // Shows an error the user must see: the message, or the detail when the message is empty. Returns 1.
    virtual int ReportError(const CString& message, const CString& detail, int kind) = 0;
    // A yes/no question; defaultAnswer is the preselected answer.
    virtual BOOL AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer) = 0;
};

class CHeadlessUserInterface : public IUserInterface
{
public:
    // Writes to standard error.
    CHeadlessUserInterface();
    // Writes to the given stream, which must outlive this object.
    explicit CHeadlessUserInterface(std::ostream& out);

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    int ReportError(const CString& message, const CString& detail, int kind) override;
    BOOL AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer) override;

private:
    void WriteLine(const CString& line);

    std::ostream* m_out;
    std::mutex m_mutex;
};

// A test double: records every request and answers from a queue of prepared answers, falling back to the
// default answer (as the headless interface does) when the queue is empty.
class CScriptedUserInterface : public IUserInterface
{
public:
    enum class RequestKind
    {
        messageBox,
        reportError,
        askYesNo
    };

    struct Request
    {
        RequestKind kind = RequestKind::messageBox;
        CString text;     // the message box text, the error message or the question
        CString caption;  // the caption, or the error's detail
        UINT type = 0;    // the message box type, or MB_YESNO with the default button for a question
        int errorKind = 0;
        int answer = 0;  // what was answered (1 for an error, IDYES or IDNO for a question)
    };

    // Queues an answer for the next message box or question (IDYES / IDNO answer a question).
    void PushAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Request>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    int ReportError(const CString& message, const CString& detail, int kind) override;
    BOOL AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer) override;

private:
    int NextAnswer(int fallback);

    std::deque<int> m_answers;
    std::vector<Request> m_requests;
};

// The process-wide user interface; the headless one until another is installed.
IUserInterface& GetUserInterface();
// Installs a user interface (null goes back to the headless one) and returns the one installed before, or
// null when that was the headless one. The caller keeps ownership and keeps it alive while installed.
IUserInterface* SetUserInterface(IUserInterface* ui);
