// VideoSlotQuenderlin: the plane bonus (screen 3) and its assets. The letters B, O, N, U, S fly out of
// the bonus symbols; in the hangar the player picks one of five planes (the bonus plane earns a
// second plane and a second pick); each plane flies over the sky to the drop point and drops its
// divers. A parachutist's award pops up where his chute opens and flies into its meter: credits
// into his plane's meter, +2 (gold) or +1 (silver) into the multiplier. The bonus win is the sum of
// the meters times the multiplier; a click on the award screen pays it.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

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
#include "machines/shared/FeatureTriggers.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "slots/common/SlotCaseControls.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <cmath>

namespace T = VideoSlotQuenderlinTables;

namespace {

// The two Gfx constants are image names as SetTexture and LoadNamedTexture take them; the two
// Movies constants spell the same folders as file paths for VarnixBinkVideo::Open. The two forms
// are not interchangeable.
const char* const BonusGfx = "Quessaly/Quenderlin/Gfx/Bonus/";
const char* const PickGfx = "Quessaly/Quenderlin/Gfx/BonusPickEm/";
const char* const BonusMovies = "../../Slots/Quessaly/Quenderlin/Gfx/Bonus/";
const char* const PickMovies = "../../Slots/Quessaly/Quenderlin/Gfx/BonusPickEm/";
// A folder plus the start of the file name, so callers append the rest with no slash, as in
// "Clown.ogg" or "PlaneLoop1.ogg".
const char* const BonusSounds = "../../Slots/Quessaly/Quenderlin/Sounds/Bonus/Quenderlin";
const char* const FontFolder = "../../Slots/Quessaly/Quenderlin/Fonts/";
const char* const ColourMapFile = "Quenderlin/Gfx/BonusPickEm/PickEmColorMap.png";
const char* const LetterImages[5] = {"Quenderlin/Gfx/Symbols/LetterB.png", "Quenderlin/Gfx/Symbols/LetterO.png",
                                     "Quenderlin/Gfx/Symbols/LetterN.png", "Quenderlin/Gfx/Symbols/LetterU.png",
                                     "Quenderlin/Gfx/Symbols/LetterS.png"};

// The frame of the bonus symbol's movie at which each letter takes off. The values must rise,
// because UpdateReelScreen stops at the first letter whose frame has not been reached.
constexpr int LetterFrames[5] = {22, 32, 42, 52, 60};
constexpr uint32_t LetterFlightMs = 1500;
constexpr float LetterArc = -0.35f;
// Times both the flashing of the planes in UpdatePlanePick and the pulse of blinkTexture_, so a
// change here alters both.
constexpr uint32_t BlinkMs = 650;
constexpr uint32_t StageWaitMs = 1000;
constexpr float PlaneSpeed = 0.35f;
constexpr float AwardSpeed = 0.75f;
constexpr uint32_t PlaneFrameMs = 67;
constexpr uint32_t JumperFrameMs = 68;
constexpr uint32_t SkyPeriodMs = 35000;
// The fonts hold ten glyphs starting at '0', so the meter and award texts can be made of digits
// alone: no sign, separator or "x".
constexpr int FontGlyphs = 10;
constexpr int BonusWinFontWidths[FontGlyphs] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
constexpr int AwardFontWidths[FontGlyphs] = {40, 40, 40, 40, 40, 40, 40, 40, 40, 40};

// Positions are written in pixels of a 1024 by 768 screen and kept as fractions of it: Pixels(512,
// 384) gives 0.5, 0.5.
VarnixPoint Pixels(float x, float y) {
    return {x / 1024.0f, y / 768.0f};
}

VarnixRect PixelRect(float x, float y, float w, float h) {
    return {x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f};
}

VarnixPoint RectCentre(const VarnixRect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

const VarnixPoint DropPoint = Pixels(350.0f, 94.0f);
// The rectangle may start off screen because its centre is what counts: -35 + 300 / 2 = 115, the x
// at which the multiplier's panel stands. The plane rectangles centre on 906 in the same way.
// UpdateJumperAwards flies the pop-ups to these centres, so panel and rectangle have to move
// together.
const VarnixRect MultiplierRect = PixelRect(-35.0f, 22.0f, 300.0f, 40.0f);
const VarnixRect FirstPlaneRect = PixelRect(756.0f, 22.0f, 300.0f, 40.0f);
const VarnixRect SecondPlaneRect = PixelRect(756.0f, 87.0f, 300.0f, 40.0f);
const VarnixRect AwardTextRect = PixelRect(312.0f, 330.0f, 400.0f, 50.0f);

std::string BonusImage(const std::string& name) {
    return BonusGfx + name;
}

std::string PickImage(const std::string& name) {
    return PickGfx + name;
}

std::string PlaneFrame(int colour, int frame) {
    const std::string c = T::PlaneColourNames[colour];
    return BonusImage(c + "PlaneAnim/" + c + "Plane." + FormatTwoDigits(frame) + ".png");
}

std::string SelectionFrame(int colour, int frame) {
    return PickImage(std::string("SelectionPlaneAnimations/") + T::PlaneColourNames[colour] + "SelectionPlane." +
                     FormatTwoDigits(frame) + ".png");
}

std::string JumpFrame(int stage, int type, int frame) {
    const std::string s = std::to_string(stage);
    return BonusImage("JumpStage" + s + "Anims/Stage" + s + T::DiverTypeNames[type] + "." + FormatTwoDigits(frame) + ".png");
}

// Channels are cut to whole numbers and compared with byte keys, so the map's colours are expected
// on a 0 to 255 scale. Alpha is ignored. UpdatePlanePick passes 0, 0, 0 when there is no pointer,
// so no plane may have black as its key.
bool SameColour(const Ogre::ColourValue& c, const uint8_t (&key)[3]) {
    return static_cast<int>(c.r) == key[0] && static_cast<int>(c.g) == key[1] && static_cast<int>(c.b) == key[2];
}

} // namespace

// --- layout and assets ----------------------------------------------------------------------------------

void VideoSlotQuenderlin::InitLayoutPositions() {
    const float ys[T::WindsockCount] = {122.0f, 257.0f, 385.0f};
    for (int k = 0; k < T::WindsockCount; ++k) {
        windsockPoints_[k][0] = {0.0625f, ys[k] / 768.0f};          // blows right: left column
        windsockPoints_[k][1] = {958.0f / 1024.0f, ys[k] / 768.0f}; // blows left: right column
    }
    cloudLoop_.SetPositionToPoint(CellCentre(3, 2));
    cloudLoop_.SetAlpha(0.0f);
    blinkTexture_.SetPositionToPoint(Pixels(599.5f, 672.5f));
    multiplierMeter_.SetPositionToPoint(Pixels(115.0f, 34.0f));
    firstMeter_.SetPositionToPoint(Pixels(906.0f, 34.0f));
    secondMeter_.SetPositionToPoint(Pixels(906.0f, 101.0f));
    awardScreen_.SetPositionToPoint(Pixels(512.0f, 355.5f));
    for (int i = 0; i < T::PlaneCount; ++i) {
        pickPlanes_[i].plane.SetPositionToPoint(Pixels(T::PlanePickPoints[i][0], T::PlanePickPoints[i][1]));
        pickPlanes_[i].overlay.SetPositionToPoint(Pixels(T::PlaneOverlayPoints[i][0], T::PlaneOverlayPoints[i][1]));
    }
    skyTween_.SetPosition(0.0f, 0.0f);
    skyTween_.SetAlpha(0.0f);
}

// Loads one slice per call: the step matching loadProgress_ runs and the progress then grows by 5,
// so this has to be called repeatedly, from 50 up to the step at 95. A value without a step of its
// own just moves on. The order matters: the texts made at 55 point to a font made at 50, and the
// movie started at 95 is opened at 60.
void VideoSlotQuenderlin::LoadBonusResources() {
    // The pointer is set whatever Open does, so a movie that is not null may still be closed; code
    // that depends on its playing has to ask IsOpen.
    auto openMovie = [](std::unique_ptr<VarnixBinkVideo>& movie, const std::string& file, const char* name) {
        movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(file, name, true);
    };
    // Loads the texture and also notes its name in bonusImages_, whose last entry the cloud step
    // reads back.
    auto load = [this](const std::string& name) {
        LoadNamedTexture(name);
        bonusImages_.push_back(name);
    };
    switch (loadProgress_) {
    case 50: {
        // The parent is handed a raw pointer while bonusGameInput_ owns the handler. An earlier
        // handler is therefore dropped as a child before the assignment below destroys it.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName("BonusRoundInputPanel");
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        bonusWinFont_ = std::make_unique<VarnixBitmapFont>();
        bonusWinFont_->LoadFromImage(std::string(FontFolder) + "30X38BonusWinFont.png", FontGlyphs, FontGlyphs, '0',
                                     BonusWinFontWidths);
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(std::string(FontFolder) + "40X50AwardScreenFont.png", FontGlyphs, FontGlyphs, '0',
                                  AwardFontWidths);
        awardText_ = SlotCaseControls::MakeText(AwardTextRect, awardFont_.get(), VarnixColour::White(), 18, "0");
        break;
    }
    case 55:
        firstMeterText_ =
            SlotCaseControls::MakeText(FirstPlaneRect, bonusWinFont_.get(), VarnixColour::White(), 18, "0");
        secondMeterText_ =
            SlotCaseControls::MakeText(SecondPlaneRect, bonusWinFont_.get(), VarnixColour::White(), 18, "0");
        multiplierText_ =
            SlotCaseControls::MakeText(MultiplierRect, bonusWinFont_.get(), VarnixColour::White(), 18, "1");
        colourMap_ = std::make_unique<VarnixByteMap>();
        colourMap_->Load(ColourMapFile, true);
        break;
    case 60:
        openMovie(inGameWildMovie_, "../../Slots/Quessaly/Quenderlin/Gfx/Symbols/InGameWild.bik",
                  "QUENDERLINInGameWildBink");
        openMovie(freeFallMovie_, "../../Slots/Quessaly/Quenderlin/Gfx/InGameBonus/SpecialFreeFall.bik",
                  "QUENDERLINSpecialFreeFallBink");
        openMovie(bonusPlaneAwardMovie_, std::string(PickMovies) + "BonusPlaneAward.bik",
                  "QUENDERLINBonusPlaneAwardBink");
        openMovie(startBonusAwardMovie_, std::string(PickMovies) + "StartBonusAward.bik",
                  "QUENDERLINStartBonusAwardBink");
        openMovie(awardScreenMovie_, std::string(BonusMovies) + "AwardScreen.bik", "QUENDERLINAwardScreenBink");
        break;
    case 65:
        for (int f = 0; f < T::CloudFrames; ++f)
            load("Quessaly/Quenderlin/Gfx/InGameBonus/LoopingReelCloudsAnim/LoopingReelClouds." + FormatTwoDigits(f) +
                 ".png");
        // back() is the last cloud frame just loaded, so this relies on CloudFrames being at least
        // 1.
        cloudLoop_.SetTexture(bonusImages_.back());
        break;
    case 70:
        for (int f = 0; f < T::WindsockFrames; ++f)
            load("Quessaly/Quenderlin/Gfx/InGameBonus/WindSockLAnim/WindSockL." + FormatTwoDigits(f) + ".png");
        break;
    case 75:
        for (int c = 0; c < T::PlaneCount; ++c) {
            load(PickImage(std::string(T::PlaneColourNames[c]) + "PlaneMO.png"));
            load(PickImage(std::string(T::PlaneColourNames[c]) + "PlaneGray.png"));
        }
        break;
    case 80:
        // The frame counts in the loading steps are repeated as limits in the animation code: 4
        // selection frames here and in UpdatePlanePick, 15 plane frames in UpdatePlanes, and 10,
        // 15 and 4 diver frames in UpdateJumpers. Change both sides together, or an animation will
        // ask for a picture that was not loaded.
        for (int c = 0; c < T::PlaneCount; ++c)
            for (int f = 0; f < 4; ++f)
                load(SelectionFrame(c, f));
        for (const char* name :
             {"BonusHangerBKG.jpg", "BonusPlaneGray.png", "SelectAPlaneBlink.png", "StartBonusGray.png"})
            load(PickImage(name));
        break;
    case 85:
        for (int c = 0; c < T::PlaneCount; ++c)
            for (int f = 0; f < 15; ++f)
                load(PlaneFrame(c, f));
        break;
    case 90:
        for (int type = 0; type < T::DiverTypeCount; ++type) {
            for (int f = 0; f < 10; ++f)
                load(JumpFrame(1, type, f));
            for (int f = 0; f < 15; ++f)
                load(JumpFrame(2, type, f));
            for (int f = 0; f < 4; ++f)
                load(JumpFrame(3, type, f));
        }
        break;
    case 95:
        for (const char* name : {"BonusSkyLoopBKG.jpg", "FirstPlaneMeter.png", "MultiplierMeter.png", "Plus1X.png",
                                 "Plus2X.png", "SecondPlaneMeter.png"})
            load(BonusImage(name));
        if (inGameWildMovie_) {
            inGameWildMovie_->ShowFrame(0);
            inGameWildMovie_->Play(true);
        }
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 0; row < CellsPerReel; ++row) {
                // Gives each cell of the reel grid its own movie, so that symbols landing at
                // different moments can play independently. Cells are numbered reel by reel, and
                // the number also makes the movie's name unique.
                const int n = reel * CellsPerReel + row;
                openMovie(landingMovies_[n], "../../Slots/Quessaly/Quenderlin/Gfx/Symbols/BonusSymAttract.bik",
                          ("BonusLANDBINK" + std::to_string(n)).c_str());
            }
        loadProgress_ = 100;
        // Returns past the common step at the end, which would otherwise push the progress to 105.
        return;
    default:
        break;
    }
    loadProgress_ += 5;
}

