#pragma once
#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "foundation/kx_string.h"

// One file comparison handed to a worker thread and back. The creator fills in
// the paths and a new, empty DiffResults; the worker fills in error and result.
//
// While the worker runs it owns the request; it only reads the paths (never
// copies them: KxString's reference count is not thread-safe) and hands the
// request back before it ends. Whoever holds the request last destroys the
// results with it: see DeleteComparisonRequest().
struct ComparisonRequest {
    KxString firstPath;
    KxString secondPath;
    DiffResults* results = nullptr;
    DiffErrors::Type error = DiffErrors::None;
    int result = 0;  // 0 identical, 1 different
};

// Destroys the request and the results it still holds.
inline void DeleteComparisonRequest(ComparisonRequest* request)
{
    if (!request)
        return;
    delete request->results;
    delete request;
}
