#pragma once
// The log file of the command-line switch "LOG": while theLogFileFlag is set, every WriteLog appends one line
// to the day's file "log" + year "_" month "_" day + ".txt" in the program's folder below the user's data
// folder ($XDG_DATA_HOME/quorvel). The first line of a day's file starts with the date and time, later lines
// with the time only; carriage returns, line feeds and tabs in the text are written as "\r", "\n" and "\t",
// so every entry stays on one line. A line that cannot be written is dropped without a word. Safe to call
// from any thread.

#include "platform/OleDateTime.h"
#include "platform/String.h"

void WriteLog(const CString& text);
// WriteLog with the given moment taken as the current time.
void WriteLogAt(const CString& text, const COleDateTime& now);
// The log file of the day of the given moment.
CString GetLogFilePath(const COleDateTime& day);
// Deletes "log.txt" in the program's folder; every failure is ignored.
void DeleteLogTxt();
