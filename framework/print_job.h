#pragma once

class View;

// Prints a view: it prepares the job (its print dialog, the page range), lays
// its pages out, then prints the pages asked for that the printout has, each
// prepared and printed by the view, between StartDoc and EndDoc. A range
// without such a page starts no job and says so. Failures of the printer are
// reported with the system's reason; a job that fails half way is aborted.
void RunPrintJob(View& view);