// --- trigger, letters and entry ---------------------------------------------------------------------------

bool VideoSlotQuenderlin::CheckBonusGameTrigger() {
    return CheckThreeBonusSymbolsInView(*this);
}

void VideoSlotQuenderlin::OnBonusGameTriggered() {
    // Clearing lettersFlown_ lets the five letters take off again, and clearing bonusSettled_ lets
    // SettleBonus pay once more.
    bonusGameTotal_ = 0;
    lettersFlown_ = 0;
    bonusSettled_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin bonus opened");
}

void VideoSlotQuenderlin::UpdateSymbolAnimations() {
    VideoSlotMachine::UpdateSymbolAnimations();
    lettersFlown_ = 0;
}

bool VideoSlotQuenderlin::BonusSymbolFrameReached(int frame) const {
    const SpriteAnimation& animation = animations_[T::SymbolBonus];
    const VarnixBinkVideo* movie = animation.GetVideo();
    // A movie that never opened, or one that has played to its end and stopped, keeps no one waiting.
    if (!movie || !movie->IsOpen()) return true;
    const int current = animation.GetCurrentFrame();
    if (current >= frame) return true;
    const int count = movie->GetFrameCount();
    if (count <= 0) return true;
    // A stopped movie counts as finished if it has looped at least once or stands on its last
    // frame. One halted earlier, say at frame 10 of 70 with no loop played, still makes the caller
    // wait.
    if (!movie->IsPlaying() && (movie->GetLoopsPlayed() > 0 || current >= count - 1)) return true;
    return false;
}

void VideoSlotQuenderlin::UpdateReelScreen() {
    // Moves the letters already in the air before new ones are launched, so a new letter gets its
    // first update on the next pass.
    UpdateBonusLetters();
    if (phase_ == PhaseBonusGameTriggered && !IsInstant()) {
        // A loop and not a single test, because a slow pass may skip several marks: if the movie
        // jumps from frame 20 to 45, the letters for 22, 32 and 42 leave together, and
        // lettersFlown_ goes from 0 to 3.
        while (lettersFlown_ < 5 && BonusSymbolFrameReached(LetterFrames[lettersFlown_])) {
            FlyBonusLetter(lettersFlown_);
            ++lettersFlown_;
        }
    }
    if (inGameWildMovie_) inGameWildMovie_->Update();
    UpdateWindWildCells();
}

