#pragma once
// Where the model reports the events of a run (a project loaded or saved, a save that failed). The shell
// installs its log manager here; without a sink the messages go to the dated log file only.

#include <functional>

#include "platform/String.h"

using ModelLogSink = std::function<void(const CString& type, const CString& text)>;

// Installs the sink (an empty one removes it) and returns the one installed before.
ModelLogSink SetModelLogSink(ModelLogSink sink);
// A message without a type, as the log manager's AddMessage takes it.
void LogModelMessage(const CString& text);
void LogModelEvent(const CString& type, const CString& text);
