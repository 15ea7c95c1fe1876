#include "automation/automate_application.h"
