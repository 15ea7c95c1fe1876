#pragma once

class CFileComparisonView;

// Edit Merged File: asks the application for a merge editor window filled
// with the view's results, merge selection and file names.
void OpenMergeEditorFor(CFileComparisonView& view);
