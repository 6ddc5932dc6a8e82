/*
 * Keeps one process-wide factory and builds progress windows from it. When no factory is
 * installed, or the factory returns null, the caller gets a window whose methods do nothing and
 * which is never cancelled.
 */
#include "foundation/desktop/ProgressWindow.h"

namespace
{
class CSilentProgressWindow : public IProgressWindow
{
public:
    void SetRange(int, int, int) override {}
    void StepIt() override {}
    void SetText(const CString&, BOOL) override {}
    void PeekAndPump(BOOL) override {}
    BOOL IsCancelled() const override { return FALSE; }
};

// A function-local static, so the factory exists on first use whatever the order of static
// initialisation.
ProgressWindowFactory& Factory()
{
    static ProgressWindowFactory factory;
    return factory;
}
}  // namespace

ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory)
{
    ProgressWindowFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}

std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& caption)
{
    if (Factory())
    {
        if (auto window = Factory()(caption))
            return window;
    }
    return std::make_unique<CSilentProgressWindow>();
}
