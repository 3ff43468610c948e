// VideoSlotBindlemar: staged loading and release, the sound names and samples, the win stinger, and the
// drawing: the walk case over the reel plate, the marks on reel 5's cells, the walk screen, the monkey
// that swings across the top once a minute and the wildebeest stampede that starts with the walk.
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotBindlemarTables;

namespace {

// Joins the machine's image folder to a bare file name. The name is appended as it stands, so
// callers pass the extension too.
std::string BindlemarImage(const std::string& name) {
    return std::string(VideoSlotBindlemar::ImageFolder) + name;
}

// Turns the zero-based kind and frame into a path: the kind is written one higher, the frame with
// two digits. Kind 0, frame 5 gives "Wildebeest1/Wildebeest1.05.png" below the herd folder.
std::string HerdFrameName(int kind, int frame) {
    const std::string k = std::to_string(kind + 1);
    return std::string(VideoSlotBindlemar::HerdFolder) + "Wildebeest" + k + "/Wildebeest" + k + "." +
           FormatTwoDigits(frame) + ".png";
}

// Start offsets of the herd's animals 1..36 (800 x 600 basis): the first animal of each group, its x
// base and its y range.
struct HerdGroup {
    int firstAnimal;
    int xBase;
    // Used as a modulus, so it must not be zero; 31 gives offsets 0 to 30.
    uint32_t yRange;
};
// Kept in ascending order of firstAnimal, because LayOutHerd takes the last group whose first
// animal is not above the index.
constexpr HerdGroup HerdGroups[] = {{1, 200, 11},   {5, 500, 31},   {10, 750, 31}, {15, 1000, 31},
                                    {20, 1250, 10}, {25, 1500, 10}, {30, 1750, 10}};
// X bases of the animals from index 37 on. LayOutHerd indexes this with i - 37, so three entries
// allow a HerdSize of at most 40.
constexpr int HerdTailX[3] = {2000, 2250, 2550};

} // namespace

std::string VideoSlotBindlemar::Sound(const std::string& file) {
    return std::string(SoundFolder) + file;
}

// Lists full paths, spelled the same way as in LoadStep and LoadWalkAssets. The paths are built
// separately here and there, so a renamed image has to be changed in both places.
std::vector<std::string> VideoSlotBindlemar::OwnTextureNames() {
    std::vector<std::string> names = {BindlemarImage("BindlemarSlotCaseNormal.jpg")};
    for (const char* symbol : T::SymbolNames)
        names.push_back(std::string(SymbolFolder) + symbol + ".00.png");
    for (int page = 1; page <= T::PayChartPages; ++page)
        names.push_back(BindlemarImage("Payglass" + std::to_string(page) + ".jpg"));
    names.push_back(BindlemarImage("LineBetOverlayLEFT.png"));
    names.push_back(BindlemarImage("LineBetOverlayRIGHT.png"));
    names.push_back(std::string(SymbolFolder) + "CornerBindlemar.00.png");
    names.push_back(BindlemarImage("BindlemarSlotCaseFree.jpg"));
    for (int kind = 0; kind < HerdKinds; ++kind)
        for (int frame = 0; frame < HerdFrames; ++frame)
            names.push_back(HerdFrameName(kind, frame));
    names.push_back(std::string(HerdFolder) + "WildebeestDust.png");
    return names;
}

