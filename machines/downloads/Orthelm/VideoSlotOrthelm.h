#pragma once
// VideoSlotOrthelm (game 29): an ancient tomb of the Nile; five reels of three rows, 20 lines and
// 12 symbols. A downloaded machine: its data lies under "../../Slots/RizuzivivIvarezo/Orthelm/".
//   Wild-reel feature: the wild trigger (reel 5 only, wild itself) starts it. After the shaking,
//   two runs in ten turn no reel wild, four turn one of reels 1 to 4 wild and four turn reel 5 and
//   one of reels 1 to 4 wild; the spin is then paid with the wild reels in place.
//   Bonus game: three or more bonus symbols (reels 2 to 4). A statue tile pick (18 tiles: a key,
//   8 angry tiles, 9 credit tiles; three angry tiles end it) and, when the key was found, a pot
//   pick (30 pots, 7 mummy pots; the third mummy pot ends it). The credits of every picked tile
//   and pot are paid once, at the end, times 3 when the key was found. When the spin also holds a
//   wild trigger, the wild-reel feature follows the bonus game.
//
// Files of the class: VideoSlotOrthelm.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Wild.cpp (the wild-reel feature and the reel plate's drawing), ...Bonus.cpp (the
// bonus game's rules, input and payout), ...BonusScreen.cpp (its loading and drawing).
//
// Money: the bonus game's win is the engine's bonus-game total, added as the "Bonus Paid:" record
// when the player closes the end pop-up; the spin is evaluated after it (after the wild-reel
// feature when that follows), so the record and the spin's lines are counted up together once.
// A picked tile or pot is owed from the click on. Leaving in the middle of the bonus game (or while
// its trigger shows or its spin still turns: the engine opens it) plays the rest of it at once and
// pays it; leaving during the wild-reel feature settles its outcome at once and pays the spin with
// the wild reels. The developer's insta-spin plays both features at once by the same body.
#include "machines/downloads/Orthelm/OrthelmElement.h"
#include "machines/downloads/Orthelm/VideoSlotOrthelmTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlainInGameBonusEnd.h"
#include "slots/video/CreditCounterState.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotOrthelm : public PlainInGameBonusEnd<ImmediateInGameBonus<VideoSlotMachine>> {
public:
    using Base = PlainInGameBonusEnd<ImmediateInGameBonus<VideoSlotMachine>>;

    // The machine's sub-states (the wild feature's and the bonus game's).
    enum SubState : int32_t {
        SubIdle = 0,
        SubIntroPopUp = 1,
        SubPicking = 2,
        SubStageAnimation = 3,
        SubKeyAnimation = 4,
        SubObelisks = 5,
        SubBeams = 6,
        SubEndDelay = 7,
        SubCrossFade = 8,
        SubEndPopUp = 9,
        SubOpening = 10,
        SubElementAnimation = 11,
        SubWildShaking = 12,
        SubWildMovie2 = 13,
    };
    enum Board : int32_t { BoardStatue = 0, BoardPots = 1 };

    static constexpr int32_t GameId = 29;
    static constexpr int StatsRecordSize = 112;
    static constexpr uint32_t AnimationTickMs = 33;
    static constexpr uint32_t MummyTickMs = 66;
    static constexpr uint32_t PickRevealMs = 1500;
    static constexpr uint32_t WildShakeMs = 1500;
    static constexpr int WildMovie1WaitFrame = 40;
    static constexpr int WildMovie2WaitFrame = 38;
    static constexpr int DustEndFrame = 40;
    static constexpr const char* FileFolder = "../../Slots/RizuzivivIvarezo/Orthelm/";
    static constexpr const char* SoundFolder = "../../Slots/RizuzivivIvarezo/Orthelm/Sounds/";
    static constexpr const char* ImageFolder = "RizuzivivIvarezo/Orthelm/Gfx/";
    static constexpr const char* BonusInputName = "OrthelmBonusInputHandler";

    VideoSlotOrthelm(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOrthelm() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Orthelm"; }

    // The statistics page of game 29: the common rows, then the bonus game's block at 88.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadFeatureAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override {
        return symbol == VideoSlotOrthelmTables::SymbolWild || symbol == VideoSlotOrthelmTables::SymbolWildTrigger;
    }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotOrthelmTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotOrthelmTables::SymbolWildTrigger; }
    int GetWildSymbol() override { return VideoSlotOrthelmTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotOrthelmTables::SymbolWild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return VideoSlotOrthelmTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotOrthelmTables::SymbolWildTrigger; }

    // --- evaluation ----------------------------------------------------------------------------------
    // A wild reel and the wild trigger read as the wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    bool CheckInGameBonusTrigger() override;
    bool CheckBonusGameTrigger() override;
    void OnSpinStarted() override;
    // The base game alone: wild reels of the last feature play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the wild-reel feature (VideoSlotOrthelmWild.cpp) --------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void DrawInGameBonusScreen() override;
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    // The outcome of the shaking from the draw r (0..9) and the reel draw (its low two bits pick one
    // of reels 1 to 4): 0 and 1 no wild reel, 2 to 5 one reel, 6 to 9 reel 5 and one more.
    // Returns the sub-state that follows (SubIdle or SubWildMovie2).
    int32_t ApplyWildOutcome(uint32_t r, uint32_t reelDraw);
    // Ends the feature now: the outcome drawn when the shaking still runs, then the spin paid.
    void FinishWildFeatureAtOnce();

    // --- the bonus game (VideoSlotOrthelmBonus.cpp) ---------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    void DealTiles();
    void DealPots();
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void UpdateHover();
    // A release on the hovered element while picking: the stage's pick.
    void PickTile(int tile);
    void PickPot(int pot);
    // The picked element's value goes into the total (once).
    void ResolvePick();
    // The picked element's kind counts (an angry tile, a mummy pot), once.
    void CountPick();
    // The key's multiplier of 3.
    void ApplyKey();
    void UpdateStatueStage();
    void UpdatePotStage();
    void DrawStatueBoard();
    // For the developers' check that every control is seen: what the bonus game waits for a click on.
    void RegisterBonusControls();
    void DrawPotBoard(const Varnix2DDrawOptions* options);
    // The rest of the bonus game at once: the pick under way finished, then random picks until the
    // game ends (the developer's insta-spin and leaving the machine).
    void PlayBonusAtOnce();
    // The release on the end pop-up: the bonus paid as total x multiplier, recorded, and the spin
    // goes on (the wild-reel feature or the evaluation).
    void FinishBonusGame();
    bool IsStatueFailed() const { return stagesReached_ >= VideoSlotOrthelmTables::AngryStagesToFail; }
    bool IsMummyAwake() const { return mummiesCracked_ >= 3; }

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void StopCreditCounterSound() override;
    void UpdateCreditCounterSound() override;
    void UpdateWinCountUp() override;
    void CollectWin() override;

    // --- statistics and leaving ------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving and the developer's insta-spin: the bonus game (PlayBonusAtOnce, then its payout) or the
    // wild-reel feature (FinishWildFeatureAtOnce) on screen played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------
    int32_t GetSubState() const { return subState_; }
    int32_t GetBoard() const { return board_; }
    bool IsWildReel(int reel) const { return wildReels_[reel] != 0; }
    bool IsWildFeatureActive() const { return wildFeatureActive_ != 0; }
    int32_t GetDustCounter() const { return dustCounter_; }
    int32_t GetOverlayCounter() const { return overlayCounter_; }
    const OrthelmElement& GetTile(int tile) const { return tiles_[tile]; }
    const OrthelmElement& GetPot(int pot) const { return pots_[pot]; }
    int32_t GetHovered() const { return hovered_; }
    int64_t GetBonusTotal() const { return bonusTotal_; }
    int32_t GetMultiplier() const { return multiplier_; }
    int32_t GetStagesReached() const { return stagesReached_; }
    int32_t GetMummyCounter() const { return mummyCounter_; }
    int32_t GetMummiesCracked() const { return mummiesCracked_; }
    int32_t GetKeyFrame() const { return keyFrame_; }
    int32_t GetEyeFrame() const { return eyeFrame_; }
    const CreditCounterState& GetBigWinCounter() const { return bigWinCounter_; }
    const CreditCounterState& GetMediumWinCounter() const { return mediumWinCounter_; }
    const std::string& GetTotalMeterText() const { return totalMeterText_; }
    const std::string& GetMultiplierMeterText() const { return multiplierMeterText_; }

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void PlayFile(std::unique_ptr<VarnixSample>& sample, const std::string& path);
    void SetTotalMeter(int64_t total);
    void SetMultiplierMeter(int32_t multiplier);
    void SetLabel(OrthelmElement& element, const std::string& text, bool revealedFont);
    void StopWildMovies();
    // "Dev Mode: Orthelm wild feature paid, wild reels: 2 5" (or ": none").
    void LogWildFeaturePaid() const;
    bool WildMovieReached(const VarnixBinkVideo* movie, int frame) const;
    void OpenPotStage();
    OrthelmElement* PickedElement();
    int64_t TotalBet() const;
    static void ResetCounter(CreditCounterState& counter, const std::string& loop, const std::string& end,
                             double loopMs);
    void StopOwnCounter(CreditCounterState& counter);
    void UpdateOwnCounter(CreditCounterState& counter, VarnixSample* loop, VarnixSample* end);

    // --- the wild-reel feature ------------------------------------------------------------------------
    int32_t subState_ = SubIdle;
    uint8_t wildReels_[5] = {};
    uint8_t wildFeatureActive_ = 0;
    uint32_t wildStart_ = 0;
    uint32_t tickTime_ = 0;
    int32_t dustCounter_ = -1;
    int32_t overlayCounter_ = -1;
    int32_t stagger_[6] = {};
    std::unique_ptr<VarnixBinkVideo> wildShakeMovie_;
    std::unique_ptr<VarnixBinkVideo> wildMovie1_;
    std::unique_ptr<VarnixBinkVideo> wildMovie2_;
    std::unique_ptr<VarnixBinkVideo> plateMovies_[3];
    std::string reelOverlay_;
    std::string plateImages_[3]; // the line-bet overlays and the plate's overlay are in textureNames_

    // --- the bonus game ---------------------------------------------------------------------------------
    OrthelmElement tiles_[VideoSlotOrthelmTables::TileCount];
    OrthelmElement pots_[VideoSlotOrthelmTables::PotCount];
    int32_t board_ = BoardStatue;
    int32_t hovered_ = -1;
    int32_t picked_ = -1;      // the element of the pick under way
    bool pickResolved_ = true; // its value is in the total
    bool pickCounted_ = true;  // its kind has counted
    bool keyApplied_ = false;
    bool bonusRunning_ = false; // between StartBonusGame and the payout
    uint8_t buttonHeld_ = 0;
    int64_t bonusTotal_ = 0;
    int32_t multiplier_ = 1;
    int32_t stagesReached_ = 0;
    uint32_t stageTime_ = 0;
    int32_t eyeFrame_ = 0;
    int32_t keyFrame_ = -1;
    int32_t obeliskFrame_ = 0;
    uint32_t obeliskTick_ = 0;
    uint32_t beamStart_ = 0;
    float beamProgress_ = 0.0f;
    int32_t mummyCounter_ = 0;
    int32_t mummiesCracked_ = 0;
    std::string totalMeterText_ = "0";
    std::string multiplierMeterText_ = "1";
    std::unique_ptr<VarnixTextArea> totalMeter_;
    std::unique_ptr<VarnixTextArea> multiplierMeter_;
    std::unique_ptr<VarnixBitmapFont> tileFont_;
    std::unique_ptr<VarnixBitmapFont> revealedFont_;
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixBinkVideo> torchMovies_[12];
    std::vector<std::string> bonusTextures_;

    // --- sounds -----------------------------------------------------------------------------------------
    CreditCounterState bigWinCounter_;
    CreditCounterState mediumWinCounter_;
    std::unique_ptr<VarnixSample> bigWinLoop_;
    std::unique_ptr<VarnixSample> bigWinEnd_;
    std::unique_ptr<VarnixSample> mediumWinLoop_;
    std::unique_ptr<VarnixSample> mediumWinEnd_;
    std::unique_ptr<VarnixSample> bonusTrigSounds_[3];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> creditSound_;
    std::unique_ptr<VarnixSample> crackSound_;
    std::unique_ptr<VarnixSample> laserSound_;
    std::unique_ptr<VarnixSample> obelisksSound_;
    std::unique_ptr<VarnixSample> mummySounds_[3];
    std::unique_ptr<VarnixSample> eyesSounds_[3];
    std::unique_ptr<VarnixSample> wildSounds_[3];
};
