// The application object as the rest of a program finds it, and its message
// boxes: apart from the object's loop and frames, so that a program without
// windows of its own whose threads report what they could not handle links
// no frames or bars: their libraries start Wine's desktop process as they
// load, and the program waits a tenth of a second or more for it.
#include "framework/app_base.h"

AppBase* AppBase::current_ = nullptr;

AppBase* AppBase::Current()
{
    return current_;
}

int AppMessageBox(const std::string& text, UINT style, UINT helpContext)
{
    if (AppBase* app = AppBase::Current())
        return app->DoMessageBox(text, style, helpContext);
    return MessageBoxA(nullptr, text.c_str(), nullptr, style);
}