// Unlike the texture list, these are bare file names without the sound folder. The samples that
// LoadSounds opens are listed first and have to stay in step with it.
std::vector<std::string> VideoSlotBindlemar::OwnSoundFiles() {
    std::vector<std::string> files = {"BindlemarBonusTrig1.ogg", "BindlemarBonusTrig2.ogg", "BindlemarBonusMusic.ogg",
                                      "BindlemarBonusAmb.ogg",   "BindlemarStampede.ogg",   "BindlemarWild1.ogg",
                                      "BindlemarWild2.ogg",      "BindlemarWild3.ogg"};
    for (int d = 1; d <= 3; ++d)
        for (int j = 0; j <= 1; ++j)
            files.push_back("BindlemarMonkeySwing" + std::to_string(d) + "_" + std::to_string(j) + ".ogg");
    for (const char* file :
         {"BindlemarIntro.ogg", "BindlemarLeverPull.ogg", "BindlemarReelStop.ogg", "BindlemarStoryboard.ogg",
          "BindlemarBonus.ogg", "BindlemarAce.ogg", "BindlemarKing.ogg", "BindlemarQueen.ogg", "BindlemarJack.ogg",
          "BindlemarKoala.ogg", "BindlemarPuma.ogg", "BindlemarRhino.ogg", "BindleScatter.ogg",
          "BindlemarLargeJackLoop.ogg", "BindlemarLargeJackStinger.ogg", "BindlemarSmallJackLoop.ogg",
          "BindlemarSmallJackStinger.ogg", "BindlemarCounterLoop.ogg", "BindlemarStinger.ogg"})
        files.push_back(file);
    return files;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotBindlemar::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        // The reel plate, the nine symbols, the three pages and the line-bet overlays.
        reelPlate_ = BindlemarImage("BindlemarSlotCaseNormal.jpg");
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string(SymbolFolder) + T::SymbolNames[s] + ".00.png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < T::PayChartPages; ++page) {
            textureNames_[TexPayChartFirst + page] = BindlemarImage("Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = BindlemarImage("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = BindlemarImage("LineBetOverlayRIGHT.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s)
            animations_[s].LoadFrames(std::string(SymbolFolder) + T::SymbolNames[s] + ".", 0, 2, ".png",
                                      T::SymbolAnimationFrames[s], 20.0f, 1, 0, 0, 0, 1000);
        break;
    default:
        // The values from 50 on belong to the walk. LoadWalkAssets reads the same loadProgress_,
        // so it must run before the increment below.
        if (loadProgress_ >= 50) LoadWalkAssets();
        break;
    }
    // Stops at 100: from 25 it takes 15 steps, and a further call at 100 loads nothing and leaves
    // the progress alone.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotBindlemar::LoadWalkAssets() {
    switch (loadProgress_) {
    case 50: {
        // The on-reels input of the walk; the engine enables it for the walk and deletes it with its
        // controls.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, OnReelsInputCallback);
        // Starts disabled so that clicks on the reels do nothing outside a walk; ShowSpinInput
        // switches it on during one and CompleteMove switches it off after the last cell.
        handler->SetInputEnabled(false);
        // OnReelsInputEvent ignores events whose control name differs from this one, so the name
        // is what lets clicks reach the walk.
        handler->SetName(OnReelsInputName);
        // The child list is given the plain pointer while ownership goes to inGameBonusInput_ on
        // the next line, so the pointer is passed before the move empties handler.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        break;
    }
    case 55:
        markTextureName_ = std::string(SymbolFolder) + "CornerBindlemar.00.png";
        LoadNamedTexture(markTextureName_);
        break;
    case 60:
        walkCaseTextureName_ = BindlemarImage("BindlemarSlotCaseFree.jpg");
        LoadNamedTexture(walkCaseTextureName_);
        break;
    case 65:
        monkeyMovie_ = std::make_unique<VarnixBinkVideo>();
        monkeyMovie_->Open(MonkeyMoviePath, "MonkeyBink", true);
        break;
    case 70:
        dustMovie_ = std::make_unique<VarnixBinkVideo>();
        dustMovie_->Open(DustMoviePath, "DustBink", true);
        break;
    case 75:
        for (int kind = 0; kind < HerdKinds; ++kind)
            for (int frame = 0; frame < HerdFrames; ++frame) {
                // The two-dimensional set is stored flat, kind by kind. DrawForeground uses the
                // same kind * HerdFrames + frame index.
                herdFrameTextureNames_[kind * HerdFrames + frame] = HerdFrameName(kind, frame);
                LoadNamedTexture(herdFrameTextureNames_[kind * HerdFrames + frame]);
            }
        break;
    case 80:
        dustTextureName_ = std::string(HerdFolder) + "WildebeestDust.png";
        LoadNamedTexture(dustTextureName_);
        break;
    case 95:
        // Done after the movies are opened at 65 and 70, because ResetMonkeySwing restarts the
        // monkey's movie. It also sets the clocks, so the first swing is counted from here and not
        // from zero.
        ResetStampede();
        ResetMonkeySwing();
        break;
    default:
        break;
    }
}

void VideoSlotBindlemar::UnloadTextures() {
    // An unloaded machine leaves the screen still, too.
    if (stampedeActive_) EndStampede();
    Base::UnloadTextures();
    UnloadWalkAssets();
}

// The movies are destroyed and their pointers left null, which ResetMonkeySwing and DrawForeground
// test before using them.
void VideoSlotBindlemar::UnloadWalkAssets() {
    UnloadNamedTexture(markTextureName_);
    UnloadNamedTexture(walkCaseTextureName_);
    UnloadNamedTexture(dustTextureName_);
    monkeyMovie_.reset();
    dustMovie_.reset();
    for (const std::string& frame : herdFrameTextureNames_)
        UnloadNamedTexture(frame);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotBindlemar::LoadSounds() {
    Base::LoadSounds();
    // Replaces whatever sample the pointer held, so loading twice leaves one sample for each slot.
    // The file is a bare name; the folder is added here.
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file, SoundVolumeGroup group) {
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(file), group);
    };
    open(teaseSamples_[0], "BindlemarBonusTrig1.ogg", SoundGroupEffects);
    open(teaseSamples_[1], "BindlemarBonusTrig2.ogg", SoundGroupEffects);
    open(walkMusic_, "BindlemarBonusMusic.ogg", SoundGroupMusic);
    open(walkAmbience_, "BindlemarBonusAmb.ogg", SoundGroupAmbient);
    open(stampedeSample_, "BindlemarStampede.ogg", SoundGroupEffects);
    for (int n = 0; n < 3; ++n)
        open(wildStepSamples_[n], "BindlemarWild" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int d = 0; d < 3; ++d)
        for (int j = 0; j < 2; ++j)
            open(monkeySwingSamples_[d][j],
                 "BindlemarMonkeySwing" + std::to_string(d + 1) + "_" + std::to_string(j) + ".ogg", SoundGroupEffects);
}

