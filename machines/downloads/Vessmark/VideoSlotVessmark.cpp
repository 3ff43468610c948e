/*
 * Sets up one five-reel video slot on the shared slot engine and works out what its spins pay.
 * Loading advances through loadProgress_: the base class works below 25, the base game's images
 * and movies follow up to 45, and the free-spin mode's assets start at 50. Evaluation reads the
 * line symbols and the visible cells, applies the wild doubling and multiplier_, and hands
 * WinRecords to AddWin; the win sound is later chosen from those records. inFreeSpins_ decides
 * which look of the wild and scatter is used and whether multiplier_ counts. Release mirrors
 * loading, with text areas dropped before their fonts and textures unloaded from the list kept
 * while loading.
 */
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotVessmarkTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t RotationPeriodMs = 1000;

// The parts are joined as they are, so the folder constant has to end in its own separator and the
// name has to bring its extension.
std::string Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

std::string Gfx(const std::string& name) {
    return std::string(T::ImageFolder) + name;
}

// The movie file of a symbol: its image's name with ".bik" in its mode's movie folder.
std::string SymbolMoviePath(int symbol) {
    // Searching from the end removes just the extension and keeps the mode's folder in front:
    // "A/B.png" gives "Gfx/A/B.bik" under the file folder. A name without a dot is kept whole.
    std::string image = T::SymbolImages[symbol];
    const size_t dot = image.rfind('.');
    if (dot != std::string::npos) image.erase(dot);
    return std::string(T::FileFolder) + "Gfx/" + image + ".bik";
}

// The text areas of the free-spin mode, in pixels of the 1024 x 768 basis.
constexpr float AwardRect[4] = {287.0f, 204.0f, 450.0f, 92.0f};
// Starts 9 pixels above the screen's top edge and ends at 61, which puts the middle-aligned figure
// at y = -9 + 35 = 26.
constexpr float MultiplierRect[4] = {668.0f, -9.0f, 152.0f, 70.0f};
// Centred on the origin (-76 + 152 / 2 = 0 and -35 + 70 / 2 = 0), so moving it by a point centres
// the text on that point.
constexpr float BadgeRect[4] = {-76.0f, -35.0f, 152.0f, 70.0f};

// The rectangle is left, top, width and height in pixels, turned into fractions of the screen: 287
// / 1024 is about 0.28. The font goes in as a raw pointer and stays the caller's, so it has to be
// created before the text area and released after it.
std::unique_ptr<VarnixTextArea> MakeText(const float (&r)[4], VarnixBitmapFont* font, int alignment) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r[0] / 1024.0f, r[1] / 768.0f, r[2] / 1024.0f, r[3] / 768.0f);
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetText(std::string());
    return text;
}

} // namespace

VideoSlotVessmark::VideoSlotVessmark(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // Virtual calls made while the base constructor runs don't reach this class's overrides, so
    // the reset, the strips and the pay table are set up here once the base part exists.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    // Layout points are fractions of the 1024 x 768 basis, here about 0.205 and 0.81 across and
    // 0.035 down.
    layout_.extraAnimationPoints[1] = VarnixPoint{210.0f / 1024.0f, 26.5f / 768.0f};
    layout_.extraAnimationPoints[2] = VarnixPoint{829.0f / 1024.0f, 26.5f / 768.0f};
    // The y of about -0.395 lies above the screen's top edge, so the door starts out of view,
    // halfway across.
    doorPosition_.SetPosition(0.5f, -303.5f / 768.0f);
    awardFade_.SetPosition(0.0f, 0.0f);
    ResetMultiplierBadges();
    CreateAwardEffects(sceneManager);
}

// Defaulted here and not in the header, because the header only forward-declares the movie, font,
// sample and text area types, and unique_ptr needs the complete types to delete them.
VideoSlotVessmark::~VideoSlotVessmark() = default;

