// VideoSlotCrandle: construction, loading and release, tables, evaluation, sounds and texts, the
// reel screen's drawing, the money-world switch and leaving in the middle of a bonus.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Clock.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/video/VideoSlotCaseScreen.h"

#include <algorithm>
#include <cctype>

namespace T = VideoSlotCrandleTables;

namespace {

// The artwork folder is needed in two forms: textures are named relative to the draw manager's
// resource group "General", while movies and sounds are opened by a relative path that climbs out
// to the Slots folder.
const char* const GfxFolder = "Crandle/Gfx/";
const char* const MovieFolder = "../../Slots/Quessaly/Crandle/Gfx/";
const char* const SoundFolder = "../../Slots/Quessaly/Crandle/Sounds/";

} // namespace

// Virtual calls made while a base constructor runs do not reach this class's overrides, so the
// set-up is called again from here. The order matters: ResetMachineState comes first because it
// sets the line count and strip length of this machine, and the stored statistics are loaded last,
// onto a machine whose tables and meters exist.
VideoSlotCrandle::VideoSlotCrandle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : BothWaysPaylineDrawing<BothWaysWinHighlight<VideoSlotMachine>>(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    CreateProgressiveMeters();
    // ResetMachineState does not touch the both-ways fields, so a later reset keeps spins that are
    // still owed; they start from nothing here.
    bothWaysActive_ = false;
    evaluatingFromRight_ = false;
    bothWaysSpinsLeft_ = 0;
    LoadStoredStats(StatsRecordSize);
}

VideoSlotCrandle::~VideoSlotCrandle() {
    ClearBombDrops();
    ClearFactoryOverlays();
    ClearFactoryBombs();
}

