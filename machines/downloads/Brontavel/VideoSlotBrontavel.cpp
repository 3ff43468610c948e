// VideoSlotBrontavel: construction, loading and release, tables, evaluation, sounds, the
// denomination pop-up, statistics and leaving in the middle of a room.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "app/PlayerRoster.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>
#include <cstring>

namespace T = VideoSlotBrontavelTables;

namespace {

// Runs the machine around its bonus rooms: loading, line and scatter pays, sounds, the warning
// before a denomination change, and the keeping of the map between visits. The map in map_ ties
// much of this together. LoadRecord fills it from the player's record, ChangeDenomination asks
// before giving it up, and SaveStats writes it into the session, from where MergeStats carries it
// to the stored record. LoadStep does one stage per call and makes the fonts before the texts that
// draw with them; DestroyControls frees them the other way round.
const char* const GfxFolder = "Downloads/Downloads09/Brontavel/Gfx/";
const char* const MovieFolder = "../../Slots/Downloads/Downloads09/Brontavel/Gfx/";
const char* const FontFolder = "../../Slots/Downloads/Downloads09/Brontavel/Fonts/";

std::string Sound(const std::string& name) {
    return std::string(VideoSlotBrontavel::SoundFolder) + name;
}

std::string Gfx(const std::string& name) {
    return std::string(GfxFolder) + name;
}

// The map's progress: the record's bytes from 112 to its end.
constexpr size_t ProgressLength = T::StatsRecordSize - T::MapInProgressOffset;
// The flag is a single byte, hence the 1 taken off; the rest of the gap up to the room points is
// padding.
constexpr size_t PaddingAfterInProgress = T::RoomPointsOffset - T::MapInProgressOffset - 1;
// The door flags take a byte each, and the 16-bit door contents start after this gap.
constexpr size_t PaddingAfterDoorsOpened = T::DoorContentOffset - T::DoorOpenedOffset - T::DoorCount;

// The number fonts: ten digits from "0" in one row, each 18 pixels wide.
constexpr int NumberGlyphs = 10;
constexpr int NumberGlyphWidths[NumberGlyphs] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
// The amount labels' sizes in pixels of the 1024 x 768 basis (a jewel's: four digits; a plank's: six).
constexpr float JewelLabelWidth = 72.0f;
// Six digits of 18 pixels make 108, as four make the jewel's 72. Wider digits would need both
// widths raised.
constexpr float PlankLabelWidth = 108.0f;
constexpr float LabelHeight = 24.0f;

// The normal and the gray font share one width table, so a number takes the same room in either.
std::unique_ptr<VarnixBitmapFont> LoadNumberFont(const std::string& image) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(image, NumberGlyphs, NumberGlyphs, '0', NumberGlyphWidths);
    return font;
}

// Sizes become fractions of the screen: a jewel's label is 72 / 1024 = 0.07 wide and 24 / 768 =
// 0.03 high. The font stays owned by the caller and must outlive the label.
std::unique_ptr<VarnixTextArea> MakeLabel(float width, VarnixBitmapFont* font, int alignment) {
    auto label = std::make_unique<VarnixTextArea>();
    label->Create(0.0f, 0.0f, width / 1024.0f, LabelHeight / 768.0f);
    label->SetFont(font);
    label->SetAlignment(alignment);
    label->SetText("");
    return label;
}

// The points text areas in pixels of the 1024 x 768 basis: the points boxes' (100 x 50 in the
// rooms' 800 x 600 units) and the dead end's total on its result picture (300 x 100). Each shows
// its number centred in the number font.
constexpr float PointsTextWidth = 128.0f;
// 64 / 768 is the same share of the height as the box's 50 / 600, just as 128 / 1024 equals 100 /
// 800 across.
constexpr float PointsTextHeight = 64.0f;
constexpr float DeadEndTotalWidth = 384.0f;
constexpr float DeadEndTotalHeight = 128.0f;

