#pragma once
#include <windows.h>

// A second handle to the same object within this process, with the same
// access. The caller closes it. Throws KxExResourceAllocationFailed on failure.
HANDLE DuplicateOwnHandle(HANDLE handle);

// Deletes a GDI object; a null handle is ignored.
void DeleteGdiObject(HGDIOBJ object);
