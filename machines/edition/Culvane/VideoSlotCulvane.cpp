/*
 * Decides what a settled grid of symbols wins and which feature follows, and holds the machine's
 * loading stages, tables and sound choices. EvaluateLine and EvaluateScatters turn symbols into
 * win records; HasWinOnReels runs both kinds of evaluation as a trial so that
 * CheckInGameBonusTrigger can open the freeze re-spins. The flag freezeDone_ then orders the
 * features: while it is false only re-spins can start, once it is true only free spins can, and
 * OnSpinStarted clears it for the next spin. Textures load in stages driven by loadProgress_, and
 * the names stored there are the ones UnloadTextures later releases.
 */
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCulvaneTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotCulvane::SoundFolder) + name;
}

// A sample object comes back in every case and the caller owns it, so a null sample pointer in
// this class means not loaded yet or already released.
std::unique_ptr<VarnixSample> OpenStream(const std::string& path) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, SoundGroupEffects);
    return sample;
}

} // namespace

// The virtual calls in this body reach the overrides of this class, not those of a class derived
// from it, because the derived part does not exist yet. A subclass that changes tables or stops
// must load them again in its own constructor.
VideoSlotCulvane::VideoSlotCulvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : ImmediateInGameBonus<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitSavedReels();
    // The teaser frames beside the logo.
    layout_.extraAnimationPoints[1] = VarnixPoint{0.175293f, 0.034505f};
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// The two textures let go of their movies while the movies, owned by unique_ptr members, still
// exist.
VideoSlotCulvane::~VideoSlotCulvane() {
    ClearFrozenCells();
    for (VarnixMovingTexture* layer : {&awardScreen_, &teaser_})
        layer->SetBinkVideo(nullptr);
}

std::string VideoSlotCulvane::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotCulvane::ResetMachineState() {
    // The engine's reset runs first so that the line count, chart pages and strip length set below
    // are the ones that remain.
    VideoSlotMachine::ResetMachineState();
    freezeState_ = FreezeIdle;
    freezeDone_ = false;
    reSpinCount_ = 0;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    // With -1 no earlier sound is remembered, so the first reel stop may draw any of the eight
    // sounds.
    lastReelStopSound_ = -1;
    lastCounterLoop_ = -1;
    ClearFrozenCells();
    // Alpha 0 hides the free-spin layers at once. The teaser is not in this list, so a reset
    // leaves it as it was.
    for (VarnixMovingTexture* layer : {&banner_, &icicles_, &awardScreen_}) {
        layer->StopEffects();
        layer->SetAlpha(0.0f);
    }
    freeSpinsJustEnded_ = false;
    StopScatterFlashes();
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotCulvane::LoadStep() {
    // Each call does one stage. Below 25 the engine loads its own assets, 25 to 45 are handled
    // here in steps of 5, and from 50 LoadFreeSpinAssets takes over.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFreeSpinAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the texture load is skipped, but the callers below still store the
    // names.
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = ReelPlateImage;
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Culvane/Gfx/Symbols/") + T::SymbolFiles[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The bound of 6 holds whatever payChartPages_ says, so the names cannot run past six
        // pages. File numbers start at 1: page 0 is Payglass01.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = "Culvane/Gfx/Payglass/Payglass" + FormatTwoDigits(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Culvane/Gfx/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = "Culvane/Gfx/LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s) {
            // A null name marks a symbol without a movie; skipping it also keeps the null pointer
            // out of the string concatenation below.
            if (!T::SymbolMovieNames[s]) continue;
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolFiles[s] + ".bik",
                                     std::string("CULVANE_SYMBOL_") + T::SymbolMovieNames[s] + "_Bink", false, 1, 0,
                                     1000, 0);
        }
        animations_[T::SymbolWild].LoadFrames("Culvane/Gfx/Symbols/WildLogoAnim/WildLogo.", 0, 2, ".png", 15, 15.0f,
                                              SpriteAnimationLoop, 0, 0, 0, 0);
        break;
    case 35:
        for (int f = 0; f < SpinFrameCount; ++f) {
            spinFrames_[f] = "Culvane/Gfx/Symbols/ReelSpinAnim/ReelSpin." + FormatTwoDigits(f) + ".png";
            load(spinFrames_[f]);
        }
        break;
    case 40:
        for (int f = 0; f < FlashFrameCount; ++f) {
            flashFrames_[f] = "Culvane/Gfx/ScatterFrameAnim/ScatterFrame." + FormatTwoDigits(f) + ".png";
            load(flashFrames_[f]);
        }
        break;
    case 45:
        // The slots after the symbols hold the extra animations: the logo movie first, then the
        // teaser frames, whose position the constructor puts in extraAnimationPoints[1].
        animations_[SymbolCount].LoadVideo(std::string(FileFolder) + "Gfx/LogoAnim.bik", "CULVANELogoBink", false, 0, 0,
                                           1000, 0);
        animations_[SymbolCount + 1].LoadFrames("Culvane/Gfx/Teaser", 0, 1, ".png", 10, 10.0f, SpriteAnimationLoop, 0,
                                                0, 0, 0);
        break;
    default:
        break;
    }
    // A progress value without a case also moves on by 5, so loading cannot stall: 45 becomes 50,
    // which hands the next call to the free-spin assets.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotCulvane::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Slots count from 0 and files from 1: slot 0 plays CUVBonusTrig1.ogg and slot 14 plays
    // CUVBonusTrig15.ogg.
    for (int n = 0; n < BonusTriggerSoundCount; ++n)
        bonusTriggerSounds_[n] = OpenStream(Sound("CUVBonusTrig" + std::to_string(n + 1) + ".ogg"));
    freezeSound_ = OpenStream(Sound("CUVFreezeSymbols.ogg"));
    shatterSound_ = OpenStream(Sound("CUVSymbolsShatter.ogg"));
    slowDownSound_ = OpenStream(Sound("CUVReelSlowDown.ogg"));
}