// The base class runs first, since its values for the line count, pay chart pages and strip length
// are then replaced by those of this machine's tables.
void VideoSlotCrandle::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    bonusBlocked_ = false;
    bombingWinDeferred_ = false;
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotCrandle::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Loads one slice per call so that the loading screen can go on drawing. Below 25 the base class
// does the work; from there each call handles one case and adds 5. A value without a case, such as
// 45, just moves on, so progress has to arrive here as a multiple of 5 or the cases are missed.
// Later steps rely on earlier ones: the fonts made at 50 and 55 are used by the texts of 75, 80
// and 90.
void VideoSlotCrandle::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = GfxFolder;
    const std::string bonus = gfx + "BonusRounds/";
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.png";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The pay chart pages share textureNames_ with other images; the second condition stops
        // them before the TexPlayerBox slot, however many pages the table asks for.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".png";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // Four symbol movies per step: at 35 this gives (35 - 30) / 5 * 4 = 4, so symbols 4 to 7
        // are loaded. The three steps together cover symbols 0 to 11.
        const int first = (loadProgress_ - 30) / 5 * 4;
        for (int s = first; s < first + 4; ++s)
            animations_[s].LoadVideo(std::string(MovieFolder) + "Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieNames[s], false, SpriteAnimationLoop, 0, 1000, -1);
        break;
    }
    case 50: {
        // Makes an input panel that reports to BonusInputCallback and starts disabled. A panel
        // from an earlier load is dropped from the children before its pointer is replaced. The
        // child list is given the raw pointer, which stays valid after the move because moving a
        // unique_ptr does not move the object; the member remains the owner.
        auto input = [this](std::unique_ptr<VarnixInputListener>& group, const char* name) {
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, BonusInputCallback);
            handler->SetInputEnabled(false);
            handler->SetName(name);
            AddChild(handler.get());
            group = std::move(handler);
        };
        input(bonusGameInput_, "BonusRoundInputPanel");
        input(extraFeatureInput_, "PostPayBonusRoundInputPanel");
        // The font comes before the texts because they are handed its raw pointer; DestroyControls
        // takes them down in the opposite order.
        narrowFont_ = SlotCaseControls::MakeFont(VideoSlotCaseScreen::MeterFontFile);
        const VarnixColour colour = SlotCaseControls::WorldColour(moneyWorld_);
        for (int level = 0; level < T::FactoryLevels; ++level)
            progressiveTexts_[level] = SlotCaseControls::MakeText(
                {T::ProgressiveTextX[level], T::ProgressiveTextY, T::ProgressiveTextW, T::ProgressiveTextH},
                narrowFont_.get(), colour, 18, "");
        bothWaysSpinsText_ = SlotCaseControls::MakeText({0.708984f, -0.00911458f, 0.386719f, 0.113281f},
                                                        narrowFont_.get(), colour, 18, "");
        break;
    }
    case 55: {
        // The digits all have the same width, so the width table is filled with one value, one
        // entry per glyph.
        int widths[FactoryFontGlyphs];
        for (int& width : widths)
            width = FactoryFontCellWidth;
        factoryFont_ = std::make_unique<VarnixBitmapFont>();
        factoryFont_->LoadFromImage(FactoryFontImage, FactoryFontGlyphs, FactoryFontGlyphs, '0', widths);
        // One text for each cell of the engine's grid, not just the visible rows. The index reel *
        // CellsPerReel + cell is the one GetBombingCell uses for bombingCells_, so a cell and its
        // text share a position.
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int cell = 0; cell < CellsPerReel; ++cell) {
                VarnixRect rect{};
                GetCellRect(rect, reel, cell);
                cellTexts_[reel * CellsPerReel + cell] =
                    SlotCaseControls::MakeText(rect, factoryFont_.get(), VarnixColour::White(), 18, "");
            }
        break;
    }
    case 60: {
        // Replaces whatever movie the member held and opens the new one. The two explosions are
        // opened with alpha, as they lie over other pictures; the full-screen transition is opened
        // without.
        auto movie = [](std::unique_ptr<VarnixBinkVideo>& m, const std::string& file, const char* id, bool alpha) {
            m = std::make_unique<VarnixBinkVideo>();
            m->Open(file, id, alpha);
        };
        movie(reelBombMovie_, std::string(MovieFolder) + "ReelFeatureBombFX500x500.bik",
              "CRANDLEBinkReelFeatureBombFX500x500", true);
        movie(transitionMovie_, std::string(MovieFolder) + "CoinInAndTransitionMovie1024.bik",
              "CRANDLEBinkCoinInAndTransitionMovie1024", false);
        movie(factoryExplosionMovie_, std::string(MovieFolder) + "BonusRounds/FactoryBombExplosion500x500.bik",
              "CRANDLEBinkFactoryBombExplosion500x500", true);
        break;
    }
    case 65:
        for (int n = 1; n <= 4; ++n)
            LoadNamedTexture(bonus + "Craters130x130/Crater" + std::to_string(n) + ".png");
        LoadNamedTexture(bonus + "BonusRoundComplete.png");
        break;
    case 70:
        LoadNamedTexture(bonus + "BombFactoryBonusOverlay130x130.png");
        LoadNamedTexture(bonus + "Plus10FrontToBackSpinsOverlay130x130.png");
        LoadNamedTexture(bonus + "PickASymbolOverlay.png");
        for (int n = 1; n <= 3; ++n)
            LoadNamedTexture(bonus + "SymbolSelector" + std::to_string(n) + "Picks.png");
        break;
    case 75:
        factoryPicksText_ = SlotCaseControls::MakeText({0.910156f, 0.046875f, 0.0742188f, 0.0546875f},
                                                       factoryFont_.get(), VarnixColour::White(), 18, "");
        break;
    case 80: {
        // One height per factory level, in level order: level 0 has the largest Y and each further
        // level a smaller one. The array has to stay in step with FactoryLevels, or a level added
        // without a height would get 0.
        static const float Y[T::FactoryLevels] = {0.858073f, 0.666667f, 0.46875f, 0.269531f, 0.0768229f};
        for (int level = 0; level < T::FactoryLevels; ++level)
            factoryProgressiveTexts_[level] =
                SlotCaseControls::MakeText({-0.106934f, Y[level], 0.386719f, 0.0546875f}, narrowFont_.get(),
                                           SlotCaseControls::WorldColour(moneyWorld_), 18, "");
        break;
    }
    case 85:
        for (const char* name : {"FactoryBonusBackground.png", "FactoryBomb.png", "FactoryBombMO.png",
                                 "PicksOverlay.png", "ProgressiveLevelDarkScreener.png"})
            LoadNamedTexture(bonus + name);
        break;
    case 90:
        for (const char* name :
             {"SelectABomb.png", "LevelUp.png", "ProgressiveJackpotWon.png", "BonusCompletePopup.png"})
            LoadNamedTexture(bonus + name);
        factoryTotalText_ = SlotCaseControls::MakeText({0.37890625f, 0.5f, 0.22265625f, 0.05078125f},
                                                       factoryFont_.get(), VarnixColour::White(), 18, "");
        break;
    case 95:
        // Dealing the cells is the last step, after their texts were made at 55. Progress is set
        // to 100 directly and the method returns, since the shared increment below would take it
        // to 105.
        InitBombingCells();
        loadProgress_ = 100;
        return;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotCrandle::OpenSound(std::unique_ptr<VarnixSample>& sample, const std::string& file, int group) {
    sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(file, static_cast<SoundVolumeGroup>(group));
}