// Launches one copy of the letter from each bonus symbol in view, so three symbols send up three
// copies of B, then three of O and so on. Row 0 is passed over; the search covers rows 1 to rows_.
void VideoSlotQuenderlin::FlyBonusLetter(int letter) {
    const int k = std::clamp(letter, 0, 4);
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolBonus) continue;
            auto flying = std::make_unique<BonusLetter>();
            const VarnixPoint at = layout_.cellCentres[reel][row];
            flying->texture.SetTexture(LetterImages[k]);
            flying->texture.SetPositionToPoint(at);
            flying->startY = at.y;
            // A whole screen height below the start, so the letter ends off the screen whatever
            // row it left from.
            flying->endY = at.y + 1.0f;
            // MoveTo supplies the sideways travel of 330 pixels and the timing. Its straight
            // vertical path is replaced by an arc in UpdateBonusLetters.
            flying->texture.MoveTo(at.x + 330.0f / 1024.0f, at.y + 1.0f, LetterFlightMs);
            bonusLetters_.push_back(std::move(flying));
        }
}

int VideoSlotQuenderlin::UpdateBonusLetters() {
    // Letters marked on the previous call are erased first, so a landed letter stays in the list
    // for one more pass. UpdateBonusGameTriggered waits for the list to be empty, not for the
    // returned count.
    bonusLetters_.erase(std::remove_if(bonusLetters_.begin(), bonusLetters_.end(),
                                       [](const std::unique_ptr<BonusLetter>& l) { return l->remove != 0; }),
                        bonusLetters_.end());
    int flying = 0;
    for (auto& letter : bonusLetters_) {
        letter->texture.Update();
        const float t = letter->texture.GetProgress();
        // Has to follow Update, which moves the texture along its own path; the height is then set
        // again from the same progress, bent by LetterArc between startY and endY.
        letter->texture.y = static_cast<float>(LerpWithArc(letter->startY, letter->endY, LetterArc, t));
        if (letter->texture.IsMoving())
            ++flying;
        else
            letter->remove = 1;
    }
    return flying;
}

void VideoSlotQuenderlin::UpdateBonusGameTriggered() {
    // The bonus opens when no letter is in the air, the trigger time has passed and the symbol's
    // movie has reached frame 1. An empty list alone proves little, since it is also empty before
    // the first letter leaves. Instant play skips the two checks on pictures but keeps the time.
    if (!IsInstant() && !bonusLetters_.empty()) return;
    // The time is raised to at least 0 before the cast: -1 as an unsigned number would be
    // 4294967295, and the wait would practically not end.
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    if (!IsInstant() && !BonusSymbolFrameReached(1)) return;
    EnterBonusGameNow();
}

void VideoSlotQuenderlin::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    firstPlaneMeter_ = 0;
    secondPlaneMeter_ = 0;
    // The multiplier starts at 1 because the win is a product. Two silver chutes and one gold then
    // make 1 + 1 + 1 + 2 = 5.
    multiplier_ = 1;
    skyOffset_ = 0.5f;
    featureStage_ = StagePick;
    hoveredPlane_ = -1;
    bonusPlanePicked_ = 0;
    bonusSettled_ = 0;
    blinkOn_ = 0;
    blinkTime_ = timeGetTime();
    // The award movie starts looping now, but stays invisible at alpha 0 until StartAwardScreen
    // fades it in.
    if (awardScreenMovie_) {
        awardScreenMovie_->ShowFrame(0);
        awardScreenMovie_->Play(true);
    }
    awardScreen_.SetBinkVideo(awardScreenMovie_.get());
    awardScreen_.SetAlpha(0.0f);
    firstMeter_.SetTexture(BonusImage("FirstPlaneMeter.png"));
    secondMeter_.SetTexture(BonusImage("SecondPlaneMeter.png"));
    multiplierMeter_.SetTexture(BonusImage("MultiplierMeter.png"));
    for (VarnixMovingTexture* meter : {&firstMeter_, &secondMeter_, &multiplierMeter_})
        meter->SetAlpha(0.0f);
    skyTween_.SetAlpha(0.0f);
    blinkTexture_.SetTexture(PickImage("SelectAPlaneBlink.png"));
    blinkTexture_.SetAlpha(0.0f);
    blinkTexture_.PulseAlpha(0.0f, 1.0f, BlinkMs, BlinkMs, BlinkMs, true, 0);
    ShufflePickPlanes();
    // The lists must be empty before the first pick, since LaunchPlane numbers a plane by the
    // length of flyingPlanes_. A plane left over from an earlier bonus would make the first one
    // count as the second.
    ClearBonusLists();
    // The log covers a whole bonus, so it is cleared here and not between the two planes.
    dropLog_.clear();
    if (sounds_[SoundBonusMusic]) sounds_[SoundBonusMusic]->FadeIn(1000, 100, FadeInPlayLooped);
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin bonus started");
}

void VideoSlotQuenderlin::ClearBonusLists() {
    flyingPlanes_.clear();
    jumpers_.clear();
    jumperAwards_.clear();
}

// --- the pick -----------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::ShufflePickPlanes() {
    // Marks one plane as the bonus plane and then shuffles by swapping. Swaps move the mark
    // without copying it, so exactly one plane carries it afterwards; a swap of a plane with
    // itself changes nothing.
    for (int i = 0; i < T::PlaneCount; ++i)
        pickPlanes_[i].bonusPlane = i == T::PlaneCount - 1 ? 1 : 0;
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() % T::PlaneCount;
        const uint32_t j = RandomUInt32() % T::PlaneCount;
        std::swap(pickPlanes_[i].bonusPlane, pickPlanes_[j].bonusPlane);
    }
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PlaneCount; ++i) {
        PickPlane& plane = pickPlanes_[i];
        // Pick states: 0 is the normal picture, 1 highlighted, 2 being revealed, 3 revealed. The
        // tests for "state < 2" elsewhere mean that the plane can still be picked.
        plane.state = 0;
        plane.frame = 0;
        plane.frameTime = now;
        plane.picked = 0;
        plane.plane.SetTexture(SelectionFrame(i, 0));
        plane.plane.SetAlpha(1.0f);
        // Takes away the movie or picture that an earlier bonus may have left on the overlay.
        plane.overlay.SetBinkVideo(nullptr);
        plane.overlay.SetAlpha(0.0f);
    }
}

void VideoSlotQuenderlin::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotQuenderlin*>(context)->OnBonusInput(event);
}

void VideoSlotQuenderlin::OnBonusInput(GUIEvent event) {
    // A move is merely noted; UpdatePlanePick compares the noted position with the colour map on
    // its next pass.
    if (event.eventCode == GUIEventMouseMoved) {
        mouseX_ = event.x;
        mouseY_ = event.y;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased) return;
    // Clicks count in two stages and are dropped in the others. A click that hits no plane passes
    // -1 on, which PickPlaneAt refuses.
    if (featureStage_ == StagePick) {
        // The click is where the mouse is, whether or not a move has been seen there.
        PickPlaneAt(hoveredPlane_ >= 0 ? hoveredPlane_ : FindPlaneAt(event.x, event.y));
    } else if (featureStage_ == StageAward) {
        FinishBonus();
    }
}

// Finds a plane by colour: the map paints the clickable shape of each plane in its key colour, so
// irregular outlines need no geometry. Gives -1 when the map is not loaded or the colour belongs
// to no plane.
int VideoSlotQuenderlin::FindPlaneAt(float x, float y) const {
    if (!colourMap_ || !colourMap_->IsLoaded()) return -1;
    const Ogre::ColourValue colour = colourMap_->GetColourAt(x, y);
    for (int i = 0; i < T::PlaneCount; ++i)
        if (SameColour(colour, T::PlaneKeyColours[i])) return i;
    return -1;
}

bool VideoSlotQuenderlin::PickPlaneAt(int plane) {
    if (featureStage_ != StagePick || plane < 0 || plane >= T::PlaneCount || pickPlanes_[plane].state >= 2)
        return false;
    // Leaving StagePick at once shuts out a second click. UpdateBonusGameScreen returns to
    // StagePick if this turns out to be the bonus plane.
    featureStage_ = StagePlanePicked;
    hoveredPlane_ = -1;
    PlayOwn(sounds_[SoundButtonPress]);
    RevealPickPlane(plane, true);
    blinkTexture_.StopAlphaPulse();
    blinkTexture_.FadeFromTo(blinkTexture_.GetAlpha(), 0.0f, 250);
    // Starts the wait of StagePlanePicked, which UpdateBonusGameScreen keeps pushing back while
    // the reveal is still running.
    stateTimer_ = timeGetTime();
    return true;
}

