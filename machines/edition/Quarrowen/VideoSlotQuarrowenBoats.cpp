// VideoSlotQuarrowen: the boat bonus (its rules, screen and assets) and the feature assets.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotQuarrowenTables;

namespace {

// The rocks' points in fractions of the screen, clockwise from the upper right: 0 to 3 lie on the
// right half, 4 to 7 on the left. One index means the same position in this and the following
// tables of eight, in boats_ and in beamStopPosition_, so an entry moved in one must move in all.
constexpr VarnixPoint Positions[8] = {{0.622070f, 0.122396f}, {0.813477f, 0.325521f}, {0.847656f, 0.627604f},
                                      {0.647461f, 0.871094f}, {0.355469f, 0.865885f}, {0.143555f, 0.627604f},
                                      {0.166016f, 0.324219f}, {0.375f, 0.123698f}};
constexpr float RockScales[8] = {0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.8f};
// The angle at which the beam points to each position, in degrees. The values must rise from first
// to last and stay below 360, because GetBeamSector takes the last one that does not exceed the
// beam's angle.
constexpr float BeamAngles[8] = {40.0f, 90.0f, 122.0f, 159.0f, 199.0f, 238.0f, 270.0f, 323.0f};
// The beam's vertical scale at each position: shorter towards the upper rocks, full size towards
// the lower ones. UpdateBeam blends between neighbouring entries while the beam turns.
constexpr float BeamScales[8] = {0.55f, 0.85f, 1.0f, 1.0f, 1.0f, 1.0f, 0.85f, 0.55f};
constexpr VarnixPoint BoatStarts[8] = {{0.779785f, 0.046875f}, {0.930176f, 0.399740f}, {0.983887f, 0.667969f},
                                       {0.795410f, 0.929036f}, {0.208496f, 0.887370f}, {0.020020f, 0.706380f},
                                       {0.048828f, 0.248698f}, {0.246582f, 0.057292f}};
constexpr float BoatRotations[8] = {345.0f, 30.0f, 15.0f, 30.0f, 345.0f, 315.0f, 15.0f, 10.0f};
// Where saved boats go: each point has an x outside 0 to 1, so the boat is past the screen's side
// edge before SetBoatState hides it as gone.
constexpr VarnixPoint LeavingPoints[8] = {{1.109180f, -0.083984f}, {1.166504f, 0.576823f},  {1.144922f, 0.732422f},
                                          {1.110156f, 1.161458f},  {-0.137012f, 1.035807f}, {-0.151367f, 0.829427f},
                                          {-0.147461f, 0.178385f}, {-0.121094f, -0.059896f}};
// Where a lost boat drifts before it sinks: a short way from its entry in BoatStarts towards the
// rock in Positions.
constexpr VarnixPoint DriftingPoints[8] = {{0.721191f, 0.058594f}, {0.903320f, 0.368490f}, {0.958984f, 0.642578f},
                                           {0.753418f, 0.895833f}, {0.245117f, 0.871745f}, {0.050781f, 0.669271f},
                                           {0.066406f, 0.254557f}, {0.280273f, 0.063151f}};
constexpr VarnixPoint BeamOrigin{0.491699f, 0.296875f};
// The roof's hover area, also the source of its drawing centre and of the registered Spin control.
// Changing it moves all three together.
constexpr VarnixRect RoofRect{0.442383f, 0.240885f, 0.098633f, 0.118490f};
constexpr VarnixPoint PromptArrowPoint{0.493164f, 0.248698f};
constexpr VarnixPoint ClickToSpinPoint{0.492676f, 0.180339f};
constexpr VarnixPoint TotalTagPoint{0.095215f, 0.026042f};
constexpr VarnixRect TotalRect{0.005859f, 0.047526f, 0.181641f, 0.048177f};
// The offsets are minus half the size, so a tag's text is centred on the point its sprite stands
// on. The multiplier's rectangle follows the same rule.
constexpr VarnixRect CreditTagRect{-0.090820f, -0.024089f, 0.181641f, 0.048177f};
constexpr VarnixRect MultiplierTagRect{-0.058594f, -0.024089f, 0.117188f, 0.048177f};
constexpr VarnixPoint CongratsPoint{0.5f, 0.485026f};
constexpr VarnixPoint FinalTotalPoint{0.5f, 0.532552f};
constexpr float BoatSpeed = 0.25f;
constexpr float TagSpeed = 0.75f;
constexpr float SizeScales[5] = {1.0f, 1.0f, 1.0f, 0.9f, 0.8f};
// The colours and the movie kinds are joined into file names, as in "Boats/BlueBoatLarge.bik".
// Their indexes are also those of boatMovies_: kind 0 is the boat afloat, 1 sinking and 2 turning.
const char* const Colours[4] = {"Blue", "Green", "Purple", "Red"};
const char* const MovieKinds[3] = {"BoatLarge.bik", "BoatLargeSink.bik", "BoatLargeTurn.bik"};

// Eleven glyphs counted from '0': the ten digits and then ':', the next character in ASCII.
// AddPrizeTag ends a multiplier with ':' and so needs the eleventh. The credit font stops at '9'
// and can show digits alone.
constexpr int MultiplierWidths[11] = {28, 19, 25, 24, 25, 28, 25, 27, 25, 27, 22};
constexpr int CreditWidths[10] = {28, 18, 26, 25, 24, 27, 25, 26, 26, 27};

// Texture indexes of the boat bonus.
enum BonusImage {
    // The order must match the file list in step 75 of LoadFeatureStep, since these values index
    // bonusImages_.
    ImageTotalTag = 0,
    ImageClickToSpin,
    ImageRoof,
    ImageRoofHovered,
    ImagePromptArrow,
    ImageBackground,
    ImageCongrats,
};

// The free-spin feature's texture files, in the order of the machine's table.
const char* const FreeSpinFiles[16] = {"ClickToBeginFreeSpinsPrompt.png",
                                       "ClickToRespinOverlay.png",
                                       "DarkOverlay.png",
                                       "LightOverlay.png",
                                       "GlassShatter.png",
                                       "IntroPopup.png",
                                       "Lighthouse.png",
                                       "LighthouseLight.png",
                                       "LighthouseWGlass.png",
                                       "OffBTN_OFF.png",
                                       "OffBTN_ON.png",
                                       "OnBTN_OFF.png",
                                       "OnBTN_ON.png",
                                       "ReelStripBorderLightOverlay.png",
                                       "KeepSpinBTN.png",
                                       "KeepSpinBTN_MO.png"};

// A null movie counts as finished, so a boat without its movie passes on to its next state instead
// of holding up the bonus.
bool MovieRunning(VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

// The text area is given the caller's font as a plain pointer and does not own it. DestroyControls
// therefore releases the texts before the fonts.
std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& r, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r.x, r.y, r.width, r.height);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

} // namespace

