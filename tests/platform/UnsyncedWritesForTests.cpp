// Every program of unit tests writes its saved records without flushing each to the disk: the tests
// write thousands of records into scratch folders they throw away, and waiting on the disk for each
// was most of what many of them took. What a record holds, its temporary name and the rename over
// the target are as the game does them; the power-off end-to-end test kills the real game mid-save.
#include "platform/Files.h"

namespace {

struct UnsyncedWrites {
    UnsyncedWrites() { Platform::SetWritesSynced(false); }
} unsyncedWrites;

} // namespace
