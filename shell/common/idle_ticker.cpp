/*
 * Keeps a list of idle handlers and calls each one on every tick of a single periodic timer. The
 * timer starts when the use count rises from zero to one and is killed when RemoveEntry brings the
 * count back to zero.
 */
#include "shell/common/idle_ticker.h"

#include <algorithm>

IdleHandler::~IdleHandler() = default;

void IdleTicker::RegisterIdleHandler(IdleHandler* handler)
{
    // Stop runs first, so any timer still held is killed before a new one starts. A start that
    // returns 0 leaves the ticker stopped, but the entry is still appended.
    if (++useCount_ == 1) {
        Stop();
        const uintptr_t id = timer_.Start(kTickMilliseconds);
        timerId_ = id != 0 ? id : kNoTimer;
    }
    entries_.push_back(Entry{handler, false});
}

void IdleTicker::UnregisterIdleHandler(IdleHandler* handler)
{
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.handler == handler)
            RemoveEntry(entry);
    }
    DropRemovedEntries();
}

void IdleTicker::Tick(uintptr_t timerId)
{
    // Ticks that arrive from a killed or replaced timer are ignored.
    if (timerId_ == kNoTimer || timerId != timerId_)
        return;
    // While the depth is above zero, DropRemovedEntries does not erase anything, so the indices
    // stay valid for this walk and for any outer walk. The size is read again on each pass, so
    // entries appended during the walk are still called in this tick.
    ++tickDepth_;
    // By index: entries appended meanwhile may move the vector.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed)
            continue;
        const bool drop = entries_[i].handler->OnIdleTick();
        // The handler may have removed its own entry already.
        if (drop && !entries_[i].removed)
            RemoveEntry(entries_[i]);
    }
    --tickDepth_;
    DropRemovedEntries();
}

void IdleTicker::Stop()
{
    if (timerId_ == kNoTimer)
        return;
    timer_.Kill(timerId_);
    timerId_ = kNoTimer;
}

void IdleTicker::RemoveEntry(Entry& entry)
{
    entry.removed = true;
    if (--useCount_ == 0)
        Stop();
}

void IdleTicker::DropRemovedEntries()
{
    if (tickDepth_ != 0)
        return;  // a running tick walks the list by position
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}