// --- the feature assets ----------------------------------------------------------------------------------

void VideoSlotQuarrowen::LoadFeatureStep() {
    // Runs one loading step per call, chosen by loadProgress_, and then moves it on by 5: 50, 55
    // and so on to 95. A value with no case ends the loading at 100. Later steps use what earlier
    // ones made, so the order of the numbers matters.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    const std::string fonts = "Slots/Quessaly/Quarrowen/Fonts/";
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 50: {
        // Replaces a panel. The old one is dropped first; the new one is added as a child by plain
        // pointer and then its ownership moves to the group, which leaves that pointer valid. It
        // starts with its input disabled.
        auto panel = [this](std::unique_ptr<VarnixInputListener>& group, const char* name) {
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetName(name);
            handler->SetCallback(this, FeatureInputCallback);
            handler->SetInputEnabled(false);
            AddChild(handler.get());
            group = std::move(handler);
        };
        panel(bonusGameInput_, "BonusRoundInputPanel");
        panel(inGameBonusInput_, "OnReelsSpecialInputPanel");
        // The fonts are made in the first step because steps 80 and 95 hand them to text areas.
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        multiplierFont_->LoadFromImage(fonts + "BoatMultiplierFont.png", 11, 11, '0', MultiplierWidths);
        creditFont_ = std::make_unique<VarnixBitmapFont>();
        creditFont_->LoadFromImage(fonts + "BonusCreditRockFont.png", 10, 10, '0', CreditWidths);
        break;
    }
    case 55:
        // The names must be filled in before steps 60 and 65 load them: the loader skips an empty
        // name without any message.
        for (int i = 0; i < 16; ++i)
            freeSpinImages_[i] = gfx + "FSBonus/" + FreeSpinFiles[i];
        break;
    case 60:
        for (int i = 0; i < 8; ++i)
            load(freeSpinImages_[i]);
        break;
    case 65:
        for (int i = 8; i < 16; ++i)
            load(freeSpinImages_[i]);
        break;
    case 70:
        breakMovie_ = std::make_unique<VarnixBinkVideo>();
        breakMovie_->Open(std::string(FileFolder) + "Gfx/FSBonus/LighthouseBreak.bik", "QUARROWENBink", true);
        break;
    case 75: {
        const char* const files[BonusImageCount] = {
            "BonusAmountTag.png", "ClickToSpinLightText.png", "LighthouseRoof.png", "LighthouseRoof_MO.png",
            "PromptArrow.png",    "BonusScreenBG.jpg",        "CongratsPopup.png"};
        for (int i = 0; i < BonusImageCount; ++i) {
            bonusImages_[i] = gfx + "Bonus/" + files[i];
            load(bonusImages_[i]);
        }
        break;
    }
    case 80:
        // The running total uses the credit font and the final total the multiplier font. Both
        // start on the same rectangle; DrawBonusGameScreen moves the final one to the pop-up.
        totalText_ = MakeText(TotalRect, creditFont_.get());
        finalTotalText_ = MakeText(TotalRect, multiplierFont_.get());
        break;
    case 85:
    case 90:
        // The twelve boat movies are split over two steps: 85 opens colours 0 and 1, 90 opens
        // colours 2 and 3, each with its three kinds.
        for (int colour = (loadProgress_ == 85 ? 0 : 2); colour < (loadProgress_ == 85 ? 2 : 4); ++colour)
            for (int kind = 0; kind < 3; ++kind) {
                const std::string file = std::string("Boats/") + Colours[colour] + MovieKinds[kind];
                boatMovies_[colour][kind] = std::make_unique<VarnixBinkVideo>();
                boatMovies_[colour][kind]->Open(std::string(FileFolder) + "Gfx/Bonus/" + file,
                                                "LighthouseBonusBink" + std::string(Colours[colour]) + MovieKinds[kind],
                                                true);
            }
        break;
    case 95:
        rockMovie_ = std::make_unique<VarnixBinkVideo>();
        rockMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/Rock.bik", "QuarrowenBinkRock.bik", true);
        beamMovie_ = std::make_unique<VarnixBinkVideo>();
        beamMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/LightBeam.bik", "QuarrowenBinkLightBeam.bik", true);
        // The pop-up multipliers borrow the total's rectangle as their starting size and use the
        // multiplier font made in step 50.
        for (int r = 0; r < 5; ++r)
            popTexts_[r] = MakeText(TotalRect, multiplierFont_.get());
        break;
    default:
        loadProgress_ = 100;
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotQuarrowen::DestroyControls() {
    // The engine drops its groups, the two feature panels among them.
    VideoSlotMachine::DestroyControls();
    // The tags own text areas that point to the fonts, so they go before the fonts are released.
    ClearPrizeTags();
    // The boats' and the beam's sprites hold plain pointers to the movies. They are detached here,
    // before the movies are destroyed further down.
    for (QuarrowenBoat& boat : boats_)
        boat.sprite.SetBinkVideo(nullptr);
    beam_.sprite.SetBinkVideo(nullptr);
    for (auto& text : popTexts_)
        text.reset();
    totalText_.reset();
    finalTotalText_.reset();
    multiplierFont_.reset();
    creditFont_.reset();
    breakMovie_.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
    for (auto& colour : boatMovies_)
        for (auto& movie : colour)
            movie.reset();
    rockMovie_.reset();
    beamMovie_.reset();
}

void VideoSlotQuarrowen::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // An empty name belongs to a texture whose loading step has not run, so there is nothing to
    // unload. The names themselves stay in the arrays.
    for (const std::string& name : freeSpinImages_)
        if (!name.empty()) draw->UnloadTexture(name);
    for (const std::string& name : bonusImages_)
        if (!name.empty()) draw->UnloadTexture(name);
}

