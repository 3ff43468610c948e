#pragma once
// VideoSlotHaverelRemastered (game 111, download pack 08, shown as "Haverel"): a fruit stand on five
// reels of three rows, 20 lines and 16 symbols. Textures under "Downloads/Downloads08/Haverel/Gfx/",
// movies, fonts and sounds under "../../Slots/Downloads/Downloads08/Haverel/".
//
// Lines: runs from reel 1 (the wild is on no strip, so a line pays its symbol's run); a single
// Pineapple on reel 1 pays 2 a credit. Scatters pay anywhere, 3, 25 or 100 total bets for three, four
// or five and more.
//
// The fruit pick (in-game bonus): three bonus symbols in view (they stand on reels 2, 3 and 4). The
// player picks one of five fruits, each hiding 1 to 5 total bets (one prize row of the money world
// drawn and shuffled); then 4 bonus spins turn on the bonus strips, which hold only the five fruits and
// the bonus symbol: each picked fruit in view pays its prize, each bonus symbol in view adds a spin.
// The spins' wins count up into the bonus's total (the engine's free-spin total and paid meter; the
// engine's free-spin flag is on while they turn); the total is the in-game bonus's win.
//
// Money: once the bonus is over, the evaluation of the spin that opened it adds its "In Game Bonus
// Paid:" record once (EvaluateScatters), so the credits take it with that spin's own wins. Leaving in
// the middle pays what the bonus holds: a bonus whose trigger shows opens, a pick not made picks the
// first fruit (as the developer's insta-spin and auto play do), a spin turning lands, a win counting up
// goes into the total, the spins left are played at once, and the round is recorded as at its normal
// end before the spin is paid.
//
// Files of the class: VideoSlotHaverelRemastered.cpp (construction, tables, evaluation, trigger,
// statistics, leaving), ...Sounds.cpp (sound names and samples), ...FruitPick.cpp (the bonus's rules,
// timing and input), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the bonus screen and
// the status line); the tables in VideoSlotHaverelRemasteredTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first state
// being the bonus state), the developer outcomes (TableForcedStop), the three-symbol trigger
// (CheckThreeInGameBonusSymbolsInView), the line run and its pay (RunOfLine, ChooseLinePay), the
// scatters (AddScatterAnywhereWin), the win sound (LargestSoundedWin), the 112-byte record's session
// and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus round
// into the block at 88 (RecordFeatureRound) and the denomination of the stored record (LoadStoredStats).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemasteredTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotHaverelRemastered : public TwentyLineReset<VideoSlotMachine> {
public:
    using Base = TwentyLineReset<VideoSlotMachine>;

    // The bonus state (the machine's first state); 0 outside the bonus.
    enum HaverelBonusState : int32_t {
        BonusIdle = 0,
        BonusIntro = 1,
        BonusPick = 2,
        BonusPicked = 3,
        BonusReveal = 4,
        BonusToSpins = 5,
        BonusBetweenSpins = 6,
        BonusSpinning = 7,
        BonusAward = 8,
        BonusOutro = 9,
    };

    // The machine's own samples.
    enum HaverelSample : int {
        SampleTriggerFirst = 0, // 0..2: the bonus symbol lands on reels 2, 3, 4
        SampleMusic = 3,
        SampleMouseOverFirst = 4,  // 4..8
        SampleCreditsFirst = 9,    // 9..13: the picked prize, 1..5 total bets
        SampleRetriggerFirst = 14, // 14..18: bonus symbols landing in the bonus spins
        OwnSampleCount = 19,
    };

    static constexpr int32_t GameId = VideoSlotHaverelRemasteredTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotHaverelRemasteredTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Haverel/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Haverel/Sounds/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Haverel/Gfx/Symbols/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Haverel/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads08/Haverel/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "OnReelsBonusRoundInputPanel";

    VideoSlotHaverelRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                               OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHaverelRemastered() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotHaverelRemastered"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // TwentyLineReset, then the bonus's own state
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotHaverelRemasteredTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotHaverelRemasteredTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotHaverelRemasteredTables::SymbolBonus>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotHaverelRemasteredTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotHaverelRemasteredTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotHaverelRemasteredTables::SymbolBonus>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotHaverelRemasteredTables::SymbolPineapple>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the fruit pick played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // Three or more bonus symbols in view (a new bonus's total starts at 0, also on its trigger's record).
    bool CheckInGameBonusTrigger() override;

    // --- the fruit pick and the bonus spins (VideoSlotHaverelRemasteredFruitPick.cpp) ----------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The rest of the bonus at once (leaving, the developer's insta-spin and auto play): a pick not
    // made takes the first fruit, a spin turning lands, the spins left are played, and the round is
    // settled (FinishBonus); the caller goes back to the reels (EndInGameBonusScreen).
    void PlayBonusAtOnce();
    bool IsBonusRunning() const { return machineState_ != BonusIdle; }
    // Leaving: a bonus opened or under way is played out at once by the insta-spin's body (a bonus whose
    // trigger shows, or that a spin still turning wins, is opened first by the engine).
    bool PlayOwedFeatureAtOnce() override;

    // --- sounds (VideoSlotHaverelRemasteredSounds.cpp) -----------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // The trigger chimes as reels 2, 3 and 4 stop showing the bonus symbol one after another; in the
    // bonus spins a chime for every reel that lands one.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest line or scatter win's fruit sound (the bonus spins' fruits have none).
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotHaverelRemasteredLoading.cpp, ...Drawing.cpp) --------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawInGameBonusScreen() override;
    // The clicks the fruit pick takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    // The engine's status line; the bonus shows its spins' wins between spins, and the developer's
    // insta-spin reads "Dev Mode: Auto Spin Enabled" while the reels turn.
    void DrawStatusTexts() override;
    // The bonus screen's texture names, as loaded.
    static std::vector<std::string> BonusTextureNames();

    // --- statistics --------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return machineState_; }
    int32_t GetPickedFruitSymbol() const { return pickedFruitSymbol_; }
    int32_t GetPointedFruit() const { return pointedFruit_; }
    int32_t GetPrize(int fruit) const { return prizes_[fruit]; }
    bool IsBonusAwarded() const { return bonusAwarded_; }
    float GetTweenProgress() { return tween_.GetProgress(); }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its name in the sound folder).
    static std::string OwnSampleFile(int sample);

