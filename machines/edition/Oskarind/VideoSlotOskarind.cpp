/*
 * Runs a video slot whose symbols can be upgraded, which doubles or triples their line pays, with
 * scatter wins and a free-spin round started by bonus symbols. Evaluation turns the stopped reels
 * into win records, and the win sound is later chosen from those same records. Upgrade levels are
 * kept for each money world and are read by both the pays and the sounds. A free-spin trigger
 * passes through a short wait and a transition movie before the engine swaps the strips. Loading
 * advances in stages by a progress number, and release detaches movies from their users before
 * destroying them.
 */
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotOskarindTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotOskarind::SoundFolder) + name;
}

} // namespace

// This class's overrides cannot be reached while the base constructor runs, so the state, strips
// and pays are set up here. The reset comes first, so that the later steps work on known values.
VideoSlotOskarind::VideoSlotOskarind(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitSavedReels();
    LoadStoredStats(StatsRecordSize);
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 0; row < CellsPerReel; ++row) {
            // The effects lie reel by reel in one flat array, one for each cell, and start fully
            // transparent.
            VarnixMovingTexture& effect = upgradeEffects_[r * CellsPerReel + row];
            effect.SetPositionToPoint(layout_.cellCentres[r][row]);
            effect.SetAlpha(0.0f);
        }
    }
    CreateAwardEffects(sceneManager);
}

VideoSlotOskarind::~VideoSlotOskarind() = default;

std::string VideoSlotOskarind::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotOskarind::ResetMachineState() {
    // The engine resets first, so the values set below replace its defaults.
    VideoSlotMachine::ResetMachineState();
    // With -1 as the last loop and the last stop sound, the first draw of each can never count as
    // a repeat.
    lastCounterLoop_ = -1;
    lastReelStop_ = -1;
    featureState_ = OskarindFeatureIdle;
    maxLines_ = 25;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    freeSpinWinFactor_ = FreeSpinWinFactor;
    // Clears the upgrades of both money worlds, not just those of the current one.
    for (auto& world : upgrades_)
        for (SymbolUpgrade& upgrade : world)
            upgrade = SymbolUpgrade();
    upgradeTested_ = 0;
    upgradeAsked_ = 0;
    upgradeAnswer_ = 0;
    cardDone_ = 0;
    scatterTriggerCount_ = 0;
    ResetMultiplierLabels();
    statsSessionOpen_ = 0;
    warningShown_ = 0;
    warningActive_ = 0;
    doNotChangePressed_ = 0;
    changePressed_ = 0;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotOskarind::LoadStep() {
    // Each call does one stage. The engine owns the progress below 25; the stages here run at 25,
    // 30, 35, 40 and 45, each adding 5 at the end.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager nothing is loaded, but the texture names are still recorded.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Oskarind/Gfx/ReelPlate.png";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Oskarind/Gfx/Symbols/") + T::SymbolFiles[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The limit of 6 holds whatever payChartPages_ says. With its value of 3, Payglass1 to
        // Payglass3 are loaded.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                "Oskarind/Gfx/Payglass/Payglass" + std::to_string(page + 1) + ".png";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Oskarind/Gfx/LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = "Oskarind/Gfx/LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // Four, four and three movies in symbol order (the scatter has none).
        static const int Stages[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 8}, {9, 10, 11, -1}};
        // At progress 35 the row is (35 - 30) / 5 = 1, so symbols 4, 5, 6 and 8 load. The -1 only
        // fills up the last row and is skipped.
        for (int symbol : Stages[(loadProgress_ - 30) / 5])
            if (symbol >= 0) LoadSymbolMovie(symbol, 0);
        break;
    }
    case 45:
        transitionMovie_ = std::make_unique<VarnixBinkVideo>();
        transitionMovie_->Open(std::string(FileFolder) + "Gfx/Movies/FinalBonusTransitionAlpha.bik",
                               "OSKARIND_fs_TRANS_Bink", true);
        upgradeMovie_ = std::make_unique<VarnixBinkVideo>();
        upgradeMovie_->Open(std::string(FileFolder) + "Gfx/Movies/FinalUpgradeFXAlpha.bik",
                            "OSKARIND_FinalUpgradeFXAlphaBink", true);
        // All effects share this one movie through a plain pointer, so they must be detached
        // before it is destroyed, as DestroyControls does.
        for (VarnixMovingTexture& effect : upgradeEffects_)
            effect.SetBinkVideo(upgradeMovie_.get());
        break;
    default:
        // This branch returns before the shared increment below, so the progress past 45 is left
        // to LoadFeatureStep.
        LoadFeatureStep();
        return;
    }
    loadProgress_ += 5;
}