// A sample that was not opened, or that ReleaseSounds has already reset, is silently skipped, so
// callers need no check of their own.
void VideoSlotCrandle::PlayOwn(const std::unique_ptr<VarnixSample>& sample) {
    if (sample) sample->Play(100);
}

// The numbered files count from 1 and the slots from 0: CRDCredits1 to CRDCredits5 fill
// SoundCreditsFirst + 0 to + 4, and the three explosions follow in the same way.
void VideoSlotCrandle::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    const std::string folder = SoundFolder;
    const std::string bonus = folder + "Bonus/";
    OpenSound(sounds_[SoundMouseOver], "../../Shared/Sounds/MouseOver.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundButtonPress], "../../Shared/Sounds/ButtonPress.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundBonusTrig], folder + "CRDBonusTrig.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundGoToFactory], bonus + "CRDGoToFactory.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundBackwardsPay], bonus + "CRDBackwardsPay.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundFactoryAmbience], bonus + "CRDBombFactoryAmb.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundBonusMusic], bonus + "CRDBonusMusic.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        OpenSound(sounds_[SoundCreditsFirst + n], bonus + "CRDCredits" + std::to_string(n + 1) + ".ogg",
                  SoundGroupEffects);
    for (int n = 0; n < 3; ++n)
        OpenSound(sounds_[SoundExplosionFirst + n], bonus + "CRDExplosion" + std::to_string(n + 1) + ".ogg",
                  SoundGroupEffects);
    OpenSound(sounds_[SoundLevelUp], bonus + "CRDLevelUpAddPicks.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundProgressive], bonus + "CRDProgressiveJackpot.ogg", SoundGroupEffects);
    OpenSound(sounds_[SoundTransition], bonus + "CRDTransition.ogg", SoundGroupEffects);
}

void VideoSlotCrandle::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sound : sounds_)
        sound.reset();
}

// Takes the controls down from user to used. Drops, overlays and bombs go first, then the texts,
// then the fonts the texts were made with, and the base class's controls last.
void VideoSlotCrandle::DestroyControls() {
    ClearBombDrops();
    ClearFactoryOverlays();
    ClearFactoryBombs();
    // The prize layers are detached from their texts before cellTexts_ is emptied, so that no
    // layer is left pointing to a destroyed text area; the cells themselves are plain members and
    // outlive this call.
    for (BombingCell& cell : bombingCells_)
        cell.prizeLayer.SetTextArea(nullptr);
    for (auto& text : cellTexts_)
        text.reset();
    for (auto& text : progressiveTexts_)
        text.reset();
    for (auto& text : factoryProgressiveTexts_)
        text.reset();
    bothWaysSpinsText_.reset();
    factoryTotalText_.reset();
    factoryPicksText_.reset();
    transitionMovie_.reset();
    factoryExplosionMovie_.reset();
    reelBombMovie_.reset();
    narrowFont_.reset();
    factoryFont_.reset();
    VideoSlotMachine::DestroyControls();
}

// Releases the bonus textures that LoadStep loads by name in its steps 65 to 90. Those names are
// not kept in members, so they are built again here, and a texture added to one of those steps
// needs its name added here as well.
void VideoSlotCrandle::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string bonus = std::string(GfxFolder) + "BonusRounds/";
    for (int n = 1; n <= 4; ++n)
        draw->UnloadTexture(bonus + "Craters130x130/Crater" + std::to_string(n) + ".png");
    for (int n = 1; n <= 3; ++n)
        draw->UnloadTexture(bonus + "SymbolSelector" + std::to_string(n) + "Picks.png");
    for (const char* name :
         {"BonusRoundComplete.png", "BombFactoryBonusOverlay130x130.png", "Plus10FrontToBackSpinsOverlay130x130.png",
          "PickASymbolOverlay.png", "FactoryBonusBackground.png", "FactoryBomb.png", "FactoryBombMO.png",
          "PicksOverlay.png", "ProgressiveLevelDarkScreener.png", "SelectABomb.png", "LevelUp.png",
          "ProgressiveJackpotWon.png", "BonusCompletePopup.png"})
        draw->UnloadTexture(bonus + name);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCrandle::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// The strips depend on moneyWorld_, so they have to be loaded again whenever the world changes.