// Leaves the pointers null. PlayOwn and StopOwn both accept a null sample, so a walk or stampede
// can still run and end after this.
void VideoSlotBindlemar::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& sample : teaseSamples_)
        sample.reset();
    walkMusic_.reset();
    walkAmbience_.reset();
    stampedeSample_.reset();
    for (auto& sample : wildStepSamples_)
        sample.reset();
    for (auto& pair : monkeySwingSamples_)
        for (auto& sample : pair)
            sample.reset();
}

// Puts the engine's cue text between "Bindlemar" and ".ogg". A type without a cue gives an empty
// name.
std::string VideoSlotBindlemar::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("Bindlemar") + cue + ".ogg") : std::string();
}

std::string VideoSlotBindlemar::GetReelSpinLoopName() {
    return Sound("BindlemarStoryboard.ogg");
}

std::string VideoSlotBindlemar::GetWildWinSoundName() {
    return Sound("BindlemarWild1.ogg");
}

// Names the sound of the largest win that may sound, or an empty string in free spins, without a
// paying win or for a symbol outside the table.
std::string VideoSlotBindlemar::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Only payline wins and scatter wins led by the Scatter compete; other kinds of win are passed
    // over even if they pay more.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        return win.kind == WinKindPayline || (win.kind == WinKindScatterAnywhere && IsScatter(win.symbols.front()));
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    if (IsWild(symbol)) {
        // Despite being a getter, this changes state: choosing the Wild's sound also clears
        // wildWin_.
        wildWin_ = 0;
        return Sound("BindlemarWild1.ogg");
    }
    // Wild and Scatter are handled before the general rule because their files do not follow it:
    // the Wild's are numbered and the Scatter's begins with "Bindle".
    if (IsScatter(symbol)) return Sound("BindleScatter.ogg");
    if (symbol < 0 || symbol >= T::SymbolCount) return std::string();
    return Sound(std::string("Bindlemar") + T::SymbolNames[symbol] + ".ogg");
}