void VideoSlotCulvane::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    freezeSound_.reset();
    shatterSound_.reset();
    slowDownSound_.reset();
}

void VideoSlotCulvane::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // Frozen cells and both textures drop their movies before the movies themselves are freed
    // below; the other order would leave the textures pointing at destroyed objects.
    ClearFrozenCells();
    awardScreen_.SetBinkVideo(nullptr);
    teaser_.SetBinkVideo(nullptr);
    awardMovie_.reset();
    teaserMovie_.reset();
    awardText_.reset();
    awardFont_.reset();
}

void VideoSlotCulvane::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // A name stays empty until its load stage has run, so unloading after a partial load skips
    // what was never requested.
    for (const std::string& name : spinFrames_)
        if (!name.empty()) draw->UnloadTexture(name);
    for (const std::string& name : flashFrames_)
        if (!name.empty()) draw->UnloadTexture(name);
    if (!bannerImage_.empty()) draw->UnloadTexture(bannerImage_);
    if (!icicleImage_.empty()) draw->UnloadTexture(icicleImage_);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCulvane::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCulvane::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strip set is picked when this runs, index 1 for DreamWorld and 0 for any other world, so
    // a change of moneyWorld_ needs another call to take effect.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotCulvane::GetForcedStop(int) {
    // The cells draw their own stops (ForceScatterTopRow is the developer's outcome 2).
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(StripLength()));
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotCulvane::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    const int n = std::min<int>(static_cast<int>(symbols.size()), reelCount_);
    // The run is counted from the left and may begin with Wilds that later take on the first
    // ordinary symbol. For Wild, Wild, A, A, B the run becomes A with count 4 while leadingWilds
    // stays 2, so four A and two Wilds compete for the pay.
    int runSymbol = symbols[0];
    int count = 1;
    int leadingWilds = IsWild(runSymbol) ? 1 : 0;
    bool allWilds = IsWild(runSymbol);
    for (int i = 1; i < n; ++i) {
        const int s = symbols[static_cast<size_t>(i)];
        if (s == runSymbol) {
            ++count;
            if (IsWild(s) && allWilds) ++leadingWilds;
        } else if (IsWild(s) && !IsScatter(runSymbol) && !IsBonusGameSymbol(runSymbol)) {
            // A Wild inside a run of another symbol lengthens it but is not a leading Wild: A,
            // Wild, A counts as three A with no Wild pay.
            ++count;
        } else if (allWilds && !IsScatter(s) && !IsBonusGameSymbol(s)) {
            // Only the first ordinary symbol after leading Wilds can take over the run, since
            // allWilds is then false. A Scatter there ends the run instead, leaving the Wilds to
            // be paid alone.
            runSymbol = s;
            allWilds = false;
            ++count;
        } else {
            break;
        }
    }
    // A line that starts with a Scatter pays nothing here; EvaluateScatters pays Scatters by their
    // number on the grid.
    if (IsScatter(runSymbol)) return;
    // A run of Wilds alone gets 0 here because wildPay covers it; the product is formed in 64
    // bits.
    const int64_t symbolPay = IsWild(runSymbol) ? 0 : static_cast<int64_t>(GetPay(runSymbol, count)) * betPerLine_;
    const int64_t wildPay =
        leadingWilds >= 1 ? static_cast<int64_t>(GetPay(T::SymbolWild, leadingWilds)) * betPerLine_ : 0;
    int winSymbol;
    int winCount;
    int64_t amount;
    // One line gives at most one win, the higher of the two pays. On a tie the ordinary symbol is
    // recorded, with its longer count.
    if (wildPay > symbolPay) {
        winSymbol = T::SymbolWild;
        winCount = leadingWilds;
        amount = wildPay;
    } else if (symbolPay >= 1) {
        winSymbol = runSymbol;
        winCount = count;
        amount = symbolPay;
    } else {
        return;
    }
    // An entry of -1 means the symbol has no achievement. The one for five of a kind lies 8 above
    // the one for four: an entry of 3 would award 3 for four and 11 for five.
    if (!inFreeSpins_ && symbolAchievements_[winSymbol] != -1) {
        if (winCount == 4) AwardAchievement(symbolAchievements_[winSymbol]);
        if (winCount == 5) AwardAchievement(symbolAchievements_[winSymbol] + 8);
    }
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = winCount;
    win.symbols = {winSymbol};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotCulvane::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The table starts at one Scatter, so five read index 4. Zero Scatters share index 0 with one,
    // and counts beyond the table use its last entry.
    const int index = std::min(std::max(n - 1, 0), T::ScatterPayCount - 1);
    // Scatters pay on the whole bet: with 25 lines at 2 each, the table entry is multiplied by 50.
    const int64_t amount = static_cast<int64_t>(T::ScatterPays[index]) * linesPlayed_ * betPerLine_;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    if (amount >= 1) {
        if (!inFreeSpins_) {
            // Nine or more Scatters award both achievements, exactly eight only the second.
            if (n >= 9) AwardAchievement(21);
            if (n >= 8) AwardAchievement(20);
        }
        win.amount = static_cast<int32_t>(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    } else if (((phase_ == PhaseInGameBonus && screen_ == ScreenInGameBonus) || reSpinsAtOnce_) && n >= 3) {
        // During the re-spins three or more Scatters freeze like a win, paying nothing.
        win.amount = 0;
        AddWin(win);
    }
}

