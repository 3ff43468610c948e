#pragma once
// VideoSlotWimbrel (game 219): a medical theme; five reels of three rows, 25 lines and 12 symbols.
// A downloaded machine: reel-screen textures under "Downloads09/Wimbrel/Gfx/", the bonus screen's
// images, movies, fonts and sounds under "../../Slots/Downloads/Downloads09/Wimbrel/".
//   Pill and virus pick (bonus game): three or more Bonus symbols anywhere. The player takes one of
//   six pills, which gives the picks, then pops viruses in a stomach for their credits; a popped
//   virus may pop its neighbours with it, and one virus doubles the whole total.
//   Wild-virus free spins: the virus symbol on reels 1 and 5 gives 3 free spins. After every free
//   spin a virus walks over the fifteen cells (the in-game bonus) and the cells drawn as infected
//   turn wild for that spin's lines. The virus on reels 1 and 5 again adds 3 spins.
//
// Files of the class: VideoSlotWimbrel.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Pick.cpp (the pill and virus pick), ...FreeSpins.cpp (the leap, the walk, the wild
// cells), ...Loading.cpp (the staged loading, the sample bank, the release), ...Sounds.cpp (the
// sound choices).
//
// Money: the pick's total is paid by its "Bonus Paid:" record when the player clicks its summary,
// with the trigger spin's lines. A pick inside free spins holds its record until that spin's walk
// has ended, then pays it with the spin's lines. A free-spin round that ends with a pick still due
// holds its "Free Spins Paid:" record until the pick has ended. Leaving plays a pick out at once as
// the developer's insta-spin and auto play play it (PlayPickOutAtOnce: the values of viruses already
// popping count, the pill and the picks left taken at random), also a pick whose trigger shows or
// whose spin still turns; a walk under way ends at once with its infected cells wild; the free
// spins left are played at once, and a pick one of them starts is played with it the same way.
#include "machines/downloads/Wimbrel/VideoSlotWimbrelTables.h"
#include "engine/VarnixMovingTexture.h"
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
struct GUIEvent;

class VideoSlotWimbrel : public VideoSlotMachine {
public:
    enum PickState : int32_t {
        PickIdle = 0,
        PickChoosePill = 2,
        PickPillChosen = 3,
        PickViruses = 4,
        PickFinished = 5,
    };
    enum VirusState : int32_t { VirusAlive = 1, VirusPopping = 2, VirusGone = 3 };

    struct VirusRecord {
        int32_t kind = 0;
        int32_t index = 0;
        uint32_t lastTick = 0;
        int32_t tickPeriod = 150;
        int32_t spare = 0;
        int32_t state = VirusAlive;
        int32_t value = 0;
        uint32_t popDelay = 0; // 0: the pop has started
        uint32_t pickTime = 0;
        uint8_t doubler = 0;
        uint8_t valueShown = 0;
        VarnixMovingTexture texture;
    };
    // A value floating up from a popped virus; it counts into the total once it has faded in.
    struct VirusValueItem {
        int32_t stage = 1; // 1 new, 2 fading in, 3 shown, 5 counted
        int32_t value = 0;
        uint8_t doubler = 0;
        uint32_t created = 0;
        uint32_t delay = 0;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture texture;
    };

    static constexpr int32_t GameId = 219;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t PickBlockOffset = 88;
    static constexpr size_t FreeSpinBlockOffset = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Wimbrel/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Wimbrel/Sounds/";
    static constexpr const char* ImageFolder = "Downloads09/Wimbrel/Gfx/";
    static constexpr const char* BonusFolder = "../../Slots/Downloads/Downloads09/Wimbrel/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr float LogoX = 0.500488f, LogoY = 0.0553385f;
    static constexpr float VirusMeetX = 0.5f, VirusMeetY = 0.75f;

    VideoSlotWimbrel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotWimbrel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotWimbrel"; }

    // The statistics page of game 219: the common rows, the pick block at 88 ("Bonus ...") and the
    // free-spin block at 112 ("Free Spin Rounds", "... Free Spins Win", "Total Free Spins Winnings"),
    // through BuildNamedFeatureBlocksPage.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotWimbrelLoading.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadBonusStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- tables -------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;
    std::string GetSpinMessage() override;

    // --- evaluation and triggers ---------------------------------------------------------------------------
    // The walk's wild cells read as Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    // The base game on given stops: the wild cells play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool CheckBonusGameTrigger() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    void OnSpinStarted() override;
    void OnBonusGameTriggered() override;

