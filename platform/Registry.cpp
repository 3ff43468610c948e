/*
 * Keeps registry-style keys and typed values in one text file in the user's configuration folder.
 * Nothing is cached between calls: a query parses the whole file into a Store and picks out its
 * value, and a change edits that Store and writes the whole file back. A key handle holds only
 * names, so it notices changes made through other handles. A missing file counts as empty and can
 * be created by a write, while a file that does not parse makes calls fail with BrokenStore and is
 * not overwritten. Key and value names match without regard to letter case but keep the spelling
 * they were first stored with.
 */
#include "platform/Registry.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

// Holds no values and no open file. The file path is fixed when the key is opened, so a later
// change of the environment does not move an open key elsewhere.
struct RegistryKeyHandle {
    std::string file;    // the registry file the key was opened in
    std::string keyPath; // canonical key path
};

namespace {

const char* const kHeaderLine = "VarnixRegistry 1";
// Written last, so a file cut off at a line boundary is recognised as incomplete.
const char* const kEndLine = "end";

// A Dword's data is four bytes, lowest first; a String's is its raw bytes, with no terminator
// added.
struct StoredValue {
    std::string name;
    RegistryValueType type = RegistryValueType::Binary;
    std::vector<uint8_t> data;
};

struct StoredKey {
    std::string path;
    std::vector<StoredValue> values;
};

// Keys form a flat list in file order, not a tree: A\B can exist without A, and opening A then
// gives NotFound.
struct Store {
    std::vector<StoredKey> keys;
};

// Missing leaves an empty store that may be saved. Broken must stop a caller before it saves, or
// the unreadable file would be replaced by a nearly empty one.
enum class LoadResult { Loaded, Missing, Broken };

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The casts matter: tolower is undefined for negative values, which a plain char above 0x7f can
// have.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Drops empty parts ("\\", leading or trailing "\"). False for an empty path or control bytes.
bool CanonicalKeyPath(const std::string& path, std::string* out) {
    std::string result;
    std::string part;
    auto flush = [&]() {
        if (part.empty()) return;
        if (!result.empty()) result += '\\';
        result += part;
        part.clear();
    };
    for (char c : path) {
        if (IsControl(static_cast<unsigned char>(c))) return false;
        if (c == '\\')
            flush();
        else
            part += c;
    }
    flush();
    if (result.empty()) return false;
    *out = result;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, uint8_t b) {
    static const char digits[] = "0123456789abcdef";
    out += digits[b >> 4];
    out += digits[b & 0x0f];
}

// Escapes quotes, backslashes and control bytes, so a name or text with line feeds still fits on
// one line: a line feed becomes \x0a. Bytes from 0x80 up pass unchanged, which leaves UTF-8 text
// readable in the file.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (IsControl(u)) {
            out += "\\x";
            AppendHexByte(out, u);
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// Reads a quoted text starting at line[*pos]; on success *pos is just past the closing quote.
bool ParseQuoted(const std::string& line, size_t* pos, std::string* out) {
    // The inverse of Quote. Raw control bytes and unknown escapes make it fail, and *pos and *out
    // are written only on success.
    size_t i = *pos;
    if (i >= line.size() || line[i] != '"') return false;
    ++i;
    std::string text;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            *pos = i + 1;
            *out = text;
            return true;
        }
        if (IsControl(static_cast<unsigned char>(c))) return false;
        if (c != '\\') {
            text += c;
            ++i;
            continue;
        }
        if (i + 1 >= line.size()) return false;
        const char e = line[i + 1];
        if (e == '\\' || e == '"') {
            text += e;
            i += 2;
        } else if (e == 'x' && i + 3 < line.size() && HexDigit(line[i + 2]) >= 0 && HexDigit(line[i + 3]) >= 0) {
            // For \x4a this gives 4 * 16 + 10 = 74, the letter J. Either case of hex digit is
            // accepted, though Quote writes small ones.
            text += static_cast<char>(HexDigit(line[i + 2]) * 16 + HexDigit(line[i + 3]));
            i += 4;
        } else {
            return false;
        }
    }
    return false; // no closing quote
}

