// VideoSlotTrumbel: construction, loading and release, tables, evaluation, texts, the bet-change
// warning and the drawing of the reel screen.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "platform/Clock.h"

#include "app/PlayerRoster.h"
#include "engine/ControlRegistry.h"
#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/video/VideoSlotCaseScreen.h"

#include <algorithm>

namespace T = VideoSlotTrumbelTables;

namespace {

const char* const GfxFolder = "Trumbel/Gfx/";
const char* const MovieFolder = "../../Slots/Quessaly/Trumbel/Gfx/";
const char* const WarningImage = "Quessaly/Trumbel/Gfx/WarningPop.png";
const char* const ChangeImage = "Quessaly/Trumbel/Gfx/Change.png";
const char* const DoNotChangeImage = "Quessaly/Trumbel/Gfx/DoNotChange.png";

// Takes a point in fractions of the screen and a rectangle in pixels of the 1024 x 768 basis, so x
// = 0.5 is tested as 512. The left and top edges belong to the rectangle and the right and bottom
// ones do not, so two rectangles that touch cannot both claim a point.
bool Inside(const T::PxRect& r, float x, float y) {
    const float px = x * 1024.0f;
    const float py = y * 768.0f;
    return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

} // namespace

// The setup is called from here because a base class constructor cannot reach the overrides of
// this class.
VideoSlotTrumbel::VideoSlotTrumbel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    // The army is read from the record at the end of loading; until then it is empty.
    ResetPlayerArmy();
    // With the flag down, ChangeDenomination goes ahead without a warning, as there is no army to
    // lose yet.
    playerArmyChanged_ = false;
}

// Done here because the base destructor can no longer reach this class's DestroyControls.
VideoSlotTrumbel::~VideoSlotTrumbel() {
    ReleaseWarningPopup();
    ClearGainEffects();
    ClearAttacks();
    ClearChangeLabels();
}

// The base runs first, so the line count and pay chart pages set below are the ones that remain.
void VideoSlotTrumbel::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    battleState_ = BattleNone;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    winStingerIndex_ = -1;
    playerCountersBusy_ = 0;
    gainEffectsBusy_ = 0;
    freeSpinsStartedThisSpin_ = false;
    battleRoundStartedThisSpin_ = false;
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotTrumbel::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Does one stage per call, chosen by loadProgress_. The base class handles everything below 25;
// from there the stages run 25, 30, 35, 40, 45 and 50. Each has to move loadProgress_ on itself,
// or the next call would load the same stage again.
void VideoSlotTrumbel::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = GfxFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.png";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The second condition stops the page names before the slot of TexPlayerBox, whatever
        // payChartPages_ says.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".png";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        loadProgress_ = 30;
        return;
    case 30:
    case 35:
    case 40:
    case 45: {
        // Three symbol movies a stage (two in the last), then the Bonus landing movies.
        const int first = (loadProgress_ - 30) / 5 * 3;
        // The first symbol is 0, 3, 6 and 9 at stages 30, 35, 40 and 45. The cap keeps the last
        // stage from running past the symbol tables.
        const int last = std::min(first + 3, T::SymbolCount);
        for (int s = first; s < last; ++s) {
            std::string upper = T::SymbolNames[s];
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char may hold.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            animations_[s].LoadVideo(std::string(MovieFolder) + "Symbols/" + T::SymbolNames[s] + ".bik",
                                     "TRUMBEL_SYMBOL_" + upper + "_Bink", false, SpriteAnimationLoop, 0, 0, -1);
            if (s != T::SymbolBonus && s != T::SymbolScatter && s != T::SymbolWild) animations_[s].SetEndHold(1000, 0);
            if (s == T::SymbolAnubis || s == T::SymbolArcher)
                animations_[s].SetHoldFrame(animations_[s].GetFrameCount());
        }
        // Every cell gets its own movie and texture name, so landings on several cells can play at
        // the same time. The index n is reel * CellsPerReel + cell, which DrawReelOverlay relies
        // on to find the cell.
        if (loadProgress_ == 45) {
            for (int n = 0; n < MaxReels * CellsPerReel; ++n) {
                cellMovies_[n] = std::make_unique<VarnixBinkVideo>();
                cellMovies_[n]->Open(std::string(MovieFolder) + "Symbols/BonusHitFX.bik",
                                     "BonusLANDBINK" + std::to_string(n), true);
            }
        }
        loadProgress_ += 5;
        return;
    }
    case 50:
        // Has to come first in this stage: it creates the counter texts that the army labels show
        // and the pump-up movie that is attached below.
        LoadBattleScreenAssets();
        CreateWarningPopup();
        ClearGainEffects();
        // The army is emptied before the stored one is read, so that nothing left over mixes with
        // the restored units.
        ResetPlayerArmy();
        RestoreArmyFromStoredRecord();
        ResetBonusMessage();
        pumpUpLayer_.SetPosition(0.5f, 0.5f);
        if (pumpUpMovie_) pumpUpLayer_.SetBinkVideo(pumpUpMovie_.get());
        // The layer is drawn on every frame by DrawForeground, so it is made transparent until
        // something raises its alpha.
        pumpUpLayer_.SetAlpha(0.0f);
        loadProgress_ = 55;
        return;
    default:
        AdvanceEmptyLoadSteps();
        return;
    }
}

