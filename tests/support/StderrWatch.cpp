#include "support/StderrWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace qvtest
{
namespace
{
// Written to standard error to ask the forwarder for the reports so far; it never reaches the output. It begins with
// a control character that no text written there holds, and one write of it arrives in one piece.
const std::string kQuestion = "\x1eqvtest-stderr-watch\x1e";
// The last line of the forwarder's answer.
const std::string kAnswerEnd = "\x1e\n";
// The first line of pixman's report; the line after it says what went wrong.
const std::string kPixmanReport = "*** BUG ***";

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The child process: passes on everything that arrives, collects the reports among it, and answers each question
// with the reports collected since the one before.
class Forwarder
{
public:
    Forwarder(int output, int replies) : m_output(output), m_replies(replies) {}

    void Run(int input)
    {
        char chunk[65536];
        for (;;)
        {
            const ssize_t got = read(input, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            m_pending.append(chunk, static_cast<size_t>(got));
            Drain(false);
        }
        Drain(true);
    }

private:
    // Passes on what has arrived up to a question or the end, and answers the question. What may be the beginning
    // of a question still on its way waits for the rest, unless nothing more comes.
    void Drain(bool atEnd)
    {
        for (;;)
        {
            const size_t question = m_pending.find(kQuestion);
            size_t ready = question != std::string::npos ? question : m_pending.size();
            if (question == std::string::npos && !atEnd)
                ready -= QuestionBeginningAtEnd();
            Forward(m_pending.data(), ready);
            if (question == std::string::npos)
            {
                m_pending.erase(0, ready);
                return;
            }
            m_pending.erase(0, question + kQuestion.size());
            Answer();
        }
    }

    // The length of the longest end of what has arrived that begins a question.
    size_t QuestionBeginningAtEnd() const
    {
        for (size_t length = std::min(m_pending.size(), kQuestion.size() - 1); length > 0; --length)
        {
            if (m_pending.compare(m_pending.size() - length, length, kQuestion, 0, length) == 0)
                return length;
        }
        return 0;
    }

    void Forward(const char* data, size_t size)
    {
        WriteAll(m_output, data, size);
        for (size_t i = 0; i < size; ++i)
        {
            if (data[i] == '\n')
                EndLine();
            else
                m_line += data[i];
        }
    }

    void EndLine()
    {
        if (!m_reportStart.empty())
        {
            m_reports.push_back(m_reportStart + " " + m_line);
            m_reportStart.clear();
        }
        else if (m_line.compare(0, kPixmanReport.size(), kPixmanReport) == 0)
        {
            m_reportStart = m_line;
        }
        m_line.clear();
    }

    void Answer()
    {
        if (!m_reportStart.empty())
            m_reports.push_back(m_reportStart);
        m_reportStart.clear();
        std::string answer;
        for (const std::string& report : m_reports)
            answer += report + "\n";
        answer += kAnswerEnd;
        m_reports.clear();
        WriteAll(m_replies, answer.data(), answer.size());
    }

    int m_output;
    int m_replies;
    std::string m_pending;
    std::string m_line;
    // The first line of a report whose second line is still to come.
    std::string m_reportStart;
    std::vector<std::string> m_reports;
};
}  // namespace

StderrWatch::~StderrWatch()
{
    Stop();
}

bool StderrWatch::Start()
{
    int data[2];
    int replies[2];
    if (pipe2(data, O_CLOEXEC) != 0)
        return false;
    if (pipe2(replies, O_CLOEXEC) != 0)
    {
        close(data[0]);
        close(data[1]);
        return false;
    }
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0)
    {
        // The forwarder ends once every writer has gone, not at the interrupt key, so that what the run wrote last
        // still arrives; it holds no other output of the run open meanwhile.
        signal(SIGINT, SIG_IGN);
        close(STDOUT_FILENO);
        close(data[1]);
        close(replies[0]);
        Forwarder(STDERR_FILENO, replies[1]).Run(data[0]);
        _exit(0);
    }
    close(data[0]);
    close(replies[1]);
    if (child < 0)
    {
        close(data[1]);
        close(replies[0]);
        return false;
    }
    m_savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_savedStderr < 0)
    {
        close(data[1]);
        close(replies[0]);
        return false;
    }
    // Programs the tests start inherit the pipe as their standard error, as they inherited the real one.
    dup2(data[1], STDERR_FILENO);
    close(data[1]);
    m_replies = replies[0];
    return true;
}

std::vector<std::string> StderrWatch::TakeReports()
{
    std::vector<std::string> reports;
    if (m_replies < 0)
        return reports;
    std::fflush(stderr);
    if (!WriteAll(STDERR_FILENO, kQuestion.data(), kQuestion.size()))
        return reports;
    std::string answer;
    char chunk[4096];
    while (answer.size() < kAnswerEnd.size() ||
           answer.compare(answer.size() - kAnswerEnd.size(), kAnswerEnd.size(), kAnswerEnd) != 0)
    {
        const ssize_t got = read(m_replies, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            // The forwarder has gone: nothing more will be answered.
            close(m_replies);
            m_replies = -1;
            return reports;
        }
        answer.append(chunk, static_cast<size_t>(got));
    }
    answer.erase(answer.size() - kAnswerEnd.size());
    for (size_t start = 0; start < answer.size();)
    {
        const size_t end = answer.find('\n', start);
        reports.push_back(answer.substr(start, end - start));
        start = end + 1;
    }
    return reports;
}

void StderrWatch::Stop()
{
    if (m_savedStderr < 0)
        return;
    std::fflush(stderr);
    // The pipe's last writer goes with this: the forwarder passes on what is left and ends.
    dup2(m_savedStderr, STDERR_FILENO);
    close(m_savedStderr);
    m_savedStderr = -1;
    if (m_replies >= 0)
        close(m_replies);
    m_replies = -1;
}
}  // namespace qvtest
