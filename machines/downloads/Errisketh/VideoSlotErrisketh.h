#pragma once
// VideoSlotErrisketh (game 228, download pack 10): a school bully and four nerds on five reels of three
// rows, 20 lines and 16 symbols. Reel art under "Downloads/Downloads10/Errisketh/Gfx/", the rampage's
// and the lockers' images under "Downloads10/Errisketh/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Errisketh/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and Errisketh; leading Wilds
// pay on their own row when that pays more (a tie goes to the symbol's run). A line that starts with
// Errisketh or a nerd pays nothing. Scatters pay anywhere: 3, 20 or 100 total bets for three, four or
// five.
//
// The rampage (in-game bonus): Errisketh on reel 1 with at least one nerd in view. Errisketh visits the
// nerds reel by reel, grabs each and throws it onto a free cell (never a nerd's, Errisketh's or another
// landing cell); the thrown nerd's cell, its landing cell and Errisketh's own cell read as the Wild for
// that spin's lines (not for the scatters) until the next spin starts. The rampage pays only through
// those lines, and cannot start again while its wilds are in force.
//
// The locker bonus (bonus game): three or more nerds in view without Errisketh on reel 1. Ten lockers
// hide the four nerds and six prize pictures, each with a value (nerds 6, 8, 9, 10, 12 or 15 total
// bets, prizes 1, 1, 1, 2, 2, 3 or 4). Three picks (four when four nerds triggered it); a nerd's
// locker uses no pick. The picking ends when the picks are used or all four nerds are rescued, then the
// rest open. The total collected is paid, times 3 to 7 when all four nerds were rescued.
//
// Money: the bonus's win is the engine's bonus-game total; once its end box is clicked away, the
// evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving during the bonus pays
// what it holds: the token in flight and the lockers opened counted, the picks left made on the first
// unopened lockers, the end reached as the screen would reach it. Leaving during the rampage (its
// trigger on show, or under way) makes every nerd's throw at once and pays the spin's lines with the
// wild cells. The developer's insta-spin and auto play play both features the same way.
//
// Files of the class: VideoSlotErrisketh.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Rampage.cpp (the rampage), ...Lockers.cpp (the locker bonus's rules, clock and input),
// ...Sounds.cpp (sound names, samples, the reel-stop voices, the stinger), ...Loading.cpp (staged
// loading, release and drawing); tables in VideoSlotErriskethTables.
//
// Relies on the engine and the shared bodies for: the reel art's loading by name (ReelArtTextures),
// the win stinger's tiers (TieredWinStinger), the line walk (EvaluateWalkedLine), the scatters anywhere
// (AddScatterAnywhereWin), the win sound (LargestSoundedWin), the developer outcomes (TableForcedStop),
// the spin message (PickSpinMessage), the heading of a flying nerd (GetHeadingDegrees), the 112-byte
// record's session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld),
// the bonus round into the block at 88 (RecordBonusRoundAndShowStats), the denomination of the stored
// record (LoadStoredStats), the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation), and
// the wait on a movie's frame (MovieReachedFrameOrStopped).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Errisketh/VideoSlotErriskethTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One cell of the reels during and after the rampage (row 0 above the window).
struct ErriskethNerdCell {
    enum State : int32_t { Empty = 0, Idle = 1, Flying = 3, Crashing = 4, Wild = 5 };
    int32_t state = Empty;
    int32_t targetReel = 0;
    int32_t targetRow = 0;
    VarnixMovingTexture sprite;
    int32_t crashFrame = 0;
    uint32_t crashFrameTime = 0;
    uint32_t idleTime = 0;
    int32_t idleDelay = 0;
    std::vector<VarnixPoint> trail;
    std::unique_ptr<VarnixBinkVideo> video;
    float flightStartY = 0.0f; // where a throw's arc starts
    int32_t nerd = -1; // the nerd (0..3) shown: the one waiting here, or the one that crashed here
};

struct ErriskethCellRef {
    int32_t reel = 0;
    int32_t row = 1;
};