// Builds what the battle screen needs: its input panel, texts, movies and pictures.
// DestroyControls and UnloadTextures give these back, so an addition here needs its counterpart
// there.
void VideoSlotTrumbel::LoadBattleScreenAssets() {
    // An older panel is taken out of the children before its pointer is replaced, so a second load
    // does not leave a stale child behind.
    DropChild(extraFeatureInput_);
    auto battleInput = std::make_unique<VarnixUserInputHandler>();
    battleInput->SetCallback(this, BonusRoundInputCallback);
    // The panel starts deaf, so that it takes no clicks meant for the reel screen.
    battleInput->SetInputEnabled(false);
    battleInput->SetName("BonusRoundInputPanel");
    AddChild(battleInput.get());
    extraFeatureInput_ = std::move(battleInput);

    // The texts below receive the font as a raw pointer, so it must exist before them and outlive
    // them.
    textFont_ = SlotCaseControls::MakeFont(VideoSlotCaseScreen::MeterFontFile);
    const VarnixColour white = VarnixColour::White();
    auto rect = [](const T::PxRect& r) { return SlotCaseControls::Px(r.x, r.y, r.w, r.h); };
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        counterTexts_[t] = SlotCaseControls::MakeText(rect(T::ArmyCountRects[t]), textFont_.get(), white, 18, "");
        for (int side = 0; side < T::SideCount; ++side)
            battleCountTexts_[side][t] =
                SlotCaseControls::MakeText(rect(T::BattleCountRects[side][t]), textFont_.get(), white, 18, "");
    }
    for (int side = 0; side < T::SideCount; ++side) {
        battleTotalTexts_[side] =
            SlotCaseControls::MakeText(rect(T::BattleTotalRects[side]), textFont_.get(), white, 18, "");
        sideNameTexts_[side] =
            SlotCaseControls::MakeText(rect(T::SideNameRects[side]), textFont_.get(), white, side == 0 ? 20 : 17, "");
    }
    roundText_ = SlotCaseControls::MakeText(rect(T::BattleIconRect), textFont_.get(), white, 18, "");

    const std::string bonus = std::string(MovieFolder) + "BonusRound/";
    auto movie = [&](std::unique_ptr<VarnixBinkVideo>& m, const char* file, const char* id) {
        m = std::make_unique<VarnixBinkVideo>();
        m->Open(bonus + file, id, false);
    };
    movie(battleLoop_, "BattleScreenLoop.bik", "TRBBink_BattleScreenLoop");
    movie(pumpUpMovie_, "BonusPumpUpFullScreen.bik", "TRBBink_BonusPumpUpFullScreen");
    movie(fireLeft_, "ReelPlateFireLeftSide.bik", "TRBBink_ReelPlateFireLeftSide");
    movie(fireRight_, "ReelPlateFireRightSide.bik", "TRBBink_ReelPlateFireRightSide");

    for (int side = 0; side < T::SideCount; ++side) {
        // Each side has four leaders, with a plain and a lit picture, and four unit types with
        // three pictures: 20 textures a side. UnloadTextures walks the same loop.
        for (int i = 0; i < 4; ++i) {
            LoadNamedTexture(T::LeaderImage(side, i));
            LoadNamedTexture(T::LitLeaderImage(side, i));
            LoadNamedTexture(T::UnitImage(side, i, T::UnitPicturePlain));
            LoadNamedTexture(T::UnitImage(side, i, T::UnitPicturePlagued));
            LoadNamedTexture(T::UnitImage(side, i, T::UnitPictureShielded));
        }
    }
    for (int i = 0; i < T::BattleImageCount; ++i)
        LoadNamedTexture(T::BattleImages[i]);
    for (const char* name : T::ResultImageNames)
        LoadNamedTexture(name);
    for (int side = 0; side < T::SideCount; ++side) {
        plagueOverlays_[side].SetTexture(T::BattleImages[T::ImageArmyPlagued]);
        protectionOverlays_[side].SetTexture(T::BattleImages[T::ImageArmyProtected]);
        // Both of a side's overlays lie over its half of the field, where a continuing plague shows.
        const VarnixPoint at = {T::PlagueContinuesCentres[side].x / 1024.0f,
                                T::PlagueContinuesCentres[side].y / 768.0f};
        plagueOverlays_[side].SetPositionToPoint(at);
        protectionOverlays_[side].SetPositionToPoint(at);
        // Both overlays start invisible and wait for the battle to raise their alpha.
        plagueOverlays_[side].SetAlpha(0.0f);
        protectionOverlays_[side].SetAlpha(0.0f);
    }
}

