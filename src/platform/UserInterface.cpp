/*
 * Provides the message-box logic shared by two user interfaces and the process-wide choice between
 * them. MessageBoxButtons and DefaultMessageBoxAnswer turn a message-box type into its buttons and
 * preselected answer. The headless interface writes each request as one line to a stream and
 * answers with that default, while the scripted one records every request and answers from a
 * queue, falling back to the same default. GetUserInterface returns whatever SetUserInterface
 * installed, or a headless interface writing to std::cerr when nothing is installed.
 */
#include "platform/UserInterface.h"

#include <atomic>
#include <iostream>

std::vector<int> MessageBoxButtons(UINT type)
{
    // Only the button-group bits of type are looked at; any other group gets a single OK button.
    switch (type & MB_TYPEMASK)
    {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        default:
            return {IDOK};
    }
}

int DefaultMessageBoxAnswer(UINT type)
{
    const std::vector<int> buttons = MessageBoxButtons(type);
    // The default-button bits, shifted down, index the button list; an index past the list falls
    // back to the first button.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

CString MessageBoxButtonText(int answer)
{
    switch (answer)
    {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "Abbrechen";
        case IDYES:
            return "Ja";
        case IDNO:
            return "Nein";
        default:
            return CString();
    }
}

namespace
{
// One message, one line: line breaks and tabs inside a text become blanks.
CString OneLine(const CString& text)
{
    std::string line;
    line.reserve(text.str().size());
    for (std::size_t i = 0; i < text.str().size(); ++i)
    {
        const char ch = text.str()[i];
        // A CR directly before an LF is skipped, so "a\r\nb" becomes "a b" with one blank, not
        // two.
        if (ch == '\r' && i + 1 < text.str().size() && text.str()[i + 1] == '\n')
            continue;
        line += (ch == '\r' || ch == '\n' || ch == '\t') ? ' ' : ch;
    }
    return CString(std::move(line));
}

CString WithCaption(const CString& caption, const CString& text)
{
    return caption.IsEmpty() ? OneLine(text) : OneLine(caption) + ": " + OneLine(text);
}

UINT QuestionType(BOOL defaultAnswer)
{
    // Yes is the first button, so a TRUE default selects Yes and FALSE selects No.
    return MB_YESNO | MB_ICONQUESTION | (defaultAnswer ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
}
}  // namespace

// --- CHeadlessUserInterface ----------------------------------------------------------------------------

CHeadlessUserInterface::CHeadlessUserInterface() : m_out(&std::cerr) {}

// Only the stream's address is kept, so the stream must outlive the interface.
CHeadlessUserInterface::CHeadlessUserInterface(std::ostream& out) : m_out(&out) {}

void CHeadlessUserInterface::WriteLine(const CString& line)
{
    // The lock keeps lines written from different threads whole, and each line is flushed at once.
    std::lock_guard<std::mutex> lock(m_mutex);
    *m_out << line.str() << '\n';
    m_out->flush();
}

int CHeadlessUserInterface::MessageBox(const CString& text, const CString& caption, UINT type)
{
    const int answer = DefaultMessageBoxAnswer(type);
    CString line = WithCaption(caption, text);
    // A box with a single OK button asks nothing, so only real choices show the answer taken.
    if (MessageBoxButtons(type).size() > 1)
        line += " -> " + MessageBoxButtonText(answer);
    WriteLine(line);
    return answer;
}

int CHeadlessUserInterface::ReportError(const CString& message, const CString& detail, int /*kind*/)
{
    if (message.IsEmpty())
        WriteLine("Fehler: " + OneLine(detail));
    else if (detail.IsEmpty())
        WriteLine("Fehler: " + OneLine(message));
    else
        WriteLine("Fehler: " + OneLine(message) + " (" + OneLine(detail) + ")");
    // kind is not used here, and every report returns 1.
    return 1;
}

BOOL CHeadlessUserInterface::AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer)
{
    // Goes through MessageBox, so the question is logged together with the preset default, which
    // is the answer returned.
    return MessageBox(question, caption, QuestionType(defaultAnswer)) == IDYES ? TRUE : FALSE;
}

// --- CScriptedUserInterface ----------------------------------------------------------------------------

int CScriptedUserInterface::NextAnswer(int fallback)
{
    // Scripted answers are used in the order they were queued; once they are used up, each call
    // answers with its fallback.
    if (m_answers.empty())
        return fallback;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int CScriptedUserInterface::MessageBox(const CString& text, const CString& caption, UINT type)
{
    Request request;
    request.kind = RequestKind::messageBox;
    request.text = text;
    request.caption = caption;
    request.type = type;
    request.answer = NextAnswer(DefaultMessageBoxAnswer(type));
    m_requests.push_back(request);
    return request.answer;
}

int CScriptedUserInterface::ReportError(const CString& message, const CString& detail, int kind)
{
    Request request;
    request.kind = RequestKind::reportError;
    request.text = message;
    // The detail is kept in the caption field, and error reports take no scripted answer from the
    // queue.
    request.caption = detail;
    request.errorKind = kind;
    request.answer = 1;
    m_requests.push_back(request);
    return 1;
}

BOOL CScriptedUserInterface::AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer)
{
    Request request;
    request.kind = RequestKind::askYesNo;
    request.text = question;
    request.caption = caption;
    request.type = QuestionType(defaultAnswer);
    request.answer = NextAnswer(defaultAnswer ? IDYES : IDNO);
    m_requests.push_back(request);
    // Any queued answer other than IDYES counts as No.
    return request.answer == IDYES ? TRUE : FALSE;
}

// --- the process-wide user interface -------------------------------------------------------------------

namespace
{
CHeadlessUserInterface& HeadlessUserInterface()
{
    // Built only when GetUserInterface finds nothing installed.
    static CHeadlessUserInterface ui;
    return ui;
}

// Atomic so that threads can read the installed interface while another thread installs one; the
// pointer is not owned.
std::atomic<IUserInterface*> g_installed{nullptr};
}  // namespace

IUserInterface& GetUserInterface()
{
    IUserInterface* installed = g_installed.load();
    return installed ? *installed : HeadlessUserInterface();
}

IUserInterface* SetUserInterface(IUserInterface* ui)
{
    // Returns the previous interface so the caller can put it back; passing nullptr returns to the
    // headless interface.
    return g_installed.exchange(ui);
}
