#pragma once
// The Ostrebel machine with the hands its tests need: the probe's reels, bets and evaluation, the
// house of the stand-in manifest's map painted into the colour maps, the board and the search's
// counters set and read, the flow's clicks and keys at chosen points, and the hunt's cells.
#include "engine/VarnixByteMap.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInCanvas.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OstrebelTesting {

namespace T = VideoSlotOstrebelTables;

// The stand-in house is the machine's manifest: each of the 5 x 4 map sections is a picture whose 8 x 8
// cells caption the squares ("." floor, "#" wall, "Door") and a colour map whose quads paint them (green
// floor, blue door, black wall). The tests read the house from the colour maps' quads, drawn as the
// stand-in generator draws them, so the board they check is the one a staged game root gives.
inline constexpr const char* HouseManifestName = "machines/downloads/Ostrebel/VideoSlotOstrebel.assets";
inline constexpr const char* MapPiecesFolder = "Downloads09/Ostrebel/Gfx/Bonus/MapPieces/";

// The manifest, read once (its errors are kept for the test that reads it).
inline const StandInManifest& HouseManifest() {
    static const StandInManifest manifest = [] {
        StandInManifest read;
        read.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + HouseManifestName, HouseManifestName);
        return read;
    }();
    return manifest;
}

// "<row>-<column>" from 1, as the section's files are named.
inline std::string SectionName(int row, int column) {
    return std::to_string(row + 1) + "-" + std::to_string(column + 1);
}

inline const StandInAssetEntry* HouseManifestEntry(StandInAssetKind kind, const std::string& path) {
    for (const StandInAssetEntry& entry : HouseManifest().Entries())
        if (entry.kind == kind && entry.path == path) return &entry;
    return nullptr;
}

// The section's picture (with its cells' captions) and its colour map (with its quads); null when the
// manifest does not list it.
inline const StandInAssetEntry* SectionPicture(int row, int column) {
    return HouseManifestEntry(StandInAssetKind::Image, MapPiecesFolder + SectionName(row, column) + ".jpg");
}
inline const StandInAssetEntry* SectionColourMap(int row, int column) {
    return HouseManifestEntry(StandInAssetKind::Keymap,
                              MapPiecesFolder + std::string("MapRGBSections/") + SectionName(row, column) + ".png");
}

// The colour maps drawn from their quads, section 5 row + column (an empty picture where the manifest
// lists none).
inline const std::vector<StandInCanvas>& SectionColourMaps() {
    static const std::vector<StandInCanvas> maps = [] {
        std::vector<StandInCanvas> drawn;
        for (int r = 0; r < T::SectionRows; ++r) {
            for (int c = 0; c < T::SectionColumns; ++c) {
                const StandInAssetEntry* map = SectionColourMap(r, c);
                drawn.push_back(map ? StandInAssetGenerator::DrawKeymap(*map) : StandInCanvas());
            }
        }
        return drawn;
    }();
    return maps;
}

// A square as its colour map paints it at its centre: "." floor (green), "D" a room's door (blue), "#"
// wall (black, or red), "?" anything else (the board leaves such a square as it was).
inline char SquareOfColour(const StandInRgba& colour) {
    if (colour.r == 0 && colour.g == 255 && colour.b == 0) return '.';
    if (colour.r == 0 && colour.g == 0 && colour.b == 255) return 'D';
    if ((colour.r == 0 || colour.r == 255) && colour.g == 0 && colour.b == 0) return '#';
    return '?';
}

// The colour at square (x, y)'s centre of its section's colour map.
inline StandInRgba SquareColour(int x, int y) {
    const StandInCanvas& map =
        SectionColourMaps()[static_cast<size_t>(T::SectionColumns * (y / T::SectionSquares) + x / T::SectionSquares)];
    return map.Get(T::SquarePixels * (x % T::SectionSquares) + T::SquarePixels / 2,
                   T::SquarePixels * (y % T::SectionSquares) + T::SquarePixels / 2);
}

