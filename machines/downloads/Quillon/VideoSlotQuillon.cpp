/*
 * Runs the machine's base play: it fills the tables, decides which feature a spin starts, turns
 * finished rounds into win records, and loads, draws and releases what the machine shows. After a
 * spin, OnReelBonusOnReels picks the on-reel bonus and StartInGameBonus opens it.
 * UpdateInGameBonusScreen then drives it by bonusState_ until FinishOnReelBonus hands over the
 * records. Leaving early takes another path: PlayOwedFeatureAtOnce plays out what is on screen and
 * EvaluateScatters adds a passport round still owed. Both paths share passportOwed_ and
 * pendingFreeSpinWinSet_, which are cleared as their record is added, so one round is never listed
 * twice.
 */
#include "machines/downloads/Quillon/VideoSlotQuillon.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotQuillonTables;

namespace {

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotQuillon::ImageFolder) + name;
}

std::string Movie(const std::string& name) {
    return std::string(VideoSlotQuillon::MovieFolder) + name;
}

} // namespace

// Virtual calls made here reach this class's own overrides, since the base part is already built.
// The art of the bonus screens starts at alpha 0, so nothing of it shows before its feature fades
// it in.
VideoSlotQuillon::VideoSlotQuillon(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // Table positions are pixels of a 1024 x 768 screen and SetPosition gets fractions of it: x
    // 512 becomes 0.5 and y 192 becomes 0.25.
    panel_.SetPosition(T::PanelCentre.x / 1024.0f, T::PanelCentre.y / 768.0f);
    passportBackground_.SetPosition(T::PassportBackgroundCentre.x / 1024.0f, T::PassportBackgroundCentre.y / 768.0f);
    passportBackground_.SetAlpha(0.0f);
    pickBackground_.SetPosition(T::PickBackgroundCentre.x / 1024.0f, T::PickBackgroundCentre.y / 768.0f);
    pickBackground_.SetAlpha(0.0f);
    for (int k = 0; k < T::PassportCount; ++k) {
        arrows_[k].SetPosition(T::ArrowCentres[k].x / 1024.0f, T::ArrowCentres[k].y / 768.0f);
        arrows_[k].SetAlpha(0.0f);
        // The label is placed by the middle of its prize rectangle: x 100 with width 60 gives 130,
        // then 130 / 1024.
        prizeLabels_[k].SetPosition((T::PrizeRects[k].x + T::PrizeRects[k].w / 2.0f) / 1024.0f,
                                    (T::PrizeRects[k].y + T::PrizeRects[k].h / 2.0f) / 768.0f);
        prizeLabels_[k].SetAlpha(0.0f);
        badges_[k].SetPosition(T::BadgeCentres[k].x / 1024.0f, T::BadgeCentres[k].y / 768.0f);
        badges_[k].SetAlpha(0.0f);
    }
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// The inherited input objects still exist at this point, so children can be taken out of them.
// After an earlier DestroyControls the pointers are already null and this pass finds nothing to
// do.
VideoSlotQuillon::~VideoSlotQuillon() {
    ReleaseOwnControls();
}

void VideoSlotQuillon::LogDev(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Quillon " + text);
}

// --- tables and symbols -----------------------------------------------------------------------------------

std::string VideoSlotQuillon::GetSpinMessage() {
    // The array has SpinMessageCount places. If that count grew without new strings here, the
    // extra entries would be null pointers.
    static const char* const messages[SpinMessageCount] = {"Good Luck", "Quillon",   "Walking Around Money",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck"};
    return PickSpinMessage(messages);
}

// The base reset runs first because the lines after it replace some of its values. Travel funds
// drop to 0 here, and so does any record still held for later.
void VideoSlotQuillon::ResetMachineState() {
    VideoSlotMachine::ResetMachineState(); // 25 lines, 3 pay-chart pages
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    travelFunds_ = 0;
    freeSpinMultiplier_ = 1;
    pendingFreeSpinWinSet_ = 0;
    pendingFreeSpinWin_ = WinRecord();
    passportOwed_ = 0;
}

void VideoSlotQuillon::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotQuillon::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips); // one set for both money worlds and the free spins
}

