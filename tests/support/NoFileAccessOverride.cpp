/*
 * Clears two bits in the calling thread's effective capability word through raw system calls, and
 * on destruction reads the sets afresh and puts the saved word back.
 */
#include "support/NoFileAccessOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The capability numbers are bit positions: 1 and 2 give 0x2 | 0x4 = 0x6, so both lie in data[0].
constexpr uint32_t kOverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's capabilities (glibc has no wrapper; libcap is not needed for this).
bool GetCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
    // Pid 0 means the calling thread; version 3 splits each set over two 32-bit words, hence the
    // array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

NoFileAccessOverride::NoFileAccessOverride() {
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (!GetCapabilities(data)) return;
    savedEffective_ = data[0].effective;
    if ((savedEffective_ & kOverrideBits) == 0) {
        active_ = true; // nothing to give up
        return;
    }
    // The permitted set stays as it was, which is what lets the destructor raise the bits again.
    data[0].effective &= ~kOverrideBits;
    changed_ = SetCapabilities(data);
    active_ = changed_;
}

NoFileAccessOverride::~NoFileAccessOverride() {
    if (!changed_) return;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (!GetCapabilities(data)) return;
    data[0].effective = savedEffective_;
    SetCapabilities(data);
}