    // --- the pill and virus pick (VideoSlotWimbrelPick.cpp) ----------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    // The pick's deal: the pills of the tier in view, shuffled, and the viruses with their values and
    // the doubler (their idle movies started when it is on screen).
    void DealPick(bool onScreen);
    void OnBonusClick(const GUIEvent& event);
    // The pill's picks; on screen its sound, numbers, cursor and the doctor's clip.
    void TakePill(int pill, bool onScreen);
    // The virus pops (on screen: its movie and sound now, or after its delay) and each alive neighbour
    // chains with the chain chance a ring later.
    void PopVirus(int virus, float chance, uint32_t delay, bool onScreen);
    void ShowVirusValue(float x, float y, bool doubler, int32_t value);
    int UpdateVirusValues();
    void DrawVirusValues();
    void ClearVirusValues();
    void DeleteVirusValues();
    void PlayDoctorClip(int kind);
    // The summary's click: the record, the round, back to the reels (or on to the walk).
    void FinishPick();
    // The pick's end in its state: the total, no picks left, played in this spin.
    void CloseDealtPick();
    // The pill (if none is taken yet) and the picks left made at random, their values counted now
    // (the developer's insta-spin and auto play).
    void PlayPicksAtOnce();
    // The pick on screen played out and ended at once: the developer's insta-spin, auto play and
    // leaving.
    void PlayPickOutAtOnce();
    // A pick a free spin played at once starts: dealt, played at random and paid into that spin's
    // win with its round recorded.
    void PlayPickAtOnce();
    // The values already decided counted into the total now (the viruses popping and the values
    // still floating up; the doubler doubles): a pick played out at once.
    void SettlePickValues();
    // The pill (0..5) or alive virus (0..62) under the pointer, -1 none.
    // The pill pick's click areas, for the developers' check that every control is seen.
    void RegisterPickControls();
    int FindPillAt(const VarnixPoint& p) const;
    int FindVirusAt(const VarnixPoint& p) const;

    // --- the free spins and the walk (VideoSlotWimbrelFreeSpins.cpp) -----------------------------------------
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void EvaluateFreeSpinAtOnce() override;
    // The walk's last step: the spins added, the held pick record, the spin evaluated.
    void FinishWalk();
    // The walk ended at once: every infected cell turns wild (leaving, free spins played at once).
    void FinishWalkNow();
    // The walk's draws, shared by the walk on screen and the walk played at once: its start
    // (infection, path and laugh), a step's infected cell, and the steps left at once.
    uint32_t BeginWalk();
    int InfectWalkCell();
    void WalkOnAtOnce();
    // The spins a walk's end adds when the viruses stand on reels 1 and 5, with their record.
    void AddWalkSpins();
    // Infection drawn for the fifteen cells, reel by reel, rows top to bottom.
    void DrawInfection();