int VideoSlotQuillon::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation and triggers ----------------------------------------------------------------------------------

void VideoSlotQuillon::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotQuillon::EvaluateScatters() {
    // No scatter. A passport round that is still owed (the player left in the middle of it) is
    // paid with its spin.
    if (passportOwed_) {
        passportOwed_ = 0;
        // MakeFeatureWin chooses the record's symbol by onReelBonusKind_, so the kind must be set
        // before the call. A kind left over from a cash machine would label the passport win with
        // the wrong symbol.
        onReelBonusKind_ = KindPassport;
        AddWin(MakeFeatureWin(T::SymbolPassport));
        LogDev("passport bonus paid " + std::to_string(inGameBonusTotal_));
    }
}

// Evaluates arbitrary stops without touching the round that is owed. The flag is set aside first,
// so an EvaluateScatters call during the evaluation finds nothing to add and cannot use it up, and
// it is put back afterwards.
int64_t VideoSlotQuillon::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t owed = passportOwed_;
    passportOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    passportOwed_ = owed;
    return total;
}

int VideoSlotQuillon::CountPassportsInView() {
    return CountSymbolOnReels(T::SymbolPassport, false);
}

// The order decides when both bonuses show: cash machines on the first and last reel together with
// three passports give KindCashMachine. Callers that must not lose the passports count them again
// once the cash machine is over. This method changes nothing, so it can be asked repeatedly.
int VideoSlotQuillon::OnReelBonusOnReels() {
    if (CountSymbolOnReel(0, T::SymbolAtm, false) > 0 && CountSymbolOnReel(T::ReelCount - 1, T::SymbolAtm, false) > 0)
        return KindCashMachine;
    if (CountPassportsInView() >= 3) return KindPassport;
    return -1;
}

bool VideoSlotQuillon::CheckFreeSpinsTrigger() {
    // Free spins cannot start more free spins, even with the money clip on both outer reels.
    if (inFreeSpins_) return false;
    const bool triggered = CountSymbolOnReel(0, T::SymbolMoneyClip, false) > 0 &&
                           CountSymbolOnReel(T::ReelCount - 1, T::SymbolMoneyClip, false) > 0;
    if (triggered) LogDev("free spins triggered");
    return triggered;
}

// This is more than a query. Without a bonus it awards the spin's money clips at once; with one it
// only notes the kind and leaves the clips to the bonus's end. It should therefore run once per
// spin.
bool VideoSlotQuillon::CheckInGameBonusTrigger() {
    const int kind = OnReelBonusOnReels();
    if (kind < 0) {
        AwardMoneyClips();
        return false;
    }
    onReelBonusKind_ = kind;
    return true;
}

// Builds a record from the totals as they stand now, so the round or the free spins must be fully
// added up before the call. A symbol that belongs to no feature gives back a default record.
WinRecord VideoSlotQuillon::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol == T::SymbolMoneyClip) {
        record.kind = WinKindCellList;
        record.line = -1;
        record.amount = ClampToWinAmount(freeSpinTotal_);
        for (int reel : {0, T::ReelCount - 1}) {
            const int row = FindSymbolRow(reel, T::SymbolMoneyClip);
            // Visible rows count from 1, so a lower result means the symbol is not in view on that
            // reel and no cell is marked.
            if (row >= 1) record.cells.push_back(CellPos{reel, row});
        }
        record.symbols = {T::SymbolMoneyClip};
        record.text = "Free Spins Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    } else if (symbol == T::SymbolAtm || symbol == T::SymbolPassport) {
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.amount = ClampToWinAmount(inGameBonusTotal_);
        // The symbol follows the kind of the running bonus and not the argument: asking with
        // SymbolPassport while the kind is KindCashMachine still yields SymbolAtm.
        record.symbols = {onReelBonusKind_ == KindPassport ? T::SymbolPassport : T::SymbolAtm};
        record.text = "In Game Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    } else if (symbol == T::SymbolBonus) {
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.amount = ClampToWinAmount(bonusGameTotal_);
        record.symbols = {T::SymbolBonus};
        record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    }
    return record;
}