std::unique_ptr<VarnixTextArea> MakePointsText(float width, float height, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(0.0f, 0.0f, width / 1024.0f, height / 768.0f);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText("");
    return area;
}

// The pop-up's buttons (800 x 600 units).
constexpr float KeepRect[4] = {250.0f, 330.0f, 140.0f, 50.0f};
// Keep spans 250 to 390 and Change 410 to 550, so the gap of 20 units means no point can hit both.
constexpr float ChangeRect[4] = {410.0f, 330.0f, 140.0f, 50.0f};

// The rect is left, top, width, height, and its edges count as inside: for Keep, x = 390 is a hit
// and 391 is not.
bool Inside(const float (&r)[4], float x, float y) {
    return x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3];
}

} // namespace

VideoSlotBrontavel::VideoSlotBrontavel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // These calls stand here because calls made in the base constructor cannot reach this class's
    // overrides. The state comes first and the strips come before InitReels.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadRecord();
    CreateAwardEffects(sceneManager);
}

VideoSlotBrontavel::~VideoSlotBrontavel() {
    // c4_shutdown takes no argument: the Connect Four engine keeps its game outside this object,
    // so it would outlive the machine if the player left while that room was current.
    if (currentRoom_ == T::RoomFourGems) c4_shutdown();
}

