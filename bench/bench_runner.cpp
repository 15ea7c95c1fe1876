// Times lumaro-diff against `diff --minimal -u` and `git diff --no-index
// --minimal` on the generated pairs, with the read/split/hash floor for scale.
// Linux only: fork/exec, a pipe per output, wait4() for the peak memory.
//
// Usage: bench_runner [--lumaro PATH] [--lumaro-arg ARG]... [--floor PATH]
//                     [--data DIR] [--only SUBSTRING[,...]] [--runs N]
//                     [--skip-slow SECONDS] [--timeout SECONDS]
// --timeout defaults to 600 s (0: none), --skip-slow to off (0).
// Times are medians, memory the maximum over the runs. The three diff tools
// must agree on the number of removed and added lines; a mismatch is flagged
// and makes the exit status 1.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench/pair_selection.h"

// Used to copy the runner's own environment into the environments given to the children.
extern char** environ;

#ifndef LUMARO_DIFF_DEFAULT
// These defaults can be overridden at build time. They are passed to execve as they are, without a
// PATH search, so main's access check looks for them relative to the working directory.
#define LUMARO_DIFF_DEFAULT "lumaro-diff"
#endif
#ifndef LUMARO_FLOOR_DEFAULT
#define LUMARO_FLOOR_DEFAULT "read_split_hash_floor"
#endif
#ifndef LUMARO_BENCH_DATA_DIR
#define LUMARO_BENCH_DATA_DIR "bench-data"
#endif

namespace {

// Counts removed and added lines of a unified diff as it streams by. Hunk
// headers give the line counts, so a removed line starting with "--" is never
// taken for a "---" file header.
class UnifiedCounter {
public:
    // Running totals over everything fed so far. They are never reset.
    uint64_t removed = 0, added = 0;

    // Chunks may split a line anywhere. at_line_start_ and the other state persist between calls,
    // so only the first byte of each line is classified.
    void feed(const char* p, size_t n)
    {
        const char* end = p + n;
        while (p < end) {
            if (at_line_start_) {
                at_line_start_ = false;
                header_.clear();
                // A line is header text once the previous hunk's counts are used up. After "@@
                // -1,2 +1,3 @@", for example, two '-' lines and three '+' lines use up the counts,
                // and the next line is treated as a header.
                in_header_ = old_left_ == 0 && new_left_ == 0;
                if (!in_header_)
                    count(*p);
            }
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const char* stop = nl ? nl : end;
            // Up to 200 bytes of a header line are kept, which is enough for a hunk header. Body
            // lines are never stored.
            if (in_header_ && header_.size() < 200)
                header_.append(p, std::min<size_t>(stop - p, 200));
            p = stop;
            if (nl) {
                ++p;
                at_line_start_ = true;
                // The header is only parsed once its newline arrives, so a header split across two
                // chunks is parsed whole.
                if (in_header_)
                    parse_hunk_header();
            }
        }
    }

private:
    void count(char c)
    {
        // Each hunk line uses up the count of the side it belongs to. A context line uses up one
        // count on each side.
        if (c == '-') {
            ++removed;
            if (old_left_)
                --old_left_;
        } else if (c == '+') {
            ++added;
            if (new_left_)
                --new_left_;
        } else if (c == ' ') {
            if (old_left_)
                --old_left_;
            if (new_left_)
                --new_left_;
        } else if (c != '\\') {  // not a hunk line after all: resynchronise
            // Because count runs before the append in feed, the rest of this line is then
            // collected and parsed as a possible hunk header.
            old_left_ = new_left_ = 0;
            in_header_ = true;
        }
    }