// --- the engine's feature hooks -----------------------------------------------------------------------------

void VideoSlotQuillon::StartInGameBonus() {
    if (onReelBonusKind_ == KindPassport)
        StartPassportBonus();
    else
        StartCashMachineBonus();
}

void VideoSlotQuillon::UpdateInGameBonusScreen() {
    // The tokens and the cash machine's panel are updated first, so travel funds keep flying to
    // the meter while a bonus runs.
    UpdateReelScreen();
    // The range tests rely on the order of QuillonBonusState: 1 to 5 belong to the cash machine
    // and 6 to 10 to the passports. A new state must be put inside its own group.
    if (bonusState_ >= CashMachineOpening && bonusState_ <= CashMachineClosing)
        UpdateCashMachineBonus();
    else if (bonusState_ >= PassportIntro && bonusState_ <= PassportOutro)
        UpdatePassportBonus();
}

void VideoSlotQuillon::StartBonusGame() {
    // Never reached: nothing triggers the bonus game.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
}

void VideoSlotQuillon::UpdateReelScreen() {
    UpdateTravelFundsAwards();
    panelBusy_ = UpdateCashMachinePanel() != 0;
}

// Closes an on-reel bonus in a fixed order. The clips that CheckInGameBonusTrigger held back come
// first, then the passport record, then the held free-spin record. The engine's end comes last, so
// that it finds the complete win list.
void VideoSlotQuillon::FinishOnReelBonus() {
    AwardMoneyClips();
    bonusState_ = BonusIdle;
    if (passportOwed_) {
        // Cleared before the engine's end runs, so that an evaluation there does not add the same
        // round again through EvaluateScatters.
        passportOwed_ = 0;
        AddWin(MakeFeatureWin(T::SymbolPassport));
        LogDev("passport bonus paid " + std::to_string(inGameBonusTotal_));
    }
    if (pendingFreeSpinWinSet_) {
        // The engine's own record, as it was made: the engine knows it and pays it once.
        pendingFreeSpinWinSet_ = 0;
        AddWin(pendingFreeSpinWin_);
    }
    EndInGameBonusScreen();
}

// Clips awarded from now on count at face value: a clip worth 4 gives 20 under a multiplier of 5,
// and 4 again after this.
void VideoSlotQuillon::OnFreeSpinsFinishing() {
    freeSpinMultiplier_ = 1;
}

void VideoSlotQuillon::OnFreeSpinsEnded() {
    // The reels show the spin that started the free spins again. When it starts an on-reel bonus,
    // the engine's record of the free spins (the last one in the list) is kept for its end; the
    // engine's own trigger check that follows awards that spin's money clips (once).
    LogDev("free spins paid " + std::to_string(freeSpinTotal_));
    pendingFreeSpinWinSet_ = 0;
    if (OnReelBonusOnReels() >= 0) {
        pendingFreeSpinWinSet_ = 1;
        // With an empty win list there is no engine record to keep, so an equivalent one is built
        // from freeSpinTotal_.
        pendingFreeSpinWin_ = wins_.empty() ? MakeFeatureWin(T::SymbolMoneyClip) : wins_.back();
    }
}