void VideoSlotBrontavel::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    roomState_ = RoomIdle;
    // Stingers are numbered 1 to 3, so -1 matches none of them and leaves the first choice free.
    lastStingerIndex_ = -1;
    popupOpen_ = 0;
    // -1 means that no button is held down; 0 is Keep and 1 is Change.
    popupPressed_ = -1;
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotBrontavel::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Stages are matched by exact value from 25 to 95. Steps without a case, 75 and 80, just move the
// progress on.
void VideoSlotBrontavel::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    auto movie = [this](int symbol) {
        // A symbol without a movie name is skipped. The file is found through SymbolNames and the
        // texture through SymbolMovieNames, so a symbol with a movie needs an entry in both.
        if (!T::SymbolMovieNames[symbol]) return;
        animations_[symbol].LoadVideo(std::string(MovieFolder) + "Symbols/" + T::SymbolNames[symbol] + ".bik",
                                      std::string("BRONTAVEL_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", false,
                                      SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate/Reelplate.jpg");
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolNames[s] + ".png");
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The second test stops the pages before the TexPlayerBox slot, which has another use.
        // Page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("Reelplate/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("Reelplate/LineBetOverlayR.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {T::SymbolBonus, T::SymbolDiamond, T::SymbolGirl})
            movie(s);
        break;
    case 35:
        for (int s : {T::SymbolGuy, T::SymbolMap, T::SymbolScatter})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolScorpion, T::SymbolTemple, T::SymbolWild})
            movie(s);
        LoadNamedTexture(Gfx("Reelplate/ReelframeOverlay.png"));
        // Opened here but not started; stage 95 shows its first frame and sets it playing.
        torchMovie_ = std::make_unique<VarnixBinkVideo>();
        torchMovie_->Open(std::string(MovieFolder) + "Reelplate/Fire.bik", "BRONTAVEL_torchfire_Bink", true);
        break;
    case 45:
        animations_[40].LoadVideo(std::string(MovieFolder) + "Reelplate/BrontavelLogoAnim.bik",
                                  "BRONTAVEL_logoanim_Bink", true, SpriteAnimationLoop, 5000, 0, -1);
        animations_[40].SetHoldFrame(1);
        animations_[40].SetEndHold(5000, 5000);
        // The number serves as slot and file alike: slot 41 shows Info1.png and slot 42 Info2.png,
        // one frame each.
        for (int n = 1; n <= 2; ++n)
            animations_[40 + n].LoadFrames(Gfx("Reelplate/Info"), n, 1, ".png", 1, 0.0f, SpriteAnimationLoop, 0, 0, 0,
                                           0);
        break;
    case 50:
        // Loaded under the MovieFolder path, unlike its neighbours. UnloadTextures has to use the
        // same spelling, or the name would not match.
        LoadNamedTexture(std::string(MovieFolder) + "Bonus/bridgeLevel/gemsRemainingBox.png");
        LoadNamedTexture(Gfx("Bonus/tictactoe/gemFloor.png"));
        for (int n = 1; n <= 5; ++n)
            LoadNamedTexture(Gfx("Bonus/tictactoe/gemSparkle." + std::to_string(n) + ".png"));
        break;
    case 55: {
        // A panel left from an earlier load is dropped before the new one is made, so the machine
        // does not end up with two.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName("BonusRoundInputPanel");
        // Registered through the plain pointer before the move, since handler is null afterwards.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 60:
        LoadNamedTexture(std::string(FontFolder) + "NumberFont.png");
        LoadNamedTexture(std::string(FontFolder) + "NumberFontGray.png");
        // numberFont_ must exist before the texts of this stage and of 65, 85 and 90, which are
        // given its plain pointer.
        numberFont_ = LoadNumberFont(std::string(FontFolder) + "NumberFont.png");
        numberFontGray_ = LoadNumberFont(std::string(FontFolder) + "NumberFontGray.png");
        pointsText_ = MakePointsText(PointsTextWidth, PointsTextHeight, numberFont_.get());
        break;
    case 65:
        doorRoomText_ = MakePointsText(PointsTextWidth, PointsTextHeight, numberFont_.get());
        break;
    case 70: {
        LoadNamedTexture(Gfx("WarningPopUp.png"));
        LoadNamedTexture(Gfx("DoNotChange.png"));
        LoadNamedTexture(Gfx("Change.png"));
        // The assignment below destroys the old panel, so it is taken off its parent first;
        // otherwise the parent would keep a pointer to a dead object.
        if (popupInput_) RemoveChild(popupInput_.get());
        popupInput_ = std::make_unique<VarnixUserInputHandler>();
        popupInput_->SetCallback(this, PopupInputCallback);
        // Stays off until ChangeDenomination opens the pop-up.
        popupInput_->SetInputEnabled(false);
        popupInput_->SetName("ZandrovicWarningPopupInputPanel");
        AddChild(popupInput_.get());
        break;
    }
    case 85:
        deadEndTotalText_ = MakePointsText(DeadEndTotalWidth, DeadEndTotalHeight, numberFont_.get());
        for (auto& label : jewelLabels_)
            label = MakeLabel(JewelLabelWidth, numberFont_.get(), TextAlignLeft | TextAlignMiddle);
        break;
    case 90:
        for (auto& label : plankLabels_)
            label = MakeLabel(PlankLabelWidth, numberFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    case 95:
        if (torchMovie_) {
            torchMovie_->ShowFrame(0);
            torchMovie_->Play(true);
        }
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotBrontavel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Three families of three sounds fill neighbouring slots, with slot offset n holding file n +
    // 1.
    for (int n = 0; n < 3; ++n) {
        const std::string number = std::to_string(n + 1);
        sounds_[SoundBonusTrigFirst + n] = VarnixSample::OpenEffect(Sound("BrontavelBonusTrig" + number + ".ogg"));
        sounds_[SoundBreakPotFirst + n] =
            VarnixSample::OpenEffect(Sound("BonusPots/BrontavelBreakPot" + number + ".ogg"));
        sounds_[SoundFindJewelFirst + n] =
            VarnixSample::OpenEffect(Sound("BonusPots/BrontavelFindJewel" + number + ".ogg"));
    }
    sounds_[SoundMouseOver] = VarnixSample::OpenEffect(Sound("BrontavelMouseOver.ogg"));
    sounds_[SoundPotMusic] = std::make_unique<VarnixSample>();
    // Opened in the music group, while the other samples here are opened as effects.
    sounds_[SoundPotMusic]->OpenStreamString(Sound("BonusPots/BrontavelPotMusic.ogg"), SoundGroupMusic);
    // Drops samples still held from earlier rooms, so the list starts empty.
    roomSounds_.clear();
}

void VideoSlotBrontavel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sound : sounds_)
        sound.reset();
    roomSounds_.clear();
}

