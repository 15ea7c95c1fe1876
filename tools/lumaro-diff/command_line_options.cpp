/*
 * Parses the tool's arguments into CommandLineOptions in one pass, then checks the combination of
 * options and the operand count. It returns either the options or the first error met. Parser
 * walks the list with a cursor, next_, which option handlers also advance when an option takes its
 * value from the following argument. Every step records its error in error_, and a recorded error
 * stops the walk. formOption_ and folderOption_ remember which option chose the output form or
 * asked for folder mode, so later messages can name it. HelpText returns the fixed usage text.
 */
#include "tools/lumaro-diff/command_line_options.h"

#include <climits>

#include "engine/diff_constants.h"

namespace {

// A decimal count that fits in an int; no sign, no spaces.
bool ParseCount(const std::string& text, int* value)
{
    // An empty string is rejected, so "--unified=" or "-U" followed by an empty argument is an
    // error rather than a count of 0.
    if (text.empty())
        return false;
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        // Testing after each digit stops before long long can overflow: "2147483648" fails only at
        // its last digit. Leading zeros still parse, so "007" gives 7.
        if (number > INT_MAX)
            return false;
    }
    *value = static_cast<int>(number);
    return true;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : args_(arguments) {}

    ParsedCommandLine Run()
    {
        std::vector<std::string> operands;
        bool optionsEnded = false;
        // The walk stops at the first error, so the message reported is always the first problem
        // met.
        for (next_ = 0; next_ < args_.size() && error_.empty();) {
            const std::string& arg = args_[next_++];
            // A lone "-", an empty argument, and anything after "--" are all operands.
            if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
                operands.push_back(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg[1] == '-') {
                LongOption(arg);
            } else {
                ShortOptions(arg);
            }
        }
        if (error_.empty())
            CheckCombination();
        // With --help or --version, operands are neither required nor stored. An error from the
        // options or from CheckCombination still wins.
        if (error_.empty() && !options_.showHelp && !options_.showVersion) {
            if (operands.empty()) {
                error_ = "missing operands";
            } else if (operands.size() == 1) {
                // For example, "a.txt" alone gives "missing operand after 'a.txt'", and a third
                // operand is named in the "extra operand" message.
                error_ = "missing operand after '" + operands[0] + "'";
            } else if (operands.size() > 2) {
                error_ = "extra operand '" + operands[2] + "'";
            } else {
                options_.firstPath = operands[0];
                options_.secondPath = operands[1];
            }
        }
        ParsedCommandLine parsed;
        // On error, parsed.options keeps its default values, so only error tells the caller
        // whether parsing succeeded.
        if (error_.empty())
            parsed.options = options_;
        parsed.error = error_;
        return parsed;
    }

private:
    void LongOption(const std::string& arg)
    {
        // "--unified=5" splits into name "--unified" and value "5". Without '=', hasValue is
        // false, which tells "--unified=" apart from "--unified".
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const bool hasValue = equals != std::string::npos;
        const std::string value = hasValue ? arg.substr(equals + 1) : std::string();

        // flag stays 0 for every other name, and the later steps read 0 as 'not an ignore option'.
        int flag = 0;
        if (name == "--ignore-leading-space")
            flag = DiffConstants::IgnoreLeading;
        if (name == "--ignore-all-space")
            flag = DiffConstants::IgnoreAll;
        if (name == "--ignore-case")
            flag = DiffConstants::IgnoreCase;
        if (name == "--ignore-line-endings")
            flag = DiffConstants::IgnoreLineEndings;

        // --expand-tabs takes its width after '=' or else consumes the next argument. It is
        // handled before the hasValue check, which would otherwise reject the value.
        if (name == "--expand-tabs") {
            std::string width = value;
            if (!hasValue) {
                if (next_ == args_.size()) {
                    error_ = "option '--expand-tabs' requires a tab width";
                    return;
                }
                width = args_[next_++];
            }
            // A failed ParseCount leaves tabWidth unchanged. The one message covers both a
            // non-number and a width above kMaxExpandTabsTo.
            if (!ParseCount(width, &options_.tabWidth) || options_.tabWidth > kMaxExpandTabsTo)
                error_ = "invalid tab width '" + width + "': use 0 to " + std::to_string(kMaxExpandTabsTo);
            return;
        }
        // Only the '=' form is accepted here; the next argument is never taken as patterns. A
        // repeated option replaces the earlier patterns.
        if (name == "--ignore" || name == "--include") {
            if (!hasValue) {
                error_ = "option '" + name + "' requires patterns, as in " + name + "=*.obj;Debug\\";
                return;
            }
            (name == "--ignore" ? options_.ignoreFilter : options_.includeFilter) = value;
            // Recording the name lets CheckCombination reject folder-only options when -r is
            // absent.
            folderOption_ = name;
            return;
        }
        if (name == "--unified") {
            // --unified without '=' keeps the current context length and never consumes the next
            // argument.
            SetForm(OutputForm::Unified, name);
            if (hasValue && !ParseCount(value, &options_.context))
                error_ = "invalid context length '" + value + "'";
            return;
        }
        // This is reached only by names not handled above. A value on a known switch and an
        // unknown name are both errors, with different wording.
        if (hasValue) {
            if (flag != 0 || name == "--chars" || name == "--blocks" || name == "--brief" || name == "--help" ||
                name == "--version" || name == "--quick" || name == "--no-recurse" || name == "--new-file") {
                error_ = "option '" + name + "' doesn't allow an argument";
            } else {
                error_ = "unknown option '" + name + "'";
            }
            return;
        }
        // Ignore flags accumulate, so --ignore-case --ignore-all-space sets both.
        if (flag != 0) {
            options_.flags |= flag;
        } else if (name == "--chars") {
            options_.characters = true;
        } else if (name == "--blocks") {
            SetForm(OutputForm::Blocks, name);
        } else if (name == "--brief") {
            SetForm(OutputForm::Brief, name);
        } else if (name == "--new-file") {
            options_.newFile = true;
        } else if (name == "--quick") {
            options_.quick = true;
            folderOption_ = name;
        } else if (name == "--no-recurse") {
            options_.recurse = false;
            folderOption_ = name;
        } else if (name == "--help") {
            options_.showHelp = true;
        } else if (name == "--version") {
            options_.showVersion = true;
        } else {
            error_ = "unknown option '" + name + "'";
        }
    }