void VideoSlotCrandle::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld);
}

// The forced outcome fixes just the reel that carries the Bonus symbol; the other reels, and every
// reel under any other outcome, get a random stop from 0 to StripLength() - 1. The strip length
// must be set before this is called, as it is the divisor.
int VideoSlotCrandle::GetForcedStop(int reel) {
    if (forcedOutcome_ == T::ForcedBonusOutcome && reel == T::ForcedBonusReel) return T::ForcedBonusStop;
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(StripLength()));
}

// --- evaluation --------------------------------------------------------------------------------------------

void VideoSlotCrandle::EvaluatePaylines() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(static_cast<size_t>(reels));
    for (int i = 0; i < lines; ++i) {
        for (int reel = 0; reel < reels; ++reel) {
            // The row from the payline table is held within the reel's cells, so the read below
            // cannot leave the array.
            const int row = std::clamp<int32_t>(paylines_[i].rows[reel], 0, CellsPerReel - 1);
            symbols[static_cast<size_t>(reel)] = liveReels_[reel].cells[row].symbol;
        }
        evaluatingFromRight_ = false;
        EvaluateLine(symbols, i);
        if (bothWaysActive_) {
            // EvaluateLine takes its direction from this flag rather than from an argument, so it
            // has to be set before the call and cleared afterwards.
            evaluatingFromRight_ = true;
            std::reverse(symbols.begin(), symbols.end());
            EvaluateLine(symbols, i);
        }
        evaluatingFromRight_ = false;
    }
}

// Turns one row of symbols into at most one win. A walk that counts no symbols leaves neither a
// record nor an achievement, and a negative achievement means that the win has none.
void VideoSlotCrandle::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    const int achievement = LineWalkAchievement(walk, symbolAchievements_);
    if (achievement >= 0) AwardAchievement(achievement);
    WinRecord record = MakeLineWalkRecord(walk, line);
    // Both directions use the same line number, so the flag is what tells a win read from the
    // right (1) from one read from the left (0).
    record.flag = evaluatingFromRight_ ? 1 : 0;
    AddWin(record);
}

// Scatters pay wherever they stand, so they are counted over the visible rows 1 to rows_ of each
// reel. The pay is multiplied by the whole bet, lines times bet per line: with a table entry of 5,
// 25 lines and 2 credits a line it comes to 5 * 25 * 2 = 250.
void VideoSlotCrandle::EvaluateScatters() {
    int count = 0;
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) ++count;
    // The table is indexed by count - 1. With no scatter the index is held at 0, the entry for a
    // single one, so that entry has to be zero for an empty screen to pay nothing; more than five
    // pay as five.
    const int index = std::clamp(count - 1, 0, 4);
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (count == 4) AwardAchievement(20);
    if (count == 5) AwardAchievement(21);
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // A scatter win belongs to no payline.
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// A single Bonus symbol on its reel is enough. bonusBlocked_ suppresses the trigger until
// OnSpinStarted clears it for the next spin.
bool VideoSlotCrandle::CheckExtraFeatureTrigger() {
    if (bonusBlocked_) return false;
    // The developer's auto-spin and "features off" play the base game alone.
    if (developerMode_ && (autoPlay_ || featuresOff_)) return false;
    return CountSymbolOnReel(T::ForcedBonusReel, GetExtraFeatureSymbol(), false) > 0;
}

// Counts the both-ways spins down at the start of a spin, not at its end. With ten awarded, the
// counter reads 9 during the first and 0 during the tenth, which still pays both ways; the
// eleventh start takes it to -1 and ends the feature. A counter of 0 therefore does not mean that
// the feature is over: bothWaysActive_ decides.
void VideoSlotCrandle::OnSpinStarted() {
    if (bothWaysActive_) {
        --bothWaysSpinsLeft_;
        if (bothWaysSpinsLeft_ < 0) {
            bothWaysActive_ = false;
            bothWaysSpinsLeft_ = 0;
        }
    }
    bonusBlocked_ = false;
    FadeOutBombingCells(250);
}