// --- the bonus's rules -----------------------------------------------------------------------------------

void VideoSlotQuarrowen::SetBonusState(int32_t state) {
    featureState_ = state;
}

void VideoSlotQuarrowen::OpenBonusRound() {
    // Clears everything a former round could leave behind. bonusOwed_ is set at the start, not at
    // the end, so the round already counts as owed while it runs; bonusRecorded_ is cleared so
    // that SettleBonusRound records this round.
    bonusGameTotal_ = 0;
    hitCount_ = 0;
    bonusOwed_ = 1;
    bonusRecorded_ = false;
    PlaceBoats();
    ClearPrizeTags();
    ResetBeam();
}

void VideoSlotQuarrowen::StartBonusGame() {
    // Opens the round on the screen: the rules are reset first by OpenBonusRound, then the state
    // is set to wait for a click and the pictures, prompt and sounds follow.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    OpenBonusRound();
    if (rockMovie_) rockMovie_->Play(true);
    SetBonusState(BonusAwaitingSpin);
    hoveredRoof_ = -1;
    clickToSpin_.SetTexture(bonusImages_[ImageClickToSpin]);
    promptArrow_.SetTexture(bonusImages_[ImagePromptArrow]);
    congratsPopup_.SetTexture(bonusImages_[ImageCongrats]);
    clickToSpin_.SetPositionToPoint(ClickToSpinPoint);
    promptArrow_.SetPositionToPoint(PromptArrowPoint);
    congratsPopup_.SetPositionToPoint(CongratsPoint);
    // The congratulations stay invisible until the last boat is gone. The final total takes its
    // alpha from this pop-up and so is hidden with it.
    congratsPopup_.SetAlpha(0.0f);
    ShowBonusPrompt();
    // The free spins' music gives way to the bonus's own; FinishBonus fades it in again if the
    // free spins are still running.
    if (inFreeSpins_ && samples_[SampleFreeSpinMusic]) {
        samples_[SampleFreeSpinMusic]->FadeOut(1000, 100, FadeEndStop);
        samples_[SampleFreeSpinMusic]->SetPositionMs(0);
    }
    if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);
    if (oceanSound_) oceanSound_->FadeIn(1000, 100, FadeInPlayLooped);
    if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen boat bonus opened");
}

void VideoSlotQuarrowen::ShowBonusPrompt() {
    // Forgetting the hover makes a pointer that already rests on the roof count as newly arrived,
    // so its sound plays again for each new prompt. The timer starts now, so the first blink comes
    // 750 ms later.
    hoveredRoof_ = -1;
    roofBlink_ = false;
    roofBlinkTimer_ = timeGetTime();
    clickToSpin_.FadeFromTo(0.0f, 1.0f, 500);
    promptArrow_.FadeFromTo(0.0f, 1.0f, 500);
}

void VideoSlotQuarrowen::PlaceBoats() {
    for (int i = 0; i < BoatCount; ++i) {
        QuarrowenBoat& boat = boats_[i];
        boat.state = BoatAfloat;
        // Boats i and i + 4 get the same colour and therefore share the same movie objects: boats
        // 1 and 5 are both green.
        boat.colour = i % 4;
        boat.movie = 0;
        // Gives an index of 2, 3 or 4, that is a scale of 1.0, 0.9 or 0.8 from SizeScales.
        boat.sizeIndex = 2 + static_cast<int>(RandomUInt32() % 3u);
        // Boats 0 to 3 lie on the right half of the screen and are mirrored.
        boat.sprite.SetFlipX(i < 4);
        boat.sprite.SetPositionToPoint(BoatStarts[i]);
        boat.sprite.SetBinkVideo(boatMovies_[boat.colour][0].get());
        boat.sprite.SetRotation(BoatRotations[i]);
        boat.sprite.SetScale(SizeScales[boat.sizeIndex]);
        // Sets the state once more, this time with its effects: the boat becomes visible and its
        // afloat movie starts to loop.
        SetBoatState(i, BoatAfloat);
    }
}

