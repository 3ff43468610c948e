#pragma once
// Test helpers for code that starts other programs: small executable shell scripts stand in
// for the programs and record how they were started in a marker file, so a test can check
// exactly what ran, with which arguments and in which folder.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace MarkerScripts {

namespace fs = std::filesystem;

// A fresh empty folder under the system's temporary folder ("" on failure).
inline fs::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(&pattern[0])) return fs::path();
    return fs::path(pattern);
}

inline void WriteTextFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadTextFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void MakeExecutable(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

// Single-quoted for sh (the test's own folders never hold a quote, but be safe).
inline std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// An executable script at `program` that, once started, writes `marker` (atomically, through a
// temporary name) with lines "program=$0", "argc=N", one "arg=..." per argument and
// "folder=<physical working folder>". With a `waitFor` file it first writes its process id to
// "<marker>.pid" and waits (up to 10 s) until that file exists, so a test can prove the starter
// did not wait for it.
inline void WriteMarkerScript(const fs::path& program, const fs::path& marker, const fs::path& waitFor = fs::path()) {
    std::string script = "#!/bin/sh\n";
    if (!waitFor.empty()) {
        script += "echo $$ > " + ShellQuote(marker.string() + ".pid") + "\n";
        script += "i=0\nwhile [ ! -e " + ShellQuote(waitFor.string()) +
                  " ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";
    }
    const std::string out = ShellQuote(marker.string());
    script += "{\n"
              "  printf 'program=%s\\n' \"$0\"\n"
              "  printf 'argc=%s\\n' \"$#\"\n"
              "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
              "  printf 'folder=%s\\n' \"$(pwd -P)\"\n"
              "} > " +
              out + ".tmp.$$\n" + "mv " + out + ".tmp.$$ " + out + "\n";
    WriteTextFile(program, script);
    MakeExecutable(program);
}

struct StartedRecord {
    std::string program;
    int argc = -1;
    std::vector<std::string> args;
    std::string folder;
};

inline StartedRecord ParseMarker(const std::string& text) {
    StartedRecord record;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("program=", 0) == 0)
            record.program = line.substr(8);
        else if (line.rfind("argc=", 0) == 0)
            record.argc = std::atoi(line.c_str() + 5);
        else if (line.rfind("arg=", 0) == 0)
            record.args.push_back(line.substr(4));
        else if (line.rfind("folder=", 0) == 0)
            record.folder = line.substr(7);
    }
    return record;
}

// Polls for the marker for up to `timeoutMs`. False when it never appears.
inline bool WaitForMarker(const fs::path& marker, StartedRecord* record, int timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!fs::exists(marker)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (record) *record = ParseMarker(ReadTextFile(marker));
    return true;
}

// The physical path of an existing folder (temporary folders may lie behind a link).
inline std::string Physical(const fs::path& path) {
    return fs::canonical(path).string();
}

} // namespace MarkerScripts