// Prepares the popup but leaves it hidden and its input off; ChangeDenomination opens it.
void VideoSlotTrumbel::CreateWarningPopup() {
    playerArmyChanged_ = false;
    warningVisible_ = warningActive_ = warningSpare_ = keepPressed_ = changePressed_ = false;
    LoadNamedTexture(WarningImage);
    LoadNamedTexture(ChangeImage);
    LoadNamedTexture(DoNotChangeImage);
    // Loading again reuses the existing panel, so it is added as a child only once.
    if (!warningInput_) {
        warningInput_ = std::make_unique<VarnixUserInputHandler>();
        warningInput_->SetCallback(this, WarningPopupCallback);
        warningInput_->SetInputEnabled(false);
        warningInput_->SetName("TrumbelWarningPopupInputPanel");
        AddChild(warningInput_.get());
    }
}

// The textures can be unloaded only while there is a draw manager, but the input panel is dropped
// in either case.
void VideoSlotTrumbel::ReleaseWarningPopup() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        draw->UnloadTexture(WarningImage);
        draw->UnloadTexture(ChangeImage);
        draw->UnloadTexture(DoNotChangeImage);
    }
    DropChild(warningInput_);
}

void VideoSlotTrumbel::Shutdown() {
    VideoSlotMachine::Shutdown();
}

// Releases this class's effects, texts and movies before the base class's controls. The moving
// textures outlive this call, so their links to movies and texts are cleared along with the
// objects.
void VideoSlotTrumbel::DestroyControls() {
    ReleaseWarningPopup();
    ClearGainEffects();
    ClearAttacks();
    ClearChangeLabels();
    for (auto& text : messageTexts_)
        text.reset();
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        counterTexts_[t].reset();
        battleCountTexts_[0][t].reset();
        battleCountTexts_[1][t].reset();
    }
    for (int side = 0; side < T::SideCount; ++side) {
        battleTotalTexts_[side].reset();
        sideNameTexts_[side].reset();
        for (auto& leader : leaderSpecials_[side]) {
            leader.specialMovie.reset();
            leader.special.SetBinkVideo(nullptr);
        }
        for (auto& group : figures_[side])
            for (UnitFigure& figure : group) {
                figure.effectMovie.reset();
                figure.effectSound.reset();
                figure.picture.SetBinkVideo(nullptr);
            }
    }
    roundText_.reset();
    // The layer was given the movie's raw pointer, so it lets go before pumpUpMovie_ is destroyed
    // below.
    pumpUpLayer_.SetBinkVideo(nullptr);
    fireLeft_.reset();
    fireRight_.reset();
    battleLoop_.reset();
    pumpUpMovie_.reset();
    for (auto& movie : cellMovies_)
        movie.reset();
    // The army labels show the counter texts: they go with them.
    for (ArmyCounter& counter : playerArmy_)
        counter.label.SetTextArea(nullptr);
    for (ArmyCounter& counter : enemyArmy_)
        counter.label.SetTextArea(nullptr);
    // Follows the texts, which were created with a raw pointer to this font.
    textFont_.reset();
    VideoSlotMachine::DestroyControls();
}

// Mirrors the picture loading of LoadBattleScreenAssets. The base class's part runs even when
// there is no draw manager.
void VideoSlotTrumbel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int side = 0; side < T::SideCount; ++side) {
        for (int i = 0; i < 4; ++i) {
            draw->UnloadTexture(T::LeaderImage(side, i));
            draw->UnloadTexture(T::LitLeaderImage(side, i));
            draw->UnloadTexture(T::UnitImage(side, i, T::UnitPicturePlain));
            draw->UnloadTexture(T::UnitImage(side, i, T::UnitPicturePlagued));
            draw->UnloadTexture(T::UnitImage(side, i, T::UnitPictureShielded));
        }
    }
    for (int i = 0; i < T::BattleImageCount; ++i)
        draw->UnloadTexture(T::BattleImages[i]);
    for (const char* name : T::ResultImageNames)
        draw->UnloadTexture(name);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTrumbel::LoadPayTable() {
    // The base goes first, so this machine's pays and achievement numbers are copied in last and
    // stay.
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTrumbel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // The strips are picked by the money world at the time of the call, so a later change of world
    // takes effect only when they are loaded again.
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld);
}

