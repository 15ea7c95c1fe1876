#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "folder_compare/entry_info.h"
#include "folder_compare/stop_signal.h"

// The flat listing of one folder tree: relative paths in pre-order, each
// folder's entries sorted as the matching sorts paths (so the whole listing
// comes sorted), folders ending in a backslash, filtered by their own names,
// each with what the listing told of it. A sub-folder that cannot be listed is recorded and
// skipped, and the walk goes on with the rest of the tree. Runs on the
// folder comparison worker.
class FileList {
public:
    // Thrown out of Scan when the walk cannot start or is stopped.
    struct Error {
        enum Code : int32_t { CannotList = 0, Stopped = 2 };
        int32_t code = CannotList;
        std::string folder;        // CannotList: the folder as walked (ending in a separator, ":" or empty)
        uint32_t systemError = 0;  // CannotList: GetLastError after its search failed
    };

    // A folder whose listing failed, at its start or part way through.
    struct Failure {
        std::string folder;    // as walked, ending in a separator
        std::string relative;  // relative path ending in a backslash; empty for the scanned folder
        uint32_t systemError = 0;
    };

    // Where entries and failures go as they are found, instead of
    // Entries() and Infos(); failures go to Failures() as well. Entries come
    // in batches, in listing order; every entry listed before a failure is
    // handed on before it, and nothing is held back while a folder is being
    // listed.
    class Sink {
    public:
        // Takes the entries: the sink may keep the vectors' storage.
        virtual void Add(std::vector<std::string>&& paths, std::vector<EntryInfo>&& infos) = 0;
        virtual void AddFailure(const Failure& failure) = 0;

    protected:
        ~Sink() = default;
    };

    // stop: tested before each entry (borrowed).
    explicit FileList(StopSignal& stop);

    // sink: borrowed, or null to keep the entries here.
    void SetSink(Sink* sink) { sink_ = sink; }

    // Empties the list and the failures, then walks the tree from
    // folderPath. Throws Error when folderPath itself cannot be listed, or
    // when stopped; entries listed before stay.
    void Scan(const std::string& folderPath, bool listFolders, bool recurse, const std::string& ignoreFilter,
              const std::string& includeFilter);

    std::vector<std::string>& Entries() { return entries_; }
    // Infos()[i] belongs to Entries()[i].
    std::vector<EntryInfo>& Infos() { return infos_; }
    const std::vector<std::string>& Entries() const { return entries_; }
    size_t Count() const { return entries_.size(); }
    // The folders that could not be listed, in the order met.
    std::vector<Failure>& Failures() { return failures_; }

private:
    // Tells a folder that leads back to one of the folders being walked.
    struct FolderIdentity {
        uint32_t volumeSerial = 0;
        uint64_t fileIndex = 0;
        uint64_t creationTime = 0;  // tells folders apart where an index is not unique
        bool operator==(const FolderIdentity& other) const;
    };
    // A folder being walked; its identity is read only when a link below it
    // needs comparing with it.
    struct WalkedFolder {
        std::string path;  // ends in a backslash, ":" or is empty
        bool identityRead = false;
        bool identified = false;
        FolderIdentity identity;
    };

    void Append(std::string path, const EntryInfo& info);
    // Hands the entries found so far to the sink.
    void HandOver();
    void RecordFailure(const Failure& failure);
    // throughLink: the folder is a link, or lies below one.
    void Walk(std::string folderPath, const std::string& relativePrefix, bool throughLink);
    bool IsIdentified(WalkedFolder& folder);
    // Whether the folder just pushed on the walk path is one of its ancestors.
    bool LeadsBackToAncestor();

    StopSignal& stop_;
    Sink* sink_ = nullptr;
    std::string ignoreFilter_;
    std::string includeFilter_;
    std::vector<std::string> entries_;
    std::vector<EntryInfo> infos_;
    std::vector<Failure> failures_;
    // Entries not yet handed to the sink.
    std::vector<std::string> batchPaths_;
    std::vector<EntryInfo> batchInfos_;
    std::vector<WalkedFolder> walkPath_;  // folders being walked, root first
    bool listFolders_ = false;
    bool recurse_ = false;
};