// Loads the movie of a symbol at an upgrade level into the symbol's own animation slot, under the
// same texture name at every level. Symbols without a movie texture are left alone.
void VideoSlotOskarind::LoadSymbolMovie(int symbol, int level) {
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolMovieTextures[symbol]) return;
    std::string file = T::SymbolFiles[symbol];
    // Only a name ending in 1 has versions by level: at level 2 the last character becomes '1' +
    // 2, so the file ending in 3 is used. Other names load the same movie at every level.
    if (level > 0 && !file.empty() && file.back() == '1') file.back() = static_cast<char>('1' + level);
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + file + ".bik",
                                  T::SymbolMovieTextures[symbol], false, 1, 0, 1000, 0);
}

void VideoSlotOskarind::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // File numbers start at 1 and the arrays at 0. PlayReelStopSound picks the entry by how many
    // such cues the spin has already had.
    for (int n = 0; n < 5; ++n) {
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("OskarindBonusTrig" + std::to_string(n + 1) + ".ogg"));
        scatterTriggerSounds_[n] =
            VarnixSample::OpenEffect(Sound("OskarindScatterTrig" + std::to_string(n + 1) + ".ogg"));
    }
    transitionSound_ = VarnixSample::OpenEffect(Sound("OskarindBonusTransition.ogg"));
    cardFlipSound_ = VarnixSample::OpenEffect(Sound("OskarindFlipScatterCard.ogg"));
    goodCardSound_ = VarnixSample::OpenEffect(Sound("OskarindScatterCardGood.ogg"));
    badCardSound_ = VarnixSample::OpenEffect(Sound("OskarindScatterCardBad.ogg"));
    upgradeSound_ = VarnixSample::OpenEffect(Sound("OskarindUpgradeSymbol.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
}

void VideoSlotOskarind::Shutdown() {
    // The engine cashes out as leaving (paying what a running card pick has drawn), then releases
    // the sounds, controls and textures through the overrides below.
    VideoSlotMachine::Shutdown();
}

void VideoSlotOskarind::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    for (auto& sample : scatterTriggerSounds_)
        sample.reset();
    for (auto* sample : {&transitionSound_, &cardFlipSound_, &goodCardSound_, &badCardSound_, &upgradeSound_,
                         &mouseOverSound_, &buttonPressSound_})
        sample->reset();
}

void VideoSlotOskarind::DestroyControls() {
    // The engine drops its groups, the card-pick panel (its extra-feature group) among them.
    VideoSlotMachine::DestroyControls();
    // The panel has just been destroyed with its group, so the pointer is cleared before anything
    // can follow it.
    cardPickInput_ = nullptr;
    // The effects and the big card hold plain pointers to movies, so they let go before the movies
    // are released below.
    for (VarnixMovingTexture& effect : upgradeEffects_)
        effect.SetBinkVideo(nullptr);
    bigCard_.SetBinkVideo(nullptr);
    transitionMovie_.reset();
    upgradeMovie_.reset();
    cardFlipMovie_.reset();
    // Labels and texts go before the fonts, so none outlives a font it may draw with.
    for (auto& label : spinsLabels_)
        label.reset();
    for (auto& text : multiplierTexts_)
        text.reset();
    spinsFont_.reset();
    numberFont_.reset();
}

void VideoSlotOskarind::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFeatureTextures();
}