// Picks the count-up's loop and end sound by the size of the win against the total bet, then
// starts them. Nothing plays during the walk, and a zero bet returns early, which also keeps the
// division below valid.
void VideoSlotBindlemar::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (wildWalkActive_ || totalBet <= 0) return;
    if (inFreeSpins_) {
        Base::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole-number division, so a tier starts exactly at its multiple. With a total bet of 20, a
    // win of 499 gives 24 and the ordinary sounds, 500 gives 25 and the small jackpot, 2000 gives
    // 100 and the large one.
    const int64_t ratio = pendingWin_ / totalBet;
    if (ratio >= 100) {
        creditCounter_.loopLength = 495.0;
        creditCounter_.loopSoundName = Sound("BindlemarLargeJackLoop.ogg");
        creditCounter_.endSoundName = Sound("BindlemarLargeJackStinger.ogg");
    } else if (ratio >= 25) {
        creditCounter_.loopLength = 250.0;
        creditCounter_.loopSoundName = Sound("BindlemarSmallJackLoop.ogg");
        creditCounter_.endSoundName = Sound("BindlemarSmallJackStinger.ogg");
    } else {
        creditCounter_.loopLength = 442.0;
        creditCounter_.loopSoundName = Sound("BindlemarCounterLoop.ogg");
        creditCounter_.endSoundName = Sound("BindlemarStinger.ogg");
    }
    creditCounter_.playEndSound = true;
    // Both counter samples made again from their names.
    samples_[SampleCreditCounterLoop] = std::make_unique<VarnixSample>();
    samples_[SampleCreditCounterLoop]->OpenStreamString(creditCounter_.loopSoundName, SoundGroupEffects);
    samples_[SampleCreditCounterEnd] = std::make_unique<VarnixSample>();
    samples_[SampleCreditCounterEnd]->OpenStreamString(creditCounter_.endSoundName, SoundGroupEffects);
    StartCreditCounterSound();
}

std::string VideoSlotBindlemar::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotBindlemar::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    if (phase_ == PhaseInGameBonusTriggered) {
        Base::DrawReelPlate();
        // Fades the walk case in over the normal plate: half visible after 1000 ms, full from 2000
        // ms.
        options.alpha = std::min(1.0f, static_cast<float>(GetTimeInState()) * 0.0005f);
        draw->DrawImage(walkCaseTextureName_, 0.5f, 0.5f, &options);
    } else if (wildWalkActive_) {
        // During the walk the walk case replaces the normal plate, which is not drawn at all.
        draw->DrawImage(walkCaseTextureName_, 0.5f, 0.5f);
    } else if (caseFadeBack_) {
        // CompleteMove sets caseFadeBack_ and walkEndTime_ when the walker leaves the last cell.
        // The walk case then fades out over the normal plate: 0.75 after 500 ms, nothing from 2000
        // ms. The flag itself is dropped at 5000 ms.
        const uint32_t since = timeGetTime() - walkEndTime_;
        options.alpha = 1.0f - std::min(1.0f, static_cast<float>(since) * 0.0005f);
        if (since >= 5000) caseFadeBack_ = false;
        Base::DrawReelPlate();
        draw->DrawImage(walkCaseTextureName_, 0.5f, 0.5f, &options);
    } else {
        Base::DrawReelPlate();
    }
}

