#pragma once
// VideoSlotSallowin (game 110): a touring troupe of performers; five reels of three rows, 20 lines
// and 13 symbols. A downloaded machine: textures under "Downloads/Downloads08/Sallowin/Gfx/", sounds
// and fonts under "../../Slots/Downloads/Downloads08/Sallowin/".
//   City tour (bonus game): three or more bonus symbols from reel 1 along a played line. The player
//   picks three of eight performers, then books as many cities as the run was long; at each city
//   every cast member sells tickets by the city's size, each ticket flying to the win meter with
//   its performer's value times the bet per line. Newspapers between cities may add or remove a
//   performer or change a value; big cities may add dates.
//   Publicity award (in-game bonus): the publicity symbol anywhere on reel 5. Cameras flash at it
//   1 to 12 times (drawn at the start); every flash is worth one total bet.
//
// Files of the class: VideoSlotSallowin.cpp (construction, tables, evaluation, sounds, statistics),
// ...Loading.cpp (the staged loading and the release), ...Tour.cpp (the city tour's rules and
// input), ...TourScreen.cpp (its layout and drawing), ...Publicity.cpp (the publicity award).
//
// Money: the tour's win grows ticket by ticket in the engine's bonus-game total and is paid by the
// "Bonus Paid:" record when the player closes the tour-complete pop-up, together with the trigger
// spin's lines. When the same spin also shows the publicity symbol, the tour's record is held back
// (HeldBackBonusWin) and paid with the award's "Publicity Paid:" record and the spin. Leaving in
// the middle of the tour plays the rest of it at once (random picks) and pays it; leaving during
// the award pays it at its drawn target. The developer's insta-spin plays both features at once the
// same way.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Sallowin/VideoSlotSallowinTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlainInGameBonusEnd.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotSallowin
    : public PlainInGameBonusEnd<HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>> {
public:
    using Base = PlainInGameBonusEnd<HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>>;

    enum SallowinFeatureState : int32_t {
        FeatureIdle = 0,
        TourCityPrompt = 1,
        TourOpeningPaper = 2,
        TourCastChoice = 3,
        TourCastReveal = 4,
        TourNewspaper = 5,
        TourPaperFlip = 6,
        TourCityChoice = 7,
        TourBusTrip = 8,
        TourPlaneTrip = 9,
        TourShow = 10,
        PublicityAward = 11,
        TourComplete = 12,
    };
    enum TicketState : int32_t { TicketIdle = 0, TicketWaiting, TicketFlying, TicketLanded, TicketPaid };

    struct TourCity {
        bool available = true;
        int32_t level = 0;
    };
    struct TourVehicle {
        bool facingRight = true;
        int32_t fromCity = VideoSlotSallowinTables::HomeCity;
        int32_t toCity = VideoSlotSallowinTables::HomeCity;
        float startX = 0, endX = 0, currentX = 0;
        float startY = 0, endY = 0, currentY = 0;
        uint32_t moveStart = 0;
        int32_t duration = 0;
        int32_t frame = 0; // the bus's frame 0..9
        uint32_t frameTime = 0;
        // The plane's flight: phase 0 take-off, 1 cruise, 2 landing, 3 landed.
        int32_t phase = 0;
        float startFrame = 0, endFrame = 0, currentFrame = 0;
        uint32_t phaseStart = 0;
        int32_t phaseLength = 0;
    };
    struct TourTicket {
        int32_t state = TicketIdle;
        int32_t value = 0;
        float startX = 0, endX = 0, currentX = 0;
        float startY = 0, endY = 0, currentY = 0;
        uint32_t time = 0;
        int32_t flightDuration = 0;
        int32_t launchDelay = 0;
    };

    static constexpr int32_t GameId = 110;
    static constexpr int StatsRecordSize = 136;
    static constexpr uint32_t FrameTickMs = 33;
    static constexpr uint32_t CastRevealMs = 2500;
    static constexpr uint32_t ShowEndMs = 1000;
    static constexpr int32_t StepMs = 250;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Sallowin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Sallowin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Sallowin/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotSallowin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotSallowin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Sallowin"; }

    // The statistics page of game 110: the common rows, the tour's block at 88 and the publicity
    // award's at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotSallowinLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadTourTextures();

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotSallowinTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotSallowinTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotSallowinTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotSallowinTables::SymbolPublicity; }
    int GetWildSymbol() override { return VideoSlotSallowinTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotSallowinTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotSallowinTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotSallowinTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotSallowinTables::SymbolPublicity; }

    // --- evaluation ----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- drawing of the reels ------------------------------------------------------------------------
    // Win animations are drawn after every reel (DrawReelOverlay), so they overlap the neighbours.
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawReelOverlay() override;

    // --- the city tour (VideoSlotSallowinTour.cpp) ---------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnTourInput(const GUIEvent& event);
    static void TourInputCallback(void* context, GUIEvent event);
    void InitTourLayout();
    void InitTourCities();
    int CountAvailableCities() const;
    void InitBus();
    void InitPlane();
    void ClearTickets();
    static int32_t GetTravelTimeMs(float x1, float y1, float x2, float y2, bool fast);
    bool IsBusArrived() const { return bus_.currentX == bus_.endX && bus_.currentY == bus_.endY; }
    bool IsPlaneArrived() const { return plane_.currentX == plane_.endX && plane_.currentY == plane_.endY; }
    void StartBusTrip(int city);
    void StartPlaneTrip(int city);
    void LaunchTicket(int place, int number);
    bool IsInCast(int performer) const;
    int CountCast() const;
    void AddRandomPerformer();
    void RemovePerformer(int place);
    void ChangePerformerValue(int place, bool rise);
    void ApplyReview();
    void RecordTourRound();
    // The steps the tour's screens share with the tour played at once.
    void ArriveAtCity();
    void FinishCity();
    void DrawReview();
    void CloseNewspaper();
    void BookCity(int city);
    void FinishTour();
    // The rest of the tour at once: random picks for the cast and the cities, every ticket paid
    // (the developer's insta-spin and leaving the machine). Ends on the tour-complete pop-up.
    void PlayTourAtOnce();
    // The tour played out at once and ended as its pop-up's click ends it (insta-spin and leaving).
    void FinishTourAtOnce();
    bool IsTourRunning() const;
    // For the developers' check that every control is seen: what the city tour waits for a click on.
    void RegisterTourControls();
    // The city's point (normalised).
    static float CityPointX(int city);
    static float CityPointY(int city);

    // --- the publicity award (VideoSlotSallowinPublicity.cpp) ---------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void FinishPublicityAward();
    // The flashes still to come at once, up to the target drawn at the start (insta-spin and leaving).
    void FinishPublicityAtOnce();
    // "PUBLICITY AWARD: " and the flashes so far as credits.
    std::string GetPublicityStatusText() const;

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override { return std::string(); }
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving (the engine asks while it settles, after landing a spin still turning and opening a
    // trigger on show): the tour or the publicity award under way played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetDatesLeft() const { return datesLeft_; }
    int32_t GetCurrentCity() const { return currentCity_; }
    int32_t GetCast(int place) const { return cast_[place]; }
    int32_t GetPerformerValue(int performer) const { return performerValues_[performer]; }
    int32_t GetCandidatesChosen() const { return candidatesChosen_; }
    int32_t GetHoveredCandidate() const { return hoveredCandidate_; }
    int32_t GetExpectedTickets() const { return expectedTickets_; }
    int32_t GetDatesAdded() const { return datesAdded_; }
    bool AreDatesAddedPending() const { return datesAddedPending_; }
    bool IsReviewPending() const { return reviewPending_; }
    int32_t GetReviewSide() const { return reviewSide_; }
    int32_t GetReviewArticle() const { return reviewArticle_; }
    bool IsHurried() const { return hurried_; }
    const TourCity& GetCity(int city) const { return cities_[city]; }
    const TourVehicle& GetBus() const { return bus_; }
    const TourVehicle& GetPlane() const { return plane_; }
    const TourTicket& GetTicket(int place, int number) const { return tickets_[place][number]; }
    int32_t GetCrowdFrame() const { return crowdFrame_; }
    int32_t GetPaperFlipFrame() const { return paperFlipFrame_; }
    int32_t GetPublicityCount() const { return publicityCount_; }
    int32_t GetPublicityTarget() const { return publicityTarget_; }
    int32_t GetFlashStep() const { return flashStep_; }
    bool IsPublicityPaused() const { return publicityPaused_; }
    bool IsFlashShown() const { return flashShown_; }
    // The number picture the newspaper shows for a count ("" above 9: none).
    std::string GetNumberPicture(int count) const;

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void FadeInLooped(VarnixSample* sample, int ms);
    void FadeOutAndStop(VarnixSample* sample, int ms);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    int FindCandidateUnderMouse() const;
    int FindCityUnderMouse() const;
    // The cast place of the top (or lowest) performer by value x bet per line, -1 with no cast.
    int FindTopPerformerPlace(bool top) const;
    void ScheduleTickets();
    int32_t CurrentLevel() const;

    // --- the feature state ------------------------------------------------------------------------------
    int32_t featureState_ = FeatureIdle;

    // --- the city tour ----------------------------------------------------------------------------------
    int32_t paperFlipFrame_ = 0;
    uint32_t paperFlipTime_ = 0;
    bool reviewPending_ = false;
    int32_t reviewSide_ = 0;
    int32_t reviewArticle_ = 0;
    bool articleUsed_[2][VideoSlotSallowinTables::ArticleCount] = {};
    int32_t paperVariant_ = 0;
    int32_t datesLeft_ = 0;
    int32_t currentCity_ = -1;
    int32_t hoveredCandidate_ = -1;
    int32_t candidatesChosen_ = 0;
    int32_t cast_[VideoSlotSallowinTables::CastPlaces] = {-1, -1, -1, -1, -1, -1};
    int32_t performerValues_[VideoSlotSallowinTables::PerformerCount] = {};
    int32_t crowdFrame_ = 0;
    uint32_t crowdFrameTime_ = 0;
    int32_t expectedTickets_ = 0;
    bool datesAddedPending_ = false;
    int32_t datesAdded_ = 0;
    bool hurried_ = false;
    TourCity cities_[VideoSlotSallowinTables::CityCount];
    TourVehicle bus_;
    TourVehicle plane_;
    TourTicket tickets_[VideoSlotSallowinTables::CastPlaces][VideoSlotSallowinTables::MaxTicketsPerMember];

    // The layout (normalised), set once by InitTourLayout.
    VarnixRect candidateRects_[VideoSlotSallowinTables::PerformerCount] = {};
    VarnixRect candidateValueRects_[VideoSlotSallowinTables::PerformerCount] = {};
    VarnixPoint candidatePoints_[VideoSlotSallowinTables::PerformerCount] = {};
    VarnixRect cityRects_[VideoSlotSallowinTables::CityCount] = {};
    VarnixPoint cityPoints_[VideoSlotSallowinTables::CityCount] = {};

    // --- the publicity award ----------------------------------------------------------------------------
    int32_t publicityCount_ = 0;
    int32_t publicityTarget_ = 1;
    int32_t flashStep_ = 15;
    uint32_t stepTime_ = 0;
    bool publicityPaused_ = false;
    uint32_t pauseStart_ = 0;
    int32_t pauseLength_ = 0;
    bool flashShown_ = false;

    // --- textures, fonts and text areas ------------------------------------------------------------------
    std::string bonusPlate_, cityMarkerOff_, cityMarkerOn_, castPopupBase_, openingPage_, remainingCities_,
        datesAddedLabel_, cityPrompt_, tourCompletePopup_, performerAdded_, performerRemoved_;
    std::string busFrames_[2][VideoSlotSallowinTables::BusFrames];
    std::string candidatePictures_[VideoSlotSallowinTables::PerformerCount][2];
    std::string crowdFrames_[VideoSlotSallowinTables::LevelCount][VideoSlotSallowinTables::CrowdFrames];
    std::string performerIcons_[VideoSlotSallowinTables::PerformerCount];
    std::string paperFlipFrames_[VideoSlotSallowinTables::PaperFlipFrames];
    std::string planeFrames_[2][VideoSlotSallowinTables::PlaneFrames];
    std::string numberPictures_[VideoSlotSallowinTables::NumberPictures];
    std::string articles_[2][VideoSlotSallowinTables::ArticleCount];
    std::string photos_[2][VideoSlotSallowinTables::ArticleCount];
    std::string plainPages_[3];
    std::string publicityFrames_[16];
    std::unique_ptr<VarnixBitmapFont> starPowerFont_;
    std::unique_ptr<VarnixBitmapFont> iconsFont_;
    std::unique_ptr<VarnixBitmapFont> starPowerSmallFont_;
    std::unique_ptr<VarnixBitmapFont> starPowerGreyFont_;
    std::unique_ptr<VarnixTextArea> tourCompleteText_;
    std::unique_ptr<VarnixTextArea> winMeterText_;
    std::unique_ptr<VarnixTextArea> datesLeftText_;
    std::unique_ptr<VarnixTextArea> castValueTexts_[VideoSlotSallowinTables::CastPlaces];
    std::unique_ptr<VarnixTextArea> candidateValueTexts_[VideoSlotSallowinTables::PerformerCount];
    std::unique_ptr<VarnixTextArea>
        ticketTexts_[VideoSlotSallowinTables::CastPlaces][VideoSlotSallowinTables::MaxTicketsPerMember];
    std::unique_ptr<VarnixTextArea> publicityLabel_;

    // --- sounds -------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[5];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> crowdSounds_[4];
    std::unique_ptr<VarnixSample> busSound_;
    std::unique_ptr<VarnixSample> jetSound_;
    std::unique_ptr<VarnixSample> castPickSounds_[5];
    std::unique_ptr<VarnixSample> cameraFlashSounds_[2];
    std::unique_ptr<VarnixSample> publicityLoop_;
};
