/*
 * Gathers pairs of temporary file and target, then renames them in the order they were added or,
 * after a failed write, discards them. Batches on one thread form a chain through outer_, and
 * Current walks to its far end, so records added through it land in the outermost batch even while
 * inner ones are open. Batches must be destroyed in reverse order of construction, because each
 * destructor puts the previous one back.
 */
#include "platform/SavedRecordBatch.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <utility>

namespace Platform {

namespace {
thread_local SavedRecordBatch* g_innermost = nullptr;
} // namespace

SavedRecordBatch::SavedRecordBatch(std::string who) : who_(std::move(who)), outer_(g_innermost) {
    g_innermost = this;
}

SavedRecordBatch::~SavedRecordBatch() {
    Commit();
    g_innermost = outer_;
}

SavedRecordBatch* SavedRecordBatch::Current() {
    SavedRecordBatch* batch = g_innermost;
    while (batch && batch->outer_)
        batch = batch->outer_;
    return batch;
}

void SavedRecordBatch::AddPrepared(const std::string& temporary, const std::string& target) {
    // A record saved twice in the batch has one temporary file, holding the second save.
    for (const Entry& entry : entries_)
        if (entry.temporary == temporary) return;
    entries_.push_back({temporary, target});
}

void SavedRecordBatch::AddFailed(const std::string& target) { failed_.push_back(target); }

bool SavedRecordBatch::Commit() {
    if (committed_) return failed_.empty();
    // Set before the work, so the destructor's call after an explicit Commit renames nothing
    // again.
    committed_ = true;
    if (!failed_.empty()) {
        for (const Entry& entry : entries_) {
            DiscardPreparedFile(entry.temporary);
            LogLine(who_ + ": " + entry.target + " not saved: it is saved only together with " + failed_.front() +
                    ", which could not be");
        }
        entries_.clear();
        return false;
    }
    bool all = true;
    for (const Entry& entry : entries_) {
        std::string reason;
        if (!CommitPreparedFile(entry.temporary, entry.target, &reason)) {
            LogLine(who_ + ": cannot save " + entry.target + ": " + reason);
            all = false;
        }
    }
    entries_.clear();
    return all;
}

} // namespace Platform
