#pragma once
#include <string>

// How a replacement ended.
enum class ReplaceResult {
    Replaced,           // the target holds the new file, nothing is left over
    ReplacedSpareKept,  // the target holds the new file; the original stays under the spare name (3015)
    NotReplaced         // the target is as it was (3012, 3016), or under the spare name (3013)
};

// The three file operations a replacement makes, each true on success.
class ReplacementFiles {
public:
    virtual ~ReplacementFiles() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

// What the replacement did and the message it has to show (0 for none):
// 3012 the original could not be moved aside, 3016 the new file could not be
// moved into place (the original is back), 3013 neither could the original
// be put back, 3015 the spare could not be removed.
struct ReplacementOutcome {
    ReplaceResult result;
    unsigned message;
};

// Moves an existing target to spareName, newFile to target, and removes the
// spare; puts the original back when the new file cannot take its place.
// After 3012 the new file is removed, since that message does not tell of it.
ReplacementOutcome ReplaceThroughSpare(ReplacementFiles& files, const std::string& target, const std::string& newFile,
                                       const std::string& spareName);
