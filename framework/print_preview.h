#pragma once

class View;

// Shows a view's pages as they will print, in a window of its own over the
// program's windows: one or two pages, next and previous page, zoom, Print
// and Close. The pages are drawn by the same printing operations as a print
// job, onto pictures made for the application's printer and scaled into the
// window. True when the preview was closed with Print: the caller then
// starts a print job.
bool RunPrintPreview(View& view);
