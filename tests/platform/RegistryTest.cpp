/*
 * Exercises a small key and value store kept in one text file, both through its handle calls and
 * by comparing the file's exact text. Each test gets a fresh configuration folder from the
 * fixture, which also collects log lines so that a complaint about the file can be checked. The
 * first group covers paths, format, round trips, types and handles of a healthy store. The second
 * writes damaged files and checks that opening and creating both fail and leave the bytes as they
 * were. A missing file counts as an empty store, while a file that exists but is empty counts as
 * damaged.
 */
#include "platform/Registry.h"

#include "platform/Log.h"
#include "support/TempConfigHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Platform;

namespace {

// Ends in a backslash on purpose: the store drops it, so the key appears in the file without it.
const char* const kKey = "Software\\Varnix Qelt\\TolvaneLive\\";

// Binary mode keeps line ends and NUL bytes as they are, so comparisons are exact. A file that
// cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
    // The store's folder may not exist yet when a test writes the file itself.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Points the registry at a fresh temporary configuration folder and captures the log.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to put the old one back before
        // the fixture is destroyed.
        oldSink_ = SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }

    void TearDown() override { SetLogSink(oldSink_); }

    // Searches for the file's full path, so an unrelated log line does not count as a report about
    // the store.
    bool LogMentionsFile() const {
        for (const std::string& line : log_) {
            if (line.find(file_.string()) != std::string::npos) return true;
        }
        return false;
    }

    // Must stay ahead of root_ and file_: members are initialised in the order they are declared,
    // and those two ask home_ for their paths.
    TempConfigHome home_{"varnix-registry"};
    fs::path root_ = home_.Root();
    fs::path file_ = home_.RegistryFile();
    std::vector<std::string> log_;
    LogSink oldSink_;
};

TEST_F(RegistryTest, FilePathFollowsXdgConfigHomeThenHome) {
    EXPECT_EQ(RegistryFilePath(), (root_ / "config/varnix/registry").string());

    setenv("XDG_CONFIG_HOME", (root_ / "config/").c_str(), 1); // trailing "/" does not double
    EXPECT_EQ(RegistryFilePath(), (root_ / "config/varnix/registry").string());

    const std::string fromHome = (root_ / "home/.config/varnix/registry").string();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFilePath(), fromHome);
    // An empty variable is treated like one that is not set, so the path under the home folder is
    // used.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(RegistryFilePath(), fromHome);
    setenv("XDG_CONFIG_HOME", "relative/config", 1); // only absolute paths count
    EXPECT_EQ(RegistryFilePath(), fromHome);
}

TEST_F(RegistryTest, MissingFileHasNoKeyAndCreateWritesAnEmptyKey) {
    RegistryKey key = nullptr;
    // NotFound and not BrokenStore: without a file there is simply no key yet.
    EXPECT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::NotFound);
    EXPECT_EQ(key, nullptr);
    EXPECT_FALSE(fs::exists(file_)); // opening never writes

    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    ASSERT_NE(key, nullptr);
    // With both outputs null the query only asks whether the value exists.
    EXPECT_EQ(RegistryQueryValue(key, "QuessalyInstalled", nullptr, nullptr), RegistryStatus::NotFound);
    RegistryCloseKey(key);
    // A key without values is still stored as its own line. The "end" line closes the file, and
    // the broken-store tests depend on it to detect a cut.
    EXPECT_EQ(ReadText(file_), "VarnixRegistry 1\n[Software\\Varnix Qelt\\TolvaneLive]\nend\n");

    key = nullptr;
    EXPECT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::Ok);
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, WritesTheDocumentedFormat) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetDword(key, "QuessalyInstalled", 1), RegistryStatus::Ok);
    // The text needs all three escapes: the quote and the backslash each get a backslash in front,
    // and the line break becomes \x0a.
    ASSERT_EQ(RegistrySetString(key, "Path", "/games/Tolvane \"Live\"\\x\n"), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetBinary(key, "Blob", {0x01, 0xff, 0x00}), RegistryStatus::Ok);
    // The largest 32-bit value, which must be written as unsigned decimal and not as -1.
    ASSERT_EQ(RegistrySetDword(key, "Big", 4294967295u), RegistryStatus::Ok);
    RegistryCloseKey(key);
    // Values stand in the order they were set, not sorted by name.
    EXPECT_EQ(ReadText(file_), "VarnixRegistry 1\n"
                               "[Software\\Varnix Qelt\\TolvaneLive]\n"
                               "\"QuessalyInstalled\"=dword:1\n"
                               "\"Path\"=sz:\"/games/Tolvane \\\"Live\\\"\\\\x\\x0a\"\n"
                               "\"Blob\"=binary:01ff00\n"
                               "\"Big\"=dword:4294967295\n"
                               "end\n");
}