void VideoSlotQuenderlin::RevealPickPlane(int i, bool picked) {
    PickPlane& plane = pickPlanes_[i];
    plane.state = 2;
    plane.picked = picked ? 1 : 0;
    // Puts the animation frame back in place of the highlight picture the plane may be showing.
    plane.plane.SetTexture(SelectionFrame(i, plane.frame));
    if (picked) {
        // The flying plane is created at the moment of the pick but rests in state 0, out of
        // sight, until the sky has faded in. Pick order thus becomes flight order.
        LaunchPlane(i);
        VarnixBinkVideo* movie = nullptr;
        if (plane.bonusPlane) {
            movie = bonusPlaneAwardMovie_.get();
            // Read in StagePlanePicked to allow another pick. With a single bonus plane among the
            // five, the flag can be raised once per bonus, so at most two planes fly.
            bonusPlanePicked_ = 1;
            PlayOwn(sounds_[SoundBonusPlaneFirst]);
        } else {
            movie = startBonusAwardMovie_.get();
            PlayOwn(sounds_[SoundBonusPlaneFirst + 1]);
        }
        if (movie) {
            // The same movie object is used in each bonus, so it is rewound before it plays.
            movie->ShowFrame(0);
            movie->Play(true);
        }
        plane.overlay.SetBinkVideo(movie);
    } else {
        plane.overlay.SetTexture(PickImage(plane.bonusPlane ? "BonusPlaneGray.png" : "StartBonusGray.png"));
    }
    plane.overlay.FadeFromTo(0.0f, 1.0f, 750);
}

// Runs the pointer, flashing and reveal effects of the hangar and returns how many things are
// still busy. The stage machine waits for 0 before it starts counting its pause.
int VideoSlotQuenderlin::UpdatePlanePick() {
    const uint32_t now = timeGetTime();
    Ogre::ColourValue c(0.0f, 0.0f, 0.0f, 0.0f);
    // A negative mouseX_ means there is no pointer position to test; the colour then stays 0 and
    // should match no plane.
    if (colourMap_ && colourMap_->IsLoaded() && mouseX_ >= 0.0f) c = colourMap_->GetColourAt(mouseX_, mouseY_);
    auto highlight = [this](int i, bool on) {
        PickPlane& plane = pickPlanes_[i];
        plane.state = on ? 1 : 0;
        plane.plane.SetTexture(on ? PickImage(std::string(T::PlaneColourNames[i]) + "PlaneMO.png")
                                  : SelectionFrame(i, plane.frame));
    };
    // With no plane under the pointer, the planes not yet revealed flash together, changing
    // picture after more than 650 ms. The flash uses the same state 1 as a hover, and
    // hoveredPlane_ is what tells the two apart.
    if (hoveredPlane_ < 0 && featureStage_ == StagePick && now - blinkTime_ > BlinkMs) {
        blinkOn_ = blinkOn_ ? 0 : 1;
        blinkTime_ = now;
        for (int i = 0; i < T::PlaneCount; ++i)
            if (pickPlanes_[i].state < 2) highlight(i, blinkOn_ != 0);
    }
    int busy = 0;
    bool hoveredNow = false;
    for (int i = 0; i < T::PlaneCount; ++i) {
        PickPlane& plane = pickPlanes_[i];
        plane.plane.Update();
        plane.overlay.Update();
        if (plane.plane.IsAnimating() || plane.overlay.IsAnimating()) ++busy;
        switch (plane.state) {
        case 0:
            // Hovering is detected from state 0, so while the flash has a plane lit the pointer is
            // not matched here. A click in that half is still resolved, through FindPlaneAt in
            // OnBonusInput.
            if (!hoveredNow && featureStage_ == StagePick && SameColour(c, T::PlaneKeyColours[i])) {
                hoveredNow = true;
                hoveredPlane_ = i;
                // Needed when the pointer jumps to a plane with a lower number. Going from plane 3
                // to plane 1, plane 1 is reached first; if plane 3 were still lit, its own case 1
                // would then reset hoveredPlane_ to -1 and lose the new hover.
                for (int j = 0; j < T::PlaneCount; ++j)
                    if (pickPlanes_[j].state < 2) highlight(j, false);
                highlight(i, true);
                PlayOwn(sounds_[SoundMouseOver]);
            }
            break;
        case 1:
            // Checking hoveredPlane_ keeps this from switching off planes that are lit by the
            // flash.
            if (hoveredPlane_ >= 0 && !SameColour(c, T::PlaneKeyColours[i])) {
                highlight(i, false);
                hoveredPlane_ = -1;
                // Restarts the interval, so the flashing resumes a full 650 ms after the pointer
                // leaves.
                blinkTime_ = now;
            }
            break;
        case 2:
            // A plane being revealed counts as busy in its own right until its overlay has faded
            // in fully. State 3 no longer adds to the count but goes on animating a picked plane.
            ++busy;
            if (plane.picked && now - plane.frameTime > 33) {
                plane.frame = (plane.frame + 1) % 4;
                plane.frameTime = now;
                plane.plane.SetTexture(SelectionFrame(i, plane.frame));
            }
            if (plane.overlay.GetAlphaProgress() >= 1.0f) plane.state = 3;
            break;
        case 3:
            if (plane.picked && now - plane.frameTime >= 34) {
                plane.frame = (plane.frame + 1) % 4;
                plane.frameTime = now;
                plane.plane.SetTexture(SelectionFrame(i, plane.frame));
            }
            break;
        default:
            break;
        }
    }
    return busy;
}

// --- planes ----------------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::LaunchPlane(int colour) {
    auto plane = std::make_unique<FlyingPlane>();
    plane->state = 0;
    plane->colour = std::clamp(colour, 0, T::PlaneCount - 1);
    // 0 for the first plane, 1 for the second. The number decides the starting place, the loop
    // sound and the meter that receives the credits. It is reliable because UpdatePlanes does not
    // erase a plane until the hand-over, long after the picks.
    plane->second = static_cast<int32_t>(flyingPlanes_.size());
    plane->frameTime = timeGetTime();
    plane->texture.SetTexture(PlaneFrame(plane->colour, 0));
    plane->texture.SetScale(0.5f);
    // Both start to the right of the 1024 pixel screen, the second 583 pixels further out, at half
    // size and 70 pixels below the drop point. They climb and grow on the way in.
    plane->texture.SetPosition(plane->second ? 1783.0f / 1024.0f : 1200.0f / 1024.0f, DropPoint.y + 70.0f / 768.0f);
    if (!IsInstant()) {
        plane->sample = std::make_unique<VarnixSample>();
        plane->sample->OpenStreamString(
            std::string(BonusSounds) + (plane->second ? "PlaneLoop2.ogg" : "PlaneLoop1.ogg"), SoundGroupEffects);
    }
    flyingPlanes_.push_back(std::move(plane));
}

