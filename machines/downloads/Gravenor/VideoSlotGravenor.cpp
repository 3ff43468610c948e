/*
 * Loads a five-reel machine's art and samples in stages, scores its stopped reels, detects its
 * bonus trigger and picks its sounds. Line, scatter and bonus results go through AddWin as win
 * records, and the win sound is later chosen from wins_. The balloon bonus meets the evaluation
 * through two shared fields: bonusOwed_ says a total is waiting, and bonusGameTotal_ holds it
 * until EvaluateScatters pays it and clears both. EvaluateLine raises wildWin_ when a wild helped
 * a line, and GetWinSoundName may lower it again, so evaluation has to come before the choice of
 * sound.
 */
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotGravenorTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotGravenor::SoundFolder) + name;
}

// The caller owns the returned sample. The name is relative to the sound folder, so "Bonus/..."
// reaches its subfolder.
std::unique_ptr<VarnixSample> OpenStream(const std::string& name, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(Sound(name), group);
    return sample;
}

} // namespace

VideoSlotGravenor::VideoSlotGravenor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // These calls stand here because a virtual call made inside the base constructor would not
    // reach this class's overrides.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBalloonPositions();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here because the header only forward-declares the sample, font and text area classes,
// and the unique_ptr members need the complete types to delete them.
VideoSlotGravenor::~VideoSlotGravenor() = default;

void VideoSlotGravenor::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusIdle;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotGravenor::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // From 50 on the bonus loader takes over, and the return keeps the += 5 below from being
    // applied on top of its own step.
    if (loadProgress_ >= 50) {
        LoadBonusStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "ReelPlate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // All symbol movies load in this one stage, so 35, 40 and 45 only advance the progress.
        // The movies are found under FileFolder, while the still images use ImageFolder.
        for (int s = 0; s < T::SymbolCount; ++s)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s],
                                     T::SymbolMovieNames[s], true, 1, 0, 1000, 0);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotGravenor::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 5; ++n)
        landedSounds_[n] = OpenStream("GravenorBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    bonusMusic_ = OpenStream("GravenorBonusMusic.ogg", SoundGroupMusic);
    popSound_ = OpenStream("Bonus/GravenorPopBalloon.ogg", SoundGroupEffects);
    collectSound_ = OpenStream("Bonus/GravenorCollect.ogg", SoundGroupEffects);
    for (int n = 0; n < 5; ++n)
        prizeSounds_[n] = OpenStream("Bonus/GravenorCredits" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
}

// Once reset, the samples are null and PlayOwn ignores them, so a late play request is silent.
void VideoSlotGravenor::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : landedSounds_)
        s.reset();
    for (auto& s : prizeSounds_)
        s.reset();
    bonusMusic_.reset();
    popSound_.reset();
    collectSound_.reset();
}

