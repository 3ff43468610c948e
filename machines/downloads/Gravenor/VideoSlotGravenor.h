#pragma once
// VideoSlotGravenor (game 206): a fairground of prizes on five reels of three rows, 25 lines and ten
// symbols. A wild (8), a scatter (9) that pays 2, 10 or 100 times the total bet anywhere, and a
// bonus symbol (7) that starts the balloon-pop bonus when it shows on three reels side by side.
//   Balloon-pop bonus: 32 balloons, 28 of them hiding a prize of 1 to 10 times the total bet and 4 a
//   collect sign. The player pops one at a time with the dart; each prize is added a second after
//   its pop; a collect sign ends the game (paying 1 x the total bet only when nothing was won yet),
//   the other balloons show what they held, and a click collects.
//
// Files of the class: VideoSlotGravenor.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Bonus.cpp (the balloon-pop bonus's rules, input, screen and assets).
//
// Money: the bonus's running total is the engine's bonus-game total (bonusGameTotal_); the spin's
// evaluation adds it once as the "Bonus Paid:" record (bonusOwed_). The developer's insta-spin and
// auto-play pop the balloons in place order by the same rules (PlayBonusAtOnce); leaving plays the
// bonus out at once by that body (a balloon still being revealed counts first), its trigger on show or
// the spin still turning that wins it being opened first by the engine, and records the round once.
#include "machines/downloads/Gravenor/GravenorBalloon.h"
#include "machines/downloads/Gravenor/VideoSlotGravenorTables.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotGravenor : public VideoSlotMachine {
public:
    enum GravenorBonusState : int32_t {
        BonusIdle = 0,
        BonusPicking = 1,
        BonusRevealing = 2,
        BonusCollectFound = 3,
        BonusWaitingToCollect = 4,
    };

    static constexpr int32_t GameId = 206;
    static constexpr int StatsRecordSize = 112;
    static constexpr int BalloonCount = 32;
    static constexpr int CollectBalloons = 4;
    static constexpr int FirstLoopFrames = 30;
    static constexpr int SecondLoopFrames = 45;
    static constexpr int PopFrames = 2;
    static constexpr uint32_t RevealMs = 1000;
    static constexpr uint32_t FrameMs = 33;
    static constexpr uint32_t LightsMs = 500;

    // The bonus images (bonusImages_).
    enum BonusImage : int {
        ImageBackground = 0,
        ImageBulbsLit,
        ImageBulbsDim,
        ImageCollect,
        ImageCollectGray,
        ImageDart
    };

    VideoSlotGravenor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotGravenor() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotGravenor"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadBonusStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();

    // --- tables -------------------------------------------------------------------------------------
    // The engine's 25-line, 3-page reset, then the bonus idle.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotGravenorTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotGravenorTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotGravenorTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotGravenorTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotGravenorTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotGravenorTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotGravenorTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The bonus symbol in view on three reels side by side (1-3, 2-4 or 3-5).
    bool CheckBonusGameTrigger() override;
    // The bonus's record: scatter adjacent, the bonus symbol, the bonus total.
    WinRecord MakeFeatureWin(int symbol) override;
    int GetForcedStop(int reel) override;
    // The base game alone: a bonus total waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the balloon-pop bonus -----------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The clicks the balloon bonus takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    void InitBalloonPositions();
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    // The first place (0..31) whose hit rectangle holds the point; -1 for none.
    int FindBalloonAt(float x, float y) const;
    // The ends of the reveal: a prize added (back to picking) or the collect sign found.
    void FinishReveal();
    // The collecting click: the round recorded and the spin evaluated with the bonus total.
    void CollectBonus();
    // The round into the session record (once per round).
    void RecordBonusRound();

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    // An index outside 0..31 reads an empty balloon at no place.
    const GravenorBalloon& GetBalloon(int i) const {
        static const GravenorBalloon none;
        return i >= 0 && i < BalloonCount ? balloons_[i] : none;
    }
    int32_t GetSelectedBalloon() const { return selectedBalloon_; }
    VarnixPoint GetBalloonPlace(int i) const { return i >= 0 && i < BalloonCount ? balloonPlaces_[i] : VarnixPoint{}; }
    bool AreLightsLit() const { return lightsLit_ != 0; }
    bool IsBonusOwed() const { return bonusOwed_ != 0; }
    const std::string& GetBonusImage(int image) const {
        static const std::string none;
        return image >= ImageBackground && image <= ImageDart ? bonusImages_[image] : none;
    }

    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Gravenor/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Gravenor/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Gravenor/Gfx/";
    static constexpr const char* BonusFolder = "Downloads/Downloads09/Gravenor/Gfx/Bonus/";
    static constexpr const char* FontFolder = "Slots/Downloads/Downloads09/Gravenor/Fonts/";
    static constexpr const char* BalloonFolder = "Downloads/Downloads09/Gravenor/Gfx/Bonus/BalloonAnimations/";

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    bool InstaBonus() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    // The rest of the bonus at once: balloons popped in place order until the collect sign.
    void PlayBonusAtOnce();
    // Leaving: the bonus under way is played out at once by the insta-spin's body.
    bool PlayOwedFeatureAtOnce() override;
    // A balloon popped (sounds, label, popping frames, revealing).
    void PopBalloon(int index);
    void StepSway(GravenorBalloon& balloon, uint32_t now);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    static VarnixRect HitRect(const VarnixPoint& place);

    // --- the bonus's state --------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    GravenorBalloon balloons_[BalloonCount];
    int32_t selectedBalloon_ = -1;
    uint8_t lightsLit_ = 0;
    uint32_t lightsToggleTime_ = 0;
    uint32_t revealStart_ = 0;
    uint8_t revealing_ = 0;
    uint8_t bonusOwed_ = 0;     // a bonus ran for the spin on the reels and its total is not paid yet
    uint8_t roundRecorded_ = 0; // the running round is in the session record already
    VarnixPoint balloonPlaces_[BalloonCount] = {};

    // --- the bonus's textures, fonts and texts ------------------------------------------------------
    std::string bonusImages_[6];
    std::string stillImages_[BalloonColourCount];
    std::string firstLoopImages_[BalloonColourCount][FirstLoopFrames];
    std::string secondLoopImages_[BalloonColourCount][SecondLoopFrames];
    std::string popImages_[BalloonColourCount][PopFrames];
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixBitmapFont> greyNumberFont_;
    std::unique_ptr<VarnixTextArea> balloonLabels_[BalloonCount];
    std::unique_ptr<VarnixTextArea> revealBox_;
    std::unique_ptr<VarnixTextArea> totalBox_;
    VarnixUserInputHandler* bonusInput_ = nullptr; // owned by the engine's bonus-game group

    // --- sounds --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> landedSounds_[5];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> popSound_;
    std::unique_ptr<VarnixSample> collectSound_;
    std::unique_ptr<VarnixSample> prizeSounds_[5];
};
