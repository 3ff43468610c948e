#pragma once
// A small per-user registry for the disc launcher and the installer.
//
// Linux has no registry, so the current user's keys and values live in one text file:
//     $XDG_CONFIG_HOME/varnix/registry     (when XDG_CONFIG_HOME is set and absolute)
//     ~/.config/varnix/registry            (otherwise; ~ is $HOME, else the password database)
//
// File format (UTF-8 or plain bytes, every line ends in "\n"; a "\r" before it is tolerated):
//     VarnixRegistry 1                           first line, exactly
//     [Software\Varnix Qelt\TolvaneLive]         a key: its path, "\" between the parts
//     "QuessalyInstalled"=dword:1                a 4-byte value, decimal 0 .. 4294967295
//     "Path"=sz:"/home/ann/Games/Tolvane"        a string value
//     "Blob"=binary:01ff00                       raw bytes of any length (two hex digits each)
//     end                                        last line, exactly
// Value lines belong to the key line above them; a key with no value lines is an empty key.
// Names and strings are quoted; inside the quotes "\\" is a backslash, "\"" a quote and "\xHH"
// any byte (control bytes must be written this way). No blank lines, no comments.
//
// Key paths and value names compare ignoring ASCII letter case, as on Windows. Empty parts of
// a key path are dropped, so "Software\Varnix Qelt\TolvaneLive\" (trailing "\") and
// "software\varnix qelt\tolvanelive" name the same key. Keys are stored flat: creating a key
// does not create its parents.
//
// A file that is truncated, unreadable or not in this format reads as holding no key, and it is
// never replaced: creating a key or setting a value then fails with RegistryStatus::BrokenStore
// and a log line, so a hand-edited file with a mistake is kept for the user to mend. Every write
// rereads the file and replaces it atomically (temporary file + rename).
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

enum class RegistryStatus {
    Ok,
    NotFound,      // no such key or value
    WrongType,     // the value exists with another type
    InvalidHandle, // a null key handle (e.g. from a failed open)
    InvalidName,   // an empty key path or one with control characters
    BrokenStore,   // the registry file is truncated, unreadable or not in the format
    WriteFailed,   // the registry file could not be written (or no home folder is known)
};

enum class RegistryValueType { Dword, String, Binary };

struct RegistryKeyHandle;
using RegistryKey = RegistryKeyHandle*;

// The registry file's full path ("" when neither XDG_CONFIG_HOME, HOME nor the password
// database gives a folder). Read from the environment on every call.
std::string RegistryFilePath();

// Opens the key, creating it (empty) when it does not exist. On failure *key is null.
RegistryStatus RegistryCreateKey(const std::string& keyPath, RegistryKey* key);

// Opens an existing key. On failure *key is null.
RegistryStatus RegistryOpenKey(const std::string& keyPath, RegistryKey* key);

// Releases the handle. A null handle is ignored.
void RegistryCloseKey(RegistryKey key);

// Reads a value of any type as its type and raw bytes (a Dword as 4 little-endian bytes, a
// String without a terminator).
RegistryStatus RegistryQueryValue(RegistryKey key, const std::string& name, RegistryValueType* type,
                                  std::vector<uint8_t>* data);

// Reads a Dword value; any other type is RegistryStatus::WrongType and leaves *value untouched.
RegistryStatus RegistryQueryDword(RegistryKey key, const std::string& name, uint32_t* value);

// Reads a String value up to its first NUL byte; any other type is RegistryStatus::WrongType.
RegistryStatus RegistryQueryString(RegistryKey key, const std::string& name, std::string* value);

// Setters replace a value of the same name (ignoring case) whatever its type, and re-create the
// handle's key if it was removed from the file meanwhile.
RegistryStatus RegistrySetDword(RegistryKey key, const std::string& name, uint32_t value);
RegistryStatus RegistrySetString(RegistryKey key, const std::string& name, const std::string& value);
RegistryStatus RegistrySetBinary(RegistryKey key, const std::string& name, const std::vector<uint8_t>& data);

RegistryStatus RegistryDeleteValue(RegistryKey key, const std::string& name);

} // namespace Platform