void VideoSlotOskarind::UnloadFeatureTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) {
        for (auto& symbolImages : levelImages_)
            for (const std::string& name : symbolImages)
                if (!name.empty()) draw->UnloadTexture(name);
        // The names are rebuilt from the card table, so there is no list of loaded cards to keep
        // in step.
        for (int card = 0; card < T::CardCount; ++card)
            draw->UnloadTexture(CardImageName(card));
        for (const std::string& name : warningImages_)
            if (!name.empty()) draw->UnloadTexture(name);
        draw->UnloadTexture("Oskarind/Gfx/SelectAScatterCardOverlay.png");
        draw->UnloadTexture("Oskarind/Gfx/ScatterSelectorOverlay.png");
        draw->UnloadTexture(GetFreeSpinReelPlateName());
    }
    // Stands outside the draw manager test, so the warning's input is dropped even when there are
    // no textures to unload.
    DropChild(warningInput_);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotOskarind::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the engine's own loading, so this machine's pays and achievements are the ones
    // that remain.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotOskarind::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ ? 1 : 0]);
}

void VideoSlotOskarind::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ ? 1 : 0]);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotOskarind::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols, reelCount_);
    // A scatter run pays nothing on a line, because EvaluateScatters pays scatters wherever they
    // land.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // An upgraded symbol pays double at level 1 and triple at level 2; the wild run pays plain.
    int64_t symbolPay = 0;
    // For a run of wilds symbolPay stays 0, so the same wilds are not counted both as a symbol and
    // as a wild run.
    if (!IsWild(run.symbol)) {
        const int level = GetSymbolLevel(run.symbol);
        const int factor = level >= 2 ? 3 : (level == 1 ? 2 : 1);
        // The cast makes the whole product 64-bit. A pay of 40 at 5 per line and level 2 gives 40
        // x 5 x 3 = 600.
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * factor;
    }
    // Wilds that open the line are also valued as a run of their own, without the upgrade factor.
    const int64_t wildPay =
        run.leadingWilds >= 1 ? static_cast<int64_t>(GetPay(GetWildSymbol(), run.leadingWilds)) * betPerLine_ : 0;
    // The line yields one walk out of the two candidates, so a line adds at most one record.
    LineWalk walk = ChooseLinePay(run, symbolPay, GetWildSymbol(), wildPay);
    if (walk.count == 0) return;
    // The free-spin factor comes after the choice, so it cannot change which candidate is taken.
    // Achievements are looked up only outside free spins.
    if (inFreeSpins_) {
        walk.amount *= freeSpinWinFactor_;
    } else if (const int achievement = LineWalkAchievement(walk, symbolAchievements_); achievement >= 0) {
        AwardAchievement(achievement);
    }
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotOskarind::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // Scatters pay on the whole bet: an entry of 2 with 25 lines at 4 per line gives 200. The
    // clamp keeps the lookup within counts 1 to 5, so a screen without scatters reads the entry
    // for one, which must stay 0.
    int64_t amount = static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(n, 1, 5))) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (inFreeSpins_) {
        amount *= freeSpinWinFactor_;
    } else if (n == 4) {
        AwardAchievement(20);
    } else if (n == 5) {
        AwardAchievement(21);
    }
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // The win belongs to no payline, hence -1.
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// --- free spins ----------------------------------------------------------------------------------------

bool VideoSlotOskarind::CheckFreeSpinsTrigger() {
    // Returns true only when a new round starts. During a round the extra spins are added here and
    // the answer is false, so the round simply goes on.
    const int n = CountSymbolOnReels(T::SymbolBonus, false);
    if (n < 3) return false;
    // Three symbols give 7 spins, four give 10, five or more give 15.
    const int spins = n >= 5 ? 15 : (n == 4 ? 10 : 7);
    if (!inFreeSpins_) {
        freeSpinsLeft_ = spins;
        if (developerMode_) Platform::LogLine("Dev Mode: Oskarind free spins: " + std::to_string(spins));
        return true;
    }
    // A record with amount 0 carries the message without paying anything.
    WinRecord added = MakeFeatureWin(T::SymbolBonus);
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(spins);
    AddWin(added);
    // Adds to what is left, where the first trigger sets the number: 4 spins left and three more
    // symbols make 11.
    freeSpinsLeft_ += spins;
    return false;
}

