#include "engine/jobs/early_comparison.h"

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/jobs/diff_thread.h"

namespace early_comparison {
namespace {

struct Running {
    std::string first;
    std::string second;
    int flags = 0;
    // Its paths are KxStrings made here and only read by the thread, whose
    // end (joined) comes before anyone else touches them.
    ComparisonRequest request;
    std::thread thread;

    ~Running()
    {
        if (thread.joinable())
            thread.join();
        delete request.results;
    }
};

std::mutex guard;
std::unique_ptr<Running> running;

std::unique_ptr<Running> TakeRunning()
{
    std::lock_guard<std::mutex> lock(guard);
    return std::move(running);
}

}  // namespace

void Start(const std::string& first, const std::string& second, int flags)
{
    std::lock_guard<std::mutex> lock(guard);
    if (running)
        return;
    auto started = std::make_unique<Running>();
    started->first = first;
    started->second = second;
    started->flags = flags;
    started->request.firstPath = KxString(first.c_str());
    started->request.secondPath = KxString(second.c_str());
    started->request.results = new DiffResults;
    ComparisonRequest* request = &started->request;
    try {
        started->thread = std::thread([request, flags] { DiffThread::RunComparison(*request, flags); });
    } catch (const std::system_error&) {
        return;  // the job will compare in its own time
    }
    running = std::move(started);
}

bool TakeOver(ComparisonRequest& request, int flags)
{
    std::unique_ptr<Running> early = TakeRunning();
    if (!early)
        return false;
    if (early->first != request.firstPath.c_str() || early->second != request.secondPath.c_str() ||
        early->flags != flags)
        return false;  // freed on the way out, after its thread ends
    early->thread.join();
    delete request.results;
    request.results = early->request.results;
    early->request.results = nullptr;
    request.error = early->request.error;
    request.result = early->request.result;
    return true;
}

void Discard()
{
    TakeRunning();
}

}  // namespace early_comparison
