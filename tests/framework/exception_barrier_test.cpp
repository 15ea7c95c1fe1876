/*
 * Tests that an exception thrown from a Window's WindowProc is caught inside the message call,
 * shown to the user in a message box whose text depends on the exception's type, and leaves the
 * window and the thread working. TestApp records the boxes instead of showing them. ThrowingWindow
 * throws on one private message or during WM_CREATE, and answers another private message with a
 * fixed value, so each test can check that the window still responds after a throw.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "foundation/kx_exceptions.h"
#include "framework/window.h"
#include "tests/framework/test_app.h"

namespace {

// Message numbers above WM_APP, which the STATIC class's own procedure does not handle.
constexpr UINT kThrowMessage = WM_APP + 1;
constexpr UINT kAnswerMessage = WM_APP + 2;
constexpr LRESULT kAnswer = 42;

// A message-only window whose handler throws what the test gives it, on one
// message or on WM_CREATE, and answers another.
class ThrowingWindow : public Window {
public:
    std::function<void()> thrower;
    bool throwOnCreate = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The throw comes before the base procedure, so the base never sees that message.
        if ((message == kThrowMessage || (message == WM_CREATE && throwOnCreate)) && thrower)
            thrower();
        if (message == kAnswerMessage)
            return kAnswer;
        return Window::WindowProc(message, wParam, lParam);
    }
};

class ExceptionBarrierTest : public ::testing::Test {
protected:
    TestApp app;
};

TEST_F(ExceptionBarrierTest, ThrowingHandlerIsReportedAndTheWindowAnswersTheNextMessage)
{
    struct Case {
        const char* name;
        std::function<void()> thrower;
        std::string text;
    };
    // Each of the framework's exception types and std::bad_alloc get their own text; anything
    // else, even a thrown int, gets the generic one.
    const Case cases[] = {
        {"range", [] { throw KxExRange(); }, "A position lies outside a text."},
        {"allocation", [] { throw KxExResourceAllocationFailed(); }, "A system resource could not be created."},
        {"acquisition", [] { throw KxExResourceAcquisitionFailed(); }, "A system resource could not be acquired."},
        {"action", [] { throw KxExActionFailed(); }, "An operation of the system failed."},
        {"memory", [] { throw std::bad_alloc(); }, "There is not enough memory to complete the operation."},
        {"other", [] { throw 7; }, "An unexpected error occurred. The operation was not completed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so each case counts only its own box.
        app.boxes.clear();
        ThrowingWindow window;
        window.thrower = c.thrower;
        // HWND_MESSAGE makes a message-only window, which needs no display.
        ASSERT_TRUE(window.Create(0, "STATIC", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
        // The message gets the default result: what the class's own
        // procedure answers for it.
        EXPECT_EQ(0, SendMessageA(window.Handle(), kThrowMessage, 0, 0));
        // One throw gives exactly one box, with the exclamation icon.
        ASSERT_EQ(1u, app.boxes.size());
        EXPECT_EQ(c.text, app.boxes[0].text);
        EXPECT_TRUE(app.boxes[0].style & MB_ICONEXCLAMATION);
        EXPECT_EQ(kAnswer, SendMessageA(window.Handle(), kAnswerMessage, 0, 0));
        EXPECT_TRUE(DestroyWindow(window.Handle()));
    }
}

TEST_F(ExceptionBarrierTest, ThrowingCreationFailsTheWindowWithoutEndingTheProgram)
{
    ThrowingWindow window;
    window.throwOnCreate = true;
    window.thrower = [] { throw KxExActionFailed(); };
    // A throw during WM_CREATE makes Create fail and is reported once, like any other message.
    EXPECT_FALSE(window.Create(0, "STATIC", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
    ASSERT_EQ(1u, app.boxes.size());
    EXPECT_EQ("An operation of the system failed.", app.boxes[0].text);

    // The next window of the thread is made and answers as usual.
    ThrowingWindow next;
    // A failed creation leaves nothing behind that stops the thread's next window from being made.
    ASSERT_TRUE(next.Create(0, "STATIC", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr));
    EXPECT_EQ(kAnswer, SendMessageA(next.Handle(), kAnswerMessage, 0, 0));
    DestroyWindow(next.Handle());
}

}  // namespace
