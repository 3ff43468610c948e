// VideoSlotOstrebel: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

// The names come out in the same order on each call, and StageTextures relies on that: it rebuilds
// this list for five stages and takes a different fifth of it at each. The names are relative to
// the bonus art; the caller adds the prefix.
std::vector<std::string> PanelTextures() {
    std::vector<std::string> names;
    for (const char* name : {"BonusWelcomePopup.png",
                             "RulesPopup.png",
                             "CongratsPopup.png",
                             "ComeBackPopup.png",
                             "WeaponFoundPopup.png",
                             "ClickToViewRulesBTN.jpg",
                             "ClickToViewRulesBTN_MO.jpg",
                             "BeginBonusBTN.jpg",
                             "BeginBonusBTN_MO.jpg",
                             "NavBG.png",
                             "NavUpBTN.png",
                             "NavDownBTN.png",
                             "NavLeftBTN.png",
                             "NavRightBTN.png",
                             "NavUpBTN_MO.png",
                             "NavDownBTN_MO.png",
                             "NavLeftBTN_MO.png",
                             "NavRightBTN_MO.png",
                             "PicksLogo.jpg",
                             "PicksLogoMO.jpg",
                             "PicksRemainingOverlay.jpg",
                             "RoomPicksBox.png",
                             "PlayingPiece.png",
                             "ChalkOutline.png",
                             "RollDiceBTNBG.png",
                             "RollDiceBTNText.png",
                             "RoomSearchedText.png",
                             "BonusScreen.png",
                             "PlayerCards/BackOfCard.png"})
        names.push_back(name);
    // EnterRoom builds the same name from the room's index, so a room added to the table needs its
    // Tag picture as well.
    for (const char* room : T::RoomNames)
        names.push_back(std::string(room) + "Tag.png");
    // The plain number is shown on the box the player opens, the Desat one on the two boxes that
    // were not chosen.
    for (int n = 1; n <= 5; ++n) {
        names.push_back(std::to_string(n) + "Picks.png");
        names.push_back(std::to_string(n) + "PicksDesat.png");
    }
    // Zero is needed twice: the picks counter reads 0 until a box has been opened, and the rolls
    // counter reads 0 once the last roll is thrown.
    for (int n = 0; n <= 5; ++n)
        names.push_back("RollsRemainingNumbers/" + std::to_string(n) + ".png");
    for (const char* suspect : T::SuspectNames) {
        names.push_back(std::string("ArrestedImages/") + suspect + "Arrested.png");
        names.push_back(std::string("NameScratchOuts/") + suspect + "Scratch.png");
        names.push_back(std::string("PlayerCards/") + suspect + ".png");
    }
    // Map pieces are named row first, then column, both counted from 1. The colour maps loaded at
    // stage 80 of LoadStep use the same numbering.
    for (int r = 1; r <= T::SectionRows; ++r)
        for (int c = 1; c <= T::SectionColumns; ++c)
            names.push_back("MapPieces/" + std::to_string(r) + "-" + std::to_string(c) + ".jpg");
    return names;
}

// The textures of a loading stage, full names as loaded.
std::vector<std::string> StageTextures(int stage) {
    std::vector<std::string> names;
    auto bonus = [&names](const std::string& name) { names.push_back(VideoSlotOstrebel::BonusGfx(name)); };
    if (stage >= 55 && stage <= 75) {
        // The panel's art of stage 45, a fifth at each of the stages 55 to 75.
        const std::vector<std::string> panel = PanelTextures();
        // Stage 55 gives part 0 and takes entries 0, 5, 10 and so on; stage 75 gives part 4 and
        // takes 4, 9, 14. Together the five stages cover the list once, with no entry taken twice.
        const size_t part = (stage - 55) / 5;
        for (size_t i = part; i < panel.size(); i += 5)
            bonus(panel[i]);
        return names;
    }
    switch (stage) {
    case 90:
    case 91:
    case 92: {
        // Two rooms a stage: backgrounds and the three looks of their objects.
        for (int r = 2 * (stage - 90); r < 2 * (stage - 90) + 2; ++r) {
            bonus(std::string("Rooms/") + T::RoomNames[r] + "/BG.jpg");
            for (int s = 0; s < T::ObjectsPerRoom; ++s) {
                // The art is found in two steps: room and slot give a position in ObjectArt, and
                // the number stored there picks the file name.
                const std::string art =
                    std::string("Rooms/") + T::ObjectArtNames[T::ObjectArt[T::ObjectsPerRoom * r + s]];
                bonus(art + ".png");
                bonus(art + "MO.png");
                bonus(art + "Searched.png");
            }
        }
        break;
    }
    case 93:
        for (int n = 1; n <= 5; ++n)
            bonus("Clues/ClueBG" + std::to_string(n) + ".png");
        // Ten clues for a suspect match the draw of 1 to 10 in EnterRoom. With fewer here, that
        // draw could ask for a picture that was not loaded.
        for (const char* suspect : T::SuspectNames)
            for (int n = 1; n <= 10; ++n)
                bonus(std::string("Clues/") + suspect + "Clue" + std::to_string(n) + ".png");
        break;
    case 95:
        for (const char* print : T::FootprintArt)
            bonus(print);
        for (const char* name : {"MinimapBG.png", "PositionMarker.png", "1UnitDoor.png", "2UnitDoor.png"})
            bonus(name);
        break;
    case 97:
        // These names take their prefix from Gfx, not from the bonus helper that the other stages
        // use.
        names.push_back(VideoSlotOstrebel::Gfx("ScatterBonus/MagnifyingGlass.png"));
        for (const char* weapon : T::WeaponNames)
            names.push_back(VideoSlotOstrebel::Gfx(std::string("ScatterBonus/Weapons/") + weapon + ".png"));
        break;
    // A stage without textures gives an empty list, so asking for one loads nothing.
    default:
        break;
    }
    return names;
}