// A null sample is skipped, so callers need not ask whether the sounds are loaded or already
// released.
void VideoSlotBrontavel::PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume) {
    if (sample) sample->Play(volume);
}

void VideoSlotBrontavel::DestroyControls() {
    // Taken off the parent before it is destroyed, so that no child pointer is left behind.
    if (popupInput_) RemoveChild(popupInput_.get());
    popupInput_.reset();
    torchMovie_.reset();
    finalMovie_.reset();
    glowMovie_.reset();
    // The labels first: they draw with the fonts.
    for (auto& label : jewelLabels_)
        label.reset();
    for (auto& label : plankLabels_)
        label.reset();
    pointsText_.reset();
    doorRoomText_.reset();
    deadEndTotalText_.reset();
    numberFont_.reset();
    numberFontGray_.reset();
    VideoSlotMachine::DestroyControls();
}

// Gives null for a number out of range, and also before stage 85 has made the labels, so callers
// must test the result.
const VarnixTextArea* VideoSlotBrontavel::GetJewelLabel(int number) const {
    return number >= 0 && number < T::JewelCount ? jewelLabels_[number].get() : nullptr;
}

// Planks run from 0 to 2; the result is also null before stage 90.
const VarnixTextArea* VideoSlotBrontavel::GetPlankLabel(int plank) const {
    return plank >= 0 && plank < 3 ? plankLabels_[plank].get() : nullptr;
}

// Unloads by name, so each name here has to be built just as LoadStep built it.
void VideoSlotBrontavel::UnloadTextures() {
    ReleaseRoomImages();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const char* name : {"Reelplate/ReelframeOverlay.png", "WarningPopUp.png", "DoNotChange.png", "Change.png",
                                 "Bonus/tictactoe/gemFloor.png"})
            draw->UnloadTexture(Gfx(name));
        draw->UnloadTexture(std::string(MovieFolder) + "Bonus/bridgeLevel/gemsRemainingBox.png");
        for (int n = 1; n <= 5; ++n)
            draw->UnloadTexture(Gfx("Bonus/tictactoe/gemSparkle." + std::to_string(n) + ".png"));
    }
    VideoSlotMachine::UnloadTextures();
}

// --- tables and evaluation ---------------------------------------------------------------------------

void VideoSlotBrontavel::LoadPayTable() {
    // The base class runs first, so that its values cannot overwrite the machine's own table
    // copied after it.
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBrontavel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Set 0 is the Real World's and set 1 the Dream World's, chosen by moneyWorld_ at the time of
    // the call.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotBrontavel::GetForcedStop(int reel) {
    // Outcome 2: 0, 0, 0, 4, 0; outcome 3: 4, 2, 4, r, 4; outcome 4: 3, 0, 3, 0, r.
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// Works out two pays for one run, the symbol's and that of the wilds leading it, and lets
// ChooseLinePay settle on one, so a line adds at most one win. Scatter runs are left to
// EvaluateScatters.
void VideoSlotBrontavel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // Looks just at the cells of the run: a wild further along the line, after the run has ended,
    // does not double it.
    bool wildUsed = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        wildUsed = wildUsed || IsWild(symbols[static_cast<size_t>(i)]);
    int64_t symbolPay = 0;
    // For a run of nothing but wilds the symbol pay stays 0, so such a line is paid by wildPay
    // alone and is not doubled.
    if (!IsWild(run.symbol)) {
        // Widened to 64 bits before multiplying, so a large bet cannot overflow here; the sum is
        // clamped when the record is made. As an example, a pay of 20 at 5 credits a line gives
        // 100, or 200 with a wild in the run.
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
        if (wildUsed) symbolPay *= 2;
    }
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord record = MakeLineWalkRecord(walk, line);
    record.amount = ClampToWinAmount(walk.amount);
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(record);
}

