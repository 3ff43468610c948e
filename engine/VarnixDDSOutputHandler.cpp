/*
 * Appends each chunk from the compressor to one buffer; empty chunks count as success.
 */
#include "engine/VarnixDDSOutputHandler.h"

bool VarnixDDSOutputHandler::writeData(const void* data, int size) {
    if (size <= 0) return true;
    if (!data) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
    return true;
}