// An index out of range gives the nearest valid cell, so row -1 reads row 0 and a reel past the
// end reads the last one.
VarnixPoint VideoSlotVessmark::CellCentre(int reel, int row) const {
    return layout_.cellCentres[std::clamp(reel, 0, MaxReels - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// --- tables and symbols ----------------------------------------------------------------------------------

// The shared reset (the engine's defaults, 20 lines, 3 pay-chart pages, the transition state
// idle), then the door, the overlay, the music and the badges.
void VideoSlotVessmark::ResetMachineState() {
    // The shared reset goes first, so the values set below are the ones that stand.
    Base::ResetMachineState();
    doorShown_ = 0;
    wildOverlayStarted_ = 0;
    musicAtFinalSpeed_ = 0;
    ResetMultiplierBadges();
}

void VideoSlotVessmark::LoadPayTable() {
    // The base table is loaded first and then overwritten for this game's symbols; rows from
    // T::SymbolCount on keep what the base put there.
    VideoSlotMachine::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s)
        for (int c = 0; c < MaxCountOfAKind; ++c)
            payTable_[s][c] = T::PayTable[s][c];
}

void VideoSlotVessmark::LoadReelStrips() {
    // moneyWorld_ chooses between two sets of strips, here and in LoadFreeSpinReelStrips; any
    // nonzero value takes set 1.
    CopyReelStrips(T::BaseStrips[moneyWorld_ ? 1 : 0]);
}

void VideoSlotVessmark::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ ? 1 : 0]);
}

int VideoSlotVessmark::GetForcedStop(int reel) {
    // Values 2 to 4 of forcedOutcome_ select rows 0 to 2 of T::ForcedStops. The range tests come
    // before the table is read, and a negative entry leaves that reel to chance while the others
    // are still forced.
    const int outcome = forcedOutcome_ - 2;
    if (outcome >= 0 && outcome < 3 && reel >= 0 && reel < T::ReelCount && T::ForcedStops[outcome][reel] >= 0)
        return T::ForcedStops[outcome][reel];
    // Reached for any other forcedOutcome_, for a reel out of range and for a reel whose table
    // entry is negative.
    return RandomStopOf64();
}

// Accepts both looks whatever the mode, as IsScatter does; GetWildSymbol and GetScatterSymbol give
// the look of the current mode, for pay lookups and records.
bool VideoSlotVessmark::IsWild(int symbol) {
    return symbol == T::SymbolSun || symbol == T::SymbolFreeSun;
}

bool VideoSlotVessmark::IsScatter(int symbol) {
    return symbol == T::SymbolScatter || symbol == T::SymbolFreeScatter;
}

int VideoSlotVessmark::GetWildSymbol() {
    return inFreeSpins_ ? T::SymbolFreeSun : T::SymbolSun;
}

int VideoSlotVessmark::GetScatterSymbol() {
    return inFreeSpins_ ? T::SymbolFreeScatter : T::SymbolScatter;
}

// --- evaluation -------------------------------------------------------------------------------------------