// Decimal digits only, without sign or spaces. Checking the limit after each digit also keeps the
// 64-bit sum from overflowing on long input. The bytes go lowest first: 258 becomes 02 01 00 00.
bool ParseDword(const std::string& text, std::vector<uint8_t>* data) {
    if (text.empty()) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > 0xFFFFFFFFull) return false;
    }
    data->clear();
    for (int shift = 0; shift < 32; shift += 8)
        data->push_back(static_cast<uint8_t>(value >> shift));
    return true;
}

// Two hex digits make one byte, so an odd length fails: 0aff gives 10 and 255. An empty payload is
// valid and gives empty data.
bool ParseBinary(const std::string& text, std::vector<uint8_t>* data) {
    if (text.size() % 2 != 0) return false;
    data->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        data->push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

// The pointer leads into store.keys, so adding a key or destroying the store makes it invalid.
StoredKey* FindKey(Store& store, const std::string& path) {
    for (StoredKey& key : store.keys) {
        if (EqualsIgnoreCase(key.path, path)) return &key;
    }
    return nullptr;
}

StoredValue* FindValue(StoredKey& key, const std::string& name) {
    for (StoredValue& value : key.values) {
        if (EqualsIgnoreCase(value.name, name)) return &value;
    }
    return nullptr;
}

// Reads lines such as "Volume"=dword:80. ParseQuoted takes the name first, so a ':' or '=' inside
// it does no harm.
bool ParseValueLine(const std::string& line, StoredValue* value) {
    size_t pos = 0;
    if (!ParseQuoted(line, &pos, &value->name)) return false;
    if (pos >= line.size() || line[pos] != '=') return false;
    ++pos;
    // The first colon after '=' ends the type; later ones belong to the payload.
    const size_t colon = line.find(':', pos);
    if (colon == std::string::npos) return false;
    const std::string type = line.substr(pos, colon - pos);
    const std::string payload = line.substr(colon + 1);
    if (type == "dword") {
        value->type = RegistryValueType::Dword;
        return ParseDword(payload, &value->data);
    }
    if (type == "binary") {
        value->type = RegistryValueType::Binary;
        return ParseBinary(payload, &value->data);
    }
    if (type == "sz") {
        value->type = RegistryValueType::String;
        size_t at = 0;
        std::string text;
        // The closing quote must be the last character, so trailing text makes the line bad.
        if (!ParseQuoted(payload, &at, &text) || at != payload.size()) return false;
        value->data.assign(text.begin(), text.end());
        return true;
    }
    return false;
}

// False (with the reason) when the bytes are not a whole registry file.
bool ParseStore(const std::vector<uint8_t>& bytes, Store* store, std::string* why) {
    // This check also guarantees at least one entry in `lines`, which lines.front() below needs.
    if (bytes.empty() || bytes.back() != '\n') {
        *why = "it does not end with a complete line";
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            // Accepts files saved with CR LF line ends. No data is lost, because Quote writes a
            // carriage return in a value as \x0d.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    if (lines.front() != kHeaderLine) {
        *why = "the first line is not \"" + std::string(kHeaderLine) + "\"";
        return false;
    }
    // The size test rejects a file with nothing but the header line.
    if (lines.size() < 2 || lines.back() != kEndLine) {
        *why = "the last line is not \"" + std::string(kEndLine) + "\"";
        return false;
    }
    // Built aside and copied out at the end, so a failure halfway leaves *store as it was.
    Store parsed;
    // Skips the header and the end line. Blank lines are not accepted, and i + 1 is the line
    // number counted from 1.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& text = lines[i];
        const std::string where = "line " + std::to_string(i + 1);
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            std::string path;
            if (!CanonicalKeyPath(text.substr(1, text.size() - 2), &path)) {
                *why = where + ": bad key path";
                return false;
            }
            // Two keys that differ only in case count as the same; otherwise FindKey would never
            // reach the second.
            if (FindKey(parsed, path)) {
                *why = where + ": the key appears twice";
                return false;
            }
            parsed.keys.push_back(StoredKey{path, {}});
        } else if (!text.empty() && text.front() == '"') {
            if (parsed.keys.empty()) {
                *why = where + ": a value before any key";
                return false;
            }
            StoredValue value;
            if (!ParseValueLine(text, &value)) {
                *why = where + ": bad value line";
                return false;
            }
            // Value lines belong to the key line most recently read.
            StoredKey& key = parsed.keys.back();
            if (FindValue(key, value.name)) {
                *why = where + ": the value appears twice in its key";
                return false;
            }
            key.values.push_back(value);
        } else {
            *why = where + ": neither a key nor a value";
            return false;
        }
    }
    *store = parsed;
    return true;
}