void VideoSlotGravenor::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotGravenor::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotGravenor::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Strip set 1 is for the Dream World; any other value of moneyWorld_ takes set 0.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotGravenor::GetForcedStop(int reel) {
    // Any stop the table leaves open: RandomUInt32 & 63 (the strips are 64 long).
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotGravenor::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    // Scatters pay by their count anywhere in view, in EvaluateScatters, so a run of them must not
    // pay here as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count; ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    // A run whose symbol is the wild itself gets 0 here, so its value counts once, through
    // wildPay. The cast comes before the multiplication so that the product is worked out in 64
    // bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // On equal pays the line symbol counts as the payer. With wilds worth 50 and the full run
    // worth 40 the flag is left alone; at 40 against 40 it is set.
    if (wildPay <= symbolPay && usedWild) wildWin_ = 1; // the line symbol paid, with a wild's help
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotGravenor::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The index is the count less one, held to 0..4: no scatter and one scatter both read entry 0,
    // and six or more read entry 4. The entry multiplies the whole bet, so an entry of 2 on 25
    // lines at 3 credits pays 2 x 25 x 3 = 150.
    const int index = std::clamp(n - 1, 0, 4);
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The bonus played for the spin on the reels pays with it, once (also when the player leaves in
    // the middle of it: the prizes popped so far).
    if (bonusOwed_) {
        // MakeFeatureWin reads bonusGameTotal_, so the total may be zeroed only after the record
        // is built. Clearing bonusOwed_ keeps a second evaluation from adding the bonus again.
        bonusOwed_ = 0;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusGameTotal_ = 0;
    }
}

WinRecord VideoSlotGravenor::MakeFeatureWin(int symbol) {
    WinRecord record;
    // Any other symbol gets a default record with nothing filled in.
    if (symbol != T::SymbolBonus) return record;
    record.kind = WinKindScatterAdjacent;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolBonus};
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.text = "Bonus Paid:" + FormatMoney64(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

int64_t VideoSlotGravenor::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The flag is lowered for the length of the base evaluation and then put back. Left up, it
    // would let EvaluateScatters add the waiting bonus to this total and use it up before the real
    // payment.
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotGravenor::CheckBonusGameTrigger() {
    int run = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // A reel counts once however many bonus symbols it shows, and a reel without one restarts
        // the run. Reels 1, 2, 4 and 5 give 1, 2, 0, 1, 2 and no bonus; reels 2, 3 and 4 reach 3
        // and trigger it.
        run = CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotGravenor::PlayReelStopSound(int reel) {
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) == 0) {
        featureStopSoundCount_ = 0;
        return;
    }
    // The sounds climb along an unbroken run of reels holding the bonus symbol; reels 4 and 5 sound
    // only while such a run can still reach three reels.
    if (reel < 3 || featureStopSoundCount_ >= reel - 2) {
        const int n = std::clamp(featureStopSoundCount_, 0, 4);
        PlayOwn(landedSounds_[n].get(), 100);
        ++featureStopSoundCount_;
    }
}

std::string VideoSlotGravenor::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("GravenorIntro.ogg");
    case 1:
        return Sound("GravenorLeverPull.ogg");
    case 2:
        return Sound("GravenorReelStop.ogg");
    case 3:
        return Sound("GravenorSmallJack.ogg");
    case 4:
        return Sound("GravenorLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotGravenor::GetReelSpinLoopName() {
    return Sound("GravenorStoryboard.ogg");
}

std::string VideoSlotGravenor::GetWildWinSoundName() {
    return Sound("GravenorWild.ogg");
}

std::string VideoSlotGravenor::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("GravenorBonus.ogg") : std::string();
}

std::string VideoSlotGravenor::GetWinSoundName() {
    // The filter admits line wins and the scatter win, whose first symbols are valid indexes into
    // SymbolWinSounds. The bonus record is of another kind, so even a larger bonus amount does not
    // decide the sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t first = win.symbols[0];
        return (win.kind == WinKindPayline && first >= 0 && first <= T::SymbolWild) ||
               (win.kind == WinKindScatterAnywhere && first == T::SymbolScatter);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols[0];
    // A win led by the wild already takes the wild's entry in the table, so the separate wild-win
    // flag is dropped.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[symbol]);
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const WinStingerSounds sounds{Sound("GravenorLargeJackLoop.ogg"),
                                         333.0,
                                         Sound("GravenorLargeJackStinger.ogg"),
                                         Sound("GravenorSmallJackLoop.ogg"),
                                         600.0,
                                         Sound("GravenorSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("GravenorCounterLoop"), 3),
                                         {Sound("GravenorStinger.ogg")},
                                         500.0};
    return sounds;
}

} // namespace

void VideoSlotGravenor::PlayWinStinger() {
    // One draw for the counter loop (RandomUInt32 % 3 + 1): no loop is kept out.
    PlayCounterStinger({CounterStingerOptions::FreeSpinsChooseTier}, [this](int64_t ratio) {
        // A fresh -1 on each call means the loop chosen for one win is not remembered for the
        // next.
        int32_t noLast = -1;
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), noLast);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotGravenor::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving argument is ignored: the session ends the same way whether or not the player is
// leaving.
void VideoSlotGravenor::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotGravenor::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