void VideoSlotOskarind::OnFreeSpinsTriggered() {
    // Idle here means that the trigger is still being shown; UpdateFreeSpinsTriggered moves on
    // from it.
    featureState_ = OskarindFeatureIdle;
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
}

// Called repeatedly while the trigger phase lasts. It waits out the trigger time, starts the
// movie, and hands over to the engine once the movie has ended.
void VideoSlotOskarind::UpdateFreeSpinsTriggered() {
    if (featureState_ == OskarindFeatureIdle) {
        // A negative trigger time would turn into a huge unsigned number and the wait would hardly
        // end, so it is raised to 0 first.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        featureState_ = OskarindFeatureFreeSpinIntro;
        if (transitionMovie_) {
            transitionMovie_->ShowFrame(0);
            // With the developer's instant spin the movie is not started, so the next call finds
            // it not playing and goes straight on. A missing movie has the same effect.
            if (!(developerMode_ && instaSpin_)) transitionMovie_->Play(false);
        }
        PlayOwn(transitionSound_);
        return;
    }
    if (featureState_ != OskarindFeatureFreeSpinIntro) return;
    if (transitionMovie_ && transitionMovie_->IsPlaying()) {
        transitionMovie_->Update();
        // Update may have played the last frame, so the state is asked again and the round can
        // start in this same call.
        if (transitionMovie_->IsPlaying()) return;
    }
    // The movie has covered the change of plate: the engine saves the triggering spin, swaps in
    // the free-spin strips, resets the counter sound (the engine's defaults, below), starts the
    // music and turns free spins on.
    featureState_ = OskarindFeatureIdle;
    VideoSlotMachine::UpdateFreeSpinsTriggered();
}

void VideoSlotOskarind::ResetCreditCounterForFreeSpins() {
    // Names the engine's version outright, because a plain call would reach the override below and
    // bring back this machine's own counter sounds.
    VideoSlotMachine::ResetCreditCounter();
}

void VideoSlotOskarind::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string freePlate = GetFreeSpinReelPlateName();
    // The two phases are tested before inFreeSpins_, so the normal plate stays up while the
    // trigger is shown.
    if (phase_ == PhaseFreeSpinsTriggered) {
        draw->DrawImageRect(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
        return;
    }
    if (phase_ == PhaseFreeSpinsEnded) {
        draw->DrawImageRect(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
        if (!freePlate.empty()) {
            // The free-spin plate fades out over the normal one: at a state time of 500, t is 0.25
            // and alpha 0.75; from 2000 on it is gone.
            const float t = std::clamp(0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
            Varnix2DDrawOptions options;
            options.alpha = 1.0f - t;
            draw->DrawImage(freePlate, 0.5f, 0.5f, &options);
        }
        return;
    }
    // Without a name for the free-spin plate the normal one is drawn, so the reels are never left
    // without a plate.
    if (inFreeSpins_ && !freePlate.empty())
        draw->DrawImage(freePlate, 0.5f, 0.5f);
    else
        draw->DrawImageRect(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
}

// --- sounds ---------------------------------------------------------------------------------------------

void VideoSlotOskarind::PlayOwn(std::unique_ptr<VarnixSample>& sample) {
    // A sample that was not opened or is already released is passed over in silence.
    if (sample) sample->Play(100);
}

void VideoSlotOskarind::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= reelCount_) return;
    // The first three reels always give the cue. After that it sounds only while three bonus
    // symbols can still be reached, counting one per reel: reel index 3 needs one earlier cue,
    // index 4 needs two.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && (reel <= 2 || featureStopSoundCount_ >= reel - 2)) {
        // The check keeps the index within the five samples, while the count goes on rising.
        if (featureStopSoundCount_ >= 0 && featureStopSoundCount_ < 5)
            PlayOwn(bonusTriggerSounds_[featureStopSoundCount_]);
        ++featureStopSoundCount_;
        // A reel that gives the bonus cue gives no scatter cue.
        return;
    }
    // The same rule for scatters, with a count of its own, but silent during free spins.
    if (!inFreeSpins_ && CountSymbolOnReel(reel, T::SymbolScatter, false) > 0 &&
        (reel <= 2 || scatterTriggerCount_ >= reel - 2)) {
        if (scatterTriggerCount_ >= 0 && scatterTriggerCount_ < 5) PlayOwn(scatterTriggerSounds_[scatterTriggerCount_]);
        ++scatterTriggerCount_;
    }
}