// Writes the form ParseStore reads, keeping the order of keys and values. What is added here must
// be understood there too, or the next load reports the file as broken.
std::string SerializeStore(const Store& store) {
    std::string out = std::string(kHeaderLine) + "\n";
    for (const StoredKey& key : store.keys) {
        out += "[" + key.path + "]\n";
        for (const StoredValue& value : key.values) {
            out += Quote(value.name) + "=";
            switch (value.type) {
            case RegistryValueType::Dword: {
                uint32_t v = 0;
                // Puts the bytes together lowest first, so 02 01 00 00 is written as 258. Missing
                // bytes count as zero and extra ones are ignored.
                for (size_t i = 0; i < 4 && i < value.data.size(); ++i)
                    v |= static_cast<uint32_t>(value.data[i]) << (8 * i);
                out += "dword:" + std::to_string(v);
                break;
            }
            case RegistryValueType::String:
                out += "sz:" + Quote(std::string(value.data.begin(), value.data.end()));
                break;
            case RegistryValueType::Binary:
                out += "binary:";
                for (uint8_t b : value.data)
                    AppendHexByte(out, b);
                break;
            }
            out += "\n";
        }
    }
    out += std::string(kEndLine) + "\n";
    return out;
}

// Leaves the store empty unless the result is Loaded. An existing file of zero length is Broken,
// not Missing, because it has no header or end line.
LoadResult LoadStore(const std::string& file, Store* store) {
    store->keys.clear();
    if (file.empty()) return LoadResult::Missing;
    const std::string resolved = ResolvePath(file);
    struct stat st {};
    // Only ENOENT means there is no file yet. Other errors fall through to the read, so a file
    // that exists but cannot be reached is not taken for an empty registry.
    if (stat(resolved.c_str(), &st) != 0 && errno == ENOENT) return LoadResult::Missing;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadFile(resolved, bytes))
        why = "it cannot be read";
    else if (ParseStore(bytes, store, &why))
        return LoadResult::Loaded;
    store->keys.clear();
    LogLine("Registry: \"" + file + "\" is not usable (" + why + "); it is read as empty and left unchanged");
    return LoadResult::Broken;
}

// An empty path means that no home folder was found, so there is nowhere to write.
RegistryStatus SaveStore(const std::string& file, const Store& store) {
    if (file.empty()) return RegistryStatus::WriteFailed;
    const std::string text = SerializeStore(store);
    if (!WriteFileAtomic(file, text.data(), text.size())) {
        LogLine("Registry: \"" + file + "\" could not be written");
        return RegistryStatus::WriteFailed;
    }
    return RegistryStatus::Ok;
}

// getpwuid_r puts its strings into the caller's buffer, whose size the system suggests; sysconf
// may return -1 for no fixed limit, hence the fallback. Returns an empty string when the user has
// no entry.
std::string PasswordDatabaseHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0) size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::string();
    // Copied into the returned string before `buffer`, which pw_dir points into, is destroyed.
    return found->pw_dir;
}