std::string VideoSlotCrandle::GetSpinMessage() {
    // The list needs SpinMessageCount entries: with fewer, the rest of the array would be null
    // pointers. "Good Luck" is repeated to fill it.
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Crandle!",  "Look Out Below", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck",      "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- sounds ------------------------------------------------------------------------------------------------

std::string VideoSlotCrandle::GetSoundName(int type) {
    switch (type) {
    case 0:
        return std::string(SoundFolder) + "CRDIntro.ogg";
    case 1:
        return std::string(SoundFolder) + "CRDLeverPull.ogg";
    case 2:
        return std::string(SoundFolder) + "CRDReelStop.ogg";
    default:
        return std::string();
    }
}

std::string VideoSlotCrandle::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "CRDStoryboard.ogg";
}

std::string VideoSlotCrandle::GetWildWinSoundName() {
    return std::string(SoundFolder) + "CRDWild.ogg";
}

std::string VideoSlotCrandle::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? std::string(SoundFolder) + "CRDBonus.ogg" : std::string();
}

// Picks the sound of the best-paying win among line wins whose first symbol has a sound of its own
// and scatter wins. The comparison is strict, so of two equal wins the one earlier in the list is
// heard. The result is empty when no win qualifies.
std::string VideoSlotCrandle::GetWinSoundName() {
    int64_t best = -1;
    int chosen = -1;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        // The range of the symbol is tested before it is used as an index into SymbolWinSounds.
        const bool line = win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount &&
                          T::SymbolWinSounds[symbol][0] != '\0';
        const bool scatter = win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter;
        if ((line || scatter) && win.amount > best) {
            best = win.amount;
            chosen = symbol;
        }
    }
    if (best <= 0 || chosen < 0) return std::string();
    // This getter changes state: choosing the wild's sound clears wildWin_, so it should not be
    // called just to look up a name.
    if (chosen == T::SymbolWild) wildWin_ = 0;
    return std::string(SoundFolder) + T::SymbolWinSounds[chosen];
}

// The trigger sound belongs to the reel that carries the Bonus symbol; other reels stop without
// it.
void VideoSlotCrandle::PlayReelStopSound(int reel) {
    if (reel == T::ForcedBonusReel && CountSymbolOnReel(reel, GetBonusGameSymbol(), false) > 0)
        PlayOwn(sounds_[SoundBonusTrig]);
}

void VideoSlotCrandle::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // The length, the first loop and the end sound set here also appear in StingerSounds, so a
    // changed sound file has to be followed in both places.
    creditCounter_.loopLength = 435.0;
    creditCounter_.loopSoundName = std::string(SoundFolder) + "CRDCounterLoop1.ogg";
    creditCounter_.endSoundName = std::string(SoundFolder) + "CRDStinger.ogg";
    creditCounter_.playEndSound = true;
}

namespace {

// The set is built on the first call and kept until the program ends, so the returned reference
// stays valid. The entries are positional and have to follow the member order of WinStingerSounds.
const WinStingerSounds& StingerSounds() {
    const std::string folder = SoundFolder;
    static const WinStingerSounds sounds{folder + "CRDLargeJackLoop.ogg",
                                         483.0,
                                         folder + "CRDLargeJackStinger.ogg",
                                         folder + "CRDSmallJackLoop.ogg",
                                         400.0,
                                         folder + "CRDSmallJackStinger.ogg",
                                         NumberedSoundNames(folder + "CRDCounterLoop", 5),
                                         {folder + "CRDStinger.ogg"},
                                         435.0};
    return sounds;
}

} // namespace

