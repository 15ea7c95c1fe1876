#pragma once
#include "framework/dispatch_object.h"

// The Application object: stateless, it acts on the running program's
// current main window and main frame.
class CAutomateApplication : public DispatchObject {
public:
    CAutomateApplication();
};
