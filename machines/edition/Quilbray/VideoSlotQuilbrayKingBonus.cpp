// VideoSlotQuilbray: the find-the-king bonus (screen 3) and the assets of both features. Fifteen
// soldiers hide twelve credit prizes (1 to 7 total bets), two prizes of two more picks and the
// King. Each of the five picks turns a soldier to stone and shows his prize, which flies to its
// counter and is applied there: credits add to the bonus win, picks to the picks left, and the
// King multiplies the bonus win by 5, or pays 10 total bets when he is the first prize.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/common/SlotCaseControls.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <vector>

namespace T = VideoSlotQuilbrayTables;

namespace {

const char* const BonusGfx = "Quilbray/Gfx/BonusRound/";
const char* const BonusMovieFolder = "../../Slots/Quessaly/Quilbray/Gfx/Movies/";
const char* const FontFolder = "../../Slots/Quessaly/Quilbray/Fonts/";
const char* const HitMapFile = "../../Slots/Quessaly/Quilbray/Gfx/BonusRound/SoldierMOColorMap.bmp";

// The screens change places once the transition movie has reached this frame, on the way into the
// bonus and on the way out. The rest of the movie then fades away over the new screen.
constexpr int TransitionFrame = 40;
// The chosen soldier's picture is exchanged for the stone one at this frame of the flash movie, so
// the flash drawn over him hides the jump.
constexpr int SoldierFlashFrame = 5;
// Counted from the last frame in which a pop-up was still moving, because the update sets
// stateTimer_ again for as long as one moves.
constexpr uint32_t PopupSettleMs = 750;
constexpr uint32_t FadeTweenMs = 660;
constexpr int ShuffleSwaps = 100;
constexpr int BonusFontGlyphs = 11;
// The fonts are loaded with '0' as their first glyph, so the first ten widths belong to the digits
// 0 to 9 and the eleventh glyph takes no room. The number of entries has to stay equal to
// BonusFontGlyphs.
constexpr int BonusFontWidths[BonusFontGlyphs] = {30, 18, 23, 21, 27, 21, 24, 23, 25, 24, 0};

// Turns a position on the 1024 by 768 layout into fractions of the screen, which the draw calls
// here work in: (512, 384) becomes (0.5, 0.5).
VarnixPoint Pixels(float x, float y) {
    return {x / 1024.0f, y / 768.0f};
}

VarnixPoint RectCentre(const VarnixRect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

std::string BonusImage(const std::string& name) {
    return BonusGfx + name;
}

// Builds the picture name from a soldier counted from 0 and his state: soldier 0 in state 2 gives
// Soldier1Stone.png. Soldier::state is passed in unchanged when drawing, so the numbers of the
// states must keep the order of the suffixes. A state out of range is clamped to the nearest one.
std::string SoldierImage(int soldier, int state) {
    static const char* const Suffix[3] = {".png", "MO.png", "Stone.png"};
    return BonusImage("Soldier" + std::to_string(soldier + 1) + Suffix[std::clamp(state, 0, 2)]);
}

} // namespace

// --- assets ---------------------------------------------------------------------------------------------

void VideoSlotQuilbray::InitFeaturePoints() {
    // The two counter rectangles have a second use: UpdatePrizePopups takes their centres as the
    // targets of the flying prizes, so moving a counter moves the end of the flight with it.
    bonusWinRect_ = {31.0f / 1024.0f, 50.0f / 768.0f, 210.0f / 1024.0f, 48.0f / 768.0f};
    picksRect_ = {323.5f / 1024.0f, 50.0f / 768.0f, 60.0f / 1024.0f, 48.0f / 768.0f};
    bonusSelectOverlay_.SetPositionToPoint(Pixels(512.0f, 148.0f));
    roundCompleteOverlay_.SetPositionToPoint(Pixels(516.5f, 234.0f));
    stoneSelectOverlay_.SetPositionToPoint(Pixels(506.5f, 253.5f));
    energyBall_.SetPositionToPoint(Pixels(525.0f, 246.0f));
    // Just the x of this tween is used: it is the opacity of the transition movie, 1 for opaque
    // and 0 for gone.
    fadeTween_.SetPosition(0.0f, 0.0f);
}

// The index is clamped, so -1 for no soldier gives the point of the first one instead of reading
// outside the table.
VarnixPoint VideoSlotQuilbray::SoldierImagePoint(int soldier) const {
    const int s = std::clamp(soldier, 0, SoldierCount - 1);
    return Pixels(T::SoldierImagePoints[s][0], T::SoldierImagePoints[s][1]);
}

VarnixPoint VideoSlotQuilbray::SoldierFlashPoint(int soldier) const {
    const int s = std::clamp(soldier, 0, SoldierCount - 1);
    return Pixels(T::SoldierFlashPoints[s][0], T::SoldierFlashPoints[s][1]);
}

// Does one step of the loading per call, chosen by loadProgress_, and then moves on by 5; a value
// with no case of its own just advances. The steps depend on each other: the fonts of step 50 must
// exist before step 55 makes the texts that point to them. Progress has to arrive in multiples of
// 5, or the cases would be stepped over.
void VideoSlotQuilbray::LoadFeatureAssets() {
    auto openMovie = [](std::unique_ptr<VarnixBinkVideo>& movie, const std::string& file, const char* name,
                        bool alpha) {
        movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(file, name, alpha);
    };
    switch (loadProgress_) {
    case 50: {
        // The unique_ptr owns the handler and AddChild gets the bare pointer, so an earlier
        // handler is dropped as a child before group takes the new one. Input starts disabled and
        // is switched on when a feature opens. Both groups share one callback, which tells the
        // features apart by featureStep_.
        auto input = [this](std::unique_ptr<VarnixInputListener>& group) {
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, FeatureInputCallback);
            handler->SetInputEnabled(false);
            handler->SetName("BonusRoundInputPanel");
            AddChild(handler.get());
            group = std::move(handler);
        };
        input(bonusGameInput_);
        input(extraFeatureInput_);
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(FontFolder) + "BonusFont30x30.png", BonusFontGlyphs, BonusFontGlyphs, '0',
                                  BonusFontWidths);
        greyedFont_ = std::make_unique<VarnixBitmapFont>();
        greyedFont_->LoadFromImage(std::string(FontFolder) + "GreyedOutBonusFont30x30.png", BonusFontGlyphs,
                                   BonusFontGlyphs, '0', BonusFontWidths);
        break;
    }
    case 55:
        bonusWinText_ = SlotCaseControls::MakeText(bonusWinRect_, bonusFont_.get(), VarnixColour::White(), 18, "0");
        picksText_ = SlotCaseControls::MakeText(picksRect_, bonusFont_.get(), VarnixColour::White(), 18, "0");
        break;
    case 60:
        for (const char* name : {"Quilbray/Gfx/SelectAnySymbolOverlay.png", "Quilbray/Gfx/SymbolSelectorHighlight.png"})
            LoadNamedTexture(name);
        for (const char* name : {"BonusTopOverlay.png", "SelectASoldier.png", "BonusRoundComplete.png",
                                 "PlusOnePickOverlay.png", "PlusOnePickOverlayGreyscale.png"})
            LoadNamedTexture(BonusImage(name));
        break;
    case 65:
    case 70:
    case 75: {
        // Each of the three steps loads one picture state for all soldiers: 65 gives state 0, 70
        // gives 1 and 75 gives 2.
        const int state = (loadProgress_ - 65) / 5;
        for (int s = 0; s < SoldierCount; ++s)
            LoadNamedTexture(SoldierImage(s, state));
        break;
    }
    case 80:
        LoadNamedTexture(BonusImage("TheKingOverlay.png"));
        LoadNamedTexture(BonusImage("TheKingOverlayGreyscale.png"));
        break;
    case 85:
        openMovie(flashMovie_, std::string(BonusMovieFolder) + "QuilbraySwapFlash.bik", "QUILBRAYBinkQuilbraySwapFlash",
                  true);
        openMovie(transitionMovie_, std::string(BonusMovieFolder) + "ReelQuilbrayFX.bik", "QUILBRAYBinkReelQuilbrayFX",
                  true);
        openMovie(backgroundMovie_, std::string(BonusMovieFolder) + "BonusBackgroundLoop1024.bik",
                  "QUILBRAYBinkBonusBackgroundLoop1024", false);
        openMovie(energyBallMovie_, std::string(BonusMovieFolder) + "QuilbrayEnergyBall1Sec.bik",
                  "QUILBRAYBinkEnergyBall", true);
        // The textures are given bare pointers to movies owned by the unique_ptr members, so they
        // must be attached again whenever openMovie puts a new object there.
        flashTexture_.SetBinkVideo(flashMovie_.get());
        energyBall_.SetBinkVideo(energyBallMovie_.get());
        break;
    case 90:
        hitMap_ = std::make_unique<VarnixByteMap>();
        hitMap_->Load(HitMapFile, true);
        break;
    case 95:
        for (int s = 0; s < T::SymbolCount; ++s) {
            LoadNamedTexture(stoneImages_[s]);
            crumbleMovies_[s] = std::make_unique<VarnixBinkVideo>();
            crumbleMovies_[s]->Open(std::string("../../Slots/Quessaly/Quilbray/Gfx/Symbols/StoneSymbols/") +
                                        T::SymbolNames[s] + "Crumble.bik",
                                    std::string("QUILBRAYStoneSymbolCrumbleBink") + T::SymbolMovieNames[s], true);
        }
        PrepareStoneCells();
        // Leaves by return, because the common += 5 below would carry the finished value of 100 on
        // to 105.
        loadProgress_ = 100;
        return;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Names the same pictures that LoadFeatureAssets loads. A picture added there has to be added here
// too, or it stays loaded. Movies, fonts and the hit map are not touched.
void VideoSlotQuilbray::UnloadFeatureTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const char* name : {"Quilbray/Gfx/SelectAnySymbolOverlay.png", "Quilbray/Gfx/SymbolSelectorHighlight.png"})
        draw->UnloadTexture(name);
    for (const char* name :
         {"BonusTopOverlay.png", "SelectASoldier.png", "BonusRoundComplete.png", "PlusOnePickOverlay.png",
          "PlusOnePickOverlayGreyscale.png", "TheKingOverlay.png", "TheKingOverlayGreyscale.png"})
        draw->UnloadTexture(BonusImage(name));
    for (int s = 0; s < SoldierCount; ++s)
        for (int state = 0; state < 3; ++state)
            draw->UnloadTexture(SoldierImage(s, state));
    for (const std::string& image : stoneImages_)
        draw->UnloadTexture(image);
}