void VideoSlotCrandle::PlayWinStinger() {
    // The end sound stays as it was.
    PlayCounterStinger({CounterStingerOptions::FreeSpinsChooseTier, false}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- the reel screen ---------------------------------------------------------------------------------------

void VideoSlotCrandle::UpdateFrame(float seconds) {
    VideoSlotMachine::UpdateFrame(seconds);
    // The reel screen's meters stand still while the bonus game screen is up.
    if (screen_ != ScreenBonusGame) TickProgressiveMeters();
    // The cells are also updated outside the bombing screen, because the fade that OnSpinStarted
    // begins runs over the reel screen, where DrawReelOverlay draws them under the same condition.
    if (screen_ != ScreenExtraFeature) UpdateBombingCells();
}

void VideoSlotCrandle::DrawReelOverlay() {
    if (screen_ != ScreenExtraFeature) DrawBombingCells();
}

void VideoSlotCrandle::DrawForeground() {
    DrawProgressiveMeters();
    if (bothWaysSpinsText_) {
        // The colour is set again on each draw because the text was made in the colour of the
        // world at loading, and the player can switch worlds since.
        bothWaysSpinsText_->SetTextColour(SlotCaseControls::WorldColour(moneyWorld_));
        bothWaysSpinsText_->SetText(std::to_string(bothWaysSpinsLeft_));
        bothWaysSpinsText_->Draw(nullptr);
    }
    if (bonusState_ == TransitionPlaying && transitionMovie_)
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            draw->DrawImage(transitionMovie_->GetTextureName(), 0.5f, 0.5f, nullptr, 101);
}

// --- features paid after their spin ----------------------------------------------------------------------------

void VideoSlotCrandle::NotifyBetPlaced() {
    if (!settlingFeature_) VideoSlotMachine::NotifyBetPlaced();
}

void VideoSlotCrandle::NotifySpinPlayed() {
    if (!settlingFeature_) VideoSlotMachine::NotifySpinPlayed();
}

void VideoSlotCrandle::PayFeatureWins() {
    // The bonus's spin was counted up before the bonus began: only the records in the list are
    // paid now, as a win of that spin.
    settlingFeature_ = true;
    EvaluateSpin(false, false);
    settlingFeature_ = false;
}

// --- money worlds and leaving ------------------------------------------------------------------------------

void VideoSlotCrandle::SwitchMoneyWorld() {
    VideoSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

// Adds up the credits the player has earned in the bombing bonus so far. Cells still selectable or
// hovered are left out, and so are cells whose prize is the factory or the both-ways spins, even
// if they hold a value. A revealed 50, a 30 with its bomb still falling and a revealed factory
// cell give 80.
int64_t VideoSlotCrandle::BombingCreditsPicked() const {
    // Every cell a bomb has been dropped on is owed, revealed or not.
    int64_t credits = 0;
    for (const BombingCell& cell : bombingCells_)
        if (cell.prize == BombingPrizeCredits &&
            (cell.state == CellBombed || cell.state == CellRevealing || cell.state == CellRevealed))
            credits += cell.value;
    return credits;
}

// At most one feature is played per call: when the bombing bonus was on screen, the factory is not
// tried, even if the bombing has just opened it.
bool VideoSlotCrandle::PlayOwedFeatureAtOnce() {
    return PlayBombingAtOnce() || PlayFactoryAtOnce();
}

bool VideoSlotCrandle::PlayBombingAtOnce() {
    // Both tests are needed: bonusState_ is shared with the factory, so the phase alone does not
    // say that cells can still be bombed.
    if (phase_ != PhaseExtraFeature || bonusState_ != BombingPicking) return false;
    // This makes IsInstant() true, so the screen's ordinary update skips its waits and the bonus
    // ends by the same path as in normal play. The limit of 64 updates keeps leaving from hanging
    // should the state stop moving; true is returned in that case too.
    playingAtOnce_ = true;
    // The bombs left are dropped as the insta-spin drops them and every cell opens at once; a few
    // updates end the bonus (and open the factory when a bomb found it).
    for (int step = 0; step < 64 && phase_ == PhaseExtraFeature && bonusState_ == BombingPicking; ++step)
        UpdateExtraFeatureScreen();
    playingAtOnce_ = false;
    return true;
}

// Does for the factory what PlayBombingAtOnce does for the bombing, with room for 512 updates
// because up to five levels may have to be played.
bool VideoSlotCrandle::PlayFactoryAtOnce() {
    // The range test relies on the order of CrandleBonusState: the factory's states are the
    // unbroken run 3 to 6. A new state placed inside that run would count as part of the factory.
    if (phase_ != PhaseBonusGame || bonusState_ < FactoryAwaitingPick || bonusState_ > FactoryComplete) return false;
    playingAtOnce_ = true;
    // The factory plays itself as for the insta-spin: the first bomb of each level, then the end.
    for (int step = 0; step < 512 && phase_ == PhaseBonusGame && bonusState_ >= FactoryAwaitingPick &&
                       bonusState_ <= FactoryComplete;
         ++step)
        UpdateBonusGameScreen();
    // Cleared again so that a bonus played later waits for the player and shows its animations.
    playingAtOnce_ = false;
    return true;
}