// Scatters pay by number wherever they stand, so every cell from row 1 to rows_ is looked at and
// each hit is kept for the win's cells.
void VideoSlotBrontavel::EvaluateScatters() {
    int count = 0;
    WinRecord win;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) {
                ++count;
                win.cells.push_back({reel, row});
            }
    if (count < 3) return;
    // Six or more scatters pay as five, while win.count keeps the real number. Bet per line times
    // lines played makes this a multiple of the total bet.
    const int64_t pay = static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(count, 5))) * betPerLine_ * linesPlayed_;
    if (pay <= 0) return;
    win.kind = WinKindScatterAnywhere;
    // -1 marks a win that belongs to no line.
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(pay);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotBrontavel::CheckBonusGameTrigger() {
    // Needs three Bonus symbols over all the reels together; unlike the stop sounds, it does not
    // ask which reels they are on.
    return CountSymbolOnReels(T::SymbolBonus, false) >= 3;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotBrontavel::PlayReelStopSound(int reel) {
    // The three sounds build up over reels 0, 2 and 4, and each later one needs a Bonus on all the
    // earlier ones. With Bonus symbols on reels 2 and 4 but none on reel 0, nothing is played.
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (reel == 0 && shows(0))
        PlayOwn(sounds_[SoundBonusTrigFirst]);
    else if (reel == 2 && shows(0) && shows(2))
        PlayOwn(sounds_[SoundBonusTrigFirst + 1]);
    else if (reel == 4 && shows(0) && shows(2) && shows(4))
        PlayOwn(sounds_[SoundBonusTrigFirst + 2]);
}

// Types other than 0 to 2 get an empty name.
std::string VideoSlotBrontavel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("BrontavelIntro.ogg");
    case 1:
        return Sound("BrontavelLeverPull.ogg");
    case 2:
        return Sound("BrontavelReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotBrontavel::GetReelSpinLoopName() {
    return Sound("BrontavelStoryboard.ogg");
}

std::string VideoSlotBrontavel::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("BrontavelBonus.ogg") : std::string();
}

std::string VideoSlotBrontavel::GetWinSoundName() {
    // Free spins get no win sound from here, whatever was won.
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        // The range is tested before the table is read. A scatter counts through its own scatter
        // win and not through a line.
        return (win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount && symbol != T::SymbolScatter &&
                T::SymbolWinSounds[symbol]) ||
               (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // Clears the wild-win flag, since the name returned below already is the wild's own sound.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Brontavel") + T::SymbolWinSounds[symbol] + ".ogg");
}

// Sets the ordinary tier as a starting point; PlayWinStinger replaces these names for a paid
// spin's win.
void VideoSlotBrontavel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 375.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("BrontavelStinger1.ogg");
    creditCounter_.loopSoundName = Sound("BrontavelCounterLoop1.ogg");
}