// The house row by row (y 0..31), a character a column (x 0..39), as the colour maps paint it.
inline const std::vector<std::string>& House() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> house(T::BoardRows, std::string(T::BoardColumns, '?'));
        for (int y = 0; y < T::BoardRows; ++y)
            for (int x = 0; x < T::BoardColumns; ++x)
                house[static_cast<size_t>(y)][static_cast<size_t>(x)] = SquareOfColour(SquareColour(x, y));
        return house;
    }();
    return rows;
}

// A room's door in the stand-in house: its square and the room the board makes of it.
struct HouseDoor {
    int x;
    int y;
    int room;
};

// The doors the tests walk through and the board must give their rooms; the house has exactly these
// (a test holds the map to them).
inline constexpr HouseDoor DiningRoomDoor{19, 17, 0};
inline constexpr HouseDoor GuestBedroomDoor{11, 14, 1};
inline constexpr HouseDoor KitchenDoor{33, 11, 2};
inline constexpr HouseDoor MasterBedroomDoor{25, 27, 3};
inline constexpr HouseDoor SittingRoomDoor{11, 17, 4};
inline constexpr HouseDoor SunRoomLeftDoor{19, 14, 5};
inline constexpr HouseDoor SunRoomRightDoor{20, 14, 5};
inline constexpr HouseDoor HouseDoors[] = {DiningRoomDoor,  GuestBedroomDoor, KitchenDoor,     MasterBedroomDoor,
                                           SittingRoomDoor, SunRoomLeftDoor,  SunRoomRightDoor};

inline int HouseFloorSquares() {
    int floor = 0;
    for (const std::string& row : House())
        for (char c : row)
            floor += c == '.';
    return floor;
}

// A saved board's bytes 112..30815 in a record of 30,816 (footprints empty unless given).
inline std::vector<uint8_t> EmptyBoardRecord() {
    std::vector<uint8_t> record(T::StatsRecordSize, 0);
    for (int i = 0; i < T::MaxFootprints; ++i)
        LittleEndian::Put32(record, static_cast<size_t>(T::FootprintsOffset + 12 * i), 0xFFFFFFFFu);
    return record;
}

// A board in progress: player card 0, culprit 5, the piece at (3, 4), the start at (2, 4), square (3, 4)
// revealed, weapon 2 at (6, 1) and credits at (7, 1), suspect 1 cleared, objects 0 and 7 searched,
// objects 3, 9, 14, 21 hiding suspects 1..4, two footprints.
inline std::vector<uint8_t> BoardRecord() {
    std::vector<uint8_t> r = EmptyBoardRecord();
    r[112] = 1;
    r[static_cast<size_t>(T::RevealedOffset + 32 * 3 + 4)] = 1;
    r[static_cast<size_t>(T::SuspectClearedOffset + 0)] = 1;
    r[static_cast<size_t>(T::SuspectClearedOffset + 1)] = 1;
    r[static_cast<size_t>(T::SuspectClearedOffset + 5)] = 1;
    LittleEndian::Put32(r, T::PlayerCardOffset, 0);
    LittleEndian::Put32(r, T::CulpritOffset, 5);
    LittleEndian::Put32(r, T::PieceXOffset, 3);
    LittleEndian::Put32(r, T::PieceYOffset, 4);
    LittleEndian::Put32(r, T::StartXOffset, 2);
    LittleEndian::Put32(r, T::StartYOffset, 4);
    r[static_cast<size_t>(T::ObjectSearchedOffset + 0)] = 1;
    r[static_cast<size_t>(T::ObjectSearchedOffset + 7)] = 1;
    const int hiding[4] = {3, 9, 14, 21};
    for (int o = 0; o < T::ObjectCount; ++o)
        LittleEndian::Put32(r, static_cast<size_t>(T::ObjectSuspectOffset + 4 * o), 6u);
    for (int k = 0; k < 4; ++k) {
        LittleEndian::Put32(r, static_cast<size_t>(T::ObjectHidesCardOffset + 4 * hiding[k]), 1u);
        LittleEndian::Put32(r, static_cast<size_t>(T::ObjectSuspectOffset + 4 * hiding[k]),
                            static_cast<uint32_t>(k + 1));
    }
    const int prints[2][3] = {{2, 4, 3}, {3, 4, 0}};
    for (int i = 0; i < 2; ++i)
        for (int f = 0; f < 3; ++f)
            LittleEndian::Put32(r, static_cast<size_t>(T::FootprintsOffset + 12 * i + 4 * f),
                                static_cast<uint32_t>(prints[i][f]));
    LittleEndian::Put32(r, static_cast<size_t>(T::ContentsOffset + 4 * (32 * 6 + 1)), 3u);
    LittleEndian::Put32(r, static_cast<size_t>(T::ContentsOffset + 4 * (32 * 7 + 1)), 7u);
    return r;
}

} // namespace OstrebelTesting

