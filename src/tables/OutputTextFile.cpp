#include "tables/OutputTextFile.h"

#include <cerrno>

#include "platform/CodePageConv.h"
#include "platform/File.h"

COutputTextFile::COutputTextFile(const CString& target, int codePage) : m_target(target), m_nCodePage(codePage)
{
    if (target.IsEmpty())
        CFileException::Throw(CFileException::badPath, ENOENT, target);
    const ReplaceStatus status = m_file.Begin(target.str());
    if (!status.Ok())
        status.Throw(target);
    m_pending.reserve(kBlock + 4096);
}

void COutputTextFile::Put(std::string_view bytes)
{
    if (const int error = m_file.Write(bytes))
    {
        m_file.Discard();
        CFileException::ThrowOsError(error, m_target);
    }
}

void COutputTextFile::Flush(bool all)
{
    if (!m_bStarted)
    {
        m_bStarted = true;
        if (m_nCodePage == 65001)
            Put("\xEF\xBB\xBF");
    }
    std::size_t cut = m_pending.size();
    if (!all)
    {
        // Stateful code pages start each block afresh, so blocks end after a line feed.
        const auto feed = m_pending.rfind('\n');
        if (feed == std::string::npos)
            return;
        cut = feed + 1;
    }
    if (cut == 0)
        return;
    const std::string_view text(m_pending.data(), cut);
    if (m_nCodePage == 65001)
        Put(text);
    else
        Put(EncodeToCodePage(m_nCodePage, text));
    m_pending.erase(0, cut);
}

void COutputTextFile::Commit()
{
    Flush(true);
    const ReplaceStatus status = m_file.Commit();
    if (!status.Ok())
        status.Throw(m_target);
}