void VideoSlotVessmark::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The shared walk of the run from reel 1; the doubling is weighed here, after the choice.
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters pay nothing along a line; EvaluateScatters counts them wherever they show.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // Held in 64 bits so that the products with pay, doubling and multiplier don't overflow before
    // ClampToWinAmount brings the result into range.
    const int64_t bet = betPerLine_;
    // A run whose symbol is itself a wild counts as 0 here, so its pay comes from wildPay alone
    // and isn't weighed twice.
    const int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * bet;
    const int32_t wild = GetWildSymbol();
    const int64_t wildPay = run.leadingWilds >= 1 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * bet : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0) return;
    int64_t amount = walk.amount;
    // The two pays are compared before any doubling. With a symbol pay of 200 and a wild pay of
    // 50, a wild anywhere in the run makes the win 400; with a wild pay of 300 the wilds' own win
    // is taken and stays at 300.
    if (wildPay <= symbolPay) {
        const auto runEnd = symbols.begin() + run.count;
        if (std::any_of(symbols.begin(), runEnd, [this](int32_t s) { return IsWild(s); })) {
            // Marks that a wild helped in a win; GetWinSoundName clears it again when the sound it
            // picks is the wild's.
            wildWin_ = 1;
            amount *= 2;
        }
    }
    // Applied on top of the doubling: 200 doubled to 400 pays 1200 at a multiplier of 3.
    if (inFreeSpins_) amount *= multiplier_;
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = line;
    record.count = walk.count;
    record.amount = ClampToWinAmount(amount);
    // Holds the paid symbol once per position, not what the reels show, so a wild that stood in is
    // recorded as the symbol it replaced. The count is at least 1 here, which GetWinSoundName
    // needs, as it reads the first entry.
    record.symbols.assign(static_cast<size_t>(walk.count), walk.symbol);
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

void VideoSlotVessmark::EvaluateScatters() {
    // Only rows 1 to T::Rows are visible, so a scatter in cell 0 isn't counted.
    int count = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::Rows; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) ++count;
    // Three scatters give index 2 and so the pay for 3. A count of 0 shares index 0 with a count
    // of 1, and counts beyond MaxCountOfAKind use the last entry.
    const int index = std::clamp(count - 1, 0, MaxCountOfAKind - 1);
    const int32_t scatter = GetScatterSymbol();
    // Based on the total bet, not one line's: a pay of 3 with 20 lines at 5 each gives 300.
    int64_t amount = static_cast<int64_t>(GetPay(scatter, index + 1)) * linesPlayed_ * betPerLine_;
    if (inFreeSpins_) amount *= multiplier_;
    if (amount <= 0) return;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    // The real number of scatters, even where the pay was looked up with a capped count.
    record.count = count;
    record.amount = ClampToWinAmount(amount);
    record.symbols = {scatter};
    record.text = "Scatter Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

// The reel isn't checked against the range, so callers have to pass a valid one; PlayReelStopSound
// clamps it first.
bool VideoSlotVessmark::ReelShowsFreeSpinSymbol(int reel) {
    for (int row = 1; row <= T::Rows; ++row)
        if (liveReels_[reel].cells[row].symbol == T::SymbolFreeSpins) return true;
    return false;
}

bool VideoSlotVessmark::CheckFreeSpinsTrigger() {
    if (!ReelShowsFreeSpinSymbol(0) || !ReelShowsFreeSpinSymbol(2) || !ReelShowsFreeSpinSymbol(4)) return false;
    // True asks for a new round. During free spins the function returns false instead and adds the
    // spins itself, so the running round goes on without a restart.
    if (!inFreeSpins_) return true; // OnFreeSpinsTriggered gives the ten spins
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 3;
    // A record without money, there to carry the message; the gain is the added spins.
    record.amount = 0;
    record.symbols = {T::SymbolFreeSpins};
    // The number is written into the text, so it has to change together with T::FreeSpinsAwarded.
    record.text = "10 Extra Spins Awarded";
    AddWin(std::move(record));
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    if (developerMode_) Platform::LogLine("Dev Mode: Vessmark 10 extra spins");
    return false;
}

// --- loading and release -------------------------------------------------------------------------------------

void VideoSlotVessmark::LoadOwnTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
    // Noted even without a draw manager; UnloadTextures later walks this list.
    ownTextures_.push_back(name);
}

void VideoSlotVessmark::LoadSymbolMovie(int symbol) {
    // A symbol without a movie id has no movie, and its animation slot is left alone.
    if (!T::SymbolMovieIds[symbol]) return;
    animations_[symbol].LoadVideo(SymbolMoviePath(symbol), T::SymbolMovieIds[symbol], false, SpriteAnimationLoop, 0,
                                  RotationPeriodMs, 0);
}

