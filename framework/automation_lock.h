#pragma once

// The application lock of an automation server: every object that other
// programs hold keeps the program alive. When the last one goes while the
// user is not in control (the program was started by the system to serve
// them), the program ends.
namespace automation_lock {

void Lock();
void Unlock();
int Count();

// A program the user started, or one whose client handed it over, stays
// when its last object goes.
void SetUserInControl(bool inControl);
bool UserInControl();

}  // namespace automation_lock