// Flies the planes by state: 0 waits in the hangar, 1 enters, 2 heads for the drop point, 3 has
// dropped, 4 leaves and 5 is the second plane moving to its waiting place. The result matters as
// zero or not zero, since a moving plane can be counted twice.
int VideoSlotQuenderlin::UpdatePlanes() {
    flyingPlanes_.erase(std::remove_if(flyingPlanes_.begin(), flyingPlanes_.end(),
                                       [](const std::unique_ptr<FlyingPlane>& p) { return p->remove != 0; }),
                        flyingPlanes_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (auto& owned : flyingPlanes_) {
        FlyingPlane& plane = *owned;
        plane.texture.Update();
        if (now - plane.frameTime > PlaneFrameMs) {
            plane.frame = (plane.frame + 1) % 15;
            plane.frameTime = now;
            plane.texture.SetTexture(PlaneFrame(plane.colour, plane.frame));
        }
        const bool moving = plane.texture.IsMoving() || plane.texture.IsAnimating();
        if (moving) ++busy;
        switch (plane.state) {
        case 1:
            ++busy;
            if (!plane.texture.IsMoving()) {
                plane.state = 2;
                plane.texture.MoveToPointAtSpeed(DropPoint, PlaneSpeed);
                // The duration is read after the move has been started, so the plane reaches full
                // size just as it arrives at the drop point.
                plane.texture.ScaleFromTo(plane.texture.GetScale(), 1.0f, plane.texture.GetDurationMs());
            }
            break;
        case 2:
            ++busy;
            if (!plane.texture.IsMoving()) {
                plane.state = 3;
                // The plane has already been counted as busy on this pass, so the stage machine
                // cannot see idle planes and an empty jumper list between arrival and drop.
                GenerateJumpers(plane);
            }
            break;
        case 4:
            ++busy;
            // Erased at the start of the next call, and still counted as busy on this one.
            if (!plane.texture.IsMoving()) plane.remove = 1;
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotQuenderlin::GenerateJumpers(FlyingPlane& plane) {
    // Divers are drawn once per plane. PlayBonusAtOnce calls this for planes that may have dropped
    // already, and a second draw would pay them twice.
    if (plane.dropped) return;
    plane.dropped = 1;
    uint32_t r = RandomUInt32() % T::ParachutistWeightSum;
    int entry = 0;
    // Weighted draw: r walks down the table, losing each weight it passes. With weights 5, 3 and
    // 2, r = 6 passes the 5, leaves 1, and stops at entry 1. ParachutistWeightSum must equal the
    // sum of the weights for the odds to hold, and the bound on entry keeps the walk inside the
    // table.
    while (entry < T::ParachutistWeightCount - 1 && r >= static_cast<uint32_t>(T::ParachutistWeights[entry])) {
        r -= static_cast<uint32_t>(T::ParachutistWeights[entry]);
        ++entry;
    }
    int parachutists = entry + T::MinParachutists;
    // 0 to 15 free fallers. They earn nothing and merely fill the sky.
    int freeFallers = static_cast<int>(RandomUInt32() & 15u);
    const uint32_t now = timeGetTime();
    const bool media = !IsInstant() && !playingAtOnce_; // nobody sees divers dropped at once
    uint32_t delay = 0;
    // Each pass makes one diver and takes one from either count, so the loop ends with exactly the
    // numbers drawn above.
    while (parachutists > 0 || freeFallers > 0) {
        auto jumper = std::make_unique<Jumper>();
        bool freeFaller = false;
        if (freeFallers > 0) {
            const uint32_t roll = RandomUInt32() % 100;
            // Rolls 0 to 49 out of 100 make an even chance while both kinds remain. When one kind
            // has run out, the rest are of the other.
            freeFaller = roll <= 49 || parachutists == 0;
        }
        int type = static_cast<int>(RandomUInt32() & 7u);
        // Gold is redrawn because the gold suit is reserved for a gold chute, assigned below. A
        // clown is not allowed as a free faller.
        while (type == T::DiverGold || (freeFaller && type == T::DiverClown))
            type = static_cast<int>(RandomUInt32() & 7u);
        // A chute's odds are its share of the table's entries. A free faller gets one too, though
        // it will not open; gold is redrawn for him, so a gold chute in the log means a real
        // award.
        int chute = T::ChuteTableEntry(static_cast<int>(RandomUInt32() % T::ChuteTableSize));
        while (freeFaller && chute == T::ChuteGold)
            chute = T::ChuteTableEntry(static_cast<int>(RandomUInt32() % T::ChuteTableSize));
        // Replaces whatever suit was drawn. A double diver with a gold chute thus becomes a gold
        // diver and brings multiplier, not double credits.
        if (!freeFaller && chute == T::ChuteGold) type = T::DiverGold;
        if (!freeFaller && media) {
            jumper->movie = std::make_unique<VarnixBinkVideo>();
            jumper->movie->Open(std::string(BonusMovies) + T::ChuteMovieFiles[chute],
                                "ChuteBink" + std::to_string(chuteNumber_), true);
            jumper->movie->ShowFrame(0);
        }
        if (!freeFaller) ++chuteNumber_;
        // The sound names are drawn even when no sound will be opened. Playing at once therefore
        // uses up the same random numbers here as playing on screen, and the drop does not depend
        // on the media.
        const std::string chuteSound =
            std::string(BonusSounds) + "ParachuteOpen" + std::to_string(RandomUInt32() % 6 + 1) + ".ogg";
        std::string voice;
        if (!freeFaller && type == T::DiverClown)
            voice = std::string(BonusSounds) + "Clown.ogg";
        else if (!freeFaller && type == T::DiverOrange)
            voice = std::string(BonusSounds) + "SilverSuit.ogg";
        else
            voice = std::string(BonusSounds) + "Diver" + std::to_string(RandomUInt32() % 20 + 1) + ".ogg";
        if (media) {
            jumper->chuteSound = VarnixSample::OpenEffect(chuteSound);
            jumper->voice = VarnixSample::OpenEffect(voice);
        }
        // Normal speeds, of which the orange diver lowers the second and the double diver both, so
        // these two stay in view longer.
        jumper->fallSpeed = 0.2f;
        jumper->canopySpeed = 0.15f;
        if (!freeFaller && type == T::DiverOrange) jumper->canopySpeed = 0.1f;
        if (!freeFaller && type == T::DiverDouble) {
            jumper->fallSpeed = 0.15f;
            jumper->canopySpeed = 0.1f;
        }
        dropLog_.push_back({plane.second, type, chute, static_cast<uint8_t>(freeFaller ? 1 : 0)});
        jumper->freeFaller = freeFaller ? 1 : 0;
        jumper->type = type;
        jumper->chute = chute;
        jumper->state = 0;
        jumper->frame = 0;
        jumper->created = now;
        // Delays add up from a common creation time, so the divers leave in list order: with gaps
        // of 700 and 900 the first three have delays of 0, 700 and 1600 ms.
        jumper->delay = delay;
        jumper->second = plane.second;
        jumper->diver.SetTexture(JumpFrame(1, type, 0));
        jumper->diver.SetPosition(plane.texture.x, plane.texture.y);
        jumper->diver.SetAlpha(0.0f);
        // The movie is null for a free faller and in play without media; UpdateJumpers allows for
        // that.
        jumper->parachute.SetBinkVideo(jumper->movie.get());
        jumper->parachute.SetPosition(plane.texture.x, plane.texture.y);
        jumper->parachute.SetAlpha(0.0f);
        if (freeFaller)
            --freeFallers;
        else
            --parachutists;
        jumpers_.push_back(std::move(jumper));
        // Rolls 0 to 4, five in a hundred, leave a long gap of 1250 to 2250 ms; the others give
        // 500 to 1300 ms.
        if (RandomUInt32() % 100 <= 4)
            delay += 1250 + RandomUInt32() % 1001;
        else
            delay += 500 + RandomUInt32() % 801;
    }
}

// Moves the divers by state: 0 waits in the plane, 1 jumps out, 3 falls, 4 opens the chute and 5
// swings down; there is no state 2. The returned count includes those still waiting, so the stage
// cannot end before the last has left the screen.
int VideoSlotQuenderlin::UpdateJumpers() {
    jumpers_.erase(std::remove_if(jumpers_.begin(), jumpers_.end(),
                                  [](const std::unique_ptr<Jumper>& j) { return j->remove != 0; }),
                   jumpers_.end());
    const uint32_t now = timeGetTime();
    for (auto& owned : jumpers_) {
        Jumper& j = *owned;
        j.diver.Update();
        j.parachute.Update();
        if (j.movie) j.movie->Update();
        switch (j.state) {
        case 0:
            if (now - j.created > j.delay) {
                j.state = 1;
                j.diver.SetAlpha(1.0f);
                j.stateTime = now;
            }
            break;
        case 1:
            if (now - j.stateTime >= JumperFrameMs) {
                j.stateTime = now;
                // Ten exit pictures of at least 68 ms, so a diver spends at least 680 ms here
                // before he falls.
                if (++j.frame <= 9) {
                    j.diver.SetTexture(JumpFrame(1, j.type, j.frame));
                } else {
                    j.state = 3;
                    j.frame = 0;
                    j.diver.SetTexture(JumpFrame(2, j.type, 0));
                    // The exit pictures play at a fixed spot, so the fall starts from a point 78
                    // pixels right of and 65 below it, where the second set of pictures takes
                    // over.
                    j.diver.SetPosition(j.diver.x + 78.0f / 1024.0f, j.diver.y + 65.0f / 768.0f);
                    if (j.freeFaller) {
                        // A free faller heads for an x of 250 to 1074 and a y of 980, below the
                        // 768 pixel screen, so he is gone when he arrives.
                        const float x = static_cast<float>(RandomUInt32() % 825 + 250) / 1024.0f;
                        j.diver.MoveToAtSpeed(x, 980.0f / 768.0f, j.fallSpeed);
                    } else {
                        // A parachutist's target is where his chute will open: x from 100 to 924
                        // and y from 218 to 628, inside the screen so that his award can be seen.
                        const float x = static_cast<float>(RandomUInt32() % 825 + 100) / 1024.0f;
                        const float y = static_cast<float>(RandomUInt32() % 411 + 218) / 768.0f;
                        j.diver.MoveToAtSpeed(x, y, j.fallSpeed);
                    }
                    // 35 in 100 shout as they fall. The clown and the orange diver are left out
                    // because their voices play when the chute opens.
                    if (j.type != T::DiverClown && j.type != T::DiverOrange && RandomUInt32() % 100 < 35)
                        PlayOwn(j.voice);
                }
            }
            break;
        case 3:
            if (now - j.stateTime >= JumperFrameMs) {
                j.stateTime = now;
                j.frame = (j.frame + 1) % 15;
                j.diver.SetTexture(JumpFrame(2, j.type, j.frame));
            }
            if (!j.diver.IsMoving()) {
                if (j.freeFaller) {
                    j.remove = 1;
                    break;
                }
                j.state = 4;
                j.frame = 0;
                j.diver.SetTexture(JumpFrame(3, j.type, 0));
                // The chute joins the diver where he is now. Both then get the same target and
                // speed, which keeps them together on the way down.
                j.parachute.SetPosition(j.diver.x, j.diver.y);
                j.parachute.SetAlpha(1.0f);
                j.diver.MoveToAtSpeed(j.diver.x, 980.0f / 768.0f, j.canopySpeed);
                j.parachute.MoveToAtSpeed(j.diver.x, 980.0f / 768.0f, j.canopySpeed);
                if (j.movie) j.movie->Play(false);
                PlayOwn(j.chuteSound);
                if (j.type == T::DiverClown || j.type == T::DiverOrange) PlayOwn(j.voice);
                // The flag hands the debt over to the pop-up. PayOutstandingAwards reads it too,
                // so that a diver whose award is already showing is not paid a second time.
                if (!j.awarded) {
                    j.awarded = 1;
                    ShowJumperAward(j.diver.x, j.diver.y - 120.0f / 768.0f, j.second, j.type, j.chute);
                }
            }
            break;
        case 4:
        case 5:
            if (now - j.stateTime >= JumperFrameMs) {
                j.stateTime = now;
                j.frame = (j.frame + 1) % 4;
                j.diver.SetTexture(JumpFrame(3, j.type, j.frame));
            }
            if (j.state == 4) {
                // A chute movie that stopped or never opened lets him swing.
                if (!j.movie || !j.movie->IsOpen() || !j.movie->IsPlaying()) {
                    j.state = 5;
                    j.swingStart = now;
                }
            } else {
                // A sine of the time since the swing began, 40 pixels at its peak and about 4084
                // ms for a full cycle (2 pi / 0.0015384615). It starts from 0, so there is no
                // jump, and diver and chute get the same shift.
                const float swing = static_cast<float>(std::sin((now - j.swingStart) * 0.0015384615) * 40.0);
                j.diver.x += swing / 1024.0f;
                j.parachute.x += swing / 1024.0f;
                if (!j.diver.IsMoving()) j.remove = 1;
            }
            break;
        default:
            break;
        }
    }
    // Drawing follows list order, so divers lower on the screen cover those above them. The sort
    // is stable to keep divers at equal height from changing places between passes.
    std::stable_sort(
        jumpers_.begin(), jumpers_.end(),
        [](const std::unique_ptr<Jumper>& a, const std::unique_ptr<Jumper>& b) { return a->diver.y < b->diver.y; });
    return static_cast<int>(jumpers_.size());
}

// --- awards ---------------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::ShowJumperAward(float x, float y, int second, int type, int chute) {
    // Builds the pop-up for an opened chute. The chute decides first: gold or silver gives
    // multiplier whatever the suit, and the suit matters just for credits.
    auto award = std::make_unique<JumperAward>();
    award->second = second;
    if (chute == T::ChuteGold || chute == T::ChuteSilver) {
        award->kind = 1;
        award->value = chute == T::ChuteGold ? T::GoldMultiplier : T::SilverMultiplier;
        award->texture.SetTexture(BonusImage(chute == T::ChuteGold ? "Plus2X.png" : "Plus1X.png"));
    } else {
        award->kind = 0;
        // The total line bet, doubled for the double diver: 20 lines at 5 pay 100, or 200. The
        // product is taken in 64 bits and capped, because value holds 32. PayOutstandingAwards
        // repeats this rule, and the two must agree.
        const int64_t credits = static_cast<int64_t>(linesPlayed_) * betPerLine_ * (type == T::DiverDouble ? 2 : 1);
        award->value = static_cast<int32_t>(std::min<int64_t>(credits, INT32_MAX));
        if (!IsInstant()) {
            award->text = SlotCaseControls::MakeText(PixelRect(-150.0f, -20.0f, 300.0f, 40.0f), bonusWinFont_.get(),
                                                     VarnixColour::White(), 18, std::to_string(award->value));
            award->texture.SetTextArea(award->text.get());
        }
    }
    award->texture.SetPosition(x, y);
    award->texture.SetAlpha(0.0f);
    award->texture.FadeFromTo(0.0f, 1.0f, 250);
    award->texture.SetScale(0.0f);
    award->texture.ScaleFromTo(0.0f, 1.0f, 400);
    // Award states do not run in number order: 4 shows the pop-up, 2 flies it to its meter, 3
    // shrinks it and 5 is done.
    award->state = 4;
    award->start = timeGetTime();
    if (!IsInstant())
        award->sound = VarnixSample::OpenEffect(std::string(BonusSounds) + "Credits" +
                                                std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    jumperAwards_.push_back(std::move(award));
}

// Adds one award to the multiplier, which both planes share, or to the meter of the plane the
// diver came from. It does not guard against repeats; callers mark the award or the diver as paid
// first.
void VideoSlotQuenderlin::ApplyJumperAward(int32_t kind, int32_t value, int32_t second) {
    if (kind == 1)
        multiplier_ += value;
    else if (second)
        secondPlaneMeter_ += value;
    else
        firstPlaneMeter_ += value;
}

int VideoSlotQuenderlin::UpdateJumperAwards() {
    jumperAwards_.erase(std::remove_if(jumperAwards_.begin(), jumperAwards_.end(),
                                       [](const std::unique_ptr<JumperAward>& a) {
                                           // A finished award stays until its sound ends, because
                                           // it owns the sample and erasing it would take the
                                           // sample with it.
                                           return a->state == 5 && (!a->sound || !a->sound->IsPlaying());
                                       }),
                        jumperAwards_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (auto& owned : jumperAwards_) {
        JumperAward& a = *owned;
        a.texture.Update();
        switch (a.state) {
        case 4:
            ++busy;
            if (a.texture.IsAnimating()) {
                // Pushed forward while the pop-up fades and grows, so that hold is counted from
                // the moment it is fully shown.
                a.start = now;
            } else if (now - a.start > a.hold) {
                a.state = 2;
                const VarnixRect& target = a.kind == 1 ? MultiplierRect : (a.second ? SecondPlaneRect : FirstPlaneRect);
                a.texture.MoveToPointAtSpeed(RectCentre(target), AwardSpeed);
            }
            break;
        case 2:
            ++busy;
            if (!a.texture.IsMoving()) {
                a.state = 3;
                a.texture.FadeFromTo(1.0f, 0.0f, 250);
                a.texture.ScaleFromTo(1.0f, 0.0f, 250);
            }
            break;
        case 3:
            ++busy;
            if (!a.texture.IsAnimating()) {
                a.state = 5;
                // The meter changes when the pop-up has vanished into it, not when the chute
                // opens. Until then the award is still owed, and PayOutstandingAwards can settle
                // it early.
                if (!a.paid) {
                    a.paid = 1;
                    ApplyJumperAward(a.kind, a.value, a.second);
                }
                PlayOwn(a.sound);
            }
            break;
        default:
            break;
        }
    }
    return busy;
}

int64_t VideoSlotQuenderlin::ComputeBonusWin() const {
    // Widening the first meter makes the sum and the product 64 bit. Meters of 300 and 200 with a
    // multiplier of 4 give 2000.
    return (static_cast<int64_t>(firstPlaneMeter_) + secondPlaneMeter_) * multiplier_;
}

// --- the stage machine ---------------------------------------------------------------------------------------

void VideoSlotQuenderlin::StartAwardScreen() {
    featureStage_ = StageAward;
    // FinishBonus refuses clicks during these 650 ms, so a late click from the flight does not
    // close the screen unseen.
    awardScreen_.FadeFromTo(0.0f, 1.0f, 650);
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin bonus award " + std::to_string(ComputeBonusWin()));
}

// One pass of the bonus: move everything, refresh the meters, then decide on the next stage from
// the busy counts of the planes and divers. The comparisons of featureStage_ with < and >= depend
// on the order in which the stages are declared.
void VideoSlotQuenderlin::UpdateBonusGameScreen() {
    if (featureStage_ < StagePick) return;
    if (IsAutoSpin()) {
        // The developer's insta-spin or auto play (also when switched on in the middle): the rest
        // at once, the picks made at random.
        PlayBonusOutAtOnce();
        // The bonus has been paid and closed by now and its lists are empty, so the rest of the
        // pass must not run.
        return;
    }
    const int a = UpdatePlanePick();
    const int b = UpdatePlanes();
    const int c = UpdateJumpers();
    UpdateJumperAwards();
    for (VarnixMovingTexture* t : {&firstMeter_, &secondMeter_, &multiplierMeter_, &awardScreen_, &blinkTexture_})
        t->Update();
    skyTween_.Update();
    if (awardScreenMovie_) awardScreenMovie_->Update();
    bonusGameTotal_ = ComputeBonusWin();
    if (awardText_) awardText_->SetText(std::to_string(bonusGameTotal_));
    if (firstMeterText_) firstMeterText_->SetText(std::to_string(firstPlaneMeter_));
    if (secondMeterText_) secondMeterText_->SetText(std::to_string(secondPlaneMeter_));
    if (multiplierText_) multiplierText_->SetText(std::to_string(multiplier_));
    const uint32_t now = timeGetTime();
    if (featureStage_ >= StageSkyFadeIn) {
        // The share of the 35 second cycle that has passed: 17500 ms gives 0.5. Beyond 1 the cycle
        // starts over.
        skyOffset_ = static_cast<float>(now - skyStart_) / static_cast<float>(SkyPeriodMs);
        if (skyOffset_ > 1.0f) {
            skyOffset_ -= 1.0f;
            skyStart_ = now;
        }
    }
    switch (featureStage_) {
    case StagePlanePicked:
        // Restarts the pause while the hangar is busy, so the full second begins when the reveal
        // has come to rest.
        if (a > 0) stateTimer_ = now;
        if (now - stateTimer_ <= StageWaitMs) break;
        // The bonus plane sends the player back to pick again. Clearing the flag makes the next
        // ordinary pick go on to the reveal of the others.
        if (bonusPlanePicked_) {
            featureStage_ = StagePick;
            bonusPlanePicked_ = 0;
            hoveredPlane_ = -1;
            blinkTexture_.PulseAlpha(0.0f, 1.0f, BlinkMs, BlinkMs, BlinkMs, true, 0);
            for (int i = 0; i < T::PlaneCount; ++i)
                if (pickPlanes_[i].state < 2) {
                    pickPlanes_[i].state = 0;
                    pickPlanes_[i].plane.SetTexture(SelectionFrame(i, pickPlanes_[i].frame));
                }
            blinkTime_ = now;
        } else {
            featureStage_ = StageRevealOthers;
            for (int i = 0; i < T::PlaneCount; ++i)
                if (pickPlanes_[i].state < 2) RevealPickPlane(i, false);
            stateTimer_ = now;
        }
        break;
    case StageRevealOthers:
        if (a > 0) stateTimer_ = now;
        if (now - stateTimer_ <= StageWaitMs) break;
        featureStage_ = StageSkyFadeIn;
        if (sounds_[SoundWindLoop]) sounds_[SoundWindLoop]->FadeIn(500, 100, FadeInPlayLooped);
        skyOffset_ = 0.5f;
        skyStart_ = now;
        skyTween_.FadeFromTo(0.0f, 1.0f, 500);
        firstMeter_.FadeFromTo(0.0f, 1.0f, 500);
        multiplierMeter_.FadeFromTo(0.0f, 1.0f, 500);
        // Fades in the second meter when a second plane was won; otherwise it stays at alpha 0.
        if (flyingPlanes_.size() > 1) secondMeter_.FadeFromTo(0.0f, 1.0f, 500);
        break;
    case StageSkyFadeIn:
        if (skyTween_.GetAlphaProgress() < 1.0f) break;
        featureStage_ = StageFirstPlane;
        for (auto& plane : flyingPlanes_) {
            if (plane->second == 0) {
                plane->state = 1;
                // The first plane flies level to x = 933, and state 1 then turns it up to the drop
                // point.
                plane->texture.MoveToAtSpeed(933.0f / 1024.0f, plane->texture.y, PlaneSpeed);
                if (plane->sample)
                    plane->sample->FadeIn(static_cast<int>(plane->texture.GetDurationMs()), 100, FadeInPlayLooped);
            } else {
                plane->state = 5;
                // 1783 - 850 = 933, so the second plane comes to rest where the first one turned.
                // State 5 counts as busy only while it moves, and its engine is kept at half
                // volume.
                plane->texture.MoveToAtSpeed(plane->texture.x - 850.0f / 1024.0f, plane->texture.y, PlaneSpeed);
                if (plane->sample)
                    plane->sample->FadeIn(static_cast<int>(plane->texture.GetDurationMs()), 50, FadeInPlayLooped);
            }
        }
        break;
    case StageFirstPlane:
        // Waits until the first plane has dropped, its divers are gone and the second plane, if
        // there is one, has reached its waiting place.
        if (c != 0 || b != 0) break;
        if (flyingPlanes_.size() > 1) {
            featureStage_ = StageHandOver;
            for (auto& plane : flyingPlanes_) {
                if (plane->second == 0) {
                    plane->state = 4;
                    plane->texture.MoveToAtSpeed(-150.0f / 1024.0f, plane->texture.y, PlaneSpeed);
                    if (plane->sample)
                        plane->sample->FadeOut(static_cast<int>(plane->texture.GetDurationMs()), -1, FadeEndStop);
                } else {
                    // The waiting plane skips state 1, as it already stands at the turning point.
                    plane->state = 2;
                    plane->texture.MoveToPointAtSpeed(DropPoint, PlaneSpeed);
                    plane->texture.ScaleFromTo(plane->texture.GetScale(), 1.0f, plane->texture.GetDurationMs());
                }
            }
        } else {
            StartAwardScreen();
        }
        break;
    case StageHandOver:
        // The first plane has left and the second has dropped, so its divers are in the list
        // before StageSecondPlane starts to look for an empty one.
        if (b == 0) featureStage_ = StageSecondPlane;
        break;
    case StageSecondPlane:
        if (b == 0 && c == 0) StartAwardScreen();
        break;
    default:
        break;
    }
}

void VideoSlotQuenderlin::PlayBonusAtOnce() {
    // Tells GenerateJumpers not to open movies and sounds for divers who will be paid and cleared
    // below.
    playingAtOnce_ = 1;
    // The picks still to be made: a plane at random among those not revealed.
    while (featureStage_ == StagePick || (featureStage_ == StagePlanePicked && bonusPlanePicked_)) {
        // A picked bonus plane still owes a second pick, so its pause is skipped. If that plane is
        // chosen in this loop, the loop runs once more; an ordinary plane leaves the flag at 0 and
        // ends it.
        if (featureStage_ == StagePlanePicked) {
            bonusPlanePicked_ = 0;
            featureStage_ = StagePick;
        }
        int left[T::PlaneCount];
        int n = 0;
        for (int i = 0; i < T::PlaneCount; ++i)
            if (pickPlanes_[i].state < 2) left[n++] = i;
        // Guards the remainder below against a division by zero.
        if (n == 0) break;
        PickPlaneAt(left[RandomUInt32() % static_cast<uint32_t>(n)]);
    }
    // Every plane still to drop drops its divers; every parachutist pays.
    for (auto& plane : flyingPlanes_)
        GenerateJumpers(*plane);
    PayOutstandingAwards();
    // State 3 leaves the planes with nothing more to do, wherever they had got to.
    for (auto& plane : flyingPlanes_)
        plane->state = 3;
    bonusGameTotal_ = ComputeBonusWin();
    if (featureStage_ != StageAward) StartAwardScreen();
    playingAtOnce_ = 0;
}

void VideoSlotQuenderlin::PayOutstandingAwards() {
    // Every parachutist whose chute is drawn is owed his award, opened or not, and every pop-up on
    // its way to a meter arrives now.
    for (auto& jumper : jumpers_) {
        // A diver with awarded set has a pop-up in jumperAwards_, and the second loop settles that
        // one. Between the two loops each debt is paid once.
        if (jumper->freeFaller || jumper->awarded) continue;
        jumper->awarded = 1;
        const int32_t kind = jumper->chute == T::ChuteGold || jumper->chute == T::ChuteSilver ? 1 : 0;
        int32_t value = 0;
        if (kind == 1)
            value = jumper->chute == T::ChuteGold ? T::GoldMultiplier : T::SilverMultiplier;
        else
            value = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(linesPlayed_) * betPerLine_ *
                                                               (jumper->type == T::DiverDouble ? 2 : 1),
                                                           INT32_MAX));
        ApplyJumperAward(kind, value, jumper->second);
    }
    for (auto& award : jumperAwards_) {
        if (award->paid) continue;
        award->paid = 1;
        ApplyJumperAward(award->kind, award->value, award->second);
    }
    // With both lists empty, another call adds nothing. That matters because PlayBonusAtOnce calls
    // this and SettleBonus then calls it again.
    jumpers_.clear();
    jumperAwards_.clear();
}

bool VideoSlotQuenderlin::FinishBonus() {
    if (featureStage_ != StageAward || bonusSettled_) return false;
    if (!IsAutoSpin() && awardScreen_.IsAnimating()) return false;
    CloseBonus();
    return true;
}

bool VideoSlotQuenderlin::PlayBonusOutAtOnce() {
    // Refuses when the bonus game is not the current phase, has not started or has been paid, so
    // the caller cannot pay it twice.
    if (phase_ != featurePhases_.bonusGame || featureStage_ < StagePick || bonusSettled_) return false;
    PlayBonusAtOnce();
    CloseBonus();
    return true;
}

void VideoSlotQuenderlin::CloseBonus() {
    for (int sound : {SoundBonusMusic, SoundWindLoop})
        if (sounds_[sound]) sounds_[sound]->FadeOut(1000, -1, FadeEndStop);
    // Going idle first makes further updates and clicks do nothing for this bonus.
    featureStage_ = StageIdle;
    // Must come before the lists are cleared, since unpaid divers and pop-ups in them are still
    // owed.
    SettleBonus();
    flyingPlanes_.clear();
    jumpers_.clear();
    jumperAwards_.clear();
    EndBonusScreen();
}

void VideoSlotQuenderlin::SettleBonus() {
    // Pays at most once per bonus; OnBonusGameTriggered and StartBonusGame reset the flag.
    if (bonusSettled_) return;
    bonusSettled_ = 1;
    PayOutstandingAwards();
    // Computed again after the late awards and before the win and the round are recorded, so both
    // follow the final meters.
    bonusGameTotal_ = ComputeBonusWin();
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundWithAchievements();
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin bonus paid " + std::to_string(bonusGameTotal_));
}

// --- drawing ---------------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // During StageSkyFadeIn this block and the next both draw, so the sky fades in over the
    // hangar.
    if (featureStage_ < StageFirstPlane) {
        if (draw) draw->DrawImage(PickImage("BonusHangerBKG.jpg"), 0.5f, 0.5f);
        blinkTexture_.Draw();
        for (PickPlane& plane : pickPlanes_) {
            plane.plane.Draw();
            plane.overlay.Draw();
        }
    }
    if (featureStage_ >= StageSkyFadeIn) {
        if (draw) {
            Varnix2DDrawOptions options;
            options.alpha = skyTween_.GetAlpha();
            // Two copies one screen width apart close the gap as the sky scrolls right. At an
            // offset of 0.25 their centres are 0.75 and -0.25, so they meet at x = 0.25 and cover
            // the screen between them.
            draw->DrawImage(BonusImage("BonusSkyLoopBKG.jpg"), skyOffset_ + 0.5f, 0.5f, &options);
            draw->DrawImage(BonusImage("BonusSkyLoopBKG.jpg"), skyOffset_ - 0.5f, 0.5f, &options);
        }
        for (auto& plane : flyingPlanes_)
            plane->texture.Draw();
        for (auto& jumper : jumpers_) {
            jumper->diver.Draw();
            // The chute has no place of its own until state 4, where UpdateJumpers sets it to the
            // diver's position.
            if (jumper->state >= 4) jumper->parachute.Draw();
        }
        firstMeter_.Draw();
        // The text has no fade of its own, so it is held back until its panel has begun to appear.
        if (firstMeterText_ && firstMeter_.GetAlpha() > 0.0f) firstMeterText_->Draw(nullptr);
        // The first plane leaves the list at the hand-over, so the number of planes alone would
        // then hide a second meter that holds credits.
        if (flyingPlanes_.size() > 1 || secondPlaneMeter_ > 0) {
            secondMeter_.Draw();
            if (secondMeterText_ && secondMeter_.GetAlpha() > 0.0f) secondMeterText_->Draw(nullptr);
        }
        multiplierMeter_.Draw();
        if (multiplierText_ && multiplierMeter_.GetAlpha() > 0.0f) multiplierText_->Draw(nullptr);
        awardScreen_.Draw();
        if (awardText_ && awardScreen_.GetAlpha() > 0.0f) awardText_->Draw(nullptr);
        for (auto& award : jumperAwards_)
            award->texture.Draw();
    }
    RegisterBonusControls();
}

void VideoSlotQuenderlin::RegisterBonusControls() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Controls are listed just while the registry is collecting. The draw manager is needed for
    // the picture sizes below.
    if (!ControlRegistry::IsCollecting() || IsInstant() || !draw) return;
    // While picking, each plane not yet revealed, where its picture stands (a click there finds it by
    // the colour of the hit map under the pointer); the award screen ends the bonus at a click
    // anywhere once it has faded in.
    if (featureStage_ == StagePick) {
        for (int i = 0; i < T::PlaneCount; ++i) {
            const PickPlane& plane = pickPlanes_[i];
            if (plane.state >= 2) continue;
            // The size comes from the picture shown at this moment, which may be the highlight or
            // a selection frame.
            const std::string picture = plane.plane.GetTextureName();
            const float width = draw->GetTextureWidth(picture) / 1024.0f;
            const float height = draw->GetTextureHeight(picture) / 768.0f;
            // A plane's position is its centre, so half the size is taken off to get the corner: a
            // picture 256 pixels wide at x = 0.5 starts at 0.375.
            ControlRegistry::Register(
                this, std::string(T::PlaneColourNames[i]) + " plane",
                VarnixRect{plane.plane.x - width / 2.0f, plane.plane.y - height / 2.0f, width, height}, picture);
        }
    } else if (featureStage_ == StageAward && !bonusSettled_ && !awardScreen_.IsAnimating()) {
        ControlRegistry::Register(this, "Award", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, awardScreen_.GetTextureName());
    }
}