// Plays one outstanding feature and returns true if it did. The free-spin test must come before
// the base-game test, because a bonus inside free spins also matches the phase checked there. It
// needs the full FinishOnReelBonus so that the remaining spins can follow, while a base-game round
// stays owed for the settlement.
bool VideoSlotQuillon::PlayOwedFeatureAtOnce() {
    if (PlayFreeSpinPickAtOnce()) return true;
    if (inFreeSpins_ && (phase_ == featurePhases_.inGameBonus || phase_ == PhaseInGameBonusTriggered)) {
        FinishFreeSpinBonusAtOnce();
        return true;
    }
    // The range spans both bonuses, states 1 to 10. Idle and the free-spin pick, 11 to 15, fall
    // through to the base class.
    if (phase_ == featurePhases_.inGameBonus && bonusState_ >= CashMachineOpening && bonusState_ <= PassportOutro) {
        // The cash machine or passport round on screen is played out at once (the passports of a
        // cash machine's spin after it); the engine's settlement then pays the round with its spin
        // (EvaluateScatters) and the held free-spin record with them.
        PlayOnReelBonusOutAtOnce();
        bonusState_ = BonusIdle;
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// The base class settles first, since its settlement can still read the owed round and the held
// record. Clearing them earlier would drop money that is due.
void VideoSlotQuillon::CashOut(bool leaving) {
    VideoSlotMachine::CashOut(leaving);
    if (leaving) {
        // What was owed is paid: nothing stays held for a later end.
        pendingFreeSpinWinSet_ = 0;
        passportOwed_ = 0;
        bonusState_ = BonusIdle;
        freeSpinMultiplier_ = 1;
    }
}

void VideoSlotQuillon::FinishFreeSpinBonusAtOnce() {
    // A round whose trigger shows is won with it: it opens as the display's end opens it.
    if (phase_ == PhaseInGameBonusTriggered) EnterInGameBonusScreen();
    PlayOnReelBonusOutAtOnce();
    // The money clips, the passport record and the engine's end, whose evaluation pays the free
    // spin into the free-spin total.
    FinishOnReelBonus();
}

void VideoSlotQuillon::PlayOnReelBonusOutAtOnce() {
    // A cash machine's steps left, then the passports of its spin open their round, as its end
    // opens it; the round's picks left follow, each drawn as the bonuses playing themselves draw it.
    if (bonusState_ >= CashMachineOpening && bonusState_ <= CashMachineClosing) {
        PlayCashMachineOutAtOnce();
        bonusState_ = BonusIdle;
        if (CountPassportsInView() >= 3) {
            onReelBonusKind_ = KindPassport;
            StartPassportBonus();
        }
    }
    // This is a separate test and not an else, so it serves both a passport round that was on
    // screen and one just opened above. From CashMachineRolling (3), for example, the cash machine
    // is finished, the state goes idle, three passports open their round, and its picks are played
    // here.
    if (bonusState_ >= PassportIntro && bonusState_ <= PassportOutro) PlayPassportsOut();
    // The palette does not exist before loading or after release, hence the check.
    if (passportPalette_) passportPalette_->SetVisible(false);
}

// The order here is also the order of the random draws: cash machine, passports, money clips. The
// base evaluation comes last, so that EvaluateScatters can add the passport record to this spin's
// wins.
void VideoSlotQuillon::EvaluateFreeSpinAtOnce() {
    // As the stop's in-game bonus check plays it: the cash machine first, the passports of the same
    // spin after it, the money clips at the bonus's end (or at once without a bonus).
    if (OnReelBonusOnReels() == KindCashMachine) {
        onReelBonusKind_ = KindCashMachine;
        PlayCashMachineAtOnce();
    }
    // Passports are counted directly, because OnReelBonusOnReels reports only the cash machine
    // when a spin has both.
    if (CountPassportsInView() >= 3) {
        // The round's prizes and picks are drawn as on screen; EvaluateScatters adds its record.
        onReelBonusKind_ = KindPassport;
        StartPassportBonus();
        PlayPassportsOut();
        bonusState_ = BonusIdle;
        if (passportPalette_) passportPalette_->SetVisible(false);
    }
    AwardMoneyClips();
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

// --- statistics -------------------------------------------------------------------------------------------

void VideoSlotQuillon::BeginStatsSession() {
    BeginBaseOnlyStatsSession();
}

// Leaving or staying makes no difference to how the session is closed.
void VideoSlotQuillon::EndStatsSession(bool) {
    EndBaseOnlyStatsSession();
}

void VideoSlotQuillon::SwitchMoneyWorld() {
    SwitchMoneyWorldBaseOnly();
}

// --- loading and release ---------------------------------------------------------------------------------------

void VideoSlotQuillon::LoadOwnTexture(const std::string& name) {
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Loads the movies assigned to one loading step, which spreads the work over steps 30, 35 and 40.
// A symbol without a movie id is passed over in each of them and keeps an empty animation.
void VideoSlotQuillon::LoadSymbolMovies(int step) {
    for (int s = 0; s < T::SymbolCount; ++s) {
        if (!T::SymbolMovieIds[s] || T::SymbolMovieSteps[s] != step) continue;
        animations_[s].LoadVideo(Movie("Gfx/BaseGame/Symbols/") + T::SymbolNames[s] + ".bik",
                                 std::string("QUILLON_SYMBOL_") + T::SymbolMovieIds[s] + "_Bink",
                                 T::SymbolMovieAlpha[s], SpriteAnimationLoop, 0, 1000, -1);
    }
}

// Below 25 the base class loads and moves the progress on itself; from 25 this method adds 5 per
// call. The cases match exact values, so progress must arrive on a multiple of 5: from 27 it would
// go 32, 37 and so on, and load nothing.
void VideoSlotQuillon::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("BaseGame/QuillonReelPlate.jpg");
        LoadOwnTexture(reelPlate_);
        textureNames_[TexOverlayFirst] = Gfx("BaseGame/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("BaseGame/LineBetOverlayR.png");
        LoadOwnTexture(textureNames_[TexOverlayFirst]);
        LoadOwnTexture(textureNames_[TexOverlayFirst + 1]);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx("BaseGame/Symbols/") + T::SymbolNames[s] + ".png";
            LoadOwnTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The limit of 6 holds whatever payChartPages_ says. With 3 pages, Payglass1.jpg to
        // Payglass3.jpg are loaded.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("HelpScreens/Payglass") + std::to_string(page + 1) + ".jpg";
            LoadOwnTexture(textureNames_[TexPayChartFirst + page]);
        }
        break;
    case 30:
    case 35:
    case 40:
        LoadSymbolMovies(loadProgress_);
        break;
    case 45:
        // The logo uses slot 40 of the animations, well away from the symbols, which fill the
        // slots from 0.
        animations_[40].LoadVideo(Movie("Gfx/BaseGame/Logo1.bik"), "QUILLON_LOGO_Bink", true, SpriteAnimationLoop, 2000,
                                  0, -1);
        break;
    case 50:
        LoadMeter();
        break;
    case 55:
        LoadCashMachine();
        break;
    case 60:
        LoadFreeSpinPick();
        break;
    case 95:
        LoadPassportScreen();
        LoadCashMachineKeys();
        break;
    default:
        // 65..90: the travel-map screen, which no part of the machine shows, is not loaded.
        break;
    }
    // The last step goes from 95 to 100, and further calls stay at 100.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotQuillon::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    hoverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    pressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    releaseSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonRelease.ogg");
}

void VideoSlotQuillon::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    hoverSound_.reset();
    pressSound_.reset();
    releaseSound_.reset();
}

// Takes everything apart from the users down to what they use: buttons, palettes, tokens and
// labels, movies, text areas and finally fonts. Each step accepts null or empty members, so a
// second call does nothing more.
void VideoSlotQuillon::ReleaseOwnControls() {
    // The parent knows the button only by a plain pointer, so the button is removed from it before
    // being destroyed. Otherwise the parent would keep a dangling child.
    auto drop = [](VarnixInputListener* parent, std::unique_ptr<VarnixButton>& button) {
        if (!button) return;
        if (parent) parent->RemoveChild(button.get());
        button.reset();
    };
    for (auto& key : keys_)
        drop(inGameBonusInput_.get(), key);
    for (auto& button : passportButtons_)
        drop(passportPalette_.get(), button);
    for (auto& button : optionButtons_)
        drop(pickPalette_.get(), button);
    // The palettes go after their buttons, because the buttons are removed from them above.
    if (passportPalette_) {
        if (inGameBonusInput_) inGameBonusInput_->RemoveChild(passportPalette_.get());
        passportPalette_.reset();
    }
    if (pickPalette_) {
        if (freeSpinInput_) freeSpinInput_->RemoveChild(pickPalette_.get());
        pickPalette_.reset();
    }
    // A token shows a text area owned by its award, so the link is cut before the award is
    // destroyed.
    for (QuillonTravelFundsAward& award : awards_)
        award.token.SetTextArea(nullptr);
    awards_.clear();
    for (VarnixMovingTexture& label : prizeLabels_)
        label.SetTextArea(nullptr);
    for (auto& text : prizeTexts_)
        text.reset();
    // panel_ lives as long as the machine, so it must let go of its movie before the movies are
    // destroyed.
    panel_.SetBinkVideo(nullptr);
    panelUpMovie_.reset();
    panelDownMovie_.reset();
    meterText_.reset();
    numberDisplay_.reset();
    travelFundsFont_.reset();
    numberFont_.reset();
    brightFont_.reset();
    grayFont_.reset();
}

// The own controls go first, because they are children of inputs held by the base class. In the
// other order there might be no parent left to remove them from.
void VideoSlotQuillon::DestroyControls() {
    ReleaseOwnControls();
    VideoSlotMachine::DestroyControls();
}

void VideoSlotQuillon::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    // Emptying the list keeps a later unload from releasing the same names again, and a reload
    // fills it afresh.
    ownTextures_.clear();
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotQuillon::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    if (meterText_) {
        // The text is set anew at each draw, so code that changes travelFunds_ need not refresh
        // the meter.
        meterText_->SetText(std::to_string(travelFunds_));
        meterText_->Draw(nullptr);
    }
    // The status line is drawn here, under the reels.
    VideoSlotMachine::DrawStatusTexts();
}