    // "@@ -start[,count] +start[,count] @@"; a missing count means 1.
    void parse_hunk_header()
    {
        // The counts default to 1, as unified diff does when ",count" is omitted.
        unsigned long a1 = 0, a2 = 1, b1 = 0, b2 = 1;
        const char* s = header_.c_str();
        // A line that is not a hunk header leaves both counts at 0, so the next line is also read
        // as a header.
        if (std::strncmp(s, "@@ -", 4) != 0)
            return;
        char* p;
        a1 = std::strtoul(s + 4, &p, 10);
        if (*p == ',')
            a2 = std::strtoul(p + 1, &p, 10);
        if (std::strncmp(p, " +", 2) != 0)
            return;
        b1 = std::strtoul(p + 2, &p, 10);
        if (*p == ',')
            b2 = std::strtoul(p + 1, &p, 10);
        (void)a1;
        (void)b1;
        // For example, "@@ -3 +3,2 @@" expects 1 old line and 2 new lines.
        old_left_ = a2;
        new_left_ = b2;
    }

    bool at_line_start_ = true, in_header_ = true;
    uint64_t old_left_ = 0, new_left_ = 0;
    std::string header_;
};

struct Outcome {
    enum Status { kOk, kFailed, kTimeout } status = kOk;
    // Wall time runs from just before fork until the child is reaped.
    double seconds = 0, cpu_seconds = 0;  // wall clock; user + system
    long maxrss_kib = 0;
    int exit_code = 0;  // or 128 + signal
    uint64_t removed = 0, added = 0;
    std::string first_line, errors;  // start of stdout and of stderr
};

double now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The monotonic clock is used, so changes to the system time cannot distort a measurement.
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Holds the process group of the running child, and 0 between runs. sig_atomic_t lets the signal
// handler read it.
volatile sig_atomic_t g_child_group = 0;

// Children run in their own process group; take it down with the runner.
void on_signal(int sig)
{
    // A negative pid signals the whole group, including any helper processes the tool started.
    // Restoring the default action and raising the signal again makes the runner end by that same
    // signal.
    if (g_child_group > 0)
        kill(-g_child_group, SIGKILL);
    signal(sig, SIG_DFL);
    raise(sig);
}

std::string find_in_path(const std::string& name)
{
    // A name containing a slash is used as it is. A name not found on PATH comes back bare, and
    // execve then fails with exit status 127.
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (true) {
        size_t colon = dirs.find(':');
        std::string candidate = std::string(dirs.substr(0, colon)) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return name;
        dirs.remove_prefix(colon + 1);
    }
}

// Runs argv with stdout and stderr on pipes we drain, so output costs the
// tool what writing to a pipe costs, and nothing touches the disk.
Outcome run(const std::vector<std::string>& argv, const std::vector<std::string>& env, double timeout)
{
    // The pointers refer into argv and env, which outlive the child's exec.
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);

    Outcome out;
    int out_pipe[2], err_pipe[2];
    // O_CLOEXEC keeps these pipe ends out of any later child. The copies made by dup2 in the child
    // do not carry the flag and so survive exec.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
        std::perror("bench_runner: pipe");
        std::exit(2);
    }
    const double start = now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_runner: fork");
        std::exit(2);
    }
    if (pid == 0) {
        // The child gets its own process group, so a timeout can kill every process the tool
        // spawned.
        setpgid(0, 0);
        int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // execve does not search PATH, which is why the tool paths are resolved beforehand. If the
        // exec fails, status 127 marks the run as failed.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    // Both processes set the group, so whichever runs first, the group exists before g_child_group
    // is used.
    setpgid(pid, pid);  // also here, so a kill right away cannot miss the group
    g_child_group = pid;
    close(out_pipe[1]);
    close(err_pipe[1]);

    UnifiedCounter counter;
    // A single static buffer is reused for every read. The runner handles only one child at a
    // time.
    static char buffer[1 << 16];
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    int open_fds = 2;
    while (open_fds > 0) {
        int wait_ms = -1;
        // Once the timeout has fired, poll waits without a limit until the killed group's pipes
        // close.
        if (timeout > 0 && out.status != Outcome::kTimeout) {
            double left = start + timeout - now();
            // The extra millisecond stops the integer truncation from waking just before the
            // deadline. For example, 0.4 ms left becomes a 1 ms wait.
            wait_ms = left > 0 ? static_cast<int>(left * 1000) + 1 : 0;
        }
        int ready = poll(fds, 2, wait_ms);
        if (ready < 0 && errno == EINTR)
            continue;
        // poll returning 0 means the deadline has passed. The group is killed and the loop keeps
        // draining until both pipes reach end of file.
        if (ready == 0) {
            out.status = Outcome::kTimeout;
            kill(-pid, SIGKILL);
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            // End of file or a read error retires this pipe. The loop ends when both are retired.
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_fds;
            } else if (i == 0) {
                counter.feed(buffer, n);
                if (out.first_line.size() < 200 && out.first_line.find('\n') == std::string::npos)
                    out.first_line.append(buffer, std::min<size_t>(n, 200));
            } else if (out.errors.size() < 2000) {
                out.errors.append(buffer, std::min<size_t>(n, 2000));
            }
        }
    }
    int status = 0;
    rusage usage{};
    // wait4 reaps this one child and returns its resource usage, retrying if a signal interrupts
    // it.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    out.seconds = now() - start;
    g_child_group = 0;
    // On Linux ru_maxrss is in KiB, which is what the MiB columns divide by 1024.
    out.maxrss_kib = usage.ru_maxrss;
    out.cpu_seconds =
        usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec * 1e-6;
    // For example, a child killed by SIGKILL (signal 9) is recorded as 137.
    out.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.first_line = out.first_line.substr(0, out.first_line.find('\n'));
    out.removed = counter.removed;
    out.added = counter.added;
    return out;
}