    // One or more letters after a single dash; -U takes the rest of the
    // argument or the next argument as its count.
    void ShortOptions(const std::string& arg)
    {
        // Letters combine, as in "-iw", and the loop ends at the first error.
        for (size_t i = 1; i < arg.size() && error_.empty(); ++i) {
            switch (arg[i]) {
            case 'i': options_.flags |= DiffConstants::IgnoreCase; break;
            // -w sets two flags. That is what lets it pass CheckCombination's folder-mode rule on
            // ignoring line ends.
            case 'w': options_.flags |= DiffConstants::IgnoreAll | DiffConstants::IgnoreLineEndings; break;
            case 'r': options_.folders = true; break;
            case 'N': options_.newFile = true; break;
            case 'u': SetForm(OutputForm::Unified, "-u"); break;
            case 'U': {
                SetForm(OutputForm::Unified, "-U");
                // Everything after U is its count, so "-U5" gives 5, and "-iU5" sets IgnoreCase
                // first and then the count. The return ends the argument. "-U" alone consumes the
                // next argument.
                std::string count = arg.substr(i + 1);
                if (count.empty()) {
                    if (next_ == args_.size()) {
                        error_ = "option '-U' requires a context length";
                        return;
                    }
                    count = args_[next_++];
                }
                if (!ParseCount(count, &options_.context))
                    error_ = "invalid context length '" + count + "'";
                return;
            }
            // For example, "-x" gives "invalid option -- 'x'".
            default: error_ = std::string("invalid option -- '") + arg[i] + "'";
            }
        }
    }

    void SetForm(OutputForm form, const std::string& option)
    {
        // Repeating the same form, as in "-u --unified=5", is accepted, and formOption_ then names
        // the latest such option. A different form, as in "-u --brief", conflicts.
        if (!formOption_.empty() && options_.form != form) {
            error_ = "options '" + formOption_ + "' and '" + option + "' conflict";
            return;
        }
        options_.form = form;
        formOption_ = option;
    }

    void CheckCombination()
    {
        // In folder mode only the first incompatible option in this order is reported, even when
        // several apply.
        if (options_.folders) {
            if (options_.characters) {
                error_ = "'-r' compares folders by lines; '--chars' does not apply";
            } else if (options_.newFile) {
                error_ = "'-r' lists entries found on one side only; '-N' does not apply";
            } else if (!formOption_.empty()) {
                error_ = "'-r' lists one row per entry; '" + formOption_ + "' does not apply";
            } else if ((options_.flags & DiffConstants::IgnoreLineEndings) &&
                       !(options_.flags & DiffConstants::IgnoreAll)) {
                error_ = "'-r' ignores line ends only together with all space; use '-w'";
            }
            return;
        }
        // Without -r, any folder-only option is an error, and the message names the last one
        // given.
        if (!folderOption_.empty()) {
            error_ = "'" + folderOption_ + "' applies to folder comparisons only (-r)";
            return;
        }
        if (!options_.characters)
            return;
        // Any ignore flag fails here. --expand-tabs sets tabWidth, not a flag, so it is still
        // allowed with --chars.
        if (options_.flags != 0) {
            error_ = "'--chars' compares bytes exactly and takes no ignore option";
        } else if (!formOption_.empty() && options_.form == OutputForm::Unified) {
            error_ = "'--chars' has no unified form; use '--blocks', '--brief' or neither";
        }
    }

