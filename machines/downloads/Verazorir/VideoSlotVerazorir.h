#pragma once
// VideoSlotVerazorir (game 126, download pack 8): a trucking road trip on five reels of three rows, 25
// lines and 10 symbols. Reel-screen and bonus textures under "Downloads/Downloads08/Verazorir/Gfx/",
// movies, fonts and sounds under "../../Slots/Downloads/Downloads08/Verazorir/".
//
// Lines: runs from reel 1, the WILD standing in for all but the Scatter and the Bonus symbol; leading
// WILDs pay on their own row when that pays more. A line won through a WILD sets the wild-win flag.
// Scatters pay anywhere: 2, 10 or 100 total bets for three, four, five or more.
//
// The trucking bonus (bonus game): a run of 3, 4 or 5 Bonus symbols from reel 1 of a played line. The
// player picks one of five trucks, each with a hidden cargo value (500, 1000, 2000, 3200 and 5500 bets
// per line, a quarter, a half or whole for a run of 3, 4 or 5, dealt by 100 random exchanges), and
// drives it across a road map of ten positions to the finish. Hazards (an accident, an icy road, an
// open weigh station) ask Stop (the cargo halved) or Go (an even chance of being busted somewhere
// between 25 and 90 % of the next leg, which pays 20 bets per line); the headquarters, always the
// sixth position, offers to swap the cargo for that of a truck not yet driven.
//
// Money: the cargo (or the busted pay) is the engine's bonus-game total; once the end screen is
// clicked away the evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving in
// the middle of the bonus (or while its trigger shows) plays the rest out at once as the developer's
// insta-spin does (the first truck not yet driven, the first road, Stop at a hazard, Keep at the
// headquarters; a Go already taken busts its leg), pays that once and records the round as at its
// normal end.
//
// Files of the class: VideoSlotVerazorir.cpp (construction, tables, evaluation, trigger, statistics),
// ...Trucking.cpp (the bonus: its states, road map, trucks and input), ...Drawing.cpp (the gauge, the
// reel rims, the transition and the bonus screen), ...Loading.cpp (staged loading and release),
// ...Sounds.cpp (sound names, samples, road movies and their voices, the stinger); the tables in
// VideoSlotVerazorirTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, textures by name
// (ReelArtTextures), the line walk (RunOfLine, ChooseLinePay), the scatters anywhere
// (AddScatterAnywhereWin), the line bonus trigger and its record (CheckLineBonusTrigger,
// MakeBonusLineFeatureWin), the win sound (LargestSoundedWin), the engine sound cues (EngineSoundCue),
// the developer outcomes (TableForcedStop), the counter stinger by tier (PlayCounterStinger), the
// 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the bonus round into the block at 88 (RecordBonusRound), the
// denomination of the stored record (LoadStoredStats) and the bonus paid with its spin, also on
// leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "machines/downloads/Verazorir/VideoSlotVerazorirTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One position of the road map.
struct VerazorirRoadNode {
    uint8_t visited = 0;
    int32_t event = 0;
    int32_t movie = 0;
    int32_t plaque = 0;
    int32_t next[3] = {-1, -1, -1};
};

class VideoSlotVerazorir : public ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum TruckBonusState : int32_t {
        TruckIdle = 0,
        TruckEntering = 1,
        TruckLeaving = 2,
        TruckOpening = 3,
        TruckClosing = 4,
        TruckFirstInstructions = 5,
        TruckSelect = 6,
        TruckSecondInstructions = 7,
        TruckRouteChoice = 8,
        TruckDriving = 9,
        TruckSignShown = 10,
        TruckStationClosed = 11,
        TruckClearRoad = 12,
        TruckHazardChoice = 13,
        TruckSwapChoice = 14,
        TruckSwapSelect = 15,
        TruckDelivered = 16,
        TruckBusted = 17,
    };

    // The machine's own samples.
    enum VerazorirSample : int {
        SampleBonusTrigFirst = 0, // 0..4
        SampleBonusMusic = 5,
        SampleMouseOver = 6,
        SampleSemiLoop = 7,
        SampleGarageDoor = 8,
        SampleTruckerHonk = 9,
        OwnSampleCount = 10,
    };

    static constexpr int32_t GameId = VideoSlotVerazorirTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVerazorirTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Verazorir/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Verazorir/Sounds/";
    static constexpr const char* VoiceFolder = "../../Slots/Downloads/Downloads08/Verazorir/Sounds/Bonus/CBVoice/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Verazorir/Fonts/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Verazorir/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads08/Verazorir/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotVerazorir(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVerazorir() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Verazorir"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines and 3 pages; the bonus idle, the gauge needle at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 from the machine's table.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotVerazorirTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotVerazorirTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotVerazorirTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotVerazorirTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotVerazorirTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotVerazorirTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotVerazorirTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // A run of three or more Bonus symbols from reel 1 on a played line (wilds do not count).
    bool CheckBonusGameTrigger() override;
    // The bonus's record along the line of its trigger ("Bonus Paid:"); an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the trucking bonus (VideoSlotVerazorirTrucking.cpp) ----------------------------------------
    void OnBonusGameTriggered() override;
    // The transition slides down over the reels once the trigger has shown, then the bonus opens.
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A left-button release at (x, y), normalised.
    void OnBonusClick(float x, float y);
    // One update of the bonus screen, the mouse at (x, y), normalised.
    void UpdateTruckBonus(float mouseX, float mouseY);
    // The rest of the bonus at once (leaving, insta-spin, auto play); the round is settled and the
    // caller goes back to the reels.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ >= TruckOpening; }
    // The positions the truck can drive to next (the start's three, or the current position's roads).
    int RouteCandidates(int32_t out[3]) const;
    // The trigger run (3, 4 or 5) of the reels as they stand; 0 without a trigger.
    int TriggerRun();

    // --- sounds (VideoSlotVerazorirSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // A Bonus symbol landing while a run builds up on a played line: the next trigger sound.
    void PlayReelStopSound(int reel) override;
    // Type 0 (the intro) also shakes the screen and swings the gauge needle.
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- loading, release and drawing (VideoSlotVerazorirLoading.cpp, ...Drawing.cpp) ----------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UpdateReelScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void DrawBonusGameScreen() override;
    // The machine's own textures outside the reel art, as loaded and unloaded.
    static std::vector<std::string> OwnTextureNames();
    // A bonus image's full name under the bonus folder.
    static std::string BonusImage(const std::string& name);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetChosenTruck() const { return chosenTruck_; }
    int32_t GetHoveredTruck() const { return hoveredTruck_; }
    int32_t GetHoveredNode() const { return hoveredNode_; }
    int32_t GetCurrentNode() const { return currentNode_; }
    int32_t GetTargetNode() const { return targetNode_; }
    int32_t GetPlaqueIndex() const { return plaqueIndex_; }
    int32_t GetTruckerLogValue() const { return truckerLogValue_; }
    int32_t GetBustedWin() const { return bustedWin_; }
    int64_t GetTruckCargo(int truck) const { return truckCargo_[truck]; }
    int32_t GetTruckLogValue(int truck) const { return truckLogValues_[truck]; }
    bool IsTruckUsed(int truck) const { return truckUsed_[truck] != 0; }
    bool IsBustPending() const { return bustPending_ != 0; }
    float GetBustPoint() const { return bustPoint_; }
    const VerazorirRoadNode& GetRoadNode(int node) const { return roadNodes_[node]; }
    int GetBlinkingRoad() const;
    float GetNeedleDegrees() const { return gaugeNeedle_.x; }
    bool IsNeedleSweeping() const { return needleSweeping_ != 0; }
    // The machine's own samples played, and the voice clips and movies started, in order (also
    // without sound or movie files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const std::vector<std::string>& GetVoicesPlayed() const { return voicesPlayed_.Entries(); }
    const std::vector<int32_t>& GetMoviesPlayed() const { return moviesPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);
    // A screen point or rectangle of the 1024 x 768 basis, normalised.
    static VarnixPoint NodePoint(int point);
    static bool IsInNode(int node, float x, float y);
    static bool IsInButton(int button, float x, float y);

