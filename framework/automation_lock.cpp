/*
 * Counts objects held by other programs; when an Unlock brings the count to zero while the user is
 * not in control, the program ends, once.
 */
#include "framework/automation_lock.h"

#include "framework/app_base.h"

namespace automation_lock {
namespace {

int count = 0;
bool userInControl = true;

}  // namespace

void Lock()
{
    ++count;
}

void Unlock()
{
    // Extra Unlock calls leave the count at zero rather than negative.
    if (count > 0)
        --count;
    if (count == 0 && !userInControl) {
        userInControl = true;  // once: ending the program releases more objects
        if (AppBase* app = AppBase::Current())
            app->OnLastAutomationObjectReleased();
        else
            PostQuitMessage(0);
    }
}

int Count()
{
    return count;
}

void SetUserInControl(bool inControl)
{
    userInControl = inControl;
}

bool UserInControl()
{
    return userInControl;
}

}  // namespace automation_lock