    // --- sounds (VideoSlotWimbrelSounds.cpp) ---------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void PlayPageSound();

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the pick or the walk under way played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetPickState() const { return pickState_; }
    int32_t GetPillValue(int pill) const { return pillValues_[pill]; }
    int32_t GetPicksAllowed() const { return picksAllowed_; }
    int32_t GetPicksUsed() const { return picksUsed_; }
    int32_t GetPicksRemaining() const { return picksRemaining_; }
    int32_t GetMultiplier() const { return multiplier_; }
    int32_t GetVirusKind() const { return virusKind_; }
    int32_t GetDoublerIndex() const { return doublerIndex_; }
    int32_t GetHoveredPill() const { return hoveredPill_; }
    int32_t GetHoveredVirus() const { return hoveredVirus_; }
    const VirusRecord& GetVirus(int virus) const { return viruses_[virus]; }
    int64_t GetPickTotal() const { return pickTotal_; }
    bool IsDoubled() const { return doubled_ != 0; }
    size_t GetVirusValueCount() const { return virusValues_.size(); }
    bool IsBonusPlayed() const { return bonusPlayed_ != 0; }
    bool IsCellInfected(int reel, int row) const { return infected_[reel][row] != 0; }
    bool IsCellWild(int reel, int row) const { return wild_[reel][row] != 0; }
    int32_t GetWalkPath() const { return walkPath_; }
    int32_t GetWalkStep() const { return walkStep_; }
    float GetWalkSpeed() const { return walkSpeed_; }
    const VarnixMovingTexture& GetVirusA() const { return virusA_; }
    const VarnixMovingTexture& GetVirusB() const { return virusB_; }
    bool IsSavedFreeSpinWinPending() const { return savedFreeSpinWinPending_ != 0; }
    bool IsSavedBonusWinPending() const { return savedBonusWinPending_ != 0; }
    const WinRecord& GetSavedFreeSpinWin() const { return savedFreeSpinWin_; }
    const WinRecord& GetSavedBonusWin() const { return savedBonusWin_; }
    int32_t GetLastPageSound() const { return lastPageSound_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }
    const std::string& GetDoctorClip() const { return doctorClip_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    // Every texture of the machine's own loaded from stage 45 on (the bonus screen's).
    const std::vector<std::string>& GetOwnTextureNames() const { return bonusTextures_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    uint32_t Now() const;
    // A sample played, its file noted for tests.
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume = 100);
    // A sample opened anew on `file` and played (the laugh, the page, the doctor's voice).
    void PlayFresh(std::unique_ptr<VarnixSample>& sample, const std::string& file);
    void LoadImage(const std::string& name);
    bool IsDoctorTalking() const;
    VarnixBinkVideo* IdleMovie(int virus) const;
    VarnixBinkVideo* PopMovie(int virus) const;

    // --- spin state ------------------------------------------------------------------------------------------
    uint8_t bonusPlayed_ = 0;
    WinRecord savedFreeSpinWin_;
    uint8_t savedFreeSpinWinPending_ = 0;
    WinRecord savedBonusWin_;
    uint8_t savedBonusWinPending_ = 0;
    int32_t lastPageSound_ = -1;
    int32_t lastCounterLoop_ = -1;
    std::string lastPlayedSound_;

    // --- the pick ---------------------------------------------------------------------------------------------
    int32_t pickState_ = PickIdle;
    int32_t pillValues_[VideoSlotWimbrelTables::PillCount] = {3, 3, 4, 4, 5, 6};
    int32_t picksRemaining_ = 0;
    int32_t picksAllowed_ = 0;
    int32_t picksUsed_ = 0;
    int32_t multiplier_ = 1;
    int32_t hoveredPill_ = -1;
    int32_t virusCount_ = VideoSlotWimbrelTables::VirusCount;
    int32_t virusKind_ = 0;
    int32_t doublerIndex_ = 0;
    int32_t hoveredVirus_ = -1;
    int64_t pickTotal_ = 0;
    uint8_t doubled_ = 0;
    uint32_t lastDoctorTime_ = 0;
    std::string doctorClip_;
    VirusRecord viruses_[VideoSlotWimbrelTables::VirusCount];
    std::vector<VirusValueItem> virusValues_;
    VarnixMovingTexture pills_[VideoSlotWimbrelTables::PillCount];
    VarnixMovingTexture pillNumbers_[VideoSlotWimbrelTables::PillCount];
    VarnixMovingTexture selectBox_;
    VarnixMovingTexture endBox_;
    std::unique_ptr<VarnixBinkVideo> idleMovies_[VideoSlotWimbrelTables::VirusKinds][VideoSlotWimbrelTables::VirusCount];
    std::unique_ptr<VarnixBinkVideo> popMovies_[VideoSlotWimbrelTables::VirusKinds][VideoSlotWimbrelTables::VirusCount];
    std::unique_ptr<VarnixBinkVideo> doctorMovie_;
    std::unique_ptr<VarnixBinkVideo> twoXMovie_;
    std::unique_ptr<VarnixBitmapFont> pillFont_, pillFontGrey_, bonusFont_, bonusFontGrey_;
    std::unique_ptr<VarnixTextArea> totalText_, picksText_;
    std::unique_ptr<VarnixTextArea> pillNumberTexts_[VideoSlotWimbrelTables::PillCount];
    std::unique_ptr<VarnixTextArea> summaryText_, doubledTotalText_, doubledWinText_;
    std::vector<std::string> bonusTextures_;

    // --- the free spins' viruses and wild cells -------------------------------------------------------------
    uint8_t infected_[MaxReels][4] = {};
    uint8_t wild_[MaxReels][4] = {};
    VarnixMovingTexture overlays_[MaxReels][4];
    VarnixMovingTexture virusA_;
    VarnixMovingTexture virusB_;
    std::unique_ptr<VarnixBinkVideo> wildVirusMovie_;
    std::unique_ptr<VarnixBinkVideo> wildOverlayMovie_;
    int32_t walkPath_ = 0;
    int32_t walkStep_ = 0;
    float walkSpeed_ = 0.35f;

    // --- the sample bank --------------------------------------------------------------------------------------
    struct WimbrelSounds {
        std::unique_ptr<VarnixSample> bonusTrig[5];
        std::unique_ptr<VarnixSample> virusLaugh;
        std::unique_ptr<VarnixSample> virusAppear[5];
        std::unique_ptr<VarnixSample> page;
        std::unique_ptr<VarnixSample> bonusMusic;
        std::unique_ptr<VarnixSample> credits[5];
        std::unique_ptr<VarnixSample> picks[5];
        std::unique_ptr<VarnixSample> virusPop[VideoSlotWimbrelTables::VirusCount];
        std::unique_ptr<VarnixSample> doctorVoice;
        std::unique_ptr<VarnixSample> mouseOver;
        std::unique_ptr<VarnixSample> twoX;
    };
    WimbrelSounds sounds_;
};