struct Pair {
    std::string name, kind;
    unsigned long lines = 0;
    double density = 0;
};

int kind_rank(const std::string& kind)
{
    // Kinds not in this list rank 3 and sort after the three named ones.
    const char* const order[] = {"code", "unique", "disjoint"};
    for (int i = 0; i < 3; ++i)
        if (kind == order[i])
            return i;
    return 3;
}

// Pairs are <kind>-<lines>-<density>.a.txt / .b.txt, listed by size, kind, density.
std::vector<Pair> find_pairs(const std::string& dir, const std::string& only)
{
    std::vector<Pair> pairs;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return pairs;
    while (dirent* e = readdir(d)) {
        std::string file = e->d_name;
        const std::string suffix = ".a.txt";
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        Pair p;
        p.name = file.substr(0, file.size() - suffix.size());
        // The --only filter goes through selected(). A pair is also skipped when its .b.txt file
        // cannot be read.
        if (!selected(p.name, only) || access((dir + "/" + p.name + ".b.txt").c_str(), R_OK) != 0)
            continue;
        // For example, "code-10000-0.05" gives kind "code", 10000 lines and density 0.05. A
        // missing dash leaves the lines or density at 0.
        size_t dash1 = p.name.find('-'), dash2 = p.name.find('-', dash1 + 1);
        p.kind = p.name.substr(0, dash1);
        if (dash1 != std::string::npos)
            p.lines = std::strtoul(p.name.c_str() + dash1 + 1, nullptr, 10);
        if (dash2 != std::string::npos)
            p.density = std::strtod(p.name.c_str() + dash2 + 1, nullptr);
        pairs.push_back(p);
    }
    closedir(d);
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
        if (x.lines != y.lines)
            return x.lines < y.lines;
        if (kind_rank(x.kind) != kind_rank(y.kind))
            return kind_rank(x.kind) < kind_rank(y.kind);
        if (x.density != y.density)
            return x.density < y.density;
        return x.name < y.name;
    });
    return pairs;
}

struct Tool {
    std::string label;
    std::vector<std::string> argv;  // the two paths are appended
    std::vector<std::string> env;
    // A diff tool may exit with 1, which means differences were found. Any other tool must exit
    // with 0.
    bool is_diff;
};

// Results of one tool on one pair over all its runs.
struct Series {
    std::vector<double> seconds, cpu_seconds;
    long maxrss_kib = 0;
    bool timed_out = false, failed = false, skipped = false;
    bool have_counts = false;
    uint64_t removed = 0, added = 0;

