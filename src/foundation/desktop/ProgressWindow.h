#pragma once
// IProgressWindow: the modeless progress window of a long tree-wide operation, as the model sees it: a
// message line, a bar and a cancel button. The GUI installs a factory that builds its window; without one
// the model gets a window that shows nothing and is never cancelled.

#include <functional>
#include <memory>

#include "platform/String.h"

class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;

    virtual void SetRange(int lower, int upper, int step) = 0;
    virtual void StepIt() = 0;
    // Sets the message line; without force at most every 333 ms.
    virtual void SetText(const CString& text, BOOL force) = 0;
    // Processes pending messages; Escape (when allowed) or the cancel button cancel the window.
    virtual void PeekAndPump(BOOL cancelOnEscape) = 0;
    virtual BOOL IsCancelled() const = 0;
};

// Builds a progress window with the given caption, shown at once and gone when deleted.
using ProgressWindowFactory = std::function<std::unique_ptr<IProgressWindow>(const CString& caption)>;

// Installs the GUI's factory (an empty one restores the silent window) and returns the one before.
ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory);
std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& caption);