void VideoSlotTrumbel::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::FreeSpinStripsDreamWorld : T::FreeSpinStripsRealWorld);
}

// --- evaluation and texts ----------------------------------------------------------------------------------

void VideoSlotTrumbel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

// Counts the scatters on the visible rows of all reels, wherever they stand, and records one win
// for them. An entry of 5 with 20 lines at 2 credits a line pays 5 * 20 * 2 = 200.
void VideoSlotTrumbel::EvaluateScatters() {
    int count = 0;
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) ++count;
    // Three scatters read index 2. No scatter at all reads index 0, the same as one, so that entry
    // must be 0 or every spin without scatters would pay. More than five count as five.
    const int index = std::clamp(count - 1, 0, 4);
    // The cast comes before the multiplication, so the product is worked out in 64 bits and not in
    // 32.
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    // The achievements belong to exactly four or five scatters in a paid spin; the win itself is
    // recorded in free spins too.
    if (!inFreeSpins_) {
        if (count == 4) AwardAchievement(20);
        if (count == 5) AwardAchievement(21);
    }
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // No payline belongs to a scatter win, so the line is set to -1, outside the range of line
    // indices.
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int VideoSlotTrumbel::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotTrumbel::GetSpinMessage() {
    // The array's size is fixed by SpinMessageCount. A message removed without a replacement would
    // leave a null pointer at the end.
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Build Your Army", "Prepare for Battle!", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck",       "Good Luck",           "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(Messages);
}

void VideoSlotTrumbel::NotifyMenuVisible() {
    // Sends 1 or 0, so the same call shows and hides the menu. It is hidden away from the reels,
    // during free spins and while a battle waits for the player.
    PostGameEvent(GameEventShowMenu,
                  (screen_ == ScreenReels && !inFreeSpins_ && battleState_ != BattleWaitingForPlayer) ? 1 : 0, 0);
}

// --- the denomination and its warning ------------------------------------------------------------------

void VideoSlotTrumbel::ChangeDenomination() {
    // An unchanged army has nothing to lose, so the change is made and saved at once. Otherwise
    // this only opens the question and returns; the player's consent clears the flag and calls
    // this method again, which then takes this branch.
    if (!playerArmyChanged_) {
        VideoSlotMachine::ChangeDenomination();
        CloseWarning();
        SaveStatsRecord();
        return;
    }
    // Choosing the denomination already in use changes nothing, so it raises no question.
    if (requestedDenomination_ == denominationIndex_) return;
    warningVisible_ = true;
    warningActive_ = true;
    warningSpare_ = false;
    keepPressed_ = false;
    changePressed_ = false;
    // A drag of the denomination slider ends under the warning.
    if (denominationSlider_) denominationSlider_->StopDragging();
    // Input moves from the money panel to the popup, so a click on the popup does not also work
    // the slider beneath it.
    EnableGroup(insertMoneyPanel_.get(), false);
    EnableGroup(warningInput_.get(), true);
}

// Also runs after a change that needed no question, when the popup is already closed.
void VideoSlotTrumbel::CloseWarning() {
    warningVisible_ = false;
    warningActive_ = false;
    keepPressed_ = false;
    EnableGroup(warningInput_.get(), false);
}

// The context is the pointer that CreateWarningPopup registered as this. It must go in as a
// VideoSlotTrumbel pointer, because the cast back from void* does not adjust for a base class
// address.
void VideoSlotTrumbel::WarningPopupCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTrumbel*>(context)->OnWarningPopupEvent(event);
}

