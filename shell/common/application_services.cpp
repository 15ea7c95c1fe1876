/*
 * Holds one process-wide pointer to the most recently constructed services object; a dying object
 * clears it only while it is still registered.
 */
#include "shell/common/application_services.h"

namespace {
ApplicationServices* currentServices = nullptr;
}

ApplicationServices::ApplicationServices()
{
    currentServices = this;
}

ApplicationServices::~ApplicationServices()
{
    if (currentServices == this)
        currentServices = nullptr;
}

ApplicationServices* ApplicationServices::Current()
{
    return currentServices;
}
