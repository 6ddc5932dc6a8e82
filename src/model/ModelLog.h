#pragma once
// Where the model and the tables report the events of a run (a project loaded or saved, a save that failed, an
// output file written). The shell installs its log manager here; without a sink the messages go to the dated log
// file only.

#include <functional>

#include "platform/String.h"

// The type of a log line that says what failed.
inline constexpr const char* kFailureLogType = "Fehler";

using ModelLogSink = std::function<void(const CString& type, const CString& text)>;

// Installs the sink (an empty one removes it) and returns the one installed before.
ModelLogSink SetModelLogSink(ModelLogSink sink);
// A message without a type, as the log manager's AddMessage takes it.
void LogModelMessage(const CString& text);
void LogModelEvent(const CString& type, const CString& text);
// An event for the sink alone: the run's log shows it, the dated log file gets no line of it (the output files a
// conversion writes are reported this way).
void LogModelEventWithoutFile(const CString& type, const CString& text);