// A button acts on release, not on press: it must have been pressed earlier, and the release must
// fall inside it as well.
void VideoSlotTrumbel::OnWarningPopupEvent(GUIEvent event) {
    if (event.eventCode == GUIEventLeftPressed) {
        if (!keepPressed_ && Inside(T::WarningKeepRect, event.x, event.y))
            keepPressed_ = true;
        else if (!changePressed_ && Inside(T::WarningChangeRect, event.x, event.y))
            changePressed_ = true;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    if (keepPressed_ && Inside(T::WarningKeepRect, event.x, event.y)) {
        CloseWarning();
        // The refused denomination must not be saved as the one to come back to.
        requestedDenomination_ = denominationIndex_;
        InsertMoney();
    } else if (changePressed_ && Inside(T::WarningChangeRect, event.x, event.y)) {
        keepPressed_ = false;
        changePressed_ = false;
        // Must be cleared before the call below, since ChangeDenomination would otherwise find a
        // changed army and open the warning again. That call also closes the popup and saves the
        // record.
        playerArmyChanged_ = false;
        ResetPlayerArmy();
        ChangeDenomination();
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotTrumbel::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    // The side fires burn during free spins only, on top of the plate drawn above. Their movies
    // are advanced here, so they stand still in between.
    if (!inFreeSpins_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (fireLeft_) {
        fireLeft_->Update();
        draw->DrawImage(fireLeft_->GetTextureName(), 100.0f / 1024.0f, 230.5f / 768.0f);
    }
    if (fireRight_) {
        fireRight_->Update();
        // Mirrors the left fire: 924 is 100 pixels from the right edge of the 1024 basis, as 100
        // is from the left.
        draw->DrawImage(fireRight_->GetTextureName(), 924.0f / 1024.0f, 230.5f / 768.0f);
    }
}

void VideoSlotTrumbel::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            VarnixBinkVideo* movie = cellMovies_[reel * CellsPerReel + cell].get();
            if (!movie || !movie->IsPlaying()) continue;
            // Advanced even without a draw manager, so a landing movie does not stall while
            // nothing can be drawn.
            movie->Update();
            if (draw) {
                const VarnixPoint at = layout_.cellCentres[reel][cell];
                draw->DrawImage(movie->GetTextureName(), at.x, at.y);
            }
        }
    }
}

// The order of the calls is the order of the layers: the army panel, the flying icons, the battle
// screen or the bonus message, the warning, and the pump-up layer over them all.
void VideoSlotTrumbel::DrawForeground() {
    DrawArmyPanel();
    DrawFlyingUnitIcons();
    if (battleState_ == BattleWaitingForPlayer)
        DrawExtraFeatureScreen();
    else
        DrawBonusMessage();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (warningVisible_ && draw) {
        draw->DrawImage(WarningImage, T::WarningCentre.x / 1024.0f, T::WarningCentre.y / 768.0f);
        // The hover test uses the same rectangles as OnWarningPopupEvent, so the button that
        // lights up is the one a click would reach.
        const VarnixPoint mouse = GetMousePosition();
        if (Inside(T::WarningKeepRect, mouse.x, mouse.y))
            draw->DrawImage(DoNotChangeImage, T::WarningKeepHover.x / 1024.0f, T::WarningKeepHover.y / 768.0f);
        else if (Inside(T::WarningChangeRect, mouse.x, mouse.y))
            draw->DrawImage(ChangeImage, T::WarningChangeHover.x / 1024.0f, T::WarningChangeHover.y / 768.0f);
    }
    pumpUpLayer_.Draw(101);
    RegisterBattleControls();
}

// Reports a click area covering the whole screen in the states that go on at a click, and does
// nothing unless the registry is collecting.
void VideoSlotTrumbel::RegisterBattleControls() {
    if (!ControlRegistry::IsCollecting() || IsInstant()) return;
    // For the developers' check that every control is seen: the battle screen waiting for the
    // player, the end of a round and the battle's result each go on at a click anywhere once they
    // show.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // The panel must have stopped moving and finished fading in; the victory states below need
    // both.
    const bool messageShown = !messagePanel_.IsAnimating() && !messageFadingIn_;
    switch (battleState_) {
    case BattleWaitingForPlayer:
        // The start popup's area is registered only in the phase in which free spins were
        // triggered, not in every wait for the player.
        if (phase_ == PhaseFreeSpinsTriggered)
            ControlRegistry::Register(this, "Start Battle", wholeScreen, T::BattleImages[T::ImageStartPopup]);
        break;
    case BattleRoundOver:
        if (!roundFinished_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, roundFinished_.GetTextureName());
        break;
    // These two states ask only that the panel has come to rest, with no extra waiting time.
    case BattleDefeat:
    case BattleTotalVictorySpinsLeft:
        if (!messagePanel_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, messagePanel_.GetTextureName());
        break;
    case BattleTotalVictoryLastSpin:
    case BattleTotalVictoryAfterSpins:
    case BattleVictorious:
        // The message must also have stood for more than 2000 ms since messageTime_; at exactly
        // 2000 the area is not registered yet.
        if (messageShown && timeGetTime() - messageTime_ > 2000)
            ControlRegistry::Register(this, "Continue", wholeScreen, messagePanel_.GetTextureName());
        break;
    default:
        break;
    }
}