bool VideoSlotCulvane::HasWinOnReels() {
    // Clearing first keeps older records from counting as a win of this grid. Wins the caller
    // still needs must be copied before the call.
    ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
    const bool any = !wins_.empty();
    ClearWins();
    return any;
}

bool VideoSlotCulvane::CheckInGameBonusTrigger() {
    // Either flag means this grid has had its feature: its re-spins are over, or the free spins
    // have just ended. Without this check the same winning grid could start re-spins again.
    if (freeSpinsJustEnded_ || freezeDone_) return false;
    // Scatters are counted separately because EvaluateScatters lists an unpaid group of three only
    // while re-spins are running, so HasWinOnReels alone could miss it here.
    if (CountSymbolOnReels(T::SymbolScatter, false) >= 3 || HasWinOnReels()) {
        if (developerMode_) Platform::LogLine("Dev Mode: Culvane re-spins started");
        return true;
    }
    return false;
}

bool VideoSlotCulvane::CheckFreeSpinsTrigger() {
    // Decided only when the re-spins of the spin are over (EndInGameBonusScreen).
    if (!freezeDone_ || CountSymbolOnReels(T::SymbolScatter, false) < 5) return false;
    // True is returned only when a new round begins, and the count is then set to 10 rather than
    // added to.
    if (!inFreeSpins_) {
        freeSpinsLeft_ = FreeSpinsAwarded;
        if (developerMode_) Platform::LogLine("Dev Mode: Culvane free spins: 10");
        return true;
    }
    // Inside a round the spins are added, so 4 left become 14, and the answer stays false because
    // no second round starts. The zero-amount record only carries the message.
    freeSpinsLeft_ += FreeSpinsAwarded;
    WinRecord added = MakeFeatureWin(T::SymbolScatter);
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(FreeSpinsAwarded);
    AddWin(added);
    if (developerMode_) Platform::LogLine("Dev Mode: Culvane spins added: 10");
    return false;
}

void VideoSlotCulvane::OnSpinStarted() {
    freezeDone_ = false;
    freeSpinsJustEnded_ = false;
    reSpinCount_ = 0;
    StopScatterFlashes();
}

