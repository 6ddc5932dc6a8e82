/*
 * Tests CUserInterfaceOperation: its store of objects under string keys, numeric interface queries
 * answered from that store, and mouse capture through the window that an IUserInterfaceWnd
 * provides. FrameWnd adapts a plain wx window to that interface for the capture test.
 */
#include <gtest/gtest.h>

#include <functional>

#include <wx/frame.h>

#include "controls/UserInterfaceOperation.h"
#include "controls/UserInterfaceWnd.h"
#include "support/ScreenShot.h"

namespace
{
class PlainObject : public CObject
{
};

class FrameWnd : public IUserInterfaceWnd
{
public:
    explicit FrameWnd(wxWindow* window) : m_window(window) {}
    wxWindow* GetWindow() override { return m_window; }

private:
    wxWindow* m_window;
};
}  // namespace

TEST(UserInterfaceOperationTest, AttachmentsAnswerInterfaceQueries)
{
    CUserInterfaceOperation operation;
    EXPECT_EQ(operation.GetWindow(), nullptr);
    operation.CaptureMouse();  // no window: nothing
    PlainObject seven;
    // The object lives on the stack, so every removal of it below must not delete it.
    operation.SetAttachment("7", &seven);
    // Query number 7 finds the attachment stored under the key "7"; a number without a key gives
    // null.
    EXPECT_EQ(operation.QueryInterface(7), &seven);
    EXPECT_EQ(operation.QueryInterface(8), nullptr);
    EXPECT_EQ(operation.QueryInterfaceHook(7), nullptr);
    EXPECT_TRUE(operation.HasAttachment("7"));
    EXPECT_EQ(operation.FindAttachment("7"), &seven);
    operation.SetAttachment("1", new PlainObject);
    CStringArray keys;
    operation.GetAttachmentKeys(keys);
    EXPECT_EQ(keys.GetSize(), 2);
    // The TRUE argument deletes the heap object stored under "1", so a second removal of "1" finds
    // nothing.
    EXPECT_TRUE(operation.RemoveFirstAttachment(TRUE));  // "1", deleted
    EXPECT_FALSE(operation.RemoveAttachment("1", TRUE));
    // An empty function is still called, so the standard library throws bad_function_call.
    EXPECT_THROW(operation.ForEachAttachment(nullptr), std::bad_function_call);
    int calls = 0;
    operation.ForEachAttachment([&](CObject* object, const CString& key) { calls += object == &seven && key == "7"; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(operation.RemoveAttachment("7", FALSE));
    EXPECT_EQ(operation.GetAttachmentCount(), 0);
    EXPECT_FALSE(operation.RemoveFirstAttachment(TRUE));
    EXPECT_TRUE(operation.OnSetCursor(0, 0));
}

TEST(UserInterfaceOperationTest, CapturesTheMouseForItsWindow)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Zeichnung", wxPoint(0, 0), wxSize(200, 150));
    auto* canvas = new wxWindow(frame, wxID_ANY);
    // wx expects a window that captures the mouse to handle capture loss, hence the empty handler.
    canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    frame->Show();
    qvtest::LetDraw(frame);
    FrameWnd window(canvas);
    CUserInterfaceOperation operation(&window);
    EXPECT_EQ(operation.GetWindow(), &window);
    operation.CaptureMouse();
    EXPECT_TRUE(canvas->HasCapture());
    // A single ReleaseMouse frees the capture, so the second call did not capture a second time.
    operation.CaptureMouse();  // twice is once
    canvas->ReleaseMouse();
    EXPECT_FALSE(canvas->HasCapture());
    frame->Close(true);
    wxTheApp->ProcessIdle();
}
