#pragma once

struct ComparisonRequest;
class JobOwner;
class JobRegistry;

// Starts a DiffThread on the request through the registry. Once this returns,
// the request belongs to the worker and comes back in the
// kFileComparisonDoneReport; when it throws (as JobRegistry::StartJob), the
// request is still the caller's.
void StartFileComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, ComparisonRequest* request);