protected:
    // The developer's insta-spin or auto play: the bonus does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int sample, int volume = 100);
    // A CB voice clip (stem + 1..3 + ".ogg", one draw) on a fresh voice sample.
    void PlayVoice(const std::string& stem);
    bool VoicePlaying() const;
    bool MoviePlaying() const;
    void PlayRoadMovie(int32_t movie, bool loop);
    void StopTruckLoop();

    // The bonus's steps (VideoSlotVerazorirTrucking.cpp).
    void ShowTransition();
    void HideTransition();
    void StartFade(bool in, uint32_t ms);
    void DriveTruckTo(int node);
    void ReturnToRouteChoice();
    void RestartBlink();
    void DealTrucks();
    void ChooseTruck(int truck);
    void ArriveAt(int node);
    // Busted: the busted pay, the end screen fading in (with the busted voice when sounded).
    void Bust(bool sounded);
    // After the sign of the current position: the state its event leads to.
    void FollowSign();
    // The round over: its win waits for the spin's evaluation, the round is recorded. With the
    // transition the end slides the screen up over the reels; without it the bonus is idle at once.
    void SettleBonus(bool withTransition);
    int FirstFreeTruck() const;

    // --- the reel screen -------------------------------------------------------------------------------
    std::string gaugeNeedleImage_;
    uint8_t needleSweeping_ = 0, needleRising_ = 0;
    MoveableItem gaugeNeedle_;
    std::string reelRimImage_;
    MoveableItem transitionTween_;
    uint32_t transitionTime_ = 0;
    std::string transitionImage_;

    // --- the bonus -------------------------------------------------------------------------------------
    int32_t bonusState_ = TruckIdle;
    VerazorirRoadNode roadNodes_[VideoSlotVerazorirTables::NodeCount];
    int32_t plaqueIndex_ = 0;
    int32_t truckerLogValue_ = 0;
    int32_t chosenTruck_ = -1, hoveredTruck_ = -1, hoveredNode_ = -1, currentNode_ = -1, targetNode_ = -1;
    int32_t bustedWin_ = 0;
    int64_t truckCargo_[VideoSlotVerazorirTables::TruckCount] = {};
    int32_t truckLogValues_[VideoSlotVerazorirTables::TruckCount] = {};
    uint8_t blinkFirst_ = 0, blinkSecond_ = 0, blinkThird_ = 0;
    uint32_t blinkTime_ = 0;
    MoveableItem fadeTween_;
    MoveableItem truckTween_;
    uint8_t bustPending_ = 0;
    float bustPoint_ = 0.0f;
    uint8_t truckUsed_[VideoSlotVerazorirTables::TruckCount] = {};
    uint8_t rememberVoicePending_ = 0;

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> bonusMovie_;
    std::unique_ptr<VarnixBitmapFont> truckerLogFont_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixTextArea> cargoText_;
    std::unique_ptr<VarnixTextArea> logText_;
    std::unique_ptr<VarnixTextArea> awardText_;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    std::unique_ptr<VarnixSample> cbVoice_;
    PlayedSoundLog<int> ownSoundsPlayed_;
    PlayedSoundLog<std::string> voicesPlayed_;
    PlayedSoundLog<int32_t> moviesPlayed_;
};