// --- trigger and start ----------------------------------------------------------------------------------

bool VideoSlotQuilbray::CheckBonusGameTrigger() {
    // True tells the caller that the round is to be played on screen. Once bonusSettled_ is set
    // the answer is false, so the same three symbols cannot open or pay the bonus a second time.
    if (bonusSettled_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    if (!IsAutoSpin()) return true;
    // The developer's auto-spin does not play the bonus: it pays 21 total bets with the spin.
    bonusGameTotal_ = static_cast<int64_t>(T::AutoBonusTotalBets) * linesPlayed_ * betPerLine_;
    featureStep_ = StepNone;
    bonusSettled_ = 1;
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray bonus opened (auto-spin)");
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundWithAchievements();
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray bonus paid " + std::to_string(bonusGameTotal_));
    return false;
}

// StepNone makes UpdateBonusGameTriggered wait out the trigger time first, and the transition
// movie is set back to its first frame ready for that moment.
void VideoSlotQuilbray::OnBonusGameTriggered() {
    featureStep_ = StepNone;
    bonusGameTotal_ = 0;
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray bonus opened");
}

// Runs while the trigger is showing: it waits for the trigger time, starts the transition movie
// over the reels, and hands over to the bonus screen when the movie reaches TransitionFrame.
void VideoSlotQuilbray::UpdateBonusGameTriggered() {
    switch (featureStep_) {
    case StepNone:
        // A negative trigger time is raised to 0 before the cast, as it would otherwise become a
        // huge unsigned number and the wait would hardly ever end.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        featureStep_ = BonusTransitionIn;
        ClearWins();
        SetAllCellStates(CellShown);
        if (transitionMovie_) transitionMovie_->Play(false);
        PlayOwn(sounds_[SoundBonusTransition]);
        // The bonus input is live from here on, but clicks during the transition do nothing, since
        // OnFeatureInput acts in its three waiting steps alone.
        EnableGroup(bonusGameInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
        break;
    case BonusTransitionIn:
        if (MovieBelowFrame(transitionMovie_, TransitionFrame)) {
            transitionMovie_->Update();
            stateTimer_ = timeGetTime();
            return;
        }
        SetPhase(featurePhases_.bonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        SetAllCellStates(CellShown);
        StartBonusGame();
        stateTimer_ = timeGetTime();
        break;
    default:
        break;
    }
}

// Lays out a fresh round: the prizes are dealt in a fixed order and then shuffled, so the numbers
// of Kings, picks and credit prizes are the same every time, and chance decides their places and
// the credit amounts. It also resets the overlays and starts the fade from the transition movie to
// the bonus screen.
void VideoSlotQuilbray::StartBonusGame() {
    bonusGameTotal_ = 0;
    featureStep_ = BonusFadingIn;
    for (int s = 0; s < SoldierCount; ++s) {
        soldiers_[s].state = SoldierStanding;
        if (s == 0) {
            soldiers_[s].kind = SoldierPrizeKing;
            soldiers_[s].value = T::KingMultiplier;
        } else if (s < 3) {
            soldiers_[s].kind = SoldierPrizePicks;
            soldiers_[s].value = T::PicksPrize;
        } else {
            soldiers_[s].kind = SoldierPrizeCredits;
            // Every table entry is drawn with practically the same chance, so a number of total
            // bets listed more often comes up more often. A draw of 3 with 20 lines at 5 credits
            // is stored as 300; the prize is fixed in credits here and is not worked out again
            // later.
            const int64_t k = T::CreditPrizeTotalBets[RandomUInt32() % T::CreditPrizeDrawCount];
            soldiers_[s].value = static_cast<int32_t>(k * betPerLine_ * linesPlayed_);
        }
    }
    // Kind and value must be swapped together, or a multiplier could end up as credits. The state
    // needs no swap because all soldiers are standing at this point, and drawing the same soldier
    // twice changes nothing.
    for (int i = 0; i < ShuffleSwaps; ++i) {
        const uint32_t a = RandomUInt32() % SoldierCount;
        const uint32_t b = RandomUInt32() % SoldierCount;
        std::swap(soldiers_[a].kind, soldiers_[b].kind);
        std::swap(soldiers_[a].value, soldiers_[b].value);
    }
    ClearPrizePopups();
    // -1 means no soldier. While choosing, this field holds the soldier under the pointer; from
    // PickSoldier on it holds the one being turned to stone.
    chosenSoldier_ = -1;
    picksLeft_ = T::StartPicks;
    roundCompleteOverlay_.SetTexture(BonusImage("BonusRoundComplete.png"));
    roundCompleteOverlay_.SetPositionToPoint(Pixels(516.5f, 234.0f));
    roundCompleteOverlay_.SetAlpha(0.0f);
    bonusSelectOverlay_.SetPositionToPoint(Pixels(512.0f, 148.0f));
    bonusSelectOverlay_.SetAlpha(0.0f);
    bonusSelectOverlay_.SetTexture(BonusImage("SelectASoldier.png"));
    flashTexture_.SetBinkVideo(flashMovie_.get());
    flashTexture_.SetPositionToPoint(SoldierFlashPoint(0));
    flashTexture_.SetAlpha(0.0f);
    // The opacity of the transition movie falls from 1 to 0, and the step BonusFadingIn lasts
    // until this tween is done.
    fadeTween_.SetPosition(1.0f, 0.0f);
    fadeTween_.MoveTo(0.0f, 0.0f, FadeTweenMs);
    if (backgroundMovie_) {
        backgroundMovie_->ShowFrame(0);
        backgroundMovie_->Play(true);
    }
    for (int sound : {SoundBonusMusic, SoundAmbLoop})
        if (sounds_[sound]) sounds_[sound]->FadeIn(1000, 100, FadeInPlayLooped);
    energyBall_.SetAlpha(0.0f);
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray bonus started");
}

// --- the round ------------------------------------------------------------------------------------------

void VideoSlotQuilbray::FeatureInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotQuilbray*>(context)->OnFeatureInput(event);
}

// Acts when the left button is released, and featureStep_ decides what the click means. In any
// other step it is dropped, so clicks made during an animation are not saved up.
void VideoSlotQuilbray::OnFeatureInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (featureStep_) {
    case BonusChoosing:
        PickSoldier(FindSoldierAt(event.x, event.y));
        break;
    case BonusComplete:
        FinishBonusRound();
        break;
    case StoneChoosing: {
        int reel = -1;
        int row = -1;
        if (FindPickableCellAt(event.x, event.y, reel, row)) PickStoneCell(reel, row);
        break;
    }
    default:
        break;
    }
}

// Reads the soldier from the colour of the hit map under the point: red and green must both be
// 255, and blue is the soldier's number counted from 1. Blue 1 gives soldier 0 and blue 15 gives
// soldier 14. A soldier already stone counts as a miss, so he can be neither highlighted nor
// picked again.
int VideoSlotQuilbray::FindSoldierAt(float x, float y) const {
    if (!hitMap_ || !hitMap_->IsLoaded()) return -1;
    const Ogre::ColourValue colour = hitMap_->GetColourAt(x, y);
    if (static_cast<int>(colour.r) != 255 || static_cast<int>(colour.g) != 255) return -1;
    const int soldier = static_cast<int>(colour.b) - 1;
    if (soldier < 0 || soldier >= SoldierCount || soldiers_[soldier].state == SoldierStone) return -1;
    return soldier;
}

// Spends one pick and sends the energy ball to the soldier; the prize itself comes later, through
// RevealChosenSoldier. A refused pick returns false before anything has changed, so a click beside
// the soldiers (-1) costs nothing.
bool VideoSlotQuilbray::PickSoldier(int soldier) {
    if (featureStep_ != BonusChoosing || soldier < 0 || soldier >= SoldierCount ||
        soldiers_[soldier].state == SoldierStone || picksLeft_ <= 0)
        return false;
    chosenSoldier_ = soldier;
    soldierStoneLaid_ = 0;
    PlayOwn(sounds_[SoundButtonPress]);
    featureStep_ = BonusEnergyBall;
    --picksLeft_;
    bonusSelectOverlay_.StopAlphaPulse();
    // Fades from the present opacity, since the pulse may have been stopped halfway and starting
    // from 1 would make the overlay jump.
    bonusSelectOverlay_.FadeFromTo(bonusSelectOverlay_.GetAlpha(), 0.0f, 250);
    if (energyBallMovie_) {
        energyBallMovie_->ShowFrame(0);
        energyBallMovie_->Play(false);
    }
    energyBall_.SetPositionToPoint(Pixels(525.0f, 246.0f));
    energyBall_.SetAlpha(1.0f);
    energyBall_.MoveToPoint(SoldierImagePoint(soldier), 1000);
    PlayOwn(sounds_[SoundStoneSpell]);
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray soldier picked " + std::to_string(soldier + 1));
    return true;
}

// Turns the chosen soldier to stone and creates the pop-up with his prize. Nothing is added to the
// totals here: that happens in ApplyPrize, when the pop-up has reached its counter or
// PlayKingBonusAtOnce applies it. soldierStoneLaid_ keeps the callers from revealing him twice.
void VideoSlotQuilbray::RevealChosenSoldier() {
    soldierStoneLaid_ = 1;
    Soldier& soldier = soldiers_[chosenSoldier_];
    soldier.state = SoldierStone;
    PlayOwn(sounds_[SoundTurnToStone]);
    const VarnixPoint at = SoldierFlashPoint(chosenSoldier_);
    // The test is on the credits won, not on the number of picks, so a King found after nothing
    // but a picks prize is still paid as first. At a total bet of 100 he then brings 1000. The
    // pop-up is made as a credits prize, so it shows the amount and is added, not multiplied.
    if (soldier.kind == SoldierPrizeKing && bonusGameTotal_ == 0) {
        // The King found before any credits pays 10 total bets instead of multiplying nothing.
        const int64_t credits = static_cast<int64_t>(T::KingFirstTotalBets) * linesPlayed_ * betPerLine_;
        AddPrizePopup(at.x, at.y, static_cast<int32_t>(credits), SoldierPrizeCredits, true);
    } else {
        AddPrizePopup(at.x, at.y, soldier.value, soldier.kind, true);
    }
}

// The order of the prizes matters, because the King multiplies just what is in the total when he
// is applied. With 300 won, the King and then a prize of 100 give 1600, while the prize of 100 and
// then the King give 2000.
void VideoSlotQuilbray::ApplyPrize(int32_t kind, int32_t amount) {
    switch (kind) {
    case SoldierPrizeCredits:
        bonusGameTotal_ += amount;
        break;
    case SoldierPrizePicks:
        picksLeft_ += amount;
        break;
    case SoldierPrizeKing:
        bonusGameTotal_ *= static_cast<int64_t>(amount);
        break;
    default:
        break;
    }
}

// Runs the bonus screen once a frame: it moves the pop-ups and pictures first, writes the
// counters, and then lets featureStep_ decide whether the round can go on.
void VideoSlotQuilbray::UpdateBonusGameScreen() {
    // Comes before the counters are written, because it can apply a prize; the texts then show the
    // new totals in the same frame.
    const bool popupsMoving = UpdatePrizePopups() > 0;
    fadeTween_.Update();
    for (auto* movie : {&backgroundMovie_, &transitionMovie_, &flashMovie_, &energyBallMovie_})
        if (*movie) (*movie)->Update();
    for (VarnixMovingTexture* texture : {&bonusSelectOverlay_, &flashTexture_, &roundCompleteOverlay_, &energyBall_})
        texture->Update();
    if (bonusWinText_) bonusWinText_->SetText(std::to_string(bonusGameTotal_));
    if (picksText_) picksText_->SetText(std::to_string(picksLeft_));
    const uint32_t now = timeGetTime();
    switch (featureStep_) {
    case BonusFadingIn:
        if (fadeTween_.GetProgress() < 1.0f) break;
        chosenSoldier_ = -1;
        featureStep_ = BonusChoosing;
        bonusSelectOverlay_.PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
        break;
    case BonusChoosing: {
        if (IsInstant()) {
            // The developer's insta-spin picks for the player: the first soldier still standing, every
            // pick left at once.
            PlayKingBonusAtOnce();
            break;
        }
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = FindSoldierAt(mouse.x, mouse.y);
        // Acts only when the pointer moves to another soldier, so the sound plays once on
        // entering. The soldier left behind goes back to standing unless he has turned to stone.
        if (hovered != chosenSoldier_) {
            if (chosenSoldier_ >= 0 && soldiers_[chosenSoldier_].state != SoldierStone)
                soldiers_[chosenSoldier_].state = SoldierStanding;
            if (hovered >= 0) {
                PlayOwn(sounds_[SoundMouseOver]);
                soldiers_[hovered].state = SoldierHighlighted;
            }
            chosenSoldier_ = hovered;
        }
        break;
    }
    case BonusEnergyBall:
        // Waits for both the movie and the flight of the ball. The instant mode shortens the
        // flight alone; a ball movie still playing holds the step in either case.
        if (MoviePlaying(energyBallMovie_) || (energyBall_.GetProgress() < 1.0f && !IsInstant())) break;
        soldierStoneLaid_ = 0;
        featureStep_ = BonusStoneAndPrize;
        flashTexture_.SetPositionToPoint(SoldierFlashPoint(chosenSoldier_));
        flashTexture_.SetAlpha(1.0f);
        if (flashMovie_) {
            flashMovie_->ShowFrame(0);
            flashMovie_->Play(false);
        }
        stateTimer_ = now;
        break;
    case BonusStoneAndPrize:
        // soldierStoneLaid_ was cleared when this step began, so the reveal happens once, in the
        // first frame where the flash has reached SoldierFlashFrame.
        if (!soldierStoneLaid_ && !MovieBelowFrame(flashMovie_, SoldierFlashFrame)) RevealChosenSoldier();
        if (MoviePlaying(flashMovie_) && !IsInstant()) break;
        if (popupsMoving) {
            stateTimer_ = now;
            break;
        }
        if (GetTimeInState() <= PopupSettleMs && !IsInstant()) break;
        // Read after the pop-up has come to rest, so a picks prize is already counted. If the last
        // pick finds two more, picksLeft_ has gone from 0 to 2 and choosing goes on instead of the
        // round ending.
        if (picksLeft_ > 0) {
            chosenSoldier_ = -1;
            featureStep_ = BonusChoosing;
            bonusSelectOverlay_.PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
        } else {
            featureStep_ = BonusRevealed;
            // Shows what the other soldiers were hiding, in grey. These pop-ups are marked as not
            // picked, so they never reach ApplyPrize, and the soldiers keep their standing
            // pictures.
            for (int s = 0; s < SoldierCount; ++s) {
                if (soldiers_[s].state == SoldierStone) continue;
                const VarnixPoint at = SoldierFlashPoint(s);
                AddPrizePopup(at.x, at.y, soldiers_[s].value, soldiers_[s].kind, false);
            }
            stateTimer_ = now;
        }
        break;
    case BonusRevealed:
        if (popupsMoving) {
            stateTimer_ = now;
            break;
        }
        if (GetTimeInState() <= PopupSettleMs && !IsInstant()) break;
        featureStep_ = BonusComplete;
        roundCompleteOverlay_.FadeFromTo(0.0f, 1.0f, 750);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Quilbray bonus round complete " + std::to_string(bonusGameTotal_));
        break;
    case BonusComplete:
        if (IsInstant()) {
            roundCompleteOverlay_.SetAlpha(1.0f);
            FinishBonusRound();
        }
        break;
    case BonusTransitionOut:
        if (MovieBelowFrame(transitionMovie_, TransitionFrame) && !IsInstant()) {
            stateTimer_ = now;
            break;
        }
        // The tween has stood at 1 since FinishBonusRound, which kept the movie opaque while it
        // covered the bonus screen. The fade starts now, as the reels appear beneath it, and
        // UpdateBonusGameEnded waits for its end.
        fadeTween_.MoveTo(0.0f, 0.0f, FadeTweenMs);
        screen_ = ScreenReels;
        SetPhase(featurePhases_.bonusGameEnded);
        featureStep_ = BonusLeaving;
        SettleBonusRound();
        DeletePrizePopups();
        break;
    default:
        break;
    }
}

// Starts the way out, from a click or from the instant mode. While the round-complete pop-up is
// still fading in it returns false, so an early click cannot skip the result; the click has to be
// made again.
bool VideoSlotQuilbray::FinishBonusRound() {
    if (featureStep_ != BonusComplete || roundCompleteOverlay_.IsAnimating()) return false;
    featureStep_ = BonusTransitionOut;
    for (int sound : {SoundBonusMusic, SoundAmbLoop})
        if (sounds_[sound]) sounds_[sound]->FadeOut(1000, -1, FadeEndStop);
    PlayOwn(sounds_[SoundButtonPress]);
    fadeTween_.SetPosition(1.0f, 0.0f);
    if (transitionMovie_) {
        transitionMovie_->ShowFrame(0);
        transitionMovie_->Play(false);
    }
    PlayOwn(sounds_[SoundBonusTransition]);
    stateTimer_ = timeGetTime();
    return true;
}

// Pays the finished total as a win. bonusSettled_ is set with the payment because
// CheckBonusGameTrigger and PlayOwedFeatureAtOnce both test it before they pay.
void VideoSlotQuilbray::SettleBonusRound() {
    bonusSettled_ = 1;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundWithAchievements();
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray bonus paid " + std::to_string(bonusGameTotal_));
}

// Plays the rest of the round without waiting for any animation and stops at BonusComplete, with
// the total final but not yet paid. It can take over in the middle of a pick, because it first
// brings in whatever that pick still owes.
void VideoSlotQuilbray::PlayKingBonusAtOnce() {
    auto applyPicked = [this] {
        for (const auto& popup : prizePopups_) {
            if (popup->picked && !popup->done) {
                // Marked as done before it is applied, so neither a second call nor
                // UpdatePrizePopups can count the same prize again; the next update removes the
                // pop-up. Grey pop-ups are passed over.
                popup->done = 1;
                ApplyPrize(popup->kind, popup->amount);
            }
        }
    };
    // A soldier already chosen keeps his prize; prizes on their way to the counters are applied.
    if ((featureStep_ == BonusEnergyBall || featureStep_ == BonusStoneAndPrize) && !soldierStoneLaid_ &&
        chosenSoldier_ >= 0)
        RevealChosenSoldier();
    applyPicked();
    // The limit is read anew each time round, as a picks prize raises it. With five picks and both
    // picks prizes found, 5 + 2 + 2 = 9 of the fifteen soldiers are turned at most.
    while (picksLeft_ > 0) {
        int standing = -1;
        for (int s = 0; s < SoldierCount && standing < 0; ++s)
            if (soldiers_[s].state != SoldierStone) standing = s;
        if (standing < 0) break;
        // PickSoldier refuses in any step but this one and leaves BonusEnergyBall behind, so the
        // step has to be set again for every pick.
        featureStep_ = BonusChoosing;
        if (!PickSoldier(standing)) break;
        RevealChosenSoldier();
        // The prize must be in the total before the next soldier is revealed, since a King
        // revealed next looks at the total to see whether he came first.
        applyPicked();
    }
    featureStep_ = BonusComplete;
    roundCompleteOverlay_.SetAlpha(1.0f);
}

// Completes a feature the player is still owed and returns true when that was done; false means
// there was nothing to complete or the stone feature is still in its phase.
bool VideoSlotQuilbray::PlayOwedFeatureAtOnce() {
    // The stone feature (opened by the engine when its trigger shows or the spin's count-up ends):
    // the pick made at once and the re-spin around the stones landed at once; the engine pays it.
    if (phase_ == featurePhases_.extraFeature && betPerLine_ > 0) {
        FinishStoneFeatureOnLeaving();
        if (phase_ == PhaseSpinning) EndSpinNow();
        return phase_ != featurePhases_.extraFeature;
    }
    // Compares the steps by number, so those from BonusFadingIn to BonusTransitionOut must stay
    // together and in order in their enum. During BonusTransitionOut the total is final but not
    // yet paid, which is why that step still belongs here; bonusSettled_ rules out a second
    // payment.
    if (phase_ != featurePhases_.bonusGame || featureStep_ < BonusFadingIn || featureStep_ > BonusTransitionOut ||
        bonusSettled_)
        return false;
    SettleBonusOnLeaving();
    return true;
}

// The remaining picks have to be played before SettleBonusRound pays the total. StepNone at the
// end stops the screen's own update from carrying on with the round and reaching its payment as
// well.
void VideoSlotQuilbray::SettleBonusOnLeaving() {
    PlayKingBonusAtOnce();
    ClearWins();
    SettleBonusRound();
    DeletePrizePopups();
    featureStep_ = StepNone;
}

// Fades the rest of the transition movie out over the reels. The step is cleared before
// EndBonusScreen, so later calls return at once and the screen is ended a single time.
void VideoSlotQuilbray::UpdateBonusGameEnded() {
    if (featureStep_ != BonusLeaving) return;
    if (transitionMovie_) transitionMovie_->Update();
    fadeTween_.Update();
    if (fadeTween_.GetProgress() < 1.0f && !IsInstant()) return;
    featureStep_ = StepNone;
    EndBonusScreen();
}

// --- prize pop-ups ----------------------------------------------------------------------------------------

void VideoSlotQuilbray::AddPrizePopup(float x, float y, int32_t amount, int32_t kind, bool picked) {
    auto popup = std::make_unique<QuilbrayPrizePopup>();
    popup->step = QuilbrayPrizePopup::StepHolding;
    popup->kind = kind;
    popup->amount = amount;
    popup->picked = picked ? 1 : 0;
    popup->stepStart = timeGetTime();
    popup->hold = 500;
    switch (kind) {
    case SoldierPrizeCredits:
        popup->text = SlotCaseControls::MakeText(bonusWinRect_, picked ? bonusFont_.get() : greyedFont_.get(),
                                                 VarnixColour::White(), 18, std::to_string(amount));
        // The texture draws the text through a bare pointer, so the pop-up keeps the text for as
        // long as it lives.
        popup->texture.SetTextArea(popup->text.get());
        if (picked) PlayCreditsSound(amount);
        break;
    case SoldierPrizePicks:
        popup->texture.SetTexture(BonusImage(picked ? "PlusOnePickOverlay.png" : "PlusOnePickOverlayGreyscale.png"));
        if (picked) PlayOwn(sounds_[SoundAddPicks]);
        break;
    default:
        popup->texture.SetTexture(BonusImage(picked ? "TheKingOverlay.png" : "TheKingOverlayGreyscale.png"));
        if (picked) PlayOwn(sounds_[SoundFindKing]);
        break;
    }
    popup->texture.SetPosition(x, y);
    popup->texture.SetAlpha(0.0f);
    popup->texture.FadeFromTo(0.0f, 1.0f, 350);
    popup->texture.ScaleFromTo(0.0f, 1.0f, 500);
    prizePopups_.push_back(std::move(popup));
}

// Moves each pop-up through holding, flying and vanishing, and returns more than 0 while something
// is still going on. A pop-up can be counted twice in one frame, once for its animation and once
// for its step, so callers should test for zero and not read the result as a number of pop-ups.
int VideoSlotQuilbray::UpdatePrizePopups() {
    prizePopups_.erase(std::remove_if(prizePopups_.begin(), prizePopups_.end(),
                                      [](const std::unique_ptr<QuilbrayPrizePopup>& p) { return p->done != 0; }),
                       prizePopups_.end());
    const uint32_t now = timeGetTime();
    int moving = 0;
    for (const auto& popup : prizePopups_) {
        VarnixMovingTexture& texture = popup->texture;
        if (texture.IsAnimating()) ++moving;
        texture.Update();
        switch (popup->step) {
        case QuilbrayPrizePopup::StepHolding:
            ++moving;
            if (texture.IsAnimating()) {
                // The hold starts when growing and fading in have ended: the start time is pushed
                // along until then. With 500 ms of growing and a hold of 500 ms, a prize stays in
                // place for about a second.
                popup->stepStart = now;
            } else if (now - popup->stepStart > popup->hold) {
                if (popup->picked) {
                    popup->step = QuilbrayPrizePopup::StepFlying;
                    // Picks fly to the picks counter; credits and the King both go to the bonus
                    // win, the total they change.
                    texture.MoveToPointAtSpeed(
                        RectCentre(popup->kind == SoldierPrizePicks ? picksRect_ : bonusWinRect_), 0.75f);
                } else {
                    // A grey pop-up finishes here without done being set, so it no longer counts
                    // as moving but is not erased either. It stays on view until the list is
                    // cleared at the end of the round.
                    popup->step = QuilbrayPrizePopup::StepFinished;
                }
            }
            break;
        case QuilbrayPrizePopup::StepFlying:
            ++moving;
            if (texture.GetProgress() >= 1.0f) {
                popup->step = QuilbrayPrizePopup::StepVanishing;
                texture.FadeFromTo(1.0f, 0.0f, 250);
                texture.ScaleFromTo(1.0f, 0.0f, 250);
            }
            break;
        case QuilbrayPrizePopup::StepVanishing:
            ++moving;
            if (!texture.IsAnimating()) {
                popup->step = QuilbrayPrizePopup::StepFinished;
                // This frame was already counted as moving, so by the time the caller sees 0 the
                // prize is in the total. The pop-up itself is removed at the start of the next
                // update.
                ApplyPrize(popup->kind, popup->amount);
                popup->done = 1;
            }
            break;
        default:
            break;
        }
    }
    return moving;
}

void VideoSlotQuilbray::DrawPrizePopups() {
    for (const auto& popup : prizePopups_)
        popup->texture.Draw();
}

// Picks one of three sounds by comparing the prize with the largest value any soldier holds. With
// 700 as the largest, 300 gives 0.86 and the first sound, 350 gives 1.0 and the second, and 700
// gives 2.0 and the third. The King's 10 total bets can go beyond that and are held at the third.
void VideoSlotQuilbray::PlayCreditsSound(int32_t amount) {
    int32_t top = 0;
    for (const Soldier& soldier : soldiers_)
        top = std::max(top, soldier.value);
    int i = 0;
    if (top > 0) {
        const double ratio = static_cast<double>(amount) / static_cast<double>(top) * 2.0;
        i = ratio < 0.0 ? 0 : std::min(static_cast<int>(ratio), 2);
    }
    PlayOwn(sounds_[SoundCreditsFirst + i]);
}

void VideoSlotQuilbray::ClearPrizePopups() {
    prizePopups_.clear();
}

void VideoSlotQuilbray::DeletePrizePopups() {
    prizePopups_.clear();
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotQuilbray::DrawForeground() {
    if (!transitionMovie_) return;
    Varnix2DDrawOptions options;
    // Draws the transition movie while the reels are on screen: opaque on the way in, fading on
    // the way out. The parts of the movie that run over the bonus screen are drawn by
    // DrawBonusGameScreen.
    if (featureStep_ == BonusTransitionIn) {
        transitionMovie_->DrawAtPoint({0.5f, 0.5f}, nullptr, 101);
    } else if (featureStep_ == BonusLeaving) {
        options.alpha = fadeTween_.x;
        transitionMovie_->DrawAtPoint({0.5f, 0.5f}, &options, 101);
    }
}

// Draws from back to front, so the order of the calls matters: the pop-ups lie over the soldiers,
// the flash over the pop-ups, and the transition movie over all of these.
void VideoSlotQuilbray::DrawBonusGameScreen() {
    if (backgroundMovie_) backgroundMovie_->DrawAtPoint({0.5f, 0.5f});
    VarnixMovingTexture top;
    top.SetTexture(BonusImage("BonusTopOverlay.png"));
    top.SetPositionToPoint(Pixels(215.5f, 63.5f));
    top.Draw();
    if (bonusWinText_) bonusWinText_->Draw(nullptr);
    if (picksText_) picksText_->Draw(nullptr);
    for (int s = 0; s < SoldierCount; ++s) {
        VarnixMovingTexture image;
        // The name is built from the present state in every frame, so changing Soldier::state is
        // enough to change the picture.
        image.SetTexture(SoldierImage(s, soldiers_[s].state));
        image.SetPositionToPoint(SoldierImagePoint(s));
        image.Draw();
    }
    DrawPrizePopups();
    flashTexture_.Draw();
    bonusSelectOverlay_.Draw();
    roundCompleteOverlay_.Draw();
    if (transitionMovie_ && (featureStep_ == BonusFadingIn || featureStep_ == BonusTransitionOut)) {
        Varnix2DDrawOptions options;
        // On the way in the movie fades to uncover the soldiers; on the way out it stays opaque,
        // to hide the change back to the reels.
        options.alpha = featureStep_ == BonusFadingIn ? fadeTween_.x : 1.0f;
        transitionMovie_->DrawAtPoint({0.5f, 0.5f}, &options, 101);
    }
    if (featureStep_ == BonusEnergyBall) energyBall_.Draw();
    // For the developers' check that every control is seen: while choosing, each soldier not yet
    // stone, where its picture stands (a click there finds it by the colour of the hit map under the
    // pointer); the finished round goes on at a click anywhere once its pop-up shows.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!ControlRegistry::IsCollecting() || IsInstant() || !draw) return;
    if (featureStep_ == BonusChoosing && picksLeft_ > 0) {
        for (int s = 0; s < SoldierCount; ++s) {
            if (soldiers_[s].state == SoldierStone) continue;
            const std::string picture = SoldierImage(s, soldiers_[s].state);
            // The texture size is in pixels and is divided by the pixel basis to match the
            // fractions used for positions. The picture's point is its centre, so half the size is
            // taken off to get the top left corner.
            const float width = draw->GetTextureWidth(picture) / PixelBasisWidth;
            const float height = draw->GetTextureHeight(picture) / PixelBasisHeight;
            const VarnixPoint at = SoldierImagePoint(s);
            ControlRegistry::Register(this, "Soldier " + std::to_string(s + 1),
                                      VarnixRect{at.x - width / 2.0f, at.y - height / 2.0f, width, height}, picture);
        }
    } else if (featureStep_ == BonusComplete && !roundCompleteOverlay_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  roundCompleteOverlay_.GetTextureName());
    }
}
