#pragma once

class View;

// Prints a view: it prepares the job (its print dialog, the page range),
// then the pages from the first to the last asked for, each prepared and
// printed by the view, between StartDoc and EndDoc. Failures of the printer
// are reported in a message box and end the job.
void RunPrintJob(View& view);