void VideoSlotBindlemar::DrawReelSymbols() {
    Base::DrawReelSymbols();
    // The marks on reel 5's cells, scrolled with the reel, a little above and right of the symbol.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || markTextureName_.empty()) return;
    const int reelIndex = T::ReelCount - 1;
    const ReelState& reel = liveReels_[reelIndex];
    // The visible rows are 1 to 3; rows 0 and 4 are the cells just above and below the window,
    // included so that a mark scrolls in and out with its symbol.
    for (int c = 0; c <= T::RowCount + 1; ++c) {
        if (!IsStopMarked(reel.stop + c)) continue;
        const VarnixPoint& centre = layout_.cellCentres[reelIndex][c];
        // The scroll offset applies to y only and has to be the symbol's own, or the mark would
        // drift from its cell while the reel moves.
        draw->DrawImage(markTextureName_, centre.x + 15.0f / 512.0f, centre.y + reel.scrollOffset - 15.0f / 512.0f);
    }
}

// Draws back to front: each call paints over the ones before it, so the order decides what covers
// what.
void VideoSlotBindlemar::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawSavedReels();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    // Draws the walker and, when a move is due, also completes it. That can change the phase, the
    // screen and the wins in mid-frame, so the calls after this one may already see the next
    // state.
    DrawReelOverlay();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    // Comes last so that the monkey, the herd and the dust pass in front of the reels and panels.
    DrawForeground();
}

// Used at the end of loading and at the end of each swing, so the interval to the next swing runs
// from the end of the last one, not from its start.
void VideoSlotBindlemar::ResetMonkeySwing() {
    const uint32_t now = timeGetTime();
    monkeySwinging_ = false;
    monkeySwingStart_ = now;
    monkeySwingEnd_ = now;
    monkeySwingInterval_ = MonkeySwingIntervalMs;
    if (monkeyMovie_) {
        monkeyMovie_->Stop();
        monkeyMovie_->Play(true);
    }
}

// Gives every animal a random kind, starting frame and place, then works out the drawing order. It
// runs on each reset and again when a stampede starts, so no two runs need look alike.
void VideoSlotBindlemar::LayOutHerd() {
    const uint32_t now = timeGetTime();
    herdSize_ = HerdSize;
    for (int i = 0; i < HerdSize; ++i) {
        herdKind_[i] = static_cast<int32_t>(RandomUInt32() % HerdKinds);
        // Random starting frames keep the animals from galloping in step.
        herdFrame_[i] = static_cast<int32_t>(RandomUInt32() & 15u);
        herdFrameTime_[i] = now;
    }
    // Animal 0 leads the herd at offset zero; all the others are placed behind it.
    herdX_[0] = 0.0f;
    herdY_[0] = 0.0f;
    for (int i = 1; i <= 36; ++i) {
        // The last group that starts at or before i wins. Animal 12 passes the groups starting at
        // 1, 5 and 10, so its x is 750 to 950 and its y 0 to 30.
        const HerdGroup* group = &HerdGroups[0];
        for (const HerdGroup& g : HerdGroups)
            if (i >= g.firstAnimal) group = &g;
        herdX_[i] = static_cast<float>(group->xBase + static_cast<int>(RandomUInt32() % 201u));
        herdY_[i] = static_cast<float>(RandomUInt32() % group->yRange);
    }
    for (int i = 37; i < HerdSize; ++i) {
        herdX_[i] = static_cast<float>(HerdTailX[i - 37] + static_cast<int>(RandomUInt32() % 50u));
        herdY_[i] = 0.0f;
    }
    for (int i = 0; i < HerdSize; ++i) {
        // Converts from the 800 x 600 basis to fractions of the screen: x 800 becomes 1.0 and y 30
        // becomes 0.05.
        herdX_[i] *= 0.00125f;
        herdY_[i] *= 1.0f / 600.0f;
        // Starts as the identity. The sort below only swaps entries, so each animal stays in the
        // order exactly once.
        herdDrawOrder_[i] = i;
    }
    // The animals further down (larger y) are drawn first.
    for (int p = 0; p < HerdSize; ++p)
        for (int q = p + 1; q < HerdSize; ++q)
            if (herdY_[herdDrawOrder_[q]] >= herdY_[herdDrawOrder_[p]]) std::swap(herdDrawOrder_[p], herdDrawOrder_[q]);
}