TEST_F(RegistryTest, ReadsAHandWrittenFile) {
    // CRLF line ends, a trailing "\" on the key, upper-case hex and leading zeros are all accepted.
    WriteText(file_, "VarnixRegistry 1\r\n"
                     "[Other\\Key]\r\n"
                     "\"Path\"=sz:\"elsewhere\"\r\n"
                     "[Software\\Varnix Qelt\\TolvaneLive\\]\r\n"
                     "\"QuessalyInstalled\"=dword:0001\r\n"
                     "\"Path\"=sz:\"C:\\\\Games\\\\X \\x41\"\r\n"
                     "\"Blob\"=binary:0A0b\r\n"
                     "\"\"=binary:\r\n"
                     "end\r\n");
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::Ok);
    uint32_t installed = 0;
    EXPECT_EQ(RegistryQueryDword(key, "QuessalyInstalled", &installed), RegistryStatus::Ok);
    // "0001" is read as decimal 1.
    EXPECT_EQ(installed, 1u);
    std::string path;
    EXPECT_EQ(RegistryQueryString(key, "Path", &path), RegistryStatus::Ok);
    // Each doubled backslash becomes one, and \x41 becomes "A". The other key's "Path" holds
    // "elsewhere", so this also shows that names are looked up within their own key.
    EXPECT_EQ(path, "C:\\Games\\X A");
    RegistryValueType type = RegistryValueType::Dword;
    std::vector<uint8_t> data;
    EXPECT_EQ(RegistryQueryValue(key, "Blob", &type, &data), RegistryStatus::Ok);
    EXPECT_EQ(type, RegistryValueType::Binary);
    // The hex digits 0A0b give the two bytes 0x0a and 0x0b, whatever their case.
    EXPECT_EQ(data, (std::vector<uint8_t>{0x0a, 0x0b}));
    // An empty name is valid, and so is binary data of no bytes. The vector still holds Blob's two
    // bytes here, so the query has to clear it.
    EXPECT_EQ(RegistryQueryValue(key, "", &type, &data), RegistryStatus::Ok);
    EXPECT_TRUE(data.empty());
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, StringsAndNamesRoundTripExactly) {
    // Besides quotes, control characters and long runs, the list has texts that look like an "end"
    // line or a key line. Written without escapes, those would end the file early or open the same
    // key a second time.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "with space",
        "quote\"inside\"",
        "back\\slash\\",
        "semi;colon & $(pipe) | `tick`",
        "line\nbreak\ttab\rcarriage",
        std::string("\x01\x1f\x7f", 3),
        "utf-8 \xc3\xbc \xe2\x82\xac",
        "ends\nend\n",
        "]\n[Software\\Varnix Qelt\\TolvaneLive]\n",
        std::string(300, 'p'),
        std::string(5000, '\\'),
    };
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Names get the same treatment as texts: this one holds a quote, an equals sign, a
        // backslash and a line break, which would all upset the line if stored raw.
        const std::string name = "name " + std::to_string(i) + " \"=;\\\n";
        ASSERT_EQ(RegistrySetString(key, name, texts[i]), RegistryStatus::Ok);
    }
    RegistryCloseKey(key);

    key = nullptr;
    // Reads back through a new handle instead of the one that did the writing.
    ASSERT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::Ok);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string name = "name " + std::to_string(i) + " \"=;\\\n";
        // Starts with other text, so that the empty string in the list has to be really delivered.
        std::string read = "untouched";
        EXPECT_EQ(RegistryQueryString(key, name, &read), RegistryStatus::Ok);
        EXPECT_EQ(read, texts[i]);
    }
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, BinaryValuesOfAnyLengthRoundTrip) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    // Covers nothing, the sizes around the four bytes of a dword, and a length above 255. The same
    // name is reused, so each round replaces the data of the one before.
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 300u}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> bytes(length);
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<uint8_t>(i * 37 + 1);
        ASSERT_EQ(RegistrySetBinary(key, "Blob", bytes), RegistryStatus::Ok);
        // Starts as a different type, so Binary can only come from the query.
        RegistryValueType type = RegistryValueType::Dword;
        std::vector<uint8_t> read;
        EXPECT_EQ(RegistryQueryValue(key, "Blob", &type, &read), RegistryStatus::Ok);
        EXPECT_EQ(type, RegistryValueType::Binary);
        EXPECT_EQ(read, bytes);
    }
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCase) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetString(key, "Path", "/first"), RegistryStatus::Ok);
    RegistryCloseKey(key);

    // Letter case, a leading backslash, and doubled or trailing backslashes make no difference to
    // which key is meant.
    for (const char* spelling : {"SOFTWARE\\varnix qelt\\TOLVANELIVE", "\\Software\\\\Varnix Qelt\\TolvaneLive\\\\",
                                 "software\\Varnix Qelt\\tolvaneLive\\"}) {
        SCOPED_TRACE(spelling);
        key = nullptr;
        ASSERT_EQ(RegistryOpenKey(spelling, &key), RegistryStatus::Ok);
        std::string path;
        EXPECT_EQ(RegistryQueryString(key, "pATH", &path), RegistryStatus::Ok);
        EXPECT_EQ(path, "/first");
        RegistryCloseKey(key);
    }

    // Creating under another spelling opens the same key; a setter under another spelling of the
    // name replaces the value instead of adding a second one.
    key = nullptr;
    ASSERT_EQ(RegistryCreateKey("SOFTWARE\\VARNIX QELT\\TOLVANELIVE\\", &key), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetString(key, "PATH", "/second"), RegistryStatus::Ok);
    RegistryCloseKey(key);
    // The key and the value keep the spelling they were first created with; only the data changes.
    EXPECT_EQ(ReadText(file_), "VarnixRegistry 1\n"
                               "[Software\\Varnix Qelt\\TolvaneLive]\n"
                               "\"Path\"=sz:\"/second\"\n"
                               "end\n");

    key = nullptr;
    EXPECT_EQ(RegistryOpenKey("Software\\Varnix Qelt", &key), RegistryStatus::NotFound); // keys are flat
    // A longer name must not match by its beginning either.
    EXPECT_EQ(RegistryOpenKey("Software\\Varnix Qelt\\TolvaneLiveX", &key), RegistryStatus::NotFound);
}