void VideoSlotVessmark::LoadStep() {
    if (loadProgress_ < 25) {
        // Returns without adding to loadProgress_, so below 25 the base step has to move it on by
        // itself.
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFreeSpinAssetsStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("BaseMode/Reelplate.jpg");
        LoadOwnTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(T::SymbolImages[s]);
            LoadOwnTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Stops at six pages whatever payChartPages_ says. The files count from 1, so page 0 loads
        // Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass") + std::to_string(page + 1) + ".jpg";
            LoadOwnTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("BaseMode/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("BaseMode/LineBetOverlayR.png");
        LoadOwnTexture(textureNames_[TexOverlayFirst]);
        LoadOwnTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are spread over steps 30 to 45. Symbols 4, 6, 15 and 17 are in none of
        // the lists and get no movie here.
        for (int s : {0, 1, 2, 3})
            LoadSymbolMovie(s);
        break;
    case 35:
        for (int s : {5, 7, 8, 9, 10})
            LoadSymbolMovie(s);
        break;
    case 40:
        for (int s : {11, 12, 13, 14})
            LoadSymbolMovie(s);
        break;
    case 45:
        for (int s : {16, 18, 19, 20})
            LoadSymbolMovie(s);
        // Slots 40 to 42 lie beyond the symbols, whose movies use their own symbol number as the
        // slot.
        animations_[40].LoadVideo(std::string(T::FileFolder) + "Gfx/BaseMode/LogoAnim.bik", "GameLogoBink", true,
                                  SpriteAnimationLoop, 5000, RotationPeriodMs, 0);
        animations_[41].LoadFrames(Gfx("BaseMode/Logo"), 1, 1, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   RotationPeriodMs);
        animations_[42].LoadFrames(Gfx("BaseMode/Logo"), 3, 1, ".png", 1, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   RotationPeriodMs);
        break;
    default:
        break;
    }
    // After step 45 this gives 50, which sends the next call to LoadFreeSpinAssetsStep.
    loadProgress_ += 5;
}

void VideoSlotVessmark::LoadFreeSpinAssetsStep() {
    // The font sheets are images, named from the game root as the texture loader reads them.
    const std::string fonts = T::FontFolder;
    switch (loadProgress_) {
    case 50:
        reelShadowTexture_ = ReelShadowImage;
        doorTexture_ = DoorImage;
        multiplierPanelTexture_ = MultiplierPanelImage;
        freeReelPlateTexture_ = FreeReelPlateImage;
        for (const std::string* name :
             {&reelShadowTexture_, &doorTexture_, &multiplierPanelTexture_, &freeReelPlateTexture_})
            LoadOwnTexture(*name);
        break;
    case 55:
        awardMovie_ = std::make_unique<VarnixBinkVideo>();
        awardMovie_->Open(std::string(T::FileFolder) + "Gfx/FreeMode/AwardScreen.bik", "AwardScreenBink", false);
        // The fonts have to exist before the text areas below are made, and numberFont_ also
        // before step 65, because MakeText takes the plain pointer.
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(fonts + "45X90AwardFont.png", 10, 10, '0', T::AwardFontWidths);
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(fonts + "50X68NumberFont.png", 11, 11, '0', T::NumberFontWidths);
        awardText_ = MakeText(AwardRect, awardFont_.get(), TextAlignCentre | TextAlignMiddle);
        multiplierText_ = MakeText(MultiplierRect, numberFont_.get(), TextAlignRight | TextAlignMiddle);
        break;
    case 60:
        wildOverlayMovie_ = std::make_unique<VarnixBinkVideo>();
        wildOverlayMovie_->Open(std::string(T::FileFolder) + "Gfx/BaseMode/2XWildOverlay.bik", "2XWildBink", true);
        break;
    case 65:
        for (auto& text : badgeTexts_)
            text = MakeText(BadgeRect, numberFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    default:
        break;
    }
    // Steps 70 to 95 load nothing and just move the progress on; the cap holds it at 100 if the
    // step is called again.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotVessmark::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // File numbers start at 1 and the array at 0, so landedSounds_[0] holds PelmoraBonusTrig1.ogg.
    for (int n = 0; n < 3; ++n)
        landedSounds_[n] = VarnixSample::OpenEffect(Sound("PelmoraBonusTrig" + std::to_string(n + 1) + ".ogg"));
    doorTransitionSound_ = VarnixSample::OpenEffect(Sound("PelmoraDoorTransition.ogg"));
    doorOpenSound_ = VarnixSample::OpenEffect(Sound("PelmoraDoorOpen.ogg"));
    doorCloseSound_ = VarnixSample::OpenEffect(Sound("PelmoraDoorClose.ogg"));
    congratulationsLoop_ = VarnixSample::OpenEffect(Sound("PelmoraCongratulationsLoop.ogg"));
    // The two pieces of music are opened as streams in the music group, unlike the effects above.
    musicAccelerate_ = std::make_unique<VarnixSample>();
    musicAccelerate_->OpenStreamString(Sound("PelmoraSpinMusicAccelerate.ogg"), SoundGroupMusic);
    musicFinalSpeed_ = std::make_unique<VarnixSample>();
    musicFinalSpeed_->OpenStreamString(Sound("PelmoraSpinMusicFinalSpeed.ogg"), SoundGroupMusic);
}

void VideoSlotVessmark::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : landedSounds_)
        s.reset();
    for (auto* s : {&doorTransitionSound_, &doorOpenSound_, &doorCloseSound_, &congratulationsLoop_, &musicAccelerate_,
                    &musicFinalSpeed_})
        s->reset();
}

