#pragma once
// VideoSlotLurmont (game 139): chariots and legions; five reels of three rows, 15 lines and 11
// symbols, no wild, no scatter pays, no free spins. A downloaded machine: textures under
// "Downloads/Downloads09/Lurmont/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads09/Lurmont/".
//   Any helmet: a run of helmets of any colour from reel 1 pays 10, 25 or 100 per credit for three,
//   four or five; a line pays its symbol's win or the helmet win, whichever is larger (a tie takes
//   the helmet win).
//   Chariot race (bonus game): the bonus symbol on three adjacent reels. The player picks a chariot,
//   watches the race and picks one of three hidden multipliers; the place's prize times the
//   multiplier is paid as "Bonus Paid:" with the spin's lines.
//   Scroll pick (in-game bonus): three or more scatters anywhere open into scrolls of credits; one
//   may be the 2X scroll, which doubles the pick that follows. The scrolls stay on the reels until the
//   next spin. The pick is not kept in the statistics record.
//
// Files of the class: VideoSlotLurmont.cpp (construction, tables, evaluation, triggers,
// statistics, leaving), ...Race.cpp (the chariot race's rules and input), ...Scrolls.cpp (the
// scroll pick's rules and input), ...Loading.cpp (the staged loading and the release),
// ...Sounds.cpp (sound names, samples and the sounds that follow the reels), ...Drawing.cpp (the two
// bonus screens, the scrolls left on the reels and the run-up movies); the tables in
// VideoSlotLurmontTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the developer outcomes (TableForcedStop), the
// win sound (LargestSoundedWin), the counter stinger by tier (PlayCounterStinger), a win amount
// clamped (ClampToWinAmount), the 112-byte record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the race's round
// (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and
// settling on leaving (SettleOwedWinnings, which asks PlayOwedFeatureAtOnce).
//
// Money: the race's win is the engine's bonus-game total and the pick's the in-game bonus total;
// each reaches the credits by its feature record, evaluated with the spin that won it. Leaving in
// the middle of either plays the rest at once (a chariot and a slot, or the scrolls, picked at
// random; a race under way finishes on the places it shows) and pays it once; a trigger on show is
// opened by the engine first. The developer's insta-spin plays them by the same bodies.
#include "machines/downloads/Lurmont/VideoSlotLurmontTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotLurmont : public VideoSlotMachine {
public:
    enum LurmontBonusState : int32_t {
        BonusIdle = 0,
        RaceChooseChariot = 1,
        RaceStarting = 2,
        RaceRunning = 3,
        RaceShowPlace = 6,
        RaceChooseMultiplier = 7,
        RaceRevealMultiplier = 8,
        RaceShowMultipliers = 9,
        RaceShowAward = 10,
        RaceAwaitCollect = 11,
        ScrollOpening = 12,
        ScrollChoose = 13,
        ScrollChooseAgain = 14,
        ScrollDoubling = 15,
        ScrollRevealCredits = 16,
        ScrollRevealOthers = 17,
        ScrollShowResult = 18,
    };

    struct LurmontRacer {
        int32_t place = 0; // 0 = first
        float x = 0.5f;    // normalised start point
        float y = 0.5f;
        float drift = 0.0f; // added to x, within -0.25 .. 0.15
        float driftTarget = 0.0f;
        float driftSpeed = 0.0f; // screen units a second
        uint32_t driftTime = 0;
        bool driftingForward = false;
        bool driftingBack = false;
        uint32_t lastWhipTime = 0;
        uint32_t whipInterval = 0;
        float Position() const { return x + drift; }
    };

    static constexpr int32_t GameId = 139;
    static constexpr int StatsRecordSize = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Lurmont/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Lurmont/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Lurmont/Gfx/";
    static constexpr const char* BonusPanelName = "BonusRoundInputPanel";
    static constexpr const char* OnReelsPanelName = "OnReelsInputPanel";

    VideoSlotLurmont(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotLurmont() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotLurmont"; }

    // --- tables ----------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int) override { return false; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotLurmontTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotLurmontTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotLurmontTables::SymbolScatter; }
    int GetWildSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotLurmontTables::SymbolHelmetRed; }
    int GetScatterSymbol() override { return VideoSlotLurmontTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotLurmontTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotLurmontTables::SymbolScatter; }
    static bool IsHelmet(int symbol) {
        return symbol >= VideoSlotLurmontTables::SymbolHelmetRed && symbol <= VideoSlotLurmontTables::SymbolHelmetGreen;
    }

    // --- the spin and evaluation -------------------------------------------------------------------------
    void OnSpinStarted() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    // Five HelmetRed on a line; the five-cell helmet win is not.
    bool IsTopJackpotWin() override;

    // --- the chariot race (VideoSlotLurmontRace.cpp) -------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void UpdateRacers();
    int FindLeader() const;
    void ShuffleTiedPlaces();
    void ChooseChariot(int racer);
    void ChooseMultiplier(int slot);
    void CollectRace();
    void RecordRaceRound();
    // The rest of the race at once (leaving, the developer's insta-spin): a chariot and a slot picked at
    // random, a race under way finished on the places it shows, the win paid and recorded.
    void PlayRaceAtOnce();
    bool IsRaceRunning() const { return bonusState_ >= RaceChooseChariot && bonusState_ <= RaceAwaitCollect; }

    // --- the scroll pick (VideoSlotLurmontScrolls.cpp) ---------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void SetUpScrolls();
    void PickScroll(int reel, int row);
    void FinishScrollPick();
    // The rest of the pick at once: scrolls picked at random until one pays, the win paid.
    void PlayScrollPickAtOnce();
    bool IsScrollPickRunning() const { return bonusState_ >= ScrollOpening && bonusState_ <= ScrollShowResult; }
    // The scatter cell (row 1..3) of a reel, -1 when it shows none.
    int ScatterRowOf(int reel);

    // --- input of both bonus screens ------------------------------------------------------------------------
    void OnBonusInput(const GUIEvent& event);
    static void LurmontBonusInputCallback(void* context, GUIEvent event);

    // --- sounds (VideoSlotLurmontSounds.cpp) ----------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotLurmontLoading.cpp, ...Drawing.cpp) ------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    void DrawInGameBonusScreen() override;
    // The race's and the scroll pick's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- statistics and leaving ----------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ---------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    const LurmontRacer& GetRacer(int racer) const { return racers_[racer]; }
    int32_t GetChosenRacer() const { return chosenRacer_; }
    int32_t GetPlacePrize(int place) const { return placePrizes_[place]; }
    int32_t GetMultiplier(int slot) const { return multipliers_[slot]; }
    int32_t GetChosenMultiplier() const { return chosenMultiplier_; }
    uint32_t GetRaceDuration() const { return raceDurationMs_; }
    bool IsRaceFinishing() const { return raceFinishing_; }
    float GetFinishLineX() const { return finishLineX_; }
    bool IsLineCrossed() const { return lineCrossed_; }
    int32_t GetScrollValue(int reel) const { return scrollValues_[reel]; }
    bool ScrollPaysCredits(int reel) const { return scrollPaysCredits_[reel] != 0; }
    bool IsScrollOpened(int reel) const { return scrollOpened_[reel]; }
    bool IsScrollDoubled() const { return scrollDoubled_; }
    bool AreScrollsOnReels() const { return scrollsOnReels_; }
    int32_t GetHoverReel() const { return hoverReel_; }
    int32_t GetHoverRow() const { return hoverRow_; }
    int32_t GetScatterStopSoundCount() const { return scatterStopSoundCount_; }
    const std::string& GetLastOwnSound() const { return lastOwnSound_; }
    // The files of the machine's own samples, as opened.
    std::vector<std::string> GetOwnSoundFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : ownSoundFiles_)
            files.push_back(entry.second);
        return files;
    }
    const std::vector<std::string>& GetBonusTextures() const { return bonusTextures_; }

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // Leaving: the race or the scroll pick on screen played out at once (PlayRaceAtOnce,
    // PlayScrollPickAtOnce, the insta-spin's bodies), its end evaluating the spin.
    bool PlayOwedFeatureAtOnce() override;
    void PlayOwn(VarnixSample* sample, int volume = 100);
    // A sample of the machine's sound folder (path below it), its file remembered for GetLastOwnSound.
    std::unique_ptr<VarnixSample> OpenOwn(const std::string& path, int group);
    int FindChariotUnderMouse() const;
    int FindSlotUnderMouse() const;
    // The first unopened scroll under the pointer (reels 0..4, rows 1..3); false when none.
    bool FindScrollUnderMouse(int& reel, int& row);
    void RestartPopupTween();
    float PopupProgress() const;
    bool PopupDone() const { return PopupProgress() >= 1.0f; }
    void StopRaceSounds();

    // --- the machine's state ------------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    bool archRunUpPending_ = true;
    bool parthRunUpPending_ = true;
    bool archRunUpStarted_ = false;
    bool parthRunUpStarted_ = false;
    int32_t scatterStopSoundCount_ = 0;
    bool scrollsOnReels_ = false;

    // --- the race --------------------------------------------------------------------------------------------------
    LurmontRacer racers_[VideoSlotLurmontTables::RacerCount];
    int32_t chosenRacer_ = -1;
    int32_t placePrizes_[VideoSlotLurmontTables::RacerCount] = {};
    int32_t multipliers_[VideoSlotLurmontTables::MultiplierSlots] = {1, 2, 3};
    int32_t chosenMultiplier_ = -1;
    uint32_t raceDurationMs_ = VideoSlotLurmontTables::RaceDurationBaseMs;
    uint32_t raceStartTime_ = 0;
    bool raceFinishing_ = false;
    float finishLineX_ = VideoSlotLurmontTables::FinishLineStartX;
    bool lineCrossed_ = false;
    bool photoFinishPause_ = false;
    uint32_t photoFinishStart_ = 0;
    int32_t pausedRacerFrames_[VideoSlotLurmontTables::RacerCount] = {};
    float trackScroll_ = 0.0f;
    uint32_t trackScrollStart_ = 0;
    // The pop-up tween: 0 to 1 over 750 ms from its start.
    uint32_t popupStart_ = 0;
    bool popupRunning_ = false;

    // --- the scroll pick ---------------------------------------------------------------------------------------------
    bool scrollBlinkOn_ = false;
    bool scrollDoubled_ = false;
    bool scrollOpened_[VideoSlotLurmontTables::ReelCount] = {};
    int32_t hoverReel_ = -1;
    int32_t hoverRow_ = -1;
    int32_t scrollValues_[VideoSlotLurmontTables::ReelCount] = {};
    int32_t scrollPaysCredits_[VideoSlotLurmontTables::ReelCount] = {1, 1, 1, 1, 1};

    // --- art
    // -------------------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> archRunUpVideo_, parthRunUpVideo_;
    std::unique_ptr<VarnixBinkVideo> racerMovies_[VideoSlotLurmontTables::RacerCount];
    std::unique_ptr<VarnixBinkVideo> scrollOpenVideo_, doubleVideo_, scrollCloseVideo_;
    std::unique_ptr<VarnixBitmapFont> whiteFont_, greyFont_, placeFont_;
    std::unique_ptr<VarnixTextArea> prizeTexts_[VideoSlotLurmontTables::RacerCount];
    std::unique_ptr<VarnixTextArea> multiplierTexts_[VideoSlotLurmontTables::MultiplierSlots];
    std::unique_ptr<VarnixTextArea> placeText_, raceWinText_;
    std::unique_ptr<VarnixTextArea> scrollTexts_[VideoSlotLurmontTables::ReelCount][6];
    std::vector<std::string> bonusTextures_;

    // --- sounds
    // -------------------------------------------------------------------------------------------------------------
    std::string lastOwnSound_; // the file of the last own sound played (tests and the log)
    std::vector<std::pair<const VarnixSample*, std::string>> ownSoundFiles_;
    std::unique_ptr<VarnixSample> bonusStopSounds_[5];
    std::unique_ptr<VarnixSample> scatterStopSounds_[5];
    std::unique_ptr<VarnixSample> mouseOverSound_, raceMusic_, crowdAmbience_, crowdCheer_, raceLoop_, idleLoop_;
    std::unique_ptr<VarnixSample> multiplierSounds_[5];
    std::unique_ptr<VarnixSample> raceStartSound_, crowdCrescendo_, crowdDecrescendo_;
    std::unique_ptr<VarnixSample> whipSounds_[VideoSlotLurmontTables::RacerCount][2];
    std::unique_ptr<VarnixSample> scrollCreditSounds_[3];
    std::unique_ptr<VarnixSample> doubleFoundSound_, scrollsOpenSound_;
};
