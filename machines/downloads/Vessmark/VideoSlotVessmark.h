#pragma once
// VideoSlotVessmark (game 103, download pack 7): the treasures of an ancient sun temple on five
// reels of three rows, 20 lines and 21 symbols (the base game's 0..10 and their free-spin look
// 11..20, which pay the same).
//   The doubling wild: a line win of an ordinary symbol that a wild helped to complete pays twice
//   its table value (the leading wilds' own pay, when larger, is not doubled).
//   The scatter pays anywhere, 1 to 50 times the total bet.
//   Free spins: the free-spin symbol on reels 1, 3 and 5 starts 10 free spins on their own strips
//   and symbols. A door slides down over the reels while they change into the free-spin look and
//   back. Each free spin after the first raises the win multiplier by 1, up to 20; lines and
//   scatters are multiplied by it. The free-spin symbols landing again add 10 spins. An award
//   screen shows the round's total before the door opens on the base game again.
//
// Files of the class: VideoSlotVessmark.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...FreeSpins.cpp (the door, the multiplier and its badges, the count-up and the
// award screen). Tables are in VideoSlotVessmarkTables.
//
// Money: every free spin's win goes into the engine's free-spin total; at the end of the round
// the "Free Spins Paid:" record of that total is paid with the spin that started it, through the
// engine's end of the free spins, so it is paid and recorded once. Leaving at any point of the
// round is settled by the engine (the round's total so far and the triggering spin; a round still
// behind the closed door pays its triggering spin alone).
#include "machines/downloads/Vessmark/MultiplierBadge.h"
#include "machines/downloads/Vessmark/VideoSlotVessmarkTables.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotVessmark : public TwentyLineReset<VideoSlotMachine> {
    using Base = TwentyLineReset<VideoSlotMachine>;