// Shared by create and open. *key is cleared first, so it is null after a failure. Creating adds
// only the exact path, not its parents, and opens the key if it already exists.
RegistryStatus OpenKey(const std::string& keyPath, RegistryKey* key, bool create) {
    if (key) *key = nullptr;
    if (!key) return RegistryStatus::InvalidHandle;
    std::string path;
    if (!CanonicalKeyPath(keyPath, &path)) return RegistryStatus::InvalidName;
    const std::string file = RegistryFilePath();
    Store store;
    const LoadResult loaded = LoadStore(file, &store);
    if (loaded == LoadResult::Broken) return RegistryStatus::BrokenStore;
    // The handle takes the spelling found in the file, not the caller's.
    if (const StoredKey* found = FindKey(store, path)) {
        *key = new RegistryKeyHandle{file, found->path};
        return RegistryStatus::Ok;
    }
    if (!create) return RegistryStatus::NotFound;
    store.keys.push_back(StoredKey{path, {}});
    // Saved before the handle is made, so a failed write yields no handle.
    const RegistryStatus saved = SaveStore(file, store);
    if (saved != RegistryStatus::Ok) return saved;
    *key = new RegistryKeyHandle{file, path};
    return RegistryStatus::Ok;
}

// Loads the handle's key; NotFound when the file or the key is gone.
RegistryStatus LoadKey(RegistryKey key, Store* store, StoredKey** found) {
    // A missing file gives an empty store and so ends as NotFound below, like a missing key. The
    // pointer handed back leads into *store, which the caller must keep alive while using it.
    if (!key) return RegistryStatus::InvalidHandle;
    const LoadResult loaded = LoadStore(key->file, store);
    if (loaded == LoadResult::Broken) return RegistryStatus::BrokenStore;
    *found = FindKey(*store, key->keyPath);
    return *found ? RegistryStatus::Ok : RegistryStatus::NotFound;
}

// Loads, changes one value and saves, so the new value is in the file when this returns Ok.
RegistryStatus SetValue(RegistryKey key, const std::string& name, RegistryValueType type,
                        const std::vector<uint8_t>& data) {
    Store store;
    StoredKey* found = nullptr;
    const RegistryStatus status = LoadKey(key, &store, &found);
    // NotFound is accepted because a handle can outlive its key: if the key or the file has gone
    // since opening, the key is made again below. BrokenStore and InvalidHandle still stop here.
    if (status != RegistryStatus::Ok && status != RegistryStatus::NotFound) return status;
    if (!found) {
        store.keys.push_back(StoredKey{key->keyPath, {}});
        found = &store.keys.back();
    }
    // An existing value keeps its place and the spelling of its name; its type may change.
    if (StoredValue* value = FindValue(*found, name)) {
        value->type = type;
        value->data = data;
    } else {
        found->values.push_back(StoredValue{name, type, data});
    }
    return SaveStore(key->file, store);
}

} // namespace

// XDG_CONFIG_HOME counts only as an absolute path, as the XDG convention asks. Otherwise the
// folder is .config under HOME, or under the home in the password database when HOME is unset or
// empty.
std::string RegistryFilePath() {
    std::string folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeFolder = (home && home[0]) ? std::string(home) : PasswordDatabaseHome();
        // With an empty path, opening a key gives NotFound and creating one gives WriteFailed.
        if (homeFolder.empty()) return std::string();
        folder = homeFolder + "/.config";
    }
    return NormalisePath(folder + "/varnix/registry");
}

RegistryStatus RegistryCreateKey(const std::string& keyPath, RegistryKey* key) {
    return OpenKey(keyPath, key, true);
}

RegistryStatus RegistryOpenKey(const std::string& keyPath, RegistryKey* key) {
    return OpenKey(keyPath, key, false);
}