    // args_ is a reference, so a Parser must not outlive the vector it was given. ParseCommandLine
    // meets this by building and running it in one expression.
    const std::vector<std::string>& args_;
    // next_ is shared by Run and the option handlers, which advance it to consume a value
    // argument.
    size_t next_ = 0;
    CommandLineOptions options_;
    std::string formOption_;    // the option that chose the output form, if any
    std::string folderOption_;  // the last option only folder mode takes, if any
    std::string error_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    return Parser(arguments).Run();
}

const char* HelpText()
{
    // Returns a string literal, valid for the whole program.
    return "Usage: lumaro-diff [OPTION]... FIRST SECOND\n"
           "   or: lumaro-diff -r [FOLDER OPTION]... FIRST_FOLDER SECOND_FOLDER\n"
           "Compare two files line by line (or byte by byte) and show the differences,\n"
           "or compare two folder trees.\n"
           "\n"
           "Comparison:\n"
           "      --ignore-leading-space  spaces and tabs at the start of a line are not\n"
           "                              compared; given with --ignore-all-space, it is\n"
           "                              this rule that applies\n"
           "      --ignore-all-space      spaces and tabs anywhere in a line are not compared\n"
           "  -i, --ignore-case           ASCII letters compare without regard to case\n"
           "      --ignore-line-endings   CR LF, LF and CR line ends compare equal\n"
           "  -w                          --ignore-all-space --ignore-line-endings\n"
           "      --expand-tabs=N         expand tabs to stops every N columns before\n"
           "                              comparing (N = 0 drops tabs, at most 255)\n"
           "      --chars                 compare bytes instead of lines; takes no\n"
           "                              ignore option\n"
           "  -N, --new-file              compare a missing FIRST or SECOND as empty\n"
           "\n"
           "Output:\n"
           "  -u, -U N, --unified[=N]     unified diff with N lines of context (default 3);\n"
           "                              this is the default form\n"
           "      --blocks                one line per block of the comparison:\n"
           "                                STATE START1 START2 COUNT1 COUNT2\n"
           "                              STATE is unchanged, changed, inserted or removed;\n"
           "                              starts count from 0; identical files still show\n"
           "                              their one unchanged block\n"
           "      --brief                 only say whether the files differ\n"
           "      --help                  show this help and exit\n"
           "      --version               show the version and exit\n"
           "\n"
           "The unified diff is made for 'patch': every line keeps its own bytes and\n"
           "line end, context lines come from FIRST, and with --expand-tabs the lines\n"
           "are written with their tabs. A line that ends in a lone CR or in LF CR\n"
           "cannot be carried by a unified diff: when one lies within or before the\n"
           "hunks, no diff is written and the exit status is 2 (--blocks still works).\n"
           "\n"
           "With --chars the items are bytes, and instead of a unified diff each\n"
           "differing run is listed: its block line as --blocks writes it, then\n"
           "-\"BYTES\" with the bytes of FIRST and +\"BYTES\" with those of SECOND, as\n"
           "C-style escaped strings (\\n \\r \\t \\\\ \\\" and \\xHH for other bytes\n"
           "outside printable ASCII). With --expand-tabs the expanded bytes are counted\n"
           "and shown.\n"
           "\n"
           "Only regular files are compared. A file that cannot be read is an error: its\n"
           "name and the system's reason are shown and nothing is compared. So is a\n"
           "missing file, unless -N is given.\n"
           "\n"
           "Folders (-r, the Windows build only): one line per entry of either tree, in\n"
           "the order the folder window lists them:\n"
           "  DEPTH<TAB>FIRST STATE<TAB>SECOND STATE<TAB>PATH\n"
           "STATE is folder, unchanged, changed, inserted, removed or newer, error for\n"
           "an entry that could not be read (named with the system's reason after the\n"
           "rows), and - for the side that lacks the entry; PATH is relative, folders\n"
           "end in a backslash. Files are compared by their text (the comparison\n"
           "options above apply, -w or --ignore-all-space also ignoring line ends)\n"
           "unless --quick is given.\n"
           "      --quick                 compare files by time and size only\n"
           "      --no-recurse            only the entries directly in the two folders\n"
           "      --ignore=PATTERNS       leave out entries whose own name matches one of\n"
           "                              the patterns (* and ?, separated by ; or ,; a\n"
           "                              folder's name ends in a backslash)\n"
           "      --include=PATTERNS      keep only entries that match, unless --ignore\n"
           "                              lets them pass\n"
           "\n"
           "Exit status: 0 if the files are identical, 1 if they differ, 2 on trouble.\n"
           "With -r: 0 if every entry is unchanged or a folder, 1 otherwise, 2 when a\n"
           "folder cannot be listed or a file cannot be read.\n";
}