// A new texture stage has to be added here, in StageTextures and in LoadStep. Left out here, its
// art would still load, but MachineTextureNames would not report it.
constexpr int StageOrder[] = {55, 60, 65, 70, 75, 90, 91, 92, 93, 95, 97};

} // namespace

// Lists the names without loading them. They come from the same StageTextures that LoadStep uses,
// so the list and the loading cannot drift apart within a stage.
std::vector<std::string> VideoSlotOstrebel::MachineTextureNames() {
    std::vector<std::string> names;
    for (int stage : StageOrder)
        for (const std::string& name : StageTextures(stage))
            names.push_back(name);
    return names;
}

// One call does the work of one stage and then moves loadProgress_ on, so the number is both the
// progress and the switch key. From 25 it climbs in fives to 90, then goes 91, 92, 93, 95, 97 and
// 100. A value set here that is short of 100 needs its own case, or that pass loads nothing.
void VideoSlotOstrebel::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The lists passed in below leave out symbols 1 and 8, so those two get no movie here.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieIds[s], true, 1, 0, 1000, -1);
    };
    // Noting the name beside the load lets UnloadTextures release just what was loaded here, even
    // when loading stopped halfway.
    auto loadStage = [this](int stage) {
        for (const std::string& name : StageTextures(stage)) {
            LoadNamedTexture(name);
            loadedTextures_.push_back(name);
        }
    };
    int next = loadProgress_ + 5;
    switch (loadProgress_) {
    case 25:
        LoadReelArt(
            ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".png"; }, "Page");
        break;
    case 30:
        loadMovies({0, 2, 3});
        break;
    case 35:
        loadMovies({4, 5, 6, 7});
        break;
    case 40:
        loadMovies({9, 10, 11});
        // Each cell owns one movie of both kinds, and the cell number at the end of the name keeps
        // them apart.
        for (int cell = 0; cell < CellCount; ++cell) {
            bonusSparkles_[cell] = std::make_unique<VarnixBinkVideo>();
            bonusSparkles_[cell]->Open(std::string(FileFolder) + "Gfx/Symbols/BonusSparkle.bik",
                                       "BonusLANDBINK" + std::to_string(cell), true);
            scatterSparkles_[cell] = std::make_unique<VarnixBinkVideo>();
            scatterSparkles_[cell]->Open(std::string(FileFolder) + "Gfx/Symbols/ScatterSparkle.bik",
                                         "ScatterLANDBINK" + std::to_string(cell), true);
        }
        break;
    case 45:
        // The names of the panel's art are fixed by the tables; their textures load at 55 to 75.
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables for
        // the bonus-game screen and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The raw pointer is handed over before the move, because handler is null afterwards. The
        // object itself stays at the same address, so the pointer given to AddChild remains right.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The font comes before the text areas, since makeText gives them a plain pointer to it.
        // The areas of stage 97 and the credits finds use the same font.
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(BonusFontFile, 11, 11, '0', T::BonusFontWidths);
        // Taking the rectangle as a reference to four floats makes the compiler refuse a table
        // entry of another length. The areas start empty and are filled when the search has a
        // value to show.
        auto makeText = [this](const float(&r)[4]) {
            auto area = std::make_unique<VarnixTextArea>();
            area->Create(r[0], r[1], r[2], r[3]);
            area->SetFont(bonusFont_.get());
            area->SetAlignment(TextAlignCentre | TextAlignMiddle);
            area->SetText(std::string());
            return area;
        };
        bonusWinText_ = makeText(T::TextRectA);
        stepsLeftText_ = makeText(T::TextRectA);
        for (auto& text : objectPrizeTexts_)
            text = makeText(T::TextRectA);
        endWinText_ = makeText(T::TextRectB);
        weaponPrizeText_ = makeText(T::TextRectB);
        break;
    }
    case 55:
    case 60:
    case 65:
    case 70:
    case 75:
        loadStage(loadProgress_);
        break;
    case 80:
        for (int r = 0; r < T::SectionRows; ++r) {
            for (int c = 0; c < T::SectionColumns; ++c) {
                auto map = std::make_unique<VarnixByteMap>();
                map->Load(BonusGfx("MapPieces/MapRGBSections/" + std::to_string(r + 1) + "-" + std::to_string(c + 1) +
                                   ".png"),
                          true);
                // File names count from 1 and slots from 0: row index 1 and column index 0 read
                // 2-1.png and fill slot SectionColumns, the first of the second row.
                colourMaps_[T::SectionColumns * r + c] = std::move(map);
            }
        }
        break;
    case 85:
        // Face n sits in slot n - 1, so the zero-based dice_ drawn by RollDice finds its movie
        // directly: dice_ 3 plays 4Roll.bik and gives four steps.
        for (int n = 1; n <= 6; ++n) {
            diceMovies_[n - 1] = std::make_unique<VarnixBinkVideo>();
            diceMovies_[n - 1]->Open(std::string(FileFolder) + "Gfx/Bonus/Dice/" + std::to_string(n) + "Roll.bik",
                                     "Zelk_DiceRoll_Bink" + std::to_string(n), true);
        }
        next = 90;
        break;
    case 90:
    case 91:
        loadStage(loadProgress_);
        // The rooms' art is split over 90, 91 and 92, so the usual step of five would jump over
        // two of the three parts.
        next = loadProgress_ + 1;
        break;
    case 92:
        loadStage(92);
        next = 93;
        break;
    case 93:
        loadStage(93);
        next = 95;
        break;
    case 95:
        loadStage(95);
        next = 97;
        break;
    case 97:
        loadStage(97);
        // These areas need the font made at stage 50, so they cannot move ahead of it. HuntCell
        // turns reel and row into the slot, and the area covers that cell's rectangle.
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            for (int row = 0; row < CellsPerReel; ++row) {
                VarnixRect rect;
                GetCellRect(rect, reel, row);
                auto area = std::make_unique<VarnixTextArea>();
                area->Create(rect.x, rect.y, rect.width, rect.height);
                area->SetFont(bonusFont_.get());
                area->SetAlignment(TextAlignCentre | TextAlignMiddle);
                area->SetText(std::string());
                huntMultiplierTexts_[HuntCell(reel, row)] = std::move(area);
            }
        }
        next = 100;
        break;
    default:
        break;
    }
    // A call at 100 changes nothing. The cap also stops a value with no case, such as 98, from
    // running on to 103.
    if (loadProgress_ < 100) loadProgress_ = std::min(next, 100);
}

void VideoSlotOstrebel::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The credits finds own text areas that point at bonusFont_, so they are dropped while the
    // font still exists.
    creditsPickups_.clear();
    // Resetting leaves null pointers in the array. RollDice and UpdateBonusGameScreen test a dice
    // movie before using it for that case.
    for (auto& movie : diceMovies_)
        movie.reset();
    for (auto& movie : bonusSparkles_)
        movie.reset();
    for (auto& movie : scatterSparkles_)
        movie.reset();
    for (auto& text : huntMultiplierTexts_)
        text.reset();
    for (auto& text : objectPrizeTexts_)
        text.reset();
    bonusWinText_.reset();
    stepsLeftText_.reset();
    endWinText_.reset();
    weaponPrizeText_.reset();
    // The font goes after the text areas that hold a plain pointer to it. Freed earlier, it would
    // leave them pointing at released memory.
    bonusFont_.reset();
    for (auto& map : colourMaps_)
        map.reset();
}

void VideoSlotOstrebel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The strings are the very ones given to LoadNamedTexture. Clearing the list afterwards means
    // a second call releases nothing twice and a new load starts from an empty list.
    for (const std::string& name : loadedTextures_)
        UnloadNamedTexture(name);
    loadedTextures_.clear();
}