// The stored type decides, not the shape of the data. Four binary bytes 1, 0, 0, 0 are the same
// bytes as dword 1, and the dword query still refuses them.
TEST_F(RegistryTest, TypedQueriesRefuseOtherTypesAndLeaveTheOutputAlone) {
    struct Case {
        const char* what;
        RegistryValueType type;
        std::vector<uint8_t> data;
        bool isDword;
        bool isString;
    };
    const std::vector<Case> cases = {
        {"dword 1", RegistryValueType::Dword, {1, 0, 0, 0}, true, false},
        {"string \"1\"", RegistryValueType::String, {'1'}, false, true},
        {"binary of 0 bytes", RegistryValueType::Binary, {}, false, false},
        {"binary of 1 byte", RegistryValueType::Binary, {1}, false, false},
        {"binary of 2 bytes", RegistryValueType::Binary, {1, 0}, false, false},
        {"binary of 3 bytes", RegistryValueType::Binary, {1, 0, 0}, false, false},
        {"binary of 4 bytes", RegistryValueType::Binary, {1, 0, 0, 0}, false, false},
        {"binary of 5 bytes", RegistryValueType::Binary, {1, 0, 0, 0, 0}, false, false},
    };
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Picks the setter that belongs to the type. All cases write to "V", so each one also
        // replaces a value that may have had another type.
        if (c.type == RegistryValueType::Dword)
            ASSERT_EQ(RegistrySetDword(key, "V", 1), RegistryStatus::Ok);
        else if (c.type == RegistryValueType::String)
            ASSERT_EQ(RegistrySetString(key, "V", std::string(c.data.begin(), c.data.end())), RegistryStatus::Ok);
        else
            ASSERT_EQ(RegistrySetBinary(key, "V", c.data), RegistryStatus::Ok);

        // 77 occurs in no case, so finding it afterwards proves that a refused query wrote
        // nothing.
        uint32_t dword = 77;
        EXPECT_EQ(RegistryQueryDword(key, "V", &dword), c.isDword ? RegistryStatus::Ok : RegistryStatus::WrongType);
        EXPECT_EQ(dword, c.isDword ? 1u : 77u);
        std::string text = "untouched";
        EXPECT_EQ(RegistryQueryString(key, "V", &text), c.isString ? RegistryStatus::Ok : RegistryStatus::WrongType);
        EXPECT_EQ(text, c.isString ? "1" : "untouched");
    }
    uint32_t dword = 77;
    // An absent value is reported differently from one of the wrong type, and again the output
    // stays as it was.
    EXPECT_EQ(RegistryQueryDword(key, "Missing", &dword), RegistryStatus::NotFound);
    EXPECT_EQ(dword, 77u);
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, DwordKeepsAllFourBytesInOrder) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    // The values put set bits in the lowest, a middle and the highest byte, so swapped or lost
    // bytes show up.
    for (uint32_t value : {0u, 1u, 2u, 0x100u, 0x01000000u, 0x12345678u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(RegistrySetDword(key, "V", value), RegistryStatus::Ok);
        uint32_t read = 0;
        EXPECT_EQ(RegistryQueryDword(key, "V", &read), RegistryStatus::Ok);
        EXPECT_EQ(read, value);
        std::vector<uint8_t> raw;
        EXPECT_EQ(RegistryQueryValue(key, "V", nullptr, &raw), RegistryStatus::Ok);
        // The raw form is lowest byte first: 0x12345678 gives 78 56 34 12.
        EXPECT_EQ(raw, (std::vector<uint8_t>{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                             static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}));
    }
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, StringQueryStopsAtTheFirstNul) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    // The explicit length keeps the NUL inside the string: 6 characters, the NUL and 7 more make
    // 14. Without it the text would already end at "/games" before it reached the setter.
    ASSERT_EQ(RegistrySetString(key, "Path", std::string("/games\0/hidden", 14)), RegistryStatus::Ok);
    std::string path;
    EXPECT_EQ(RegistryQueryString(key, "Path", &path), RegistryStatus::Ok);
    EXPECT_EQ(path, "/games");
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, DeleteValueAndAKeyRemovedBehindTheHandle) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetDword(key, "A", 5), RegistryStatus::Ok);
    // The name matches without regard to case here too, and the second delete finds nothing left
    // to remove.
    EXPECT_EQ(RegistryDeleteValue(key, "a"), RegistryStatus::Ok);
    EXPECT_EQ(RegistryQueryDword(key, "A", nullptr), RegistryStatus::NotFound);
    EXPECT_EQ(RegistryDeleteValue(key, "A"), RegistryStatus::NotFound);

    // Another program removed the whole file: reads find nothing, a setter brings the key back.
    fs::remove(file_);
    // A handle stays usable when the file is gone: the answer is NotFound, neither InvalidHandle
    // nor BrokenStore.
    EXPECT_EQ(RegistryQueryDword(key, "A", nullptr), RegistryStatus::NotFound);
    // The setter has to write the key line again as well as the value, since both went with the
    // file.
    ASSERT_EQ(RegistrySetDword(key, "A", 6), RegistryStatus::Ok);
    uint32_t value = 0;
    EXPECT_EQ(RegistryQueryDword(key, "A", &value), RegistryStatus::Ok);
    EXPECT_EQ(value, 6u);
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, NullHandlesAndBadKeyPathsAreRefused) {
    EXPECT_EQ(RegistryQueryDword(nullptr, "A", nullptr), RegistryStatus::InvalidHandle);
    EXPECT_EQ(RegistryQueryString(nullptr, "A", nullptr), RegistryStatus::InvalidHandle);
    EXPECT_EQ(RegistrySetDword(nullptr, "A", 1), RegistryStatus::InvalidHandle);
    EXPECT_EQ(RegistryDeleteValue(nullptr, "A"), RegistryStatus::InvalidHandle);
    RegistryCloseKey(nullptr);
    // Two backslashes alone leave no name once separators are dropped, and a line break or NUL
    // inside a name is refused. The length 9 keeps the NUL and the "ware" after it in the last
    // path.
    for (const std::string& bad :
         {std::string(""), std::string("\\\\"), std::string("Soft\nware"), std::string("Soft\0ware", 9)}) {
        RegistryKey key = reinterpret_cast<RegistryKey>(uintptr_t{1}); // must be reset to null
        EXPECT_EQ(RegistryCreateKey(bad, &key), RegistryStatus::InvalidName);
        EXPECT_EQ(key, nullptr);
    }
    // None of the refused calls may create the store as a side effect.
    EXPECT_FALSE(fs::exists(file_));
}