std::string VideoSlotOskarind::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("OskarindIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("OskarindLeverPull.ogg");
    case SlotSoundReelStop: {
        int k = static_cast<int>(1 + RandomUInt32() % 3);
        // Draws again until the number, 1 to 3, differs from the last, so no stop sound is heard
        // twice in a row.
        while (k == lastReelStop_)
            k = static_cast<int>(1 + RandomUInt32() % 3);
        lastReelStop_ = k;
        return Sound("OskarindReelStop" + std::to_string(k) + ".ogg");
    }
    default:
        return std::string();
    }
}

std::string VideoSlotOskarind::GetReelSpinLoopName() {
    return Sound("OskarindStoryboard.ogg");
}

std::string VideoSlotOskarind::GetWildWinSoundName() {
    return Sound("OskarindWild.ogg");
}

std::string VideoSlotOskarind::GetFreeSpinMusicName() {
    return Sound("OskarindSpinMusic.ogg");
}

std::string VideoSlotOskarind::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("OskarindBonus.ogg") : std::string();
}

std::string VideoSlotOskarind::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    auto soundOf = [this](int symbol) -> std::string {
        // Files count levels from 1, so a house at level 2 plays OskarindHouse3.ogg. Symbols
        // without versions by level ignore this number.
        const std::string level = std::to_string(GetSymbolLevel(symbol) + 1);
        switch (symbol) {
        case T::SymbolBaseball:
            return "OskarindBaseball.ogg";
        case T::SymbolGraduation:
            return "OskarindGraduation.ogg";
        case T::SymbolHouse:
            return "OskarindHouse" + level + ".ogg";
        case T::SymbolLiberty:
            return "OskarindLiberty.ogg";
        case T::SymbolPet:
            return "OskarindPet" + level + ".ogg";
        case T::SymbolVehicle:
            return "OskarindVehicle" + level + ".ogg";
        case T::SymbolWardrobe:
            return "OskarindWardrobe" + level + ".ogg";
        case T::SymbolWeddingRings:
            return "OskarindWeddingRings.ogg";
        case T::SymbolWild:
            return "OskarindWild.ogg";
        default:
            return std::string();
        }
    };
    int bestSymbol = -1;
    int64_t bestAmount = 0;
    std::string best;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        // Only line and scatter wins compete for the sound; a feature record such as the added
        // spins does not.
        const bool candidate =
            win.kind == WinKindPayline || (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
        if (!candidate) continue;
        const std::string name = soundOf(symbol);
        if (name.empty()) continue;
        // The first candidate is taken whatever its amount, and later ones must be strictly
        // larger. With wins of 50, 200 and 200 the second decides the sound.
        if (bestSymbol < 0 || win.amount > bestAmount) {
            bestSymbol = symbol;
            bestAmount = win.amount;
            best = name;
        }
    }
    if (bestSymbol < 0) return std::string();
    // The wild sound chosen here is the same file that GetWildWinSoundName returns, so the wild
    // mark is cleared along with it. Asking for the name therefore changes state.
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(best);
}

void VideoSlotOskarind::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the engine's reset, which would otherwise overwrite these values.
    creditCounter_.loopLength = 600.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("OskarindStinger.ogg");
    creditCounter_.loopSoundName = Sound("OskarindCounterLoop1.ogg");
}