// Nothing needs saving here, as each change was written when it was made. Null is allowed.
void RegistryCloseKey(RegistryKey key) {
    delete key;
}

// `type` and `data` may be null, and both are left untouched unless the result is Ok. Data comes
// back as stored, including zero bytes within a string.
RegistryStatus RegistryQueryValue(RegistryKey key, const std::string& name, RegistryValueType* type,
                                  std::vector<uint8_t>* data) {
    Store store;
    StoredKey* found = nullptr;
    const RegistryStatus status = LoadKey(key, &store, &found);
    if (status != RegistryStatus::Ok) return status;
    const StoredValue* value = FindValue(*found, name);
    if (!value) return RegistryStatus::NotFound;
    if (type) *type = value->type;
    if (data) *data = value->data;
    return RegistryStatus::Ok;
}

// Does not convert: a number stored as a string gives WrongType. With a null `value` it only
// checks that a dword is there.
RegistryStatus RegistryQueryDword(RegistryKey key, const std::string& name, uint32_t* value) {
    RegistryValueType type = RegistryValueType::Binary;
    std::vector<uint8_t> data;
    const RegistryStatus status = RegistryQueryValue(key, name, &type, &data);
    if (status != RegistryStatus::Ok) return status;
    if (type != RegistryValueType::Dword || data.size() != 4) return RegistryStatus::WrongType;
    if (value) {
        *value = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                 static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    }
    return RegistryStatus::Ok;
}

RegistryStatus RegistryQueryString(RegistryKey key, const std::string& name, std::string* value) {
    RegistryValueType type = RegistryValueType::Binary;
    std::vector<uint8_t> data;
    const RegistryStatus status = RegistryQueryValue(key, name, &type, &data);
    if (status != RegistryStatus::Ok) return status;
    if (type != RegistryValueType::String) return RegistryStatus::WrongType;
    if (value) {
        std::string text(data.begin(), data.end());
        // Text ends at the first zero byte, so a string stored with its terminator reads back
        // without it. RegistryQueryValue still returns all the bytes.
        const size_t nul = text.find('\0');
        if (nul != std::string::npos) text.resize(nul);
        *value = text;
    }
    return RegistryStatus::Ok;
}

// Splits the number lowest byte first, the order RegistryQueryDword and SerializeStore put
// together again.
RegistryStatus RegistrySetDword(RegistryKey key, const std::string& name, uint32_t value) {
    std::vector<uint8_t> data;
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<uint8_t>(value >> shift));
    return SetValue(key, name, RegistryValueType::Dword, data);
}

// Stores the bytes exactly as given, including zero bytes, which Quote writes as \x00.
RegistryStatus RegistrySetString(RegistryKey key, const std::string& name, const std::string& value) {
    return SetValue(key, name, RegistryValueType::String, std::vector<uint8_t>(value.begin(), value.end()));
}

RegistryStatus RegistrySetBinary(RegistryKey key, const std::string& name, const std::vector<uint8_t>& data) {
    return SetValue(key, name, RegistryValueType::Binary, data);
}

// Unlike SetValue it does not bring back a key that has gone; that is NotFound, as is an unknown
// name. A key that loses its last value stays in the file.
RegistryStatus RegistryDeleteValue(RegistryKey key, const std::string& name) {
    Store store;
    StoredKey* found = nullptr;
    const RegistryStatus status = LoadKey(key, &store, &found);
    if (status != RegistryStatus::Ok) return status;
    for (size_t i = 0; i < found->values.size(); ++i) {
        if (EqualsIgnoreCase(found->values[i].name, name)) {
            // Names are unique within a key, so the first match is the only one. Returning at once
            // also avoids going on with an index that the erase has shifted.
            found->values.erase(found->values.begin() + static_cast<std::ptrdiff_t>(i));
            return SaveStore(key->file, store);
        }
    }
    return RegistryStatus::NotFound;
}

} // namespace Platform