// A store that cannot be read is neither used nor replaced, whatever the caller does.
class BrokenRegistryTest : public RegistryTest {
protected:
    // Puts the given bytes in place of the store, then tries both ways of getting a handle. Each
    // must fail with a null key, the log must name the file, and the bytes must be unchanged
    // afterwards.
    void ExpectBrokenAndKept(const std::string& content) {
        WriteText(file_, content);
        // Drops earlier lines, so a mention of the file can only come from the calls made for this
        // content.
        log_.clear();
        RegistryKey key = nullptr;
        EXPECT_EQ(RegistryOpenKey(kKey, &key), RegistryStatus::BrokenStore);
        EXPECT_EQ(key, nullptr);
        // Creating is the call that would normally write, so it is the one that could replace a
        // damaged file with a new one.
        EXPECT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::BrokenStore);
        EXPECT_EQ(key, nullptr);
        EXPECT_TRUE(LogMentionsFile());
        EXPECT_EQ(ReadText(file_), content);
    }
};

TEST_F(BrokenRegistryTest, EveryTruncationOfAValidFileIsRefusedAndKept) {
    RegistryKey key = nullptr;
    ASSERT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetDword(key, "QuessalyInstalled", 1), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetString(key, "Path", "/games/Tolvane"), RegistryStatus::Ok);
    ASSERT_EQ(RegistrySetBinary(key, "Blob", {1, 2, 3}), RegistryStatus::Ok);
    // The text of a valid store with one value of each type, so the cuts below fall inside every
    // kind of line.
    const std::string full = ReadText(file_);
    ASSERT_GT(full.size(), 60u);

    // Runs from the empty file to a cut that lacks only the line break after "end". Even that last
    // one must be refused, which is why "end" without a line end does not count as complete.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = full.substr(0, length);
        ExpectBrokenAndKept(cut);
        // A handle opened before the damage cannot read or write through it either.
        EXPECT_EQ(RegistryQueryDword(key, "QuessalyInstalled", nullptr), RegistryStatus::BrokenStore);
        // Writing through the old handle must fail as well; otherwise it would save a store that
        // has lost whatever the cut removed.
        EXPECT_EQ(RegistrySetDword(key, "QuessalyInstalled", 0), RegistryStatus::BrokenStore);
        EXPECT_EQ(RegistryDeleteValue(key, "Path"), RegistryStatus::BrokenStore);
        EXPECT_EQ(ReadText(file_), cut);
    }
    RegistryCloseKey(key);
}

