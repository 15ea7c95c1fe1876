#pragma once

class CFolderRetestInfo;
class FolderComparisonRequest;
class FolderJobReports;
class JobOwner;
class JobRegistry;

// Start a CFolderComparisonThread, through the registry, on a folder
// comparison or on a re-test. The record takes the job's cancel event as its
// stop event and gets one more reference, which the worker releases; the
// caller keeps its own. Throws as JobRegistry::StartJob; on a throw no
// reference was added.
void StartFolderComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, FolderComparisonRequest* request);
// The same, the worker reporting to `reports` (which must outlive it) rather
// than to the registry's report window; whoever takes the reports passes
// them to the registry's HandleReport on the registry's thread.
void StartFolderComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, FolderComparisonRequest* request,
                              FolderJobReports& reports);
void StartRetestJob(JobRegistry& registry, JobOwner* owner, int jobId, CFolderRetestInfo* info);