    double median() const { return median_of(seconds); }
    // Works on a copy so the sort leaves the series unchanged. {3,1,2,4} gives 2.5, and an empty
    // series gives 0.
    static double median_of(std::vector<double> s)
    {
        std::sort(s.begin(), s.end());
        size_t n = s.size();
        return n == 0 ? 0 : n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
};

std::string time_cell(const Series& s, size_t runs)
{
    if (s.timed_out)
        return "timeout";
    if (s.failed)
        return "error";
    char buf[32];
    // A trailing "*" marks fewer successful runs than requested, which happens when --skip-slow
    // stopped the tool after its first run.
    std::snprintf(buf, sizeof buf, "%.3f%s", s.median(), s.seconds.size() < runs ? "*" : "");
    return buf;
}

std::string number_cell(const char* format, double value, bool valid)
{
    if (!valid)
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string count_cell(const Series& s)
{
    return s.have_counts ? std::to_string(s.removed) + "/" + std::to_string(s.added) : "-";
}

bool usable(const Series& s)
{
    // Only a usable series feeds the memory and ratio columns; the others print "-".
    return !s.timed_out && !s.failed && !s.seconds.empty();
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: bench_runner [--lumaro PATH] [--lumaro-arg ARG]... [--floor PATH]\n"
                 "                    [--data DIR] [--only SUBSTRING[,...]] [--runs N]\n"
                 "                    [--skip-slow SECONDS] [--timeout SECONDS]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string lumaro = LUMARO_DIFF_DEFAULT, floor_program = LUMARO_FLOOR_DEFAULT;
    std::string data = LUMARO_BENCH_DATA_DIR, only;
    std::vector<std::string> lumaro_args;
    size_t runs = 5;
    // A timeout of 0 turns the limit off, because run only sets a poll deadline for timeouts above
    // 0.
    double skip_slow = 0, timeout = 600;  // a quadratic case can otherwise take hours
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Every option takes a value, so an option given last with nothing after it leads to the
        // usage message.
        if (i + 1 >= argc)
            usage();
        const char* value = argv[++i];
        if (arg == "--lumaro")
            lumaro = value;
        else if (arg == "--lumaro-arg")
            lumaro_args.push_back(value);
        else if (arg == "--floor")
            floor_program = value;
        else if (arg == "--data")
            data = value;
        else if (arg == "--only")
            only = value;
        else if (arg == "--runs")
            runs = std::max(1L, std::strtol(value, nullptr, 10));
        else if (arg == "--skip-slow")
            skip_slow = std::strtod(value, nullptr);
        else if (arg == "--timeout")
            timeout = std::strtod(value, nullptr);
        else
            usage();
    }
    // Both programs are checked before any pair is run.
    for (const std::string* program : {&lumaro, &floor_program}) {
        if (access(program->c_str(), X_OK) != 0) {
            std::fprintf(stderr, "bench_runner: %s is not an executable (see --lumaro / --floor)\n", program->c_str());
            return 2;
        }
    }
    const std::vector<Pair> pairs = find_pairs(data, only);
    if (pairs.empty()) {
        std::fprintf(stderr, "bench_runner: no pairs in %s matching \"%s\" (run generate_pairs)\n", data.c_str(),
                     only.c_str());
        return 2;
    }

    // The handlers are installed only now, so from here on an interrupt takes the current child
    // group down as well.
    signal(SIGINT, on_signal);
    signal(SIGTERM, on_signal);

    // Git must not see any configuration of this machine or user.
    char home_template[] = "/tmp/lumaro-bench-home-XXXXXX";
    const char* home = mkdtemp(home_template);
    if (!home) {
        std::perror("bench_runner: mkdtemp");
        return 2;
    }
    // LC_ALL=C is placed first and any inherited LC_ALL is dropped. The git environment further
    // drops GIT_*, HOME and XDG_CONFIG_HOME, then points both configuration locations into the
    // empty temporary directory.
    std::vector<std::string> env{"LC_ALL=C"}, git_env;
    for (char** e = environ; *e; ++e) {
        std::string_view var = *e;
        if (var.substr(0, 7) == "LC_ALL=")
            continue;
        env.emplace_back(var);
        if (var.substr(0, 4) != "GIT_" && var.substr(0, 5) != "HOME=" && var.substr(0, 16) != "XDG_CONFIG_HOME=")
            git_env.emplace_back(var);
    }
    git_env.insert(git_env.end(), {"LC_ALL=C", "GIT_CONFIG_NOSYSTEM=1", std::string("HOME=") + home,
                                   std::string("XDG_CONFIG_HOME=") + home + "/.config"});

    std::vector<std::string> lumaro_argv{lumaro};
    lumaro_argv.insert(lumaro_argv.end(), lumaro_args.begin(), lumaro_args.end());
    const std::string git = find_in_path("git");
    // The order of this list must match the indexes kLumaro to kFloor declared just below.
    const std::vector<Tool> tools{
        {"lumaro", lumaro_argv, env, true},
        {"diff", {find_in_path("diff"), "--minimal", "-u"}, env, true},
        {"git",
         {git, "-c", "core.autocrlf=false", "diff", "--no-index", "--minimal", "--no-color", "--no-ext-diff"},
         git_env,
         true},
        {"floor", {floor_program}, env, false},
    };
    enum { kLumaro, kDiff, kGit, kFloor };

    // Tool versions go into the report header, with a 10-second limit on each call.
    std::printf("# %s\n", run({tools[kDiff].argv[0], "--version"}, env, 10).first_line.c_str());
    std::printf("# %s\n", run({git, "--version"}, git_env, 10).first_line.c_str());
    std::string command;
    for (const auto& a : lumaro_argv)
        command += " " + a;
    std::printf("# lumaro:%s A B\n", command.c_str());
    std::printf("# %zu runs per command; times are medians in seconds, memory is the peak in MiB\n", runs);
    // ru_maxrss includes what a child inherits from the runner at fork.
    const Outcome empty = run({find_in_path("true")}, env, 10);
    std::printf("# an empty program measures %.1f MiB here\n", empty.maxrss_kib / 1024.0);
    if (skip_slow > 0)
        std::printf("# * = fewer runs: slower than %g s on the first run\n", skip_slow);
    std::printf("# lum_cpu: lumaro's user + system time, above its wall time when it uses threads\n");
    std::printf("%-22s %9s %9s %9s %9s %8s %8s %8s %8s %8s %8s %19s %s\n", "pair", "lumaro", "diff", "git", "floor",
                "lum_cpu", "lum_MiB", "diff_MiB", "l/d_t", "l/d_mem", "l/fl_t", "removed/added", "agree");
    std::fflush(stdout);

    int mismatches = 0, failures = 0;
    for (const Pair& pair : pairs) {
        const std::string a = data + "/" + pair.name + ".a.txt", b = data + "/" + pair.name + ".b.txt";
        std::vector<Series> series(tools.size());
        // Runs interleave the tools so that drift in machine load hits all alike.
        for (size_t r = 0; r < runs; ++r) {
            for (size_t t = 0; t < tools.size(); ++t) {
                Series& s = series[t];
                // A tool that timed out, failed or was skipped sits out the remaining runs on this
                // pair, while the other tools continue.
                if (s.timed_out || s.failed || s.skipped)
                    continue;
                std::vector<std::string> argv = tools[t].argv;
                argv.push_back(a);
                argv.push_back(b);
                const Outcome o = run(argv, tools[t].env, timeout);
                // Peak memory is taken as the maximum over all runs, including one that timed out.
                s.maxrss_kib = std::max(s.maxrss_kib, o.maxrss_kib);
                if (o.status == Outcome::kTimeout) {
                    s.timed_out = true;
                    continue;
                }
                const bool ok = tools[t].is_diff ? o.exit_code == 0 || o.exit_code == 1 : o.exit_code == 0;
                if (!ok) {
                    s.failed = true;
                    ++failures;
                    std::fprintf(stderr, "!!! %s failed on %s with exit status %d:\n%s\n", tools[t].label.c_str(),
                                 pair.name.c_str(), o.exit_code, o.errors.c_str());
                    continue;
                }
                s.seconds.push_back(o.seconds);
                s.cpu_seconds.push_back(o.cpu_seconds);
                if (!s.have_counts) {
                    s.have_counts = true;
                    s.removed = o.removed;
                    s.added = o.added;
                } else if (s.removed != o.removed || s.added != o.added) {
                    ++mismatches;
                    std::fprintf(stderr, "!!! %s gave different counts on %s between runs\n", tools[t].label.c_str(),
                                 pair.name.c_str());
                }
                // Only the first run's time can trigger skipping. The later runs are simply not
                // made.
                if (r == 0 && skip_slow > 0 && o.seconds > skip_slow)
                    s.skipped = true;
            }
        }

        // Every diff tool that finished must report the same removed and added
        // counts, as all were asked for a shortest edit script. diff --minimal
        // matched an exact LCS where checked, so it is the reference; without it,
        // the shortest script found is.
        std::string agree = "yes", deviants;
        const Series* reference = nullptr;
        // Diff is checked first and, once chosen, is never replaced. Without diff, the smaller
        // total wins: for example, git at 10/12 loses to lumaro at 9/12, since 21 is less than 22.
        for (int t : {kDiff, kGit, kLumaro}) {
            const Series& s = series[t];
            if (!s.have_counts) {
                agree = "?";
            } else if (!reference ||
                       (reference != &series[kDiff] && s.removed + s.added < reference->removed + reference->added)) {
                reference = &s;
            }
        }
        for (int t : {kDiff, kGit, kLumaro}) {
            const Series& s = series[t];
            // reference is only dereferenced for a series that has counts, and such a series
            // always sets it in the loop above.
            if (s.have_counts && (s.removed != reference->removed || s.added != reference->added))
                deviants += (deviants.empty() ? "" : ",") + tools[t].label;
        }
        if (!deviants.empty()) {
            agree = "MISMATCH:" + deviants;
            ++mismatches;
            std::fprintf(
                stderr, "!!! MISMATCH on %s: removed/added lumaro %s, diff %s, git %s (larger: a longer edit script)\n",
                pair.name.c_str(), count_cell(series[kLumaro]).c_str(), count_cell(series[kDiff]).c_str(),
                count_cell(series[kGit]).c_str());
        }
        const std::string counts = reference ? count_cell(*reference) : "-";

        // The ratio columns print "-" unless both series are usable. The memory ratio compares
        // peaks, while the time ratios compare medians.
        const Series &lum = series[kLumaro], &dif = series[kDiff], &flo = series[kFloor];
        std::printf("%-22s %9s %9s %9s %9s %8s %8s %8s %8s %8s %8s %19s %s\n", pair.name.c_str(),
                    time_cell(lum, runs).c_str(), time_cell(dif, runs).c_str(), time_cell(series[kGit], runs).c_str(),
                    time_cell(flo, runs).c_str(),
                    number_cell("%.3f", Series::median_of(lum.cpu_seconds), usable(lum)).c_str(),
                    number_cell("%.1f", lum.maxrss_kib / 1024.0, usable(lum)).c_str(),
                    number_cell("%.1f", dif.maxrss_kib / 1024.0, usable(dif)).c_str(),
                    number_cell("%.2f", lum.median() / dif.median(), usable(lum) && usable(dif)).c_str(),
                    number_cell("%.2f", double(lum.maxrss_kib) / dif.maxrss_kib, usable(lum) && usable(dif)).c_str(),
                    number_cell("%.1f", lum.median() / flo.median(), usable(lum) && usable(flo)).c_str(),
                    counts.c_str(), agree.c_str());
        std::fflush(stdout);
    }
    // The temporary home is removed once every pair is done.
    rmdir(home);

    // Exit status 1 if any count differed or any command failed, after every pair has still been
    // reported.
    if (mismatches || failures) {
        std::fprintf(stderr, "\n!!! %d count mismatch(es), %d failed command(s): see the messages above\n", mismatches,
                     failures);
        return 1;
    }
    return 0;
}