TEST_F(BrokenRegistryTest, MalformedFilesAreRefusedAndKept) {
    std::string noise;
    // The bytes come from a fixed formula (7, 158, 53 and so on), so a failure repeats in the next
    // run.
    for (int i = 0; i < 200; ++i)
        noise += static_cast<char>((i * 151 + 7) & 0xff);
    // An array, so that sizeof counts the text beyond the inner NUL, and minus 1 leaves out the
    // closing one. Passed as a plain C string it would stop right after the header.
    const char nulInHeader[] = "VarnixRegistry 1\0\n[K]\nend\n";
    // A correct beginning, so each file built on it is wrong only in the part that follows.
    const std::string head = "VarnixRegistry 1\n[K]\n";
    // One bad line condemns the whole file; nothing is skipped or repaired. Among the edges,
    // 4294967296 is one more than a dword holds, "abc" has an odd number of hex digits, and "k\"
    // names the same key as "K".
    const std::vector<std::string> files = {
        "",
        "\n",
        "garbage\n",
        noise,
        noise + "\n",
        std::string(nulInHeader, sizeof(nulInHeader) - 1),
        "VarnixRegistry 2\n[K]\nend\n",
        "varnixregistry 1\n[K]\nend\n",
        "VarnixRegistry 1\nend", // no final line end
        "VarnixRegistry 1\n[K]\n",
        "VarnixRegistry 1\n[K]\nend\nend\n",
        "VarnixRegistry 1\n[K]\nend\n\"A\"=dword:1\n",
        "VarnixRegistry 1\n\"A\"=dword:1\n[K]\nend\n", // a value before any key
        "VarnixRegistry 1\n\nend\n",                   // blank line
        "VarnixRegistry 1\n# comment\nend\n",
        "VarnixRegistry 1\n[]\nend\n",
        "VarnixRegistry 1\n[\\\\]\nend\n",
        "VarnixRegistry 1\n[K\x01]\nend\n",
        "VarnixRegistry 1\n[K]\n[k\\]\nend\n", // the same key twice
        head + "\"A\"=dword:1\n\"a\"=dword:2\nend\n",
        head + "\"A\"=qword:1\nend\n",
        head + "\"A\"=dword:4294967296\nend\n",
        head + "\"A\"=dword:-1\nend\n",
        head + "\"A\"=dword:0x10\nend\n",
        head + "\"A\"=dword:\nend\n",
        head + "\"A\"=dword:1 \nend\n",
        head + "\"A\"=binary:abc\nend\n",
        head + "\"A\"=binary:zz\nend\n",
        head + "\"A\"=sz:\"open\nend\n",
        head + "\"A\"=sz:\"bad \\q escape\"\nend\n",
        head + "\"A\"=sz:\"short \\x4\"\nend\n",
        head + "\"A\"=sz:\"raw\ttab\"\nend\n",
        head + "\"A\"=sz:\"x\" trailing\nend\n",
        head + "\"A\"=sz:unquoted\nend\n",
        head + "\"A\" =dword:1\nend\n",
        head + "\"A\"dword:1\nend\n",
        head + "\"A=dword:1\nend\n",
        head + "A=dword:1\nend\n",
    };
    for (size_t i = 0; i < files.size(); ++i) {
        // Names the position in the list, since much of the noise content would be unreadable in a
        // failure message.
        SCOPED_TRACE(i);
        ExpectBrokenAndKept(files[i]);
    }
}

TEST_F(BrokenRegistryTest, AnUnreadableStoreIsNotReplaced) {
    // A folder in the file's place exists but cannot be read as a store. It must not be taken for
    // a missing file, because creating a key would then go ahead and write.
    fs::create_directories(file_); // something that is not a readable file stands in the way
    RegistryKey key = nullptr;
    EXPECT_EQ(RegistryCreateKey(kKey, &key), RegistryStatus::BrokenStore);
    EXPECT_EQ(key, nullptr);
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_TRUE(LogMentionsFile());
}

} // namespace