// A locker's value flying to the bonus total.
struct ErriskethCreditToken {
    enum State : int32_t { Waiting = 1, Growing = 2, Flying = 3, Done = 5 };
    int32_t state = Waiting;
    int32_t amount = 0;
    bool withColon = false;
    uint32_t startTime = 0;
    int32_t delayMs = 0;
    uint32_t createdTime = 0;
    std::unique_ptr<VarnixTextArea> textArea;
    VarnixMovingTexture sprite;
};

// One of the machine's own sounds and the file it opens (under the sound folder).
struct ErriskethSound {
    std::unique_ptr<VarnixSample> sample;
    std::string file;
};

class VideoSlotErrisketh : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum FeatureState : int32_t {
        FeatureIdle = 0,
        RampageToNerd = 1,
        RampageAtNerd = 2,
        RampageReturning = 3,
        LockerDirections = 4,
        LockerPicking = 5,
        LockerOpening = 6,
        LockerRevealing = 7,
        LockerEndBox = 8,
    };
    enum ErriskethSpriteState : int32_t {
        ErriskethIdle = 0,
        ErriskethLeavingSymbol = 1,
        ErriskethGrabbing = 2,
        ErriskethLeavingNerd = 3,
        ErriskethHeadingBack = 4,
        ErriskethComingBack = 5,
    };

    static constexpr int32_t GameId = VideoSlotErriskethTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotErriskethTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Errisketh/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Errisketh/Sounds/";
    static constexpr const char* ReelArtFolder = "Downloads/Downloads10/Errisketh/";
    static constexpr const char* ImageFolder = "Downloads10/Errisketh/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotErrisketh(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotErrisketh() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotErrisketh"; }

    // --- tables ------------------------------------------------------------------------------------
    // 20 lines and 3 pages; no feature, no rampage wilds or sprites, no credit tokens.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (three of a kind on reels 1 to 3), 3 (nothing fixed), 4 (the rampage).
    int GetForcedStop(int reel) override;
    // One of thirteen messages, one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotErriskethTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotErriskethTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<14>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol7To10(symbol); }
    int GetWildSymbol() override { return Symbol<15>(); }
    int GetJackpotSymbol() override { return Symbol<15>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotErriskethTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<14>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<7>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // A rampage wild cell reads as the Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere (rampage wilds not counted); then the locker bonus played for the spin on
    // the reels, paid with it once.
    void EvaluateScatters() override;
    // The rampage: Errisketh on reel 1 and a nerd in view, unless its wilds are still in force.
    bool CheckInGameBonusTrigger() override;
    // The lockers: three or more nerds in view, Errisketh not on reel 1.
    bool CheckBonusGameTrigger() override;
    // Errisketh and every nerd highlighted: 14 names the rampage ("Errisketh Paid:"), any other the
    // locker bonus ("Bonus Paid:").
    WinRecord MakeFeatureWin(int symbol) override;
    // The base game alone: no rampage wilds, a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the rampage (VideoSlotErriskethRampage.cpp) -------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void OnSpinStarted() override;
    void StartErriskethRoute();
    void SetUpNerdCells();
    int32_t UpdateErriskethSprite();
    int32_t UpdateNerdCells();
    void GrabNerd();
    void ThrowNerd();
    void LeaveForNextNerd();
    void HeadBackToSymbol();
    // Every throw still to come made at once and the wild cells set (leaving, insta-spin); the landing
    // cells are drawn first when the rampage has not started.
    void FinishRampageAtOnce();
    // FinishRampageAtOnce and the rampage's end (its screen left, the spin evaluated): the insta-spin's
    // and leaving's one body.
    void PlayRampageAtOnce();

    // --- the locker bonus (VideoSlotErriskethLockers.cpp) --------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void LockerInputCallback(void* context, GUIEvent event);
    void OnLockerInput(GUIEvent event);
    void ShowPickPrompt();
    void HidePickPrompt();
    void ShowEndBox();
    void ShowEndBoxAllRescued();
    int32_t CountRescuedNerds() const;
    int32_t UpdateCreditTokens();
    void SpawnCreditToken(float x, float y, bool withColon, int32_t amount, int32_t delayMs);
    void PlayCreditsSound(int32_t value);
    void RemoveFinishedCreditToken();
    void ClearCreditTokens();
    bool IsBonusRunning() const override {
        return featureState_ >= LockerDirections && featureState_ <= LockerEndBox;
    }
    void PlayBonusAtOnce() override;

    // --- sounds (VideoSlotErriskethSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int) override { return std::string(); }
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotErriskethLoading.cpp) ---------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadOwnTextures();
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    // The clicks the locker bonus takes now, for the checks that read the controls on screen.
    void RegisterLockerControls();
    void DrawErriskethSprite();
    void DrawNerdCells();
    void DrawCreditTokens();
    // Every image of the machine's own, as loaded and unloaded (full names).
    static std::vector<std::string> OwnTextureNames();

    // --- statistics and leaving ------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the rampage under way (the engine opens one whose trigger shows) played at once by the
    // insta-spin's body (PlayRampageAtOnce); the locker bonus through BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetErriskethState() const { return erriskethState_; }
    bool IsWildCell(int reel, int row) const { return wildCells_[reel][row]; }
    int CountWildCells() const;
    bool AreRampageWildsShown() const { return rampageWildsShown_; }
    bool IsRampageAnimating() const { return rampageAnimating_; }
    const std::vector<ErriskethCellRef>& GetVisits() const { return visits_; }
    const ErriskethNerdCell& GetNerdCell(int reel, int row) const { return nerdCells_[reel][row]; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetLockersPicked() const { return lockersPicked_; }
    int32_t GetActiveLocker() const { return activeLocker_; }
    int32_t GetLockerContent(int i) const { return lockerContents_[i]; }
    int32_t GetLockerValue(int i) const { return lockerValues_[i]; }
    int32_t GetLockerFrame(int i) const { return lockerFrames_[i]; }
    int32_t GetLockerColour(int i) const { return lockerColours_[i]; }
    bool IsLockerOpened(int i) const { return lockerOpened_[i]; }
    bool IsNerdRescued(int k) const { return nerdRescued_[k]; }
    int32_t GetBonusTotal() const { return bonusTotal_; }
    int32_t GetBonusMultiplier() const { return bonusMultiplier_; }
    bool IsBlinkOn() const { return blinkOn_; }
    size_t GetCreditTokenCount() const { return creditTokens_.size(); }
    const ErriskethCreditToken& GetCreditToken(size_t i) const { return *creditTokens_[i]; }
    std::string GetPromptTexture() const { return promptSprite_.GetTextureName(); }
    // The machine's own sound files played, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    static std::string SoundPath(const std::string& name) { return std::string(SoundFolder) + name; }
    static std::string Image(const std::string& name) { return std::string(ImageFolder) + name; }

protected:
    // The developer's insta-spin or auto play: the features do not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(ErriskethSound& sound);
    bool IsOwnPlaying(const ErriskethSound& sound) const;
    // The centre of a cell (normalised), and the home cell: Errisketh's on reel 1.
    VarnixPoint CellCentre(int reel, int row) const;
    int HomeRow();
    int NerdAt(int reel, int row) const;
    // The end of the rampage: the home cell and every wild nerd cell marked, the flags set.
    void MarkRampageWilds();
    // A locker's door steps once (its value shown at frame 15); true when it moved.
    void StepLockerDoor(int locker, uint32_t now, bool revealing);
    // The picking's end: the rest open (LockerRevealing).
    void BeginReveal(uint32_t now);
    // The end box: the multiplier drawn, the bonus's win set.
    void EnterEndBox();
    // The round settled: recorded, its win waiting for the evaluation of the spin that won it.
    void SettleLockerBonus();
    void DevLog(const std::string& text) const;

    // --- state -------------------------------------------------------------------------------------
    int32_t featureState_ = FeatureIdle;

    // --- the rampage ---------------------------------------------------------------------------------
    int32_t erriskethState_ = ErriskethIdle;
    int32_t visitIndex_ = 0;
    std::vector<ErriskethCellRef> visits_;
    uint32_t erriskethStateTime_ = 0;
    VarnixMovingTexture erriskethSprite_;
    ErriskethNerdCell nerdCells_[VideoSlotErriskethTables::ReelCount][VideoSlotErriskethTables::CellsPerReel];
    bool rampageWildsShown_ = false;
    bool rampageAnimating_ = false;
    bool wildCells_[VideoSlotErriskethTables::ReelCount][VideoSlotErriskethTables::CellsPerReel] = {};
    bool landingsDrawn_ = false;
    int32_t homeRow_ = 1;

    // --- the locker bonus --------------------------------------------------------------------------------
    int32_t lockersPicked_ = 0;
    int32_t picksLeft_ = 0;
    int32_t activeLocker_ = -1;
    int32_t lockerValues_[VideoSlotErriskethTables::LockerCount] = {};
    int32_t lockerContents_[VideoSlotErriskethTables::LockerCount] = {};
    int32_t bonusTotal_ = 0;
    int32_t bonusMultiplier_ = 1;
    int32_t lockerFrames_[VideoSlotErriskethTables::LockerCount] = {};
    uint32_t lockerFrameTimes_[VideoSlotErriskethTables::LockerCount] = {};
    int32_t lockerColours_[VideoSlotErriskethTables::LockerCount] = {};
    uint32_t blinkTime_ = 0;
    bool blinkOn_ = false;
    bool lockerOpened_[VideoSlotErriskethTables::LockerCount] = {};
    bool nerdRescued_[VideoSlotErriskethTables::NerdCount] = {};
    VarnixMovingTexture promptSprite_;
    VarnixMovingTexture lockerValueSprites_[VideoSlotErriskethTables::LockerCount];
    std::vector<std::unique_ptr<ErriskethCreditToken>> creditTokens_;
    uint32_t lastIdleVoiceTime_ = 0;
    uint32_t idleVoiceDelay_ = 0;

    // --- fonts, texts and movies ---------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFontGrey_, bonusFont_;
    std::unique_ptr<VarnixTextArea> bonusTotalText_, endTotalText_, endMultiplierText_, endWinText_;
    std::unique_ptr<VarnixTextArea> lockerValueTexts_[VideoSlotErriskethTables::LockerCount];
    std::unique_ptr<VarnixBinkVideo> nerdInLockerVideos_[VideoSlotErriskethTables::NerdCount];
    std::unique_ptr<VarnixBinkVideo> nerdGrabVideos_[VideoSlotErriskethTables::NerdCount];
    std::unique_ptr<VarnixBinkVideo> comeBackVideo_, headBackVideo_, leaveNerdVideo_, leaveSymbolVideo_;

    // --- sounds --------------------------------------------------------------------------------------
    ErriskethSound erriskethTriggerSounds_[VideoSlotErriskethTables::ErriskethTriggerVoices];
    ErriskethSound nerdInGameTriggerSounds_[VideoSlotErriskethTables::NerdCount][5];
    ErriskethSound nerdBonusTriggerSounds_[VideoSlotErriskethTables::NerdCount][5];
    ErriskethSound bonusMusic_;
    ErriskethSound lockerPoundSounds_[VideoSlotErriskethTables::LockerPoundSounds];
    ErriskethSound openLockerSound_, mouseOverSound_;
    ErriskethSound nerdRescuedSounds_[VideoSlotErriskethTables::NerdCount][4];
    ErriskethSound nerdTrappedSounds_[VideoSlotErriskethTables::NerdCount][6];
    ErriskethSound nerdGrabbedSounds_[VideoSlotErriskethTables::NerdCount][VideoSlotErriskethTables::GrabbedVoices];
    ErriskethSound nerdChuckedSounds_[VideoSlotErriskethTables::NerdCount][VideoSlotErriskethTables::ChuckedVoices];
    ErriskethSound reelCrashSounds_[VideoSlotErriskethTables::ReelCrashSounds];
    ErriskethSound creditsSounds_[VideoSlotErriskethTables::CreditsSounds];
    ErriskethSound backToSymbolSound_, leaveToAnotherSound_, toNerdSound_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
