/*
 * Every event goes first to the dated log file and then to the sink, if one is installed; the sink
 * lives in a function-local static.
 */
#include "model/ModelLog.h"

#include <utility>

#include "foundation/system/LogFile.h"

namespace
{
ModelLogSink& Sink()
{
    static ModelLogSink sink;
    return sink;
}
}  // namespace

ModelLogSink SetModelLogSink(ModelLogSink sink)
{
    return std::exchange(Sink(), std::move(sink));
}

void LogModelMessage(const CString& text)
{
    LogModelEvent(CString(), text);
}

void LogModelEvent(const CString& type, const CString& text)
{
    // A typed event is written with its type in front, e.g. type "Fehler" and text "x" become
    // "Fehler: x".
    WriteLog(type.IsEmpty() ? text : type + ": " + text);
    LogModelEventWithoutFile(type, text);
}

void LogModelEventWithoutFile(const CString& type, const CString& text)
{
    if (Sink())
        Sink()(type, text);
}
