#pragma once
// String resources of the foundation test program.
#define IDS_TEST_ITEM_FORMAT 101
#define IDS_TEST_MISSING     199