void VideoSlotVessmark::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    awardMovie_.reset();
    awardText_.reset();
    multiplierText_.reset();
    for (auto& text : badgeTexts_)
        text.reset();
    // Released after the text areas, which were given plain pointers to these fonts.
    awardFont_.reset();
    numberFont_.reset();
    wildOverlayMovie_.reset();
}

void VideoSlotVessmark::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Unloads in the reverse order of loading. The list is emptied even without a draw manager, so
    // a repeated call finds nothing of its own to unload.
    if (draw)
        for (auto it = ownTextures_.rbegin(); it != ownTextures_.rend(); ++it)
            draw->UnloadTexture(*it);
    ownTextures_.clear();
}

void VideoSlotVessmark::PlayOwn(VarnixSample* sample, int volume) {
    // The samples are null before LoadSounds and after ReleaseSounds; playing one then does
    // nothing.
    if (sample) sample->Play(volume);
}

// --- sounds ----------------------------------------------------------------------------------------------------

void VideoSlotVessmark::PlayReelStopSound(int reel) {
    // The landing sounds climb only while the trigger is still possible. A free-spin symbol on
    // reel index 2 is silent unless index 0 shows one too, and index 4 needs both; indexes 1 and 3
    // have no sound because CheckFreeSpinsTrigger doesn't look at them.
    if (!ReelShowsFreeSpinSymbol(std::clamp(reel, 0, MaxReels - 1))) return;
    if (reel == 0)
        PlayOwn(landedSounds_[0].get());
    else if (reel == 2 && ReelShowsFreeSpinSymbol(0))
        PlayOwn(landedSounds_[1].get());
    else if (reel == 4 && ReelShowsFreeSpinSymbol(2) && ReelShowsFreeSpinSymbol(0))
        PlayOwn(landedSounds_[2].get());
}

std::string VideoSlotVessmark::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PelmoraIntro.ogg");
    case 1:
        return Sound("PelmoraLeverPull.ogg");
    case 2:
        return Sound("PelmoraReelStop.ogg");
    case 3:
        return Sound("PelmoraSmallJack.ogg");
    case 4:
        return Sound("PelmoraLargeJack.ogg");
    default:
        // Other types have no sound of this game and give an empty name.
        return std::string();
    }
}