void VideoSlotBrontavel::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Also keeps the division below from dividing by zero.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // Calls the base version directly, passing over this class's override and its sound names,
        // and starts no counter sound.
        VideoSlotMachine::ResetCreditCounter();
        return;
    }
    // Whole division, so fractions are dropped: at a total bet of 100, a win of 2499 gives 24 and
    // stays ordinary, 2500 gives 25 and is a small jackpot, and 10000 gives 100 and is a large
    // one.
    const int64_t ratio = pendingWin_ / totalBet;
    if (ratio > 99) {
        creditCounter_.endSoundName = Sound("BrontavelLargeJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("BrontavelLargeJackLoop.ogg");
        creditCounter_.loopLength = 476.0;
    } else if (ratio > 24) {
        creditCounter_.endSoundName = Sound("BrontavelSmallJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("BrontavelSmallJackLoop.ogg");
        creditCounter_.loopLength = 652.0;
    } else {
        creditCounter_.loopLength = 375.0;
        int32_t n = static_cast<int32_t>(RandomUInt32() % 3 + 1);
        // Draws again until the number differs from the last one, so the same stinger does not
        // come twice running. Jackpot tiers leave lastStingerIndex_ alone, so this holds across
        // them too.
        while (n == lastStingerIndex_)
            n = static_cast<int32_t>(RandomUInt32() % 3 + 1);
        lastStingerIndex_ = n;
        creditCounter_.endSoundName = Sound("BrontavelStinger" + std::to_string(n) + ".ogg");
        creditCounter_.loopSoundName = Sound("BrontavelCounterLoop" + std::to_string(n) + ".ogg");
    }
    // The names have just changed, so the samples are opened again before the counter sound
    // starts.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

// --- the reel screen and the denomination pop-up ---------------------------------------------------------

void VideoSlotBrontavel::UpdateReelFeature() {
    if (torchMovie_) torchMovie_->Update();
}

void VideoSlotBrontavel::DrawReelOverlay() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(Gfx("Reelplate/ReelframeOverlay.png"), 0.5f, 0.5f);
    if (torchMovie_) {
        // One movie is drawn twice, so both torches show the same frame. The points 40 and 984 lie
        // equally far, 472 pixels, from the middle at 512.
        torchMovie_->DrawAtPoint({40.0f / 1024.0f, 300.0f / 768.0f});
        torchMovie_->DrawAtPoint({984.0f / 1024.0f, 300.0f / 768.0f});
    }
    // Drawn last, so the base class's overlay lies over the frame and torches.
    VideoSlotMachine::DrawReelOverlay();
}

void VideoSlotBrontavel::DrawForeground() {
    // The base foreground comes first, so the pop-up covers it.
    VideoSlotMachine::DrawForeground();
    if (!popupOpen_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(Gfx("WarningPopUp.png"), 0.5f, 0.5f);
    // The mouse comes as fractions of the screen and the button rects are in 800 x 600 units. This
    // part just lights the button under the mouse; clicks arrive through PopupInputCallback.
    const float mx = GetMouseX() * 800.0f;
    const float my = GetMouseY() * 600.0f;
    if (Inside(KeepRect, mx, my))
        DrawImageAt(Gfx("DoNotChange.png"), KeepRect[0], KeepRect[1], KeepRect[2], KeepRect[3]);
    if (Inside(ChangeRect, mx, my))
        DrawImageAt(Gfx("Change.png"), ChangeRect[0], ChangeRect[1], ChangeRect[2], ChangeRect[3]);
}

void VideoSlotBrontavel::ChangeDenomination() {
    // With no map under way the change goes straight through. PopupRelease also comes this way
    // once it has cleared the map, which is why the pop-up is closed here as well.
    if (!map_.inProgress) {
        VideoSlotMachine::ChangeDenomination();
        popupOpen_ = 0;
        if (popupInput_) popupInput_->SetInputEnabled(false);
        // Saved with no map in progress, which clears the one in the stored record.
        SaveStats();
        return;
    }
    // Nothing to ask when the request is the current denomination or an invalid one, or when the
    // question is already on screen.
    if (requestedDenomination_ == denominationIndex_ || !IsValidDenominationIndex(requestedDenomination_) || popupOpen_)
        return;
    // A map is under way: ask first. A dragged denomination slider is let go: with the insert-money
    // controls off it would never hear the button come up, and would drag on once they come back.
    popupOpen_ = 1;
    popupPressed_ = -1;
    if (denominationSlider_ && denominationSlider_->IsDragging()) denominationSlider_->StopDragging();
    // Keeps clicks from reaching the insert-money controls while the question is open.
    EnableGroup(insertMoneyPanel_.get(), false);
    if (popupInput_) popupInput_->SetInputEnabled(true);
}

void VideoSlotBrontavel::PopupInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, as passed to SetCallback in stage 70.
    auto* self = static_cast<VideoSlotBrontavel*>(context);
    if (!self) return;
    if (event.eventCode == GUIEventLeftPressed) self->PopupPress(event.x * 800.0f, event.y * 600.0f);
    if (event.eventCode == GUIEventLeftReleased) self->PopupRelease(event.x * 800.0f, event.y * 600.0f);
}

void VideoSlotBrontavel::PopupPress(float x, float y) {
    if (!popupOpen_) return;
    popupPressed_ = Inside(KeepRect, x, y) ? 0 : Inside(ChangeRect, x, y) ? 1 : -1;
}

// A button acts when press and release both fall on it. Pressing Keep and letting go over Change
// does nothing and leaves the pop-up open.
void VideoSlotBrontavel::PopupRelease(float x, float y) {
    if (!popupOpen_) return;
    const int pressed = popupPressed_;
    // Cleared before anything else happens, so a second release without a new press finds no
    // button.
    popupPressed_ = -1;
    if (pressed == 0 && Inside(KeepRect, x, y)) {
        popupOpen_ = 0;
        if (popupInput_) popupInput_->SetInputEnabled(false);
        // Withdraws the request, so the current denomination stands and the map goes on.
        requestedDenomination_ = denominationIndex_;
        VideoSlotMachine::InsertMoney();
    } else if (pressed == 1 && Inside(ChangeRect, x, y)) {
        // The map is abandoned; the change then goes through and saves it as cleared. Before any
        // money is inserted no session is open to carry the cleared map, so one is opened for it.
        map_.inProgress = 0;
        if (!sessionStats_) BeginStatsSession();
        popupOpen_ = 0;
        if (popupInput_) popupInput_->SetInputEnabled(false);
        EnableGroup(insertMoneyPanel_.get(), true);
        // With inProgress now 0 this takes the direct branch, so the question cannot come up
        // again.
        ChangeDenomination();
    }
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotBrontavel::ReadProgress(const uint8_t* r) {
    // The reads follow the record's byte order and must mirror WriteProgress field for field; a
    // field added to one has to be added to the other and to MergeStats. The pointer is to the
    // start of the whole record.
    ByteRecordReader in(r + T::MapInProgressOffset, ProgressLength);
    in.U8(map_.inProgress);
    in.Skip(PaddingAfterInProgress);
    in.I32(map_.roomPoints);
    in.I32(map_.step);
    for (int32_t& room : map_.rooms)
        in.I32(room);
    for (int32_t& spare : map_.spare)
        in.I32(spare);
    in.Bytes(map_.doorOpened, DoorCount);
    in.Skip(PaddingAfterDoorsOpened);
    for (int16_t& content : map_.doorContent)
        in.I16(content);
}

void VideoSlotBrontavel::WriteProgress(uint8_t* r) const {
    // Field by field from byte 112; the padding bytes keep what the record holds.
    ByteRecordWriter out;
    out.U8(map_.inProgress);
    out.Bytes(r + T::MapInProgressOffset + 1, PaddingAfterInProgress);
    out.I32(map_.roomPoints);
    out.I32(map_.step);
    for (int32_t room : map_.rooms)
        out.I32(room);
    for (int32_t spare : map_.spare)
        out.I32(spare);
    out.Bytes(map_.doorOpened, DoorCount);
    out.Bytes(r + T::DoorOpenedOffset + DoorCount, PaddingAfterDoorsOpened);
    for (int16_t content : map_.doorContent)
        out.I16(content);
    // Copied just when the fields add up to the expected length. A field added without moving the
    // offsets would leave the record as it was, not shift the bytes behind it.
    if (out.Size() == ProgressLength) std::memcpy(r + T::MapInProgressOffset, out.Data().data(), ProgressLength);
}

// Tests by range, so a new kind of room or door must be numbered between the present ends, or the
// ends moved; otherwise maps that hold it are dropped on loading. Points, door flags and spare
// values are not tested.
bool VideoSlotBrontavel::IsMapValid(const MapProgress& map) {
    if (map.step < 0 || map.step >= MapSteps) return false;
    for (int32_t room : map.rooms)
        if (room < T::RoomDoors || room > T::RoomFinal) return false;
    for (int16_t content : map.doorContent)
        if (content < T::DoorKnight || content > T::DoorBridge) return false;
    return true;
}

void VideoSlotBrontavel::LoadRecord() {
    // The engine takes the head (denomination, stored totals, counters); the progress is read with
    // its defaults: -1 at 120..151 and 158..167, zero elsewhere.
    LoadStoredStats(StatsRecordSize);
    uint8_t record[StatsRecordSize] = {};
    // Bytes of 0xFF read as -1 in the 16-bit and 32-bit fields alike. The defaults go in before
    // ReadStats, so they stay wherever it writes nothing.
    std::memset(record + T::MinusOneFirst, 0xFF, T::MinusOneLength);
    std::memset(record + T::DoorContentOffset, 0xFF, T::DoorContentLength);
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        // Without a roster the player id is -1.
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record, StatsRecordSize,
                         moneyWorld_ == DreamWorld);
    }
    ReadProgress(record);
    // A map that cannot be walked (a damaged or foreign record) is not resumed: the next bonus
    // starts a new one.
    if (map_.inProgress && !IsMapValid(map_)) map_.inProgress = 0;
}

