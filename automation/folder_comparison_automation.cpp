#include "automation/folder_comparison_automation.h"
