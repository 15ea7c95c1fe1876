#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "foundation/print_page_range.h"
#include "framework/print_info.h"
#include "framework/print_job.h"
#include "framework/view.h"
#include "tests/framework/test_app.h"

namespace {

// A view without a window that records the printing operations a job calls
// and prints on a memory device context, where no document can start.
class RecordingView : public View {
public:
    RecordingView(int pages, int fromPage, int toPage) : pages_(pages), fromPage_(fromPage), toPage_(toPage) {}

    bool OnPreparePrinting(PrintInfo& info) override
    {
        calls.push_back("prepare");
        info.printerDC = CreateCompatibleDC(nullptr);
        info.printerName = "\"Memory\"";
        info.fromPage = fromPage_;
        info.toPage = toPage_;
        return true;
    }
    void OnBeginPrinting(HDC, PrintInfo& info) override
    {
        calls.push_back("begin");
        info.maxPage = pages_;
    }
    void OnPrint(HDC, PrintInfo& info) override { calls.push_back("print " + std::to_string(info.currentPage)); }
    void OnEndPrinting(HDC, PrintInfo&) override { calls.push_back("end"); }

    std::vector<std::string> calls;

private:
    int pages_;
    int fromPage_;
    int toPage_;
};

TEST(RunPrintJob, LaysThePagesOutFirstAndEndsWhateverHappens)
{
    struct Case {
        const char* what;
        int pages, from, to;
        std::string message;  // the start of the one box shown
    };
    const Case cases[] = {
        {"from beyond the last page", 4, 10, kPrintToTheEnd,
         "This printout has 4 pages; there is nothing to print from page 10."},
        {"to before from", 4, 3, 2, "There is nothing to print from page 3 to page 2"},
        // Pages to print, but the device cannot start a document.
        {"a device that fails", 4, 2, 3, "Printing on \"Memory\" failed while starting the document."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        RecordingView view(c.pages, c.from, c.to);
        RunPrintJob(view);
        EXPECT_EQ((std::vector<std::string>{"prepare", "begin", "end"}), view.calls);
        ASSERT_EQ(1u, app.boxes.size());
        EXPECT_EQ(0u, app.boxes[0].text.rfind(c.message, 0)) << app.boxes[0].text;
    }
}

}  // namespace