class OstrebelProbe : public FiveReelVideoProbe<VideoSlotOstrebel> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotOstrebel::SetPhase;

    int TableStop(int reel) { return VideoSlotOstrebel::GetForcedStop(reel); }

    // The colour maps as the staged stand-ins give them: every section's picture drawn from its quads.
    void PaintHouse() {
        namespace T = VideoSlotOstrebelTables;
        const std::vector<StandInCanvas>& maps = OstrebelTesting::SectionColourMaps();
        for (int s = 0; s < T::SectionCount; ++s) {
            const StandInCanvas& picture = maps[static_cast<size_t>(s)];
            VarnixImage image;
            image.Assign(picture.Width(), picture.Height(), VarnixPixelFormat::RGBA8, picture.Pixels(), 0);
            auto map = std::make_unique<VarnixByteMap>();
            map->SetFromImage(image, true);
            colourMaps_[s] = std::move(map);
        }
    }

    // --- the board ------------------------------------------------------------------------------------
    OstrebelSquare& Square(int x, int y) { return SquareAt(x, y); }
    OstrebelObject& Object(int object) { return objects_[object]; }
    std::vector<OstrebelFootprint>& Footprints() { return footprints_; }
    void SetSearchInProgress(bool on) { searchInProgress_ = on ? 1 : 0; }
    void SetPiece(int x, int y) {
        pieceX_ = x;
        pieceY_ = y;
        PlacePieceOnSquare();
    }
    void SetCase(int playerCard, int culprit) {
        playerCard_ = playerCard;
        culprit_ = culprit;
    }
    void SetCleared(int suspect, bool on) { suspectCleared_[suspect] = on ? 1 : 0; }
    void Step(int direction) {
        stepDirection_ = direction;
        CompleteStep();
    }
    float PieceTweenX() const { return pieceTween_.x; }
    float PieceTweenY() const { return pieceTween_.y; }

    // --- the search ----------------------------------------------------------------------------------
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetRolls(int rolls) { rollsLeft_ = rolls; }
    void SetMoves(int moves) { movesLeft_ = moves; }
    void SetPicks(int picks) { picksLeft_ = picks; }
    void SetRoom(int room) { currentRoom_ = room; }
    void SetHoveredObject(int slot) { hoveredObject_ = slot; }
    void UpdateSearch() { UpdateBonusGameScreen(); }
    void UpdateHunt() { UpdateInGameBonusScreen(); }
    // A click at a point of the screen (normalised), as the bonus panel passes it.
    void ClickAt(float x, float y) {
        SetMousePosition(x, y);
        OnBonusClick();
    }
    void ClickIn(const float (&rect)[4]) { ClickAt(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f); }
    void Key(int key) { OnBonusKey(key); }
    void EndSession() { EndStatsSession(false); }
    void BeginSession() { BeginStatsSession(); }
    void SetHuntCell(int cell, int weapon, int multiplier) {
        huntWeapon_[cell] = weapon;
        huntMultiplier_[cell] = multiplier;
    }
    void SetInGameTotal(int64_t credits) { inGameBonusTotal_ = credits; }
};