std::string VideoSlotVessmark::GetReelSpinLoopName() {
    return Sound("PelmoraStoryboard.ogg");
}

std::string VideoSlotVessmark::GetWildWinSoundName() {
    return Sound("PelmoraWild.ogg");
}

std::string VideoSlotVessmark::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolFreeSpins ? Sound("PelmoraBonus.ogg") : std::string();
}

std::string VideoSlotVessmark::GetWinSoundName() {
    const int32_t wild = GetWildSymbol();
    const int32_t scatter = GetScatterSymbol();
    auto named = [](int symbol) -> const char* {
        switch (symbol) {
        case T::SymbolFirePot:
            return "PelmoraFirePot.ogg";
        case T::SymbolJewels:
            return "PelmoraJewels.ogg";
        case T::SymbolLion:
            return "PelmoraLion.ogg";
        case T::SymbolLogo:
            return "PelmoraLogo.ogg";
        case T::SymbolPendant:
            return "PelmoraPendant.ogg";
        case T::SymbolStatue:
            return "PelmoraStatue.ogg";
        case T::SymbolScatter:
            return "PelmoraScatter.ogg";
        case T::SymbolSun:
            return "PelmoraWild.ogg";
        default:
            return nullptr;
        }
    };
    // Only wins that pass this test compete. The extra-spins record is passed over, since its
    // symbol is the free-spin symbol and not the scatter. The first symbol is read unchecked, so a
    // record in wins_ has to hold at least one.
    const WinRecord* best = LargestSoundedWin(wins_, [&](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return (win.kind == WinKindPayline &&
                (symbol == wild || symbol == T::SymbolFirePot || symbol == T::SymbolJewels || symbol == T::SymbolLion ||
                 symbol == T::SymbolLogo || symbol == T::SymbolPendant || symbol == T::SymbolStatue)) ||
               (win.kind == WinKindScatterAnywhere && symbol == scatter);
    });
    if (!best || best->amount <= 0) return std::string();
    if (best->symbols[0] == wild) wildWin_ = 0; // this sound serves as the wild's
    const char* name = named(best->symbols[0]);
    return name ? Sound(name) : std::string();
}

void VideoSlotVessmark::ResetCreditCounter() {
    // The engine's defaults are set first and then replaced field by field.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PelmoraStinger.ogg");
    creditCounter_.loopSoundName = Sound("PelmoraCounterLoop.ogg");
}

// Names the base version outright, so the loop length, loop sound and end sound set in
// ResetCreditCounter above aren't applied.
void VideoSlotVessmark::ResetCreditCounterForFreeSpins() {
    // The engine's own counter loop, without an end sound, while free spins last.
    VideoSlotMachine::ResetCreditCounter();
}

// --- statistics and money ----------------------------------------------------------------------------------------

void VideoSlotVessmark::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving flag goes unused; the session is closed the same way in both cases.
void VideoSlotVessmark::EndStatsSession(bool) {
    // The merge of the 112-byte record; the engine's stored totals follow what was written.
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotVessmark::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotVessmark::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Vessmark free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotVessmark::CashOut(bool leaving) {
    // The base settles the money first, while the transition state and multiplier_ still hold the
    // round's values; resetting them earlier would change what it finds.
    VideoSlotMachine::CashOut(leaving);
    // A cash-out without leaving keeps the door, the multiplier and the transition as they are.
    if (!leaving) return;
    // What was owed is paid; the free-spin mode's display ends with the visit.
    machineState_ = TransitionIdle;
    doorShown_ = 0;
    multiplier_ = 1;
    firstSpinStarted_ = 0;
    // Stopped here because the loop could otherwise play on after the visit; the pointer is null
    // once ReleaseSounds has run.
    if (congratulationsLoop_) congratulationsLoop_->Stop();
}
