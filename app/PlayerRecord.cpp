/*
 * Resets a record by assigning a newly constructed one.
 */
#include "app/PlayerRecord.h"

void PlayerRecord::Clear() {
    *this = PlayerRecord();
}
