#include "automation/file_comparison_automation.h"