void VideoSlotQuarrowen::SetBoatState(int index, int state) {
    // The one place where a change of state also starts its movie, movement or sound. A save runs
    // through turning, leaving and gone; a loss through drifting, sinking and gone. UpdateBoats
    // makes the later changes when a movie or movement ends.
    if (index < 0 || index >= BoatCount) return;
    QuarrowenBoat& boat = boats_[index];
    boat.state = state;
    auto playMovie = [&](int movie, bool loop) {
        // The movie's index is kept in the boat because UpdateBoats looks up by it the movie whose
        // end it waits for.
        boat.movie = movie;
        VarnixBinkVideo* video = boatMovies_[boat.colour][movie].get();
        boat.sprite.SetBinkVideo(video);
        if (video) {
            video->ShowFrame(0);
            // Under the insta-spin the movie stays on its first frame and is not started, as the
            // bonus is played out without waiting for it.
            if (!Insta()) video->Play(loop);
        }
    };
    switch (state) {
    case BoatHidden:
    case BoatGone:
        boat.sprite.SetAlpha(0.0f);
        break;
    case BoatAfloat:
        boat.sprite.SetAlpha(1.0f);
        playMovie(0, true);
        break;
    case BoatSinking:
        playMovie(1, false);
        PlayOwn(shipSinkSound_.get());
        break;
    case BoatDrifting:
        boat.sprite.MoveToPointAtSpeed(DriftingPoints[index], BoatSpeed);
        break;
    case BoatTurning:
        playMovie(2, false);
        PlayOwn(tugBoatSound_.get());
        break;
    case BoatLeaving:
        boat.sprite.MoveToPointAtSpeed(LeavingPoints[index], BoatSpeed);
        break;
    default:
        break;
    }
}

int VideoSlotQuarrowen::CountBoatsAfloat() const {
    int n = 0;
    // A boat that turns, leaves, drifts or sinks no longer counts, although it is still on the
    // screen: its fate is settled from the moment its state changes.
    for (const QuarrowenBoat& boat : boats_)
        if (boat.state == BoatAfloat) ++n;
    return n;
}

int VideoSlotQuarrowen::PickBoatAfloat() {
    // Without this check the loop below would never end when no boat is afloat. Otherwise it draws
    // 0 to 7 until it meets a boat afloat, which gives each of them the same chance; with one left
    // that takes eight draws on average.
    if (CountBoatsAfloat() == 0) return -1;
    for (;;) {
        const int boat = static_cast<int>(RandomUInt32() & 7u);
        if (boats_[boat].state == BoatAfloat) return boat;
    }
}

int VideoSlotQuarrowen::UpdateBoats() {
    // Counts the boats still playing out a save or a loss; boats afloat merely loop and do not
    // count. UpdateBonusGameScreen goes on to the next prompt once the count is 0.
    int moving = 0;
    for (int i = 0; i < BoatCount; ++i) {
        QuarrowenBoat& boat = boats_[i];
        boat.sprite.Update();
        VarnixBinkVideo* video = boatMovies_[boat.colour][boat.movie].get();
        switch (boat.state) {
        case BoatSinking:
            if (MovieRunning(video)) {
                video->Update();
                ++moving;
            } else {
                SetBoatState(i, BoatGone);
            }
            break;
        case BoatDrifting:
            if (boat.sprite.IsMoving())
                ++moving;
            else {
                // The boat counts as moving in the very frame it changes from drifting to sinking.
                // Otherwise the count could fall to 0 between the two and the round would go on
                // too early. Turning is counted in the same way.
                SetBoatState(i, BoatSinking);
                ++moving;
            }
            break;
        case BoatTurning:
            if (MovieRunning(video)) {
                video->Update();
            } else {
                SetBoatState(i, BoatLeaving);
            }
            ++moving;
            break;
        case BoatLeaving:
            if (boat.sprite.IsMoving())
                ++moving;
            else
                SetBoatState(i, BoatGone);
            break;
        case BoatAfloat:
            if (MovieRunning(video)) video->Update();
            break;
        default:
            break;
        }
    }
    return moving;
}

void VideoSlotQuarrowen::ResetBeam() {
    // Only the beam's resting place at the opening: it saves and sinks nothing, since
    // StartBeamSpin draws a new position before any stop is resolved.
    const int position = static_cast<int>(RandomUInt32() & 7u);
    beamStopPosition_ = position;
    beam_.baseSpeed = 0.25f;
    beam_.turning = false;
    beam_.slowing = false;
    beam_.speedFactor.SetPosition(0.0f, 0.0f);
    beam_.angle = BeamAngles[position];
    beam_.scaleY = BeamScales[position];
    beam_.targetAngle = 0.0f;
    beam_.wholeTurn = 0.0f;
    beam_.remainingTurn = 0.0f;
    beam_.sectorProgress = 0.0f;
    beam_.sector = position;
    beam_.lastUpdate = timeGetTime();
    beam_.sprite.SetBinkVideo(beamMovie_.get());
    beam_.sprite.SetRotation(beam_.angle);
    beam_.sprite.SetPositionToPoint(BeamOrigin);
    beam_.sprite.SetAlpha(1.0f);
    beam_.sprite.SetScaleY(beam_.scaleY);
    if (beamMovie_) beamMovie_->Play(true);
}

