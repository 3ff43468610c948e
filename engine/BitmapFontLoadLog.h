#pragma once
// The bitmap fonts loaded while a check of the game's fonts collects them: where in the code each
// load was asked for (the caller's file and line), what it was asked to read and the glyph table it
// was given, whether or not the load then succeeded. Nothing is kept unless collection is on. Each
// different load is kept once, in the order first seen; past MaxEntries different loads the rest
// are only counted, so a session of any length keeps a bounded list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BitmapFontLoadLog {
public:
    enum class Source { Image, Sheet, DescriptionFile, IniFile };
    struct Entry {
        std::string callerFile; // as the compiler named the caller's source file
        int callerLine = 0;
        Source source = Source::Image;
        std::string name; // the image or font file asked for ("" for a sheet in memory)
        // The caller's glyph table (image and sheet loads only).
        int glyphCount = 0;
        int columns = 0;
        char firstCharacter = 0;
        std::vector<int> widths;

        bool operator==(const Entry& other) const;
    };
    static constexpr size_t MaxEntries = 4096;

    // Turning collection off forgets what was kept.
    static void SetCollecting(bool on);
    static bool IsCollecting();
    static void Add(Entry entry);
    static const std::vector<Entry>& Entries();
    // Different loads seen after the list was full.
    static uint64_t Dropped();
};
