#include "foundation/processes/IOProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/processes/ChildProcess.h"
#include "foundation/text/FieldSplitter.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"
#include "platform/SystemErrorText.h"

IMPLEMENT_DYNAMIC(CIOProcess, CThread)

namespace
{
constexpr UINT kStartFailedText = 31490;
constexpr UINT kNoAnswerText = 31492;
constexpr UINT kSessionEndedText = 31493;

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void CloseDescriptor(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

void SetNonBlocking(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// The sessions' end markers: this text, the session's own token and the command's number, on a line of
// their own. The token keeps a command's output from passing for a marker by chance; the number keeps a
// late answer from being taken for a newer one.
constexpr const char* kMarkerStart = ">|>";

CString MakeMarkerBase()
{
    std::random_device random;
    return kMarkerStart + HexStr(static_cast<int>(random() & 0x7FFFFFFF), 8) + ":";
}

// Cuts off everything up to the last end-marker line of the session in the text: that is the answer of an
// earlier command which came only after its wait had given up.
void DropLateAnswers(std::string& text, const CString& markerBase)
{
    const std::string start = "\n" + markerBase.str();
    std::size_t pos = text.rfind(start);
    while (pos != std::string::npos)
    {
        std::size_t digits = pos + start.size();
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end > digits && end < text.size() && text[end] == '\n')
        {
            text.erase(0, end + 1);
            return;
        }
        if (pos == 0)
            return;
        pos = text.rfind(start, pos - 1);
    }
}

// Writes to a pipe that the child may leave unread give up after this long.
constexpr int kWriteTimeoutMs = 10000;
}  // namespace

CIOProcess::CIOProcess() : m_strMarkerBase(MakeMarkerBase()) {}

CIOProcess::~CIOProcess()
{
    EndChild();
}

void CIOProcess::Start(const CString& program, const CString& arguments, const CString& folder)
{
    if (m_bReaderStarted || m_pid > 0)
        return;
    m_strProgram = program;
    m_strArguments = arguments;
    m_strFolder = folder;
    if (!CreateChild())
    {
        m_nState.store(kStopped);
        SignalCompletion();
        return;
    }
    m_bReaderStarted = TRUE;
    CThread::Start();
}

BOOL CIOProcess::CreateChild()
{
    m_strStartError.Empty();
    if (pipe2(m_outputPipe, O_CLOEXEC) != 0 || pipe2(m_inputPipe, O_CLOEXEC) != 0 || pipe2(m_errorPipe, O_CLOEXEC) != 0)
    {
        m_strStartError = FormatStr2(LoadStr(kStartFailedText), m_strProgram, CString(SystemErrorText(errno)));
        SetErrorText(m_strStartError);
        ClosePipes();
        return FALSE;
    }
    std::vector<CString> argv{m_strProgram};
    for (const CString& argument : SplitCommandLine(m_strArguments))
        argv.push_back(argument);
    int error = 0;
    m_pid = SpawnChild(argv, m_strFolder, m_inputPipe[0], m_outputPipe[1], m_errorPipe[1], &error);
    // The child's ends belong to the child now: kept open here, they would hide the end of its output.
    CloseDescriptor(m_inputPipe[0]);
    CloseDescriptor(m_outputPipe[1]);
    CloseDescriptor(m_errorPipe[1]);
    if (m_pid < 0)
    {
        m_strStartError = FormatStr2(LoadStr(kStartFailedText), m_strProgram, CString(SystemErrorText(error)));
        SetErrorText(m_strStartError);
        ClosePipes();
        return FALSE;
    }
    SetNonBlocking(m_outputPipe[0]);
    SetNonBlocking(m_errorPipe[0]);
    SetNonBlocking(m_inputPipe[1]);
    std::lock_guard lock(m_lock);
    m_bOutputEnded = FALSE;
    m_bErrorEnded = FALSE;
    return TRUE;
}

void CIOProcess::Run()
{
    int expected = kCreated;
    m_nState.compare_exchange_strong(expected, kReading);
    while (m_nState.load() != kStopRequested)
    {
        pollfd fds[2];
        nfds_t count = 0;
        if (!m_bOutputEnded)
            fds[count++] = pollfd{m_outputPipe[0], POLLIN, 0};
        if (!m_bErrorEnded)
            fds[count++] = pollfd{m_errorPipe[0], POLLIN, 0};
        if (count == 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // A short step, so that a stop request is seen soon.
        poll(fds, count, 10);
        ReadAvailable();
    }
    // The last touch of this object: the destructor goes on once it sees the state.
    m_nState.store(kStopped);
}

void CIOProcess::ReadPipe(int fd, bool isError, bool& readAny, bool& ended)
{
    // Bounded, so that a child that never pauses cannot keep the other pipe unread.
    for (int reads = 0; reads < 256; ++reads)
    {
        ssize_t n = read(fd, m_readBuffer, sizeof m_readBuffer);
        if (n > 0)
        {
            readAny = true;
            m_dwBytesRead = static_cast<DWORD>(n);
            if (isError)
            {
                AppendError(GetReadText());
                m_dwBytesRead = 0;
            }
            else
            {
                AnalyseOutput();
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            ended = true;
        return;
    }
}

void CIOProcess::ReadAvailable()
{
    m_strReceived.Empty();
    m_dwBytesRead = 0;
    bool readAny = false;
    bool outputEnded = false;
    bool errorEnded = false;
    if (m_outputPipe[0] >= 0 && !m_bOutputEnded)
        ReadPipe(m_outputPipe[0], false, readAny, outputEnded);
    if (m_errorPipe[0] >= 0 && !m_bErrorEnded)
        ReadPipe(m_errorPipe[0], true, readAny, errorEnded);
    if (errorEnded)
        m_bErrorEnded = TRUE;
    if (outputEnded)
    {
        {
            // One step, so that nobody sees the child gone before its last output is analysed.
            std::lock_guard lock(m_lock);
            m_bOutputEnded = TRUE;
            m_dwBytesRead = 0;
            AnalyseOutput();
        }
        SignalCompletion();
    }
    else if (readAny)
    {
        m_bPauseDue = TRUE;
    }
    else if (m_bPauseDue)
    {
        // A pause after some output: whoever waits may look again.
        m_bPauseDue = FALSE;
        SignalCompletion();
    }
}

CString CIOProcess::GetReadText() const
{
    std::size_t length = strnlen(m_readBuffer, m_dwBytesRead);
    return CString(m_readBuffer, static_cast<int>(length));
}

BOOL CIOProcess::WriteInput(const CString& text)
{
    if (m_inputPipe[1] < 0)
        return FALSE;
    return WriteToPipe(m_inputPipe[1], text.c_str(), static_cast<std::size_t>(text.GetLength()), kWriteTimeoutMs);
}

CString CIOProcess::GetOutput(BOOL clear)
{
    std::lock_guard lock(m_lock);
    CString copy = m_strOutput;
    if (clear)
        m_strOutput.Empty();
    return copy;
}

BOOL CIOProcess::HasOutput() const
{
    std::lock_guard lock(m_lock);
    return !m_strOutput.IsEmpty();
}

CString CIOProcess::GetErrorText(BOOL clear)
{
    std::lock_guard lock(m_lock);
    CString copy = m_strError;
    if (clear)
        m_strError.Empty();
    return copy;
}

void CIOProcess::SetErrorText(const CString& text)
{
    std::lock_guard lock(m_lock);
    m_strError = text;
}

int CIOProcess::GetLineCount() const
{
    std::lock_guard lock(m_lock);
    return m_lines.GetSize();
}

CString CIOProcess::GetLine(int index) const
{
    std::lock_guard lock(m_lock);
    return index >= 0 && index < m_lines.GetSize() ? m_lines[index] : CString();
}

void CIOProcess::SetLines(const CString& text)
{
    std::lock_guard lock(m_lock);
    m_lines.RemoveAll();
    // The line feed that ends the last line does not start another one.
    CString lines(text);
    lines.TrimRight('\n');
    if (!lines.IsEmpty())
        SplitFields(lines, &m_lines, '\n', 32000);
}

void CIOProcess::SetLineOpen(BOOL open)
{
    std::lock_guard lock(m_lock);
    m_bLineOpen = open;
}

void CIOProcess::RemoveLines()
{
    std::lock_guard lock(m_lock);
    m_lines.RemoveAll();
}

BOOL CIOProcess::IsChildRunning() const
{
    std::lock_guard lock(m_lock);
    return m_pid > 0 && !m_bOutputEnded;
}

void CIOProcess::AppendOutput(const CString& text)
{
    std::lock_guard lock(m_lock);
    if (m_bLineOpen)
    {
        m_strOutput += text;
        m_bLineOpen = FALSE;
    }
    else if (m_strOutput.IsEmpty())
    {
        m_strOutput = text;
    }
    else
    {
        m_strOutput += "\n" + text;
    }
}

void CIOProcess::AppendError(const CString& text)
{
    std::lock_guard lock(m_lock);
    m_strError += text;
}

void CIOProcess::AppendPartial(const CString& text)
{
    std::lock_guard lock(m_lock);
    AppendOutput(text);
    m_bLineOpen = TRUE;
}

void CIOProcess::CutAtBlankLine()
{
    std::lock_guard lock(m_lock);
    int pos = m_strOutput.Find("\r\r");
    if (pos > 0)
        m_strOutput = m_strOutput.Left(pos);
}

void CIOProcess::SignalCompletion()
{
    {
        std::lock_guard lock(m_eventLock);
        m_bSignalled = true;
    }
    m_event.notify_all();
}

BOOL CIOProcess::WaitCompletion(DWORD timeoutMs)
{
    std::unique_lock lock(m_eventLock);
    if (!m_event.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_bSignalled; }))
        return FALSE;
    m_bSignalled = false;
    return TRUE;
}

void CIOProcess::DiscardCompletion()
{
    std::lock_guard lock(m_eventLock);
    m_bSignalled = false;
}

BOOL CIOProcess::TakeMarkedText(CString& pending, const CString& received, CString& text) const
{
    std::lock_guard lock(m_lock);
    const CString markerLine = "\n" + m_strMarker + "\n";
    // Only the tail can hold a marker that the new text completes; large outputs are not searched again.
    int from = pending.GetLength() - markerLine.GetLength();
    CString clean(received);
    clean.Remove('\r');
    pending += clean;
    int pos = m_strMarker.IsEmpty() ? -1 : pending.Find(markerLine, from > 0 ? from : 0);
    if (pos < 0)
        return FALSE;
    text = pending.Left(pos);
    DropLateAnswers(text.str(), m_strMarkerBase);
    pending = pending.Mid(pos + markerLine.GetLength());
    return TRUE;
}

void CIOProcess::TrimOutputLineFeeds()
{
    std::lock_guard lock(m_lock);
    m_strOutput.TrimRight('\n');
}

BOOL CIOProcess::SendAndWait(const CString& line, const CString& markerPattern)
{
    DiscardCompletion();
    CString marker;
    {
        std::lock_guard lock(m_lock);
        m_strMarker = m_strMarkerBase + IntStr(++m_nMarker, 0);
        marker = m_strMarker;
        m_bEndSeen = FALSE;
        m_bLineOpen = FALSE;
        m_strError.Empty();
        m_strOutput.Empty();
        m_lines.RemoveAll();
    }
    if (!IsChildRunning())
    {
        SetErrorText(m_strStartError.IsEmpty() ? FormatStr1(LoadStr(kSessionEndedText), m_strProgram)
                                               : m_strStartError);
        return FALSE;
    }
    if (!WriteInput(line + "\n" + FormatStr1(markerPattern, marker)))
    {
        SetErrorText(FormatStr1(LoadStr(kSessionEndedText), m_strProgram));
        return FALSE;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_dwTimeoutMs);
    const std::string errorMarker = "\n" + marker.str() + "\n";
    bool errorEndSeen = false;
    for (;;)
    {
        {
            std::lock_guard lock(m_lock);
            if (!errorEndSeen)
            {
                // The marker is the last line of the error output: what stands before it is the command's.
                std::string& error = m_strError.str();
                std::size_t pos = error.find(errorMarker);
                if (pos == std::string::npos)
                    pos = error.find("\n" + marker.str() + "\r\n");
                if (pos != std::string::npos)
                {
                    error.erase(pos);
                    DropLateAnswers(error, m_strMarkerBase);
                    errorEndSeen = true;
                }
            }
            if (m_bEndSeen && errorEndSeen)
                return TRUE;
            if (!IsChildRunning())
            {
                AppendError(FormatStr1(LoadStr(kSessionEndedText), m_strProgram));
                return FALSE;
            }
        }
        int left = MillisecondsLeft(deadline);
        if (left == 0)
        {
            AppendError(FormatStr2(LoadStr(kNoAnswerText), m_strProgram, IntStr(static_cast<int>(m_dwTimeoutMs), 0)));
            return FALSE;
        }
        WaitCompletion(static_cast<DWORD>(left));
    }
}

CString CIOProcess::RunAndWait(const CString& program, const CString& arguments, const CString& folder,
                               CString& errorText, DWORD timeoutMs)
{
    if (m_bReaderStarted || m_pid > 0)
    {
        errorText = FormatStr1(LoadStr(kStartFailedText), program);
        return CString();
    }
    m_strProgram = program;
    m_strArguments = arguments;
    m_strFolder = folder;
    {
        std::lock_guard lock(m_lock);
        m_strOutput.Empty();
        m_strError.Empty();
    }
    if (!CreateChild())
    {
        errorText = m_strStartError;
        return CString();
    }
    // Nothing is written to the child: it reads the end of its input at once.
    CloseDescriptor(m_inputPipe[1]);

    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    for (;;)
    {
        pollfd fds[2];
        nfds_t count = 0;
        if (!m_bOutputEnded)
            fds[count++] = pollfd{m_outputPipe[0], POLLIN, 0};
        if (!m_bErrorEnded)
            fds[count++] = pollfd{m_errorPipe[0], POLLIN, 0};
        int step = timeoutMs == 0 ? 50 : std::min(50, MillisecondsLeft(deadline));
        int exitCode = 0;
        if (count > 0)
        {
            poll(fds, count, step);
            ReadAvailable();
            ended = WaitForChild(m_pid, 0, &exitCode) != 0;
        }
        else
        {
            ended = WaitForChild(m_pid, step, &exitCode) != 0;
        }
        if (ended || (timeoutMs != 0 && MillisecondsLeft(deadline) == 0))
            break;
    }
    if (ended)
    {
        // Whatever the child wrote before it ended is in the pipes now.
        ReadAvailable();
    }
    else
    {
        ReapChildLater(m_pid);
        AppendError(FormatStr2(LoadStr(kNoAnswerText), m_strProgram, IntStr(static_cast<int>(timeoutMs), 0)));
    }
    m_pid = -1;
    ClosePipes();
    std::lock_guard lock(m_lock);
    errorText = m_strError;
    return m_strOutput;
}

void CIOProcess::StopReader()
{
    if (!m_bReaderStarted)
        return;
    if (m_nState.load() != kStopped)
        m_nState.store(kStopRequested);
    // The reader looks at the state at least every 10 ms and never blocks in between.
    while (m_nState.load() != kStopped)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_bReaderStarted = FALSE;
}

void CIOProcess::ClosePipes()
{
    for (int* pipe : {m_inputPipe, m_outputPipe, m_errorPipe})
    {
        CloseDescriptor(pipe[0]);
        CloseDescriptor(pipe[1]);
    }
}

void CIOProcess::EndChild()
{
    StopReader();
    // Closing its input ends a shell; the child is not killed, only collected once it has ended.
    ClosePipes();
    if (m_pid > 0)
    {
        int exitCode = 0;
        if (WaitForChild(m_pid, 100, &exitCode) == 0)
            ReapChildLater(m_pid);
        m_pid = -1;
    }
}
