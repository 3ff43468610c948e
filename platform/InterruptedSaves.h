#pragma once
// The temporary files of saves that never ended. A record is saved by writing
// "<record>.tmp<process number>" beside it and renaming that over the record (Files.h,
// WriteFileAtomic), so a game stopped in the middle of a save (killed, the power cut) leaves the
// temporary file behind and its record whole. The next start removes them: only in the places the
// game's own saves write, and only files named after a record the game saves there, so that
// nobody else's "*.tmp<digits>" in the game root is touched.
#include <string>
#include <vector>

namespace Platform {

// A place the game's saves write to.
struct SaveFolder {
    std::string folder;               // a game path ("../../SavedData/Ulmarch")
    std::vector<std::string> records; // the records saved there, as wildcards ("*.dat"; letter case ignored)
    bool subFolders = false;          // the saves write into its sub-folders too
};

// Removes from the folder (and its sub-folders when it says so) every regular file named
// "<record>.tmp<digits>" whose record part matches one of its wildcards, but for this process's
// own (a save under way on another thread); each is named in the log. Returns how many were removed.
int RemoveInterruptedSaves(const SaveFolder& where);

} // namespace Platform