void VideoSlotQuarrowen::StartBeamSpin() {
    // Decides the outcome at the click, before the beam moves. The turning that UpdateBeam shows
    // afterwards merely leads to the position drawn here.
    const uint32_t now = timeGetTime();
    SetBonusState(BonusBeamSpinning);
    PlayOwn(buttonPressSound_.get());
    // The fades start from the present alpha, so a click during the prompt's fade-in causes no
    // jump in brightness.
    promptArrow_.FadeFromTo(promptArrow_.GetAlpha(), 0.0f, 250);
    clickToSpin_.FadeFromTo(clickToSpin_.GetAlpha(), 0.0f, 250);
    stateTimer_ = now;
    beam_.turning = true;
    beam_.slowing = false;
    beamStopPosition_ = static_cast<int>(RandomUInt32() & 7u);
    beam_.targetAngle = BeamAngles[beamStopPosition_];
    const int turns = 1 + static_cast<int>(RandomUInt32() % 3u);
    // One to three full turns, then the way up to 360 degrees and on to the target. From 90
    // degrees to position 5 (238) with two turns this is 720 + 270 + 238 = 1228 degrees, and 90 +
    // 1228 is three circles plus 238.
    beam_.wholeTurn = beam_.remainingTurn =
        static_cast<float>(turns) * 360.0f + (360.0f - beam_.angle) + beam_.targetAngle;
    beam_.speedFactor.SetPosition(0.0f, 0.0f);
    // The factor grows from 0 to 1 in a second. Multiplied by the base speed of 0.25 degrees per
    // millisecond, it gives 250 degrees per second at full speed.
    beam_.speedFactor.MoveTo(1.0f, 0.0f, 1000);
    beam_.baseSpeed = 0.25f;
    beam_.lastUpdate = now;
    if (lighthouseLoopSound_) {
        lighthouseLoopSound_->Stop();
        lighthouseLoopSound_->PlayPitchSweep(-4, 0, 1000, 100, true);
    }
}

int VideoSlotQuarrowen::GetBeamSector(float angle) const {
    // Below the first angle the beam is still in the last sector, which wraps past 360 degrees.
    int sector = 7;
    // Keeps the last angle not above the beam's, which relies on the table rising: 130 degrees
    // gives sector 2, as it lies between 122 and 159.
    for (int k = 0; k < 8; ++k)
        if (angle >= BeamAngles[k]) sector = k;
    return sector;
}

int VideoSlotQuarrowen::UpdateBeam() {
    // Returns 0 only when the beam has stopped and its sprite has no animation left;
    // UpdateBonusGameScreen takes this as the sign to resolve the stop.
    const uint32_t now = timeGetTime();
    if (beamMovie_ && beamMovie_->IsPlaying()) beamMovie_->Update();
    beam_.sprite.Update();
    beam_.speedFactor.Update();
    if (!beam_.turning) return beam_.sprite.IsAnimating() ? 1 : 0;
    const uint32_t dtMs = now - beam_.lastUpdate;
    // The difference is unsigned, so a clock reading before lastUpdate shows up as a huge value.
    // In that case, and when no time has passed, nothing moves and lastUpdate stays, so the time
    // is counted in a later frame.
    if (dtMs == 0 || dtMs > 0x80000000u) return 1;
    const float step = beam_.speedFactor.x * beam_.baseSpeed * static_cast<float>(dtMs);
    // Slowing, the beam stops on its target as soon as a step reaches or passes it: a long frame
    // (or a coarse clock) would otherwise carry it past the narrow window and round again.
    const bool inWindow = beam_.angle >= beam_.targetAngle && beam_.angle <= beam_.targetAngle + 6.0f;
    if (beam_.slowing && (inWindow || beam_.remainingTurn - step <= 0.0f)) {
        // Set to the exact target, so a step that ends a little off leaves no error in the picture
        // or in the start of the next spin.
        beam_.angle = beam_.targetAngle;
        beam_.remainingTurn = 0.0f;
        beam_.turning = false;
        beam_.scaleY = BeamScales[beamStopPosition_];
        beam_.sprite.SetRotation(beam_.angle);
        beam_.sprite.SetScaleY(beam_.scaleY);
        PlayOwn(lighthouseStopSound_.get());
        if (lighthouseLoopSound_) lighthouseLoopSound_->FadeOut(500, 100, FadeEndStop);
        return beam_.sprite.IsAnimating() ? 1 : 0;
    }
    // Braking starts when nine tenths of the way are done: of 1228 degrees about 123 are left. The
    // longest way is 1723 degrees, which leaves at most about 172. That is less than a circle, so
    // the slowing beam meets its target once, at the true end.
    if (!beam_.slowing && beam_.remainingTurn > 0.0f && beam_.wholeTurn > 0.0f &&
        (beam_.wholeTurn - beam_.remainingTurn) / beam_.wholeTurn >= 0.9f) {
        beam_.slowing = true;
        beam_.speedFactor.MoveTo(0.15f, 0.0f, 1000);
        if (lighthouseLoopSound_) lighthouseLoopSound_->PlayPitchSweep(0, -4, 1000, 100, true);
    }
    beam_.angle += step;
    if (beam_.angle >= 360.0f) beam_.angle -= 360.0f;
    beam_.remainingTurn -= step;
    beam_.sectorProgress += step;
    const int sector = GetBeamSector(beam_.angle);
    if (sector != beam_.sector) {
        beam_.sector = sector;
        // On entering a sector the progress restarts with what the step went beyond its border:
        // from 121 to 125 degrees the beam enters sector 2 at 3.
        beam_.sectorProgress = beam_.angle - BeamAngles[sector];
    }
    const int next = (sector + 1) % 8;
    // The last sector reaches over 360 degrees to the first angle: 40 - 323 + 360 = 77 degrees
    // wide.
    const float width = BeamAngles[next] - BeamAngles[sector] + (sector == 7 ? 360.0f : 0.0f);
    beam_.sectorProgress = std::min(beam_.sectorProgress, width);
    const float t = std::clamp(beam_.sectorProgress / width, 0.0f, 1.0f);
    // Blends the scale by the share of the sector covered: 25 degrees into sector 0, which is 50
    // wide, gives 0.55 + 0.30 * 0.5 = 0.70.
    beam_.scaleY = BeamScales[sector] + (BeamScales[next] - BeamScales[sector]) * t;
    beam_.sprite.SetRotation(beam_.angle);
    beam_.sprite.SetScaleY(beam_.scaleY);
    beam_.lastUpdate = now;
    return 1;
}

