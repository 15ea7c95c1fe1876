/*
 * Finds an unused temporary name in the target's folder by counting up and checking each candidate
 * with access. The two-argument form shares one counter across the run.
 */
#include "merge/temp_name.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kTries = 100;

unsigned runCounter = 0;

// 0 when the name exists, else the errno value of the check.
int ExistenceCheck(const std::string& path)
{
    errno = 0;
#ifdef _WIN32
    const int result = _access(path.c_str(), 0);
#else
    const int result = access(path.c_str(), F_OK);
#endif
    // A failed check that leaves errno at 0 counts as the name being absent.
    return result == 0 ? 0 : (errno != 0 ? errno : ENOENT);
}

}  // namespace

std::string TempNameFolder(const std::string& target)
{
    // Example: "C:\work\a.txt" gives "C:\work\", so candidates are "C:\work\tmp1", "C:\work\tmp2"
    // and onward.
    const size_t separator = target.find_last_of("\\/:");
    return separator == std::string::npos ? std::string() : target.substr(0, separator + 1);
}

int MakeTempName(const std::string& target, unsigned& counter, std::string& name)
{
    const std::string folder = TempNameFolder(target);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        name = folder + "tmp" + std::to_string(++counter);
        const int check = ExistenceCheck(name);
        if (check == ENOENT)
            return 0;
        // Any failure other than absence ends the search at once with that errno.
        if (check != 0)
            return check;
    }
    return EACCES;
}

int MakeTempName(const std::string& target, std::string& name)
{
    return MakeTempName(target, runCounter, name);
}