void VideoSlotBrontavel::SwitchMoneyWorld() {
    VideoSlotMachine::SwitchMoneyWorld();
    // Comes after the base call because it reads the record of the world moneyWorld_ names. The
    // map in map_ is replaced by the other world's.
    LoadRecord();
    RefreshDenominationButtons();
}

void VideoSlotBrontavel::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void VideoSlotBrontavel::EndStatsSession(bool) {
    SaveStats();
}

void VideoSlotBrontavel::SaveStats() {
    // Without a session, or with one too short for the map's bytes, nothing is written.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    // The totals are added before the merge below, which closes the session.
    AddSessionToStoredTotals();
    // A map under way goes with the session; a session without one clears the stored map.
    if (map_.inProgress) WriteProgress(sessionStats_.get());
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotBrontavel::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    // The map is a state and not a count, so it replaces the stored one instead of being added to
    // it. A session whose flag is 0 therefore ends the stored map.
    to[T::MapInProgressOffset] = from[T::MapInProgressOffset];
    // 36 bytes make nine 32-bit values, starting with the room points and the step.
    std::memcpy(to + T::RoomPointsOffset, from + T::RoomPointsOffset, 36);
    std::memcpy(to + T::DoorOpenedOffset, from + T::DoorOpenedOffset, DoorCount);
    std::memcpy(to + T::DoorContentOffset, from + T::DoorContentOffset, T::DoorContentLength);
}

// --- leaving -----------------------------------------------------------------------------------------------

bool VideoSlotBrontavel::PlayOwedFeatureAtOnce() {
    // Acts when a bonus room is on screen and its prize has not been collected: the room is played
    // out and true returned. In other cases the base class decides.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && currentRoom_ != T::RoomNone &&
        !roomCollected_) {
        PlayRoomOut();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

void VideoSlotBrontavel::CashOut(bool leaving) {
    // Closes the question without taking either answer: map_ is left as it is, so a map under way
    // is not given up by cashing out.
    if (popupOpen_) {
        popupOpen_ = 0;
        if (popupInput_) popupInput_->SetInputEnabled(false);
    }
    VideoSlotMachine::CashOut(leaving);
}
