/*
 * Keeps one process-wide pointer to the most recently constructed host; a destructor clears it
 * only when it still points to that host.
 */
#include "automation/automation_host.h"

namespace {

AutomationHost* current = nullptr;

}  // namespace

AutomationHost* AutomationHost::Current()
{
    return current;
}

AutomationHost::AutomationHost()
{
    current = this;
}

AutomationHost::~AutomationHost()
{
    if (current == this)
        current = nullptr;
}