protected:
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int sample);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // The fruit whose rectangle holds the pointer (the first of them); -1 for none.
    static int FruitUnderPointer();
    void RestartTween(uint32_t ms);
    // The steps the clicks and the clock take, shared with the bonus played at once.
    void PickFruit(int fruit);
    void BeginBonusSpins(uint32_t now);
    void StartBonusSpin();
    // The picked fruits and bonus symbols in view: the spin's win pending, its records listed, the
    // spins added.
    void EvaluateBonusSpin();
    void EndBonusSpin(uint32_t now);
    void CollectPendingWin();
    void CloseAward(uint32_t now);
    // The bonus over: the main reels back, its total the in-game bonus's win, the round recorded, the
    // win waiting for the evaluation of the spin that opened it.
    void FinishBonus();
    void StepTimedState(uint32_t now);
    void StepBetweenSpins(uint32_t now);
    void DrawBonusArt(const std::string& name, const float (&point)[2], float alpha);
    void DrawBonusText(VarnixTextArea* area, const std::string& text, float alpha, float scale = 1.0f);

    // --- the fruit pick ------------------------------------------------------------------------------
    int32_t pickedFruitSymbol_ = VideoSlotHaverelRemasteredTables::NoFruitPicked;
    int32_t pointedFruit_ = -1;
    int32_t prizes_[VideoSlotHaverelRemasteredTables::FruitCount] = {};
    MoveableItem tween_;
    bool bonusAwarded_ = false;

    // --- art, fonts and texts of the bonus screen ----------------------------------------------------
    std::vector<std::string> bonusTextures_; // full names, as loaded
    std::unique_ptr<VarnixBitmapFont> font_;
    std::unique_ptr<VarnixBitmapFont> grayFont_;
    // 0..4 the prizes, 5 the spins left, 6 the award total.
    static constexpr int TextAreaCount = 7;
    static constexpr int SpinsLeftText = 5;
    static constexpr int AwardText = 6;
    std::unique_ptr<VarnixTextArea> texts_[TextAreaCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