void VideoSlotQuarrowen::ResolveBeamStop(int position) {
    if (position < 0 || position >= BoatCount) return;
    // Applies the rules to one stop: pays through prize tags, not directly into the total. While
    // boats are afloat, each stop takes at least one of them out of the count, so a round ends
    // after eight stops at the latest.
    const int64_t totalBet = TotalBetCredits();
    if (boats_[position].state == BoatAfloat) {
        ++hitCount_;
        // The count is raised first, so the first save in a row reads entry 0 and the third reads
        // entry 2. The clamp keeps the index inside the table.
        const int32_t multiplier = T::SaveMultipliers[std::clamp(hitCount_, 1, BoatCount) - 1];
        SetBoatState(position, BoatTurning);
        // The credit tag shows the plain total bet and carries the multiplier, which is applied
        // later at the rock. With a bet of 20 and a multiplier of 5 it shows 20 and then 100. The
        // second tag shows "5:" at the boat and is removed without paying.
        AddPrizeTag(Positions[position].x, Positions[position].y, false, totalBet, true, multiplier, position);
        AddPrizeTag(boats_[position].sprite.x, boats_[position].sprite.y, true, multiplier, true, 1, position);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Quarrowen beam saves boat " + std::to_string(position) + " x" +
                              std::to_string(multiplier));
        return;
    }
    hitCount_ = 0;
    const int first = PickBoatAfloat();
    if (first >= 0) SetBoatState(first, BoatDrifting);
    // Half of the misses sink a second boat, if one is left. The first is already drifting and no
    // longer afloat, so it cannot be picked twice.
    if (CountBoatsAfloat() > 0 && (RandomUInt32() & 1u) == 0) {
        const int second = PickBoatAfloat();
        if (second >= 0) SetBoatState(second, BoatDrifting);
    }
    AddPrizeTag(Positions[position].x, Positions[position].y, false, totalBet, false, 1, position);
}

void VideoSlotQuarrowen::AddPrizeTag(float x, float y, bool isMultiplier, int64_t value, bool gathers,
                                     int32_t multiplier, int position) {
    const uint32_t now = timeGetTime();
    QuarrowenPrizeTag tag;
    tag.state = TagShowing;
    tag.startTime = now;
    tag.waitMs = 500;
    tag.remove = false;
    tag.isMultiplier = isMultiplier;
    tag.value = value;
    tag.gathers = gathers;
    tag.multiplier = multiplier;
    tag.position = position;
    const VarnixRect& r = isMultiplier ? MultiplierTagRect : CreditTagRect;
    tag.text = MakeText(r, isMultiplier ? multiplierFont_.get() : creditFont_.get());
    // The ':' is drawn with the eleventh glyph of the multiplier font; the credit font has no such
    // glyph.
    tag.text->SetText(isMultiplier ? std::to_string(value) + ":" : std::to_string(value));
    PlayOwn(creditsSounds_[RandomUInt32() % 3u].get());
    tag.sprite.SetTextArea(tag.text.get());
    tag.sprite.SetPosition(x, y);
    tag.sprite.FadeFromTo(0.0f, 1.0f, 350);
    // The sprite points to the text area itself, which the tag owns through a pointer. Moving the
    // tag into the vector, or a later growth of the vector, leaves that text area in its place.
    prizeTags_.push_back(std::move(tag));
}

int VideoSlotQuarrowen::UpdatePrizeTags() {
    const uint32_t now = timeGetTime();
    // Tags marked in the last update are erased here, before the loop, so no element is taken out
    // while the loop runs over them.
    prizeTags_.erase(
        std::remove_if(prizeTags_.begin(), prizeTags_.end(), [](const QuarrowenPrizeTag& tag) { return tag.remove; }),
        prizeTags_.end());
    const VarnixPoint total{TotalRect.x + TotalRect.width / 2.0f, TotalRect.y + TotalRect.height / 2.0f};
    int busy = 0;
    for (QuarrowenPrizeTag& tag : prizeTags_) {
        tag.sprite.Update();
        const bool animating = tag.sprite.IsAnimating();
        switch (tag.state) {
        case TagShowing:
            if (animating) {
                // The waiting time starts anew in each frame of the fade-in, so the tag stands for
                // its full 500 ms after it has become visible.
                tag.startTime = now;
            } else if (now - tag.startTime >= static_cast<uint32_t>(tag.waitMs)) {
                if (tag.gathers) {
                    tag.state = TagGathering;
                    // Both tags of a save meet at the rock: the credit tag already stands there,
                    // the multiplier comes from the boat. The credit tag waits 400 ms, as long as
                    // that flight takes, before it takes on the multiplier.
                    tag.sprite.MoveToPoint(Positions[tag.position], 400);
                    if (tag.isMultiplier) {
                        tag.sprite.FadeFromTo(1.0f, 0.0f, 500);
                    } else {
                        tag.waitMs = 400;
                        tag.startTime = now;
                    }
                } else {
                    tag.state = TagFlyingToTotal;
                    tag.sprite.MoveToPointAtSpeed(total, TagSpeed);
                }
            }
            break;
        case TagGathering:
            if (animating) break;
            if (tag.isMultiplier) {
                tag.remove = true;
            } else if (now - tag.startTime >= static_cast<uint32_t>(tag.waitMs)) {
                tag.state = TagFlyingToTotal;
                tag.sprite.MoveToPointAtSpeed(total, TagSpeed);
                // From here on the value holds the whole prize and the flag records that the
                // multiplier is in it. The two must change together, or a round settled during the
                // flight could count the multiplier wrongly.
                tag.value *= tag.multiplier;
                tag.multiplied = true;
                if (tag.text) tag.text->SetText(std::to_string(tag.value));
            }
            break;
        case TagFlyingToTotal:
            if (!animating) {
                tag.state = TagFadingOut;
                tag.sprite.FadeFromTo(1.0f, 0.0f, 250);
            }
            break;
        case TagFadingOut:
            if (!animating) {
                tag.state = TagPaid;
                // The total rises only when the tag has faded out. The tag is marked for removal
                // in the same step, so GetBonusTotalWithTagsInFlight does not count it a second
                // time.
                bonusGameTotal_ += tag.value;
                tag.remove = true;
            }
            break;
        default:
            break;
        }
        // A credit tag gathering at its rock still owes its amount: the bonus waits for it too.
        if (!tag.remove && (tag.sprite.IsAnimating() || tag.state != TagPaid)) ++busy;
    }
    return busy;
}