void VideoSlotOskarind::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Also keeps the division below from dividing by zero.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // Free-spin wins count up with the engine's default sounds, not with the tiers below.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole-number division drops the remainder: at a bet of 100, a win of 2499 gives 24 and the
    // ordinary sounds, while 2500 gives 25 and the small jackpot ones.
    const int64_t ratio = pendingWin_ / totalBet;
    if (ratio >= 100) {
        creditCounter_.loopLength = 400.0;
        creditCounter_.endSoundName = Sound("OskarindLargeJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("OskarindLargeJackLoop.ogg");
    } else if (ratio >= 25) {
        creditCounter_.loopLength = 631.0;
        creditCounter_.endSoundName = Sound("OskarindSmallJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("OskarindSmallJackLoop.ogg");
    } else {
        creditCounter_.loopLength = 600.0;
        creditCounter_.endSoundName = Sound("OskarindStinger.ogg");
        // Six loops, never the same twice in a row; the redraw picks among the first five.
        int k = static_cast<int>(RandomUInt32() % 6);
        while (k == lastCounterLoop_)
            k = static_cast<int>(RandomUInt32() % 5);
        lastCounterLoop_ = k;
        creditCounter_.loopSoundName = Sound("OskarindCounterLoop" + std::to_string(k + 1) + ".ogg");
    }
    creditCounter_.playEndSound = true;
    // The file names may just have changed, so the samples are reopened before the counter sound
    // starts.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotOskarind::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
    // Outlives EndStatsSession; ResetMachineState sets it back to 0.
    statsSessionOpen_ = 1;
}

void VideoSlotOskarind::EndStatsSession(bool) {
    // The open-session mark stays: the upgrades belong to the bet, so a denomination change after
    // a cash-out still asks before it clears them.
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotOskarind::OnFreeSpinsEnded() {
    if (developerMode_) Platform::LogLine("Dev Mode: Oskarind free spins paid " + std::to_string(freeSpinTotal_));
    EndFreeSpinsWithAchievements(BigFreeSpinRound);
}

void VideoSlotOskarind::SwitchMoneyWorld() {
    // The engine switches first, so that the stored statistics read next are those of the new
    // world.
    VideoSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

// --- developer outcomes -------------------------------------------------------------------------------

int VideoSlotOskarind::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- helpers ----------------------------------------------------------------------------------------------

const VideoSlotOskarind::SymbolUpgrade& VideoSlotOskarind::GetUpgrade(int world, int symbol) const {
    // The result is a reference, so the default for an index out of range must outlive the call.
    // Callers can read its level without checking their arguments.
    static const SymbolUpgrade none;
    if (world < 0 || world > 1 || symbol < 0 || symbol >= T::SymbolCount) return none;
    return upgrades_[world][symbol];
}

int32_t VideoSlotOskarind::GetSymbolLevel(int symbol) const {
    // Follows the current money world, so the same symbol can have a different level after a
    // switch.
    return GetUpgrade(moneyWorld_ ? 1 : 0, symbol).level;
}

std::string VideoSlotOskarind::CardImageName(int card) {
    if (card < 0 || card >= T::CardCount) return std::string();
    return std::string("Oskarind/Gfx/ScatterCardJpegs/") + T::Cards[card].name + ".jpg";
}

std::string VideoSlotOskarind::LevelImageName(int symbol, int level) {
    // There are three images for levels 0 to 2, numbered from 1, so a pet at level 1 uses
    // Pet2.png.
    if (level < 0 || level > 2) return std::string();
    switch (symbol) {
    case T::SymbolHouse:
        return "Oskarind/Gfx/Symbols/House" + std::to_string(level + 1) + ".png";
    case T::SymbolPet:
        return "Oskarind/Gfx/Symbols/Pet" + std::to_string(level + 1) + ".png";
    case T::SymbolVehicle:
        return "Oskarind/Gfx/Symbols/Vehicle" + std::to_string(level + 1) + ".png";
    case T::SymbolWardrobe:
        return "Oskarind/Gfx/Symbols/Wardrobe" + std::to_string(level + 1) + ".png";
    // Only four symbols have images by level. The others give an empty name, which
    // UnloadFeatureTextures skips.
    default:
        return std::string();
    }
}
