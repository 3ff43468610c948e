#pragma once
// Saved records that describe one state together (the prize vault's board and the player's dice
// rolls) must never be found on disk one new and one old. While a batch is open on a thread,
// `WriteSavedRecord` on that thread writes each record to its temporary file and syncs it, and the
// renames over the records wait for the end of the batch, where they follow one another at once.
// A game stopped before the end leaves every record as it was (the start-up removes the temporary
// files); a record that cannot be written keeps the others of the batch unchanged too.
#include <string>
#include <vector>

namespace Platform {

class SavedRecordBatch {
public:
    // `who` leads the log lines of the batch's troubles.
    explicit SavedRecordBatch(std::string who);
    // Commits what was not committed yet.
    ~SavedRecordBatch();
    SavedRecordBatch(const SavedRecordBatch&) = delete;
    SavedRecordBatch& operator=(const SavedRecordBatch&) = delete;

    // Renames every record written since the batch opened over its target, or, when one of them
    // could not be written, removes their temporary files and changes nothing. True when every
    // record of the batch is saved.
    bool Commit();

    // The batch open on this thread (the outermost one when batches nest), or none.
    static SavedRecordBatch* Current();

    // For WriteSavedRecord: a record written to `temporary`, to be renamed over `target`; or one
    // that could not be written.
    void AddPrepared(const std::string& temporary, const std::string& target);
    void AddFailed(const std::string& target);

private:
    struct Entry {
        std::string temporary;
        std::string target;
    };
    std::string who_;
    std::vector<Entry> entries_;
    std::vector<std::string> failed_;
    SavedRecordBatch* outer_ = nullptr;
    bool committed_ = false;
};

} // namespace Platform