void VideoSlotQuarrowen::ClearPrizeTags() {
    prizeTags_.clear();
}

int64_t VideoSlotQuarrowen::GetBonusTotalWithTagsInFlight() const {
    int64_t total = bonusGameTotal_;
    for (const QuarrowenPrizeTag& tag : prizeTags_)
        if (!tag.remove) total += tag.Owed();
    return total;
}

void VideoSlotQuarrowen::PayAllTagsNow() {
    // The sum is taken before the tags are cleared. A second call changes nothing, because no tags
    // are left to add.
    bonusGameTotal_ = GetBonusTotalWithTagsInFlight();
    ClearPrizeTags();
}

void VideoSlotQuarrowen::RecordBonusRound() {
    bonusRecorded_ = true;
    // The second feature block (offset 112) is the bonus's: the engine's in-game bonus block.
    const int64_t kept = inGameBonusTotal_;
    inGameBonusTotal_ = bonusGameTotal_;
    RecordInGameBonusRound();
    inGameBonusTotal_ = kept;
    ShowSessionStats();
    // The count stops at 255 instead of running over. The achievements are tested after it is
    // raised, so the tenth round itself earns the first; the third needs a single round of 10000
    // credits, hence a complete total.
    if (bonusRounds_ < 255) ++bonusRounds_;
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    if (bonusGameTotal_ >= 10000) AwardAchievement(24);
    CopyProgressToSession();
}

void VideoSlotQuarrowen::PlayBeamStopsAtOnce() {
    // Plays the same rules without the pictures and carries on a row of saves already begun. In a
    // new round at a total bet of 20, stops 3, 5 and 3 make tags worth 40, 60 and 20 credits. The
    // caller must still settle them.
    while (CountBoatsAfloat() > 0) {
        const int position = static_cast<int>(RandomUInt32() & 7u);
        beamStopPosition_ = position;
        ResolveBeamStop(position);
    }
    // Ends the boats' turning, drifting and other movements at once, since no later update is to
    // finish them.
    for (int i = 0; i < BoatCount; ++i)
        if (boats_[i].state != BoatHidden) SetBoatState(i, BoatGone);
    beam_.turning = false;
}

void VideoSlotQuarrowen::PlayBonusAtOnce() {
    PlayBeamStopsAtOnce();
    SetBonusState(BonusFinished);
    FinishBonus();
}

void VideoSlotQuarrowen::PlayBonusOfFreeSpinAtOnce() {
    // The round the bonus screen would open (its boats placed, its beam set), its beam stops played
    // as the insta-spin plays them and the round settled as its end settles it; the spin's
    // evaluation then adds the "Bonus Paid:" record (bonusOwed_).
    OpenBonusRound();
    PlayBeamStopsAtOnce();
    SetBonusState(FeatureIdle);
    bonusPlaysItself_ = false;
    SettleBonusRound();
}

void VideoSlotQuarrowen::SettleBonusRound() {
    // The tags are paid first because RecordBonusRound reads the total. The flag keeps a round
    // from entering the statistics twice.
    PayAllTagsNow();
    if (!bonusRecorded_) RecordBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen boat bonus paid " + std::to_string(bonusGameTotal_));
}

void VideoSlotQuarrowen::FinishBonus() {
    SetBonusState(FeatureIdle);
    bonusPlaysItself_ = false;
    if (inFreeSpins_ && samples_[SampleFreeSpinMusic])
        samples_[SampleFreeSpinMusic]->FadeIn(1000, 100, FadeInPlayLooped);
    PlayOwn(buttonPressSound_.get());
    if (bonusMusic_) bonusMusic_->FadeOut(1000, 100, FadeEndStop);
    if (oceanSound_) oceanSound_->FadeOut(1000, 100, FadeEndStop);
    if (rockMovie_) rockMovie_->Stop();
    if (beamMovie_) beamMovie_->Stop();
    // Settled before the screen closes, so the total is complete and recorded by the time
    // EndBonusScreen runs.
    SettleBonusRound();
    // The spin's evaluation adds the "Bonus Paid:" record (bonusOwed_).
    EndBonusScreen();
}

// --- the bonus screen ------------------------------------------------------------------------------------