void VideoSlotCulvane::OnFreeSpinsEnded() {
    if (developerMode_) Platform::LogLine("Dev Mode: Culvane free spins paid " + std::to_string(freeSpinTotal_));
    EndFreeSpinsWithAchievements(BigFreeSpinRound);
    // Makes CheckInGameBonusTrigger refuse the grid that is still showing until OnSpinStarted
    // clears the flag.
    freeSpinsJustEnded_ = true;
    ShowSessionStats();
}

// --- sounds ---------------------------------------------------------------------------------------------

void VideoSlotCulvane::PlaySample(VarnixSample* sample) {
    // The sample pointers are null before LoadSounds and after ReleaseSounds; playing is then
    // silently skipped.
    if (sample) sample->Play(100);
}

std::string VideoSlotCulvane::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("CUVIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("CUVLeverPull.ogg");
    case SlotSoundReelStop: {
        int n = 0;
        // The mask gives 0 to 7, plus 1 gives files 1 to 8, drawn again until the number differs
        // from the last. After 3, a draw of 2 is rejected as another 3 while a draw of 5 gives 6.
        // Each call changes lastReelStopSound_, so asking for the name twice gives two different
        // sounds.
        do {
            n = static_cast<int>(RandomUInt32() & 7u) + 1;
        } while (n == lastReelStopSound_);
        lastReelStopSound_ = n;
        return Sound("CUVReelStop" + std::to_string(n) + ".ogg");
    }
    default:
        return std::string();
    }
}

std::string VideoSlotCulvane::GetReelSpinLoopName() {
    return Sound("CUVStoryboard.ogg");
}

std::string VideoSlotCulvane::GetFreeSpinMusicName() {
    return Sound("CUVBonusMusic.ogg");
}

std::string VideoSlotCulvane::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolScatter ? Sound("CUVBonus.ogg") : std::string();
}

// Picks the sound of the highest paying win. Zero-amount wins never qualify because the comparison
// starts from 0, and on equal amounts the earlier record keeps its place.
std::string VideoSlotCulvane::GetWinSoundName() {
    int bestSymbol = -1;
    int64_t bestAmount = 0;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        const bool candidate =
            win.kind == WinKindPayline || (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
        // The range check must come before the table lookup. A win whose symbol has no sound is
        // passed over, so a smaller win that has one can supply it.
        if (!candidate || symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        if (win.amount > bestAmount) {
            bestSymbol = symbol;
            bestAmount = win.amount;
        }
    }
    if (bestSymbol < 0) return std::string();
    return Sound(T::SymbolWinSounds[bestSymbol]);
}

void VideoSlotCulvane::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the engine's reset so that these values stay. The loop length and end sound also
    // appear in StingerSounds, so a change here usually belongs there too.
    creditCounter_.loopLength = 545.0;
    creditCounter_.loopSoundName = Sound("CUVCounterLoop1.ogg");
    creditCounter_.endSoundName = Sound("CUVStinger.ogg");
    creditCounter_.playEndSound = true;
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The values are matched by position, so their order must follow the fields of
    // WinStingerSounds.
    static const WinStingerSounds sounds{Sound("CUVLargeJackLoop.ogg"),
                                         400.0,
                                         Sound("CUVLargeJackStinger.ogg"),
                                         Sound("CUVSmallJackLoop.ogg"),
                                         384.0,
                                         Sound("CUVSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("CUVCounterLoop"), 3),
                                         {Sound("CUVStinger.ogg")},
                                         545.0};
    return sounds;
}

} // namespace

void VideoSlotCulvane::PlayWinStinger() {
    // PlayCounterStinger supplies the ratio; the lambda adds this machine's counter, sound set and
    // remembered loop for the shared choice of tier.
    PlayCounterStinger({CounterStingerOptions::FreeSpinsEngineCounterAsOpened}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

void VideoSlotCulvane::NotifyMenuVisible() {
    // The screen of the re-spins counts like the reels, so the event carries 1 on both and 0 on
    // every other screen, such as the award screen's if it is a different one.
    PostGameEvent(GameEventShowMenu, (screen_ == ScreenReels || screen_ == ScreenInGameBonus) ? 1 : 0, 0);
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotCulvane::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void VideoSlotCulvane::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotCulvane::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotCulvane::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The record arrives untyped, so the compiler cannot check it: the caller must pass a
    // statistics record of this machine.
    BuildCulvaneStatsPage(record, lines, r, g, b, a);
}
