// lumaro-diff: compares two files with the Lumaro engine and prints the outcome.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include "tools/lumaro-diff/command_line_options.h"
#include "tools/lumaro-diff/comparison_run.h"
#ifdef _WIN32
#include "tools/lumaro-diff/folder_run.h"
#endif

namespace {

#ifndef _WIN32
// Files are mapped, and a mapped file that another program shortens while
// it is compared faults on its lost pages: say so rather than die of it.
void OnBusError(int)
{
    static const char kMessage[] = "lumaro-diff: a file was shortened while it was compared\n";
    const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)written;
    _exit(2);
}
#endif

int PrintAndExit(const char* text)
{
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("lumaro-diff: write error\n", stderr);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Lines are written with their own line ends: no LF to CR LF translation.
    _setmode(_fileno(stdout), _O_BINARY);
    // The runtime leaves standard output unbuffered when it is a character
    // device (a console, or NUL), and then writes every short piece of text
    // one byte per system call. Output is buffered here and flushed where it
    // should be seen: at each batch of folder rows, and at the end.
    std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
#else
    signal(SIGBUS, OnBusError);
#endif
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lumaro-diff: %s\nTry 'lumaro-diff --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp)
        return PrintAndExit(HelpText());
    if (parsed.options.showVersion)
        return PrintAndExit("lumaro-diff (Lumaro) " LUMARO_VERSION "\n");
    if (parsed.options.folders) {
#ifdef _WIN32
        return RunFolderComparison(parsed.options, stdout, stderr);
#else
        std::fputs("lumaro-diff: folder comparisons (-r) need the Windows build\n", stderr);
        return 2;
#endif
    }
    return RunComparison(parsed.options, stdout, stderr);
}
