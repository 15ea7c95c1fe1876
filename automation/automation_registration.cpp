#include "automation/automation_registration.h"