public:
    static constexpr int32_t GameId = VideoSlotVessmarkTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVessmarkTables::StatsRecordSize;

    // VessmarkTransitionState, kept in machineState_ (the first own state of the shared reset).
    enum TransitionState : int32_t {
        TransitionIdle = 0,
        TransitionWaiting = 1,        // the trigger shows before the door comes down
        TransitionClosingForFree = 2, // the door comes down over the base game
        TransitionOpeningOnFree = 3,  // the door goes up on the free-spin reels
        TransitionAwardScreen = 4,    // the round's total is shown
        TransitionClosingForBase = 5, // the door comes down over the free-spin reels
        TransitionOpeningOnBase = 6,  // the door goes up on the base game
    };

    static constexpr uint32_t TriggerWaitMs = 1500;
    static constexpr uint32_t DoorMoveMs = 1000;
    static constexpr uint32_t DoorClosedPauseMs = 500;
    static constexpr uint32_t AwardScreenMs = 3000;
    static constexpr uint32_t AwardFadeMs = 750;
    static constexpr uint32_t MusicFadeMs = 500;
    static constexpr uint32_t BadgeDelayMs = 2000;
    static constexpr uint32_t BadgeFadeMs = 250;
    static constexpr float BadgeRiseSpeed = 0.15f;
    static constexpr int WildOverlayStartFrame = 16;

    VideoSlotVessmark(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVessmark() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Vessmark"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and symbols ----------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotVessmarkTables::SymbolFreeSpins; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotVessmarkTables::SymbolFreeSpins; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return GetWildSymbol(); }

    // --- evaluation ---------------------------------------------------------------------------------------
    // The run from reel 1 with the wilds standing in; a win a wild helped to complete is doubled
    // unless the leading wilds pay more on their own; in free spins times the multiplier.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Scatters in view: 2 pay 1, 3 pay 3, 4 pay 10, 5 or more 50 times the total bet (in free
    // spins times the multiplier).
    void EvaluateScatters() override;
    // The free-spin symbol on reels 1, 3 and 5: free spins, or during them 10 more.
    bool CheckFreeSpinsTrigger() override;

    // --- free spins (VideoSlotVessmarkFreeSpins.cpp) --------------------------------------------------------
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    // Leaving: the door's way into the free spins is taken at once (the free spins are the engine's).
    bool PlayOwedFeatureAtOnce() override;
    void UpdateFreeSpinWinCountUp() override;
    void UpdateFreeSpinsEnded() override;
    void OnSpinStarted() override;
    void UpdateReelScreen() override;
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;
    void HighlightWins() override;
    void ShowNextWin() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void ResetCreditCounterForFreeSpins() override;
    // Nothing starts while the door is on its way over the free-spin reels.
    bool CanPlay() override;
    void CloseDoor();
    void OpenDoor();
    void ResetMultiplierBadges();
    void ShowMultiplierBadges();
    void UpdateMultiplierBadges();
    void DrawMultiplierBadges();
    // The door's motion for this frame; true once it has arrived.
    bool AdvanceDoor();
    // The award screen over the last free-spin reels (phase 8).
    void BeginAwardScreen();

    // --- sounds ----------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and money ---------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    void CashOut(bool leaving) override;

    // --- read access for tests and tools -----------------------------------------------------------------------
    int32_t GetTransitionState() const { return machineState_; }
    int32_t GetMultiplier() const { return multiplier_; }
    bool IsFirstFreeSpinStarted() const { return firstSpinStarted_ != 0; }
    bool IsDoorShown() const { return doorShown_ != 0; }
    const MoveableItem& GetDoorPosition() const { return doorPosition_; }
    float GetAwardFade() const { return awardFade_.x; }
    bool IsWildOverlayStarted() const { return wildOverlayStarted_ != 0; }
    bool IsMusicAtFinalSpeed() const { return musicAtFinalSpeed_ != 0; }
    const MultiplierBadge& GetBadge(int reel) const { return badges_[reel]; }
    std::string GetAwardText() const;
    std::string GetMultiplierText() const;
    std::string GetBadgeText(int reel) const;
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

    static constexpr const char* ReelShadowImage = "Downloads07/Vessmark/Gfx/BaseMode/ReelShadows.png";
    static constexpr const char* DoorImage = "Downloads07/Vessmark/Gfx/FreeMode/TransitionDoor.png";
    static constexpr const char* MultiplierPanelImage = "Downloads07/Vessmark/Gfx/FreeMode/FreeSpinMultiplier.png";
    static constexpr const char* FreeReelPlateImage = "Downloads07/Vessmark/Gfx/FreeMode/FreeReelPlate.jpg";

protected:
    // The free-spin reels in behind the closed door: the engine's start of the free spins, the reels
    // refilled, the counter and the music.
    void EnterFreeSpinReels();
    bool Insta() const { return developerMode_ && instaSpin_; }
    // A wait of the free-spin mode: as given, and at most 50 ms in the developer's insta-spin.
    uint32_t Wait(uint32_t ms) const;
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void LoadOwnTexture(const std::string& name);
    void LoadFreeSpinAssetsStep();
    void LoadSymbolMovie(int symbol);
    // Whether the free-spin symbol shows in a visible row of the reel.
    bool ReelShowsFreeSpinSymbol(int reel);
    VarnixPoint CellCentre(int reel, int row) const;

    // --- textures ------------------------------------------------------------------------------------------------
    std::string reelShadowTexture_;
    std::string doorTexture_;
    std::string multiplierPanelTexture_;
    std::string freeReelPlateTexture_;
    std::vector<std::string> ownTextures_;

    // --- the free-spin mode -------------------------------------------------------------------------------------
    MoveableItem doorPosition_;
    MoveableItem awardFade_;
    int32_t multiplier_ = 1;
    uint8_t firstSpinStarted_ = 0;
    MultiplierBadge badges_[VideoSlotVessmarkTables::ReelCount];
    uint8_t doorShown_ = 0;
    uint8_t wildOverlayStarted_ = 0;
    uint8_t musicAtFinalSpeed_ = 0;

    std::unique_ptr<VarnixBinkVideo> awardMovie_;
    std::unique_ptr<VarnixBinkVideo> wildOverlayMovie_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> badgeTexts_[VideoSlotVessmarkTables::ReelCount];

    // --- sounds -------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> landedSounds_[3];
    std::unique_ptr<VarnixSample> doorTransitionSound_;
    std::unique_ptr<VarnixSample> doorOpenSound_;
    std::unique_ptr<VarnixSample> doorCloseSound_;
    std::unique_ptr<VarnixSample> congratulationsLoop_;
    std::unique_ptr<VarnixSample> musicAccelerate_;
    std::unique_ptr<VarnixSample> musicFinalSpeed_;
};