// Returns the stampede's state to rest but touches neither the screen shake nor the sound. Ending
// a running stampede therefore goes through EndStampede.
void VideoSlotBindlemar::ResetStampede() {
    const uint32_t now = timeGetTime();
    stampedeActive_ = false;
    stampedeShaking_ = false;
    shakeRenewTime_ = now;
    herdRunStart_ = now;
    stampedeStart_ = now;
    dustFadingIn_ = true;
    dustGrowStart_ = now;
    dustFadeStart_ = now;
    LayOutHerd();
}

void VideoSlotBindlemar::UpdateReelScreen() {
    const uint32_t now = timeGetTime();
    // The monkey.
    if (!monkeySwinging_ && now - monkeySwingEnd_ > static_cast<uint32_t>(monkeySwingInterval_)) {
        monkeySwinging_ = true;
        const uint32_t d = RandomUInt32() % 3;
        // The digit in the file name is one higher than the array index; of each pair only the
        // "_0" sample is played here.
        PlayOwn(monkeySwingSamples_[d][0].get(), "BindlemarMonkeySwing" + std::to_string(d + 1) + "_0.ogg", 100);
        monkeySwingStart_ = now;
    } else if (monkeySwinging_ && (now - monkeySwingStart_) / 2 >= 1030) {
        // The swing lasts 2060 ms, since half of that reaches 1030, the same limit at which
        // DrawForeground stops moving the monkey.
        ResetMonkeySwing();
    }
    // The stampede.
    if (!stampedeActive_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (stampedeShaking_ && now - shakeRenewTime_ >= 33) {
        // The shake is renewed at intervals of at least 33 ms as long as stampedeShaking_ holds,
        // so it goes on until EndStampede stops it.
        if (draw) draw->StartScreenShake(100000, 0.01f);
        shakeRenewTime_ = now;
    }
    if (now - stampedeStart_ < 500) {
        herdRunStart_ = now; // the run starts 500 ms late
        return;
    }
    for (int i = 0; i < herdSize_; ++i) {
        // Advances one frame at most per update, so after a long pause the animation goes on from
        // where it was and does not skip ahead.
        if (now - herdFrameTime_[i] > 33) {
            herdFrame_[i] = (herdFrame_[i] + 1) % HerdFrames;
            herdFrameTime_[i] = now;
        }
    }
    // About 5000 ms after the start, counting the delay. The furthest animal starts at about 3.25
    // + 1.25 = 4.5 screen widths and has moved 4500 / 800 = 5.625 by then, so it is well past the
    // left edge.
    if (now - herdRunStart_ >= 4500) EndStampede();
}

void VideoSlotBindlemar::EndStampede() {
    // Clears stampedeShaking_ first, so that UpdateReelScreen does not start the shake again once
    // it has been stopped.
    ResetStampede();
    // The shake is the whole screen's: it must not outlast the herd.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StopScreenShake();
    StopOwn(stampedeSample_.get());
}

// Draws the monkey, then the herd, then the dust over it. It also keeps the dust's clocks, so the
// dust's timing depends on this being called while the stampede runs.
void VideoSlotBindlemar::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const uint32_t now = timeGetTime();
    if (monkeySwinging_ && monkeyMovie_) {
        // Counts in steps of 2 ms and stops at 1030, so a late frame cannot carry the monkey
        // beyond its end point.
        const float u = static_cast<float>(std::min<uint32_t>((now - monkeySwingStart_) / 2, 1030));
        Varnix2DDrawOptions options;
        options.blending = 1;
        options.flipHorizontal = 1;
        monkeyMovie_->Update();
        // Moves from right to left, 1/800 of the width per step: x starts at about 1.256 and ends
        // at 1.256 - 1.2875, about -0.03.
        monkeyMovie_->Draw(643.0f / 512.0f - u * 0.00125f, 0.1434115f, &options);
    }
    if (!stampedeActive_ || !draw) return;
    // Capped at 4500, so a frame drawn before UpdateReelScreen ends the run holds the final
    // position.
    const uint32_t t = std::min<uint32_t>(now - herdRunStart_, 4500);
    for (int k = 0; k < herdSize_; ++k) {
        // The order runs from the largest herdY_ to the smallest. As herdY_ is subtracted from the
        // base line below, the animals higher on the screen are painted first and the nearer ones
        // overlap them.
        const int animal = herdDrawOrder_[k];
        const int kind = std::clamp(herdKind_[k], 0, HerdKinds - 1);
        const int frame = std::clamp(herdFrame_[k], 0, HerdFrames - 1);
        draw->DrawImageRectBlended(herdFrameTextureNames_[kind * HerdFrames + frame],
                                   herdX_[animal] + 1.25f - static_cast<float>(t) * 0.00125f,
                                   0.7866667f - herdY_[animal], 264.0f / 1024.0f, 140.0f / 768.0f);
    }
    if (t >= 500) {
        if (dustFadingIn_ && t > 3000) {
            // Turns the fade round once, after t passes 3000. Restarting dustFadeStart_ in the
            // same step lets the fade-out begin at 127, the level the fade-in has reached by then,
            // so there is no jump.
            dustFadingIn_ = false;
            dustFadeStart_ = now;
        }
        // Fading in takes 127 steps of 4 ms, about half a second; fading out takes steps of 6 ms,
        // about 760 ms. Divided by 256, the dust is never more than about half opaque.
        const uint32_t a = std::min<uint32_t>((now - dustFadeStart_) / (dustFadingIn_ ? 4 : 6), 127);
        // The dust cloud rises one 600th of the screen every 9 ms. Its top goes from 1.0, the
        // bottom edge, to 183 / 600 = 0.305 after about 3750 ms, where its height of 0.695 just
        // reaches the bottom.
        const uint32_t s = std::min<uint32_t>((now - dustGrowStart_) / 9, 417);
        Varnix2DDrawOptions options;
        options.alpha = static_cast<float>(dustFadingIn_ ? a : 127 - a) / 256.0f;
        draw->DrawImageRectBlended(dustTextureName_, 0.0f, static_cast<float>(600 - s) / 600.0f, 1.0f, 0.695f,
                                   &options);
    } else {
        // Holds the dust's clocks at the present for the first 500 ms of the run, so that growth
        // and fade both start from zero when the branch above takes over.
        dustFadingIn_ = true;
        dustGrowStart_ = now;
        dustFadeStart_ = now;
    }
    if (dustMovie_) {
        // Slides the dust movie left by one 800th of the width per millisecond: x is 1.25 at the
        // start, 0.5 at t = 600, and stays at -0.5625 from t = 1450.
        const int v = std::clamp(1000 - static_cast<int>(t), -450, 1000);
        Varnix2DDrawOptions options;
        if (t < 3000) {
            options.alpha = 0.5f;
            dustMovieFadeStart_ = now;
        } else {
            options.alpha = static_cast<float>(std::min<uint32_t>((now - dustMovieFadeStart_) / 8, 127)) / 256.0f;
        }
        dustMovie_->DrawInRect(VarnixRect{static_cast<float>(v) * 0.00125f, 0.9016667f, 325.0f / 512.0f, 0.078125f},
                               &options);
    }
}