// Draws the animated bonus, passport, postcards and wild symbols in a second pass, so that they
// lie over the reels. Only visible rows, from 1 to rows_, are visited.
void VideoSlotQuillon::DrawReelOverlay() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.state != CellAnimated) continue;
            if (cell.symbol == T::SymbolBonus || cell.symbol == T::SymbolPassport ||
                cell.symbol == T::SymbolPostcards || cell.symbol == T::SymbolWild)
                VideoSlotMachine::DrawSymbolAnimation(cell.symbol, r, row);
        }
}

// The four symbols tested here must match the list in DrawReelOverlay. One listed only here would
// never be drawn, and one listed only there would be drawn twice.
void VideoSlotQuillon::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation == T::SymbolBonus || animation == T::SymbolPassport || animation == T::SymbolPostcards ||
        animation == T::SymbolWild)
        return; // drawn over the reels by DrawReelOverlay
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotQuillon::DrawInGameBonusScreen() {
    // The reel screen's layers (the shared body), then the passport screen over them.
    DrawStandardInGameBonusScreen(*this);
    // The kind decides and not bonusState_, so the passport screen is drawn in every step of its
    // round, and also when a cash machine's spin has gone on to one.
    if (onReelBonusKind_ == KindPassport) DrawPassportScreen();
}

// Later calls paint over earlier ones, so travel-funds tokens fly above the cash machine's panel.
void VideoSlotQuillon::DrawForeground() {
    DrawFreeSpinPick();
    DrawCashMachinePanel();
    DrawTravelFundsAwards();
}