void VideoSlotQuarrowen::UpdateBonusGameScreen() {
    // Moves all parts first and then uses their counts to lead the round from waiting to spinning
    // and resolving, and from there back to waiting or on to finished. One state is handled per
    // call.
    const int boatsMoving = UpdateBoats();
    const int tagsBusy = UpdatePrizeTags();
    const int beamBusy = UpdateBeam();
    clickToSpin_.Update();
    promptArrow_.Update();
    congratsPopup_.Update();
    if (rockMovie_ && rockMovie_->IsPlaying()) rockMovie_->Update();
    // The comparison relies on the bonus states having the highest values of the enum, 7 to 10.
    // The call closes the bonus, so nothing below may run on it.
    if (PlaysItself() && featureState_ >= BonusAwaitingSpin) {
        PlayBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case BonusAwaitingSpin: {
        const VarnixPoint mouse = GetMousePosition();
        const bool over = IsPointInRect(mouse.x, mouse.y, RoofRect.x, RoofRect.y, RoofRect.width, RoofRect.height);
        // The sound plays once per arrival on the roof. While the pointer stays there none of the
        // branches runs; away from it the roof changes between lit and dark every 750 ms.
        if (over && hoveredRoof_ != 1) {
            hoveredRoof_ = 1;
            roofBlink_ = false;
            PlayOwn(mouseOverSound_.get());
        } else if (!over && hoveredRoof_ == 1) {
            roofBlink_ = false;
            roofBlinkTimer_ = now;
            hoveredRoof_ = -1;
        } else if (!over && now - roofBlinkTimer_ >= 750) {
            roofBlink_ = !roofBlink_;
            roofBlinkTimer_ = now;
        }
        break;
    }
    case BonusBeamSpinning:
        if (beamBusy == 0) {
            // The counts above were taken before this stop made its tags and set its boats moving.
            // The new state is therefore first looked at in the next call, with fresh counts.
            SetBonusState(BonusResolving);
            ResolveBeamStop(beamStopPosition_);
        }
        break;
    case BonusResolving:
        // Boats and tags must both be done, so the next spin cannot start while a prize is still
        // on its way and the final total is complete when it appears.
        if (boatsMoving > 0 || tagsBusy > 0) break;
        if (CountBoatsAfloat() > 0) {
            SetBonusState(BonusAwaitingSpin);
            ShowBonusPrompt();
        } else {
            SetBonusState(BonusFinished);
            congratsPopup_.FadeFromTo(0.0f, 1.0f, 500);
            if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen boat bonus finished");
        }
        break;
    default:
        break;
    }
}

void VideoSlotQuarrowen::DrawBoats() {
    for (QuarrowenBoat& boat : boats_)
        if (boat.state != BoatHidden && boat.state != BoatGone) boat.sprite.Draw();
}

void VideoSlotQuarrowen::DrawBeam() {
    beam_.sprite.Draw();
}

void VideoSlotQuarrowen::DrawPrizeTags() {
    for (QuarrowenPrizeTag& tag : prizeTags_)
        tag.sprite.Draw();
}

void VideoSlotQuarrowen::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(bonusImages_[ImageBackground], VarnixPoint{0.5f, 0.5f});
    // One rock movie is drawn eight times, each time with the scale of its position, so all rocks
    // show the same frame.
    for (int k = 0; k < 8; ++k) {
        Varnix2DDrawOptions options;
        options.scale = RockScales[k];
        if (rockMovie_) rockMovie_->DrawAtPoint(Positions[k], &options);
    }
    DrawBoats();
    draw->DrawImageAtPoint(bonusImages_[ImageTotalTag], TotalTagPoint);
    if (totalText_) {
        // Shows what has been paid in so far; a tag on its way is not included until it has faded
        // out at the total.
        totalText_->SetText(std::to_string(bonusGameTotal_));
        totalText_->Draw(nullptr);
    }
    // Drawn after the boats and before the roof, so the light passes over the boats and the roof
    // covers the beam near its origin. The tags come later still and stay readable.
    DrawBeam();
    const VarnixPoint mouse = GetMousePosition();
    const bool over = IsPointInRect(mouse.x, mouse.y, RoofRect.x, RoofRect.y, RoofRect.width, RoofRect.height);
    const bool lit = featureState_ == BonusAwaitingSpin && (over || roofBlink_);
    draw->DrawImageAtPoint(bonusImages_[lit ? ImageRoofHovered : ImageRoof],
                           VarnixPoint{RoofRect.x + RoofRect.width / 2.0f, RoofRect.y + RoofRect.height / 2.0f});
    DrawPrizeTags();
    clickToSpin_.Draw();
    promptArrow_.Draw();
    congratsPopup_.Draw();
    if (finalTotalText_) {
        finalTotalText_->SetText(std::to_string(bonusGameTotal_));
        // The position is the text's upper left corner, so half its size is taken off to centre it
        // on the point: 0.5 - 0.0908 gives an x of about 0.409.
        finalTotalText_->SetPosition(FinalTotalPoint.x - TotalRect.width / 2.0f,
                                     FinalTotalPoint.y - TotalRect.height / 2.0f);
        finalTotalText_->SetAlpha(congratsPopup_.GetAlpha());
        finalTotalText_->Draw(nullptr);
    }
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    // For the developers' check that every control is seen: a click spins the beam while the bonus
    // waits for it (the roof lights up), and closes the finished bonus.
    if (featureState_ == BonusAwaitingSpin)
        ControlRegistry::Register(this, "Spin", RoofRect, bonusImages_[ImageRoof]);
    else if (featureState_ == BonusFinished)
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  congratsPopup_.GetTextureName());
}
