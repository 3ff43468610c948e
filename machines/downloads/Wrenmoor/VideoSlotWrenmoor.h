#pragma once
// VideoSlotWrenmoor (game 106, download pack 8): two singers on a night street; five reels of three
// rows, 20 lines and 13 symbols.
//   Lines: runs from reel 1, the wild standing in for all but the scatter; leading wilds pay on their
//   own when that pays more (a tie goes to the symbol's run). Two scatters pay twice the total bet.
//   "2X" (reel 5 only): when it shows, every line and scatter pay of the spin is doubled.
//   Free spins: 3, 4 or 5 scatters give 7, 10 or 15 free spins on strips of their own (no scatter, no
//   "2X"), after a full-screen transition. Each multiplier symbol in view raises that spin's line and
//   scatter pays by one (two give "Multiplier:3X"); each pick symbol adds a pick for the sign bonus.
//   Sign bonus (the engine's bonus game, screen 3): free spins that collected picks end on a street of
//   15 signs; each pick reveals a sign's prize of 1 to 15 total bets while the singers comment.
//   The win voices: the singer whose symbol wins speaks a line and her (his) symbol moves while it lasts.
//
// Money: the free spins' "Free Spins Paid:" record is kept across the sign bonus and put back with its
// "Bonus Paid:" record; both are paid with the spin that started the free spins (its "2X" decided
// again from its reels) in one count-up. Leaving plays what is won at once: the free spins left (their
// multipliers and picks counted), then the sign bonus with the picks left on the first signs not
// picked, each paid once.
//
// Files of the class: VideoSlotWrenmoor.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...FreeSpins.cpp (the transition, the free-spin plate, the end of free spins),
// ...SignBonus.cpp (the sign bonus and the singers' lines), ...Presentation.cpp (loading, release,
// sounds, the win voices and their movies); the tables in VideoSlotWrenmoorTables.{h,cpp}.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoorTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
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

class VideoSlotWrenmoor : public VideoSlotMachine {
public:
    enum WrenmoorFeatureState : int32_t {
        FeatureIdle = 0,
        FeaturePicking = 1,
        FeatureToFreeSpins = 2,
        FeatureToSecondScreen = 3,
        FeatureBonusIntro = 4,
        FeatureSignZoom = 5,
        FeaturePrizeReveal = 6,
        FeatureDialogue = 7,
        FeatureBonusClosing = 8,
        FeatureBonusComplete = 9,
    };
    enum WrenmoorDialogueKind : int32_t {
        DialogueBonusStart = 0,
        DialogueIdle = 1,
        DialogueGoodPick = 2,
        DialogueAveragePick = 3,
        DialogueBonusOver = 4,
    };

    static constexpr int32_t GameId = VideoSlotWrenmoorTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotWrenmoorTables::StatsRecordSize;
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotWrenmoor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotWrenmoor() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Wrenmoor"; }

    // The 136-byte record of game 106: the head, then the free-spin block (88) and the bonus block
    // (112), each rounds and totals added and the larger largest kept.
    static void MergeStats(void* stored, const void* session);
    // The common rows, then "Bonus Rounds:" .. "Total Bonus Winnings:" and "Free Spin Rounds:" ..
    // "Total Free Spin Winnings:"; an average without rounds reads "0".
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotWrenmoorTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotWrenmoorTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotWrenmoorTables::SymbolScatter>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotWrenmoorTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotWrenmoorTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotWrenmoorTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotWrenmoorTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotWrenmoorTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotWrenmoorTables::SymbolScatter>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation and triggers ----------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere at ScatterMultiplier (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    // The after-spin hook: "2X" on reel 5; in free spins the multiplier and the picks. Never starts an
    // in-game bonus.
    bool CheckInGameBonusTrigger() override;
    // The sign bonus follows free spins that collected picks (asked as they end).
    bool CheckBonusGameTrigger() override;
    void OnSpinStarted() override;
    void OnReelStopped(int reel) override;
    // "2X" is read from reel 5 at every evaluation (also the stops of a payback walk).
    void EvaluatePaylines() override;
    // A stop set priced reads its own "2X" and leaves the doubling of the spin on the reels as it was.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A free spin played at once counts its multiplier and picks first.
    void EvaluateFreeSpinAtOnce() override;

    // --- free spins (VideoSlotWrenmoorFreeSpins.cpp) ---------------------------------------------------
    void OnFreeSpinsTriggered() override;
    void OnBonusGameTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    // Free spins count up with the engine's own counter sounds.
    void ResetCreditCounterForFreeSpins() override;
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlateName_; }
    void DrawReelPlate() override;
    void DrawForeground() override;
    void OnFreeSpinsEnded() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the sign bonus and the singers (VideoSlotWrenmoorSignBonus.cpp) -------------------------------
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    void DealSignPrizes();
    int CountUnpickedSigns() const;
    void RecordBonusStats();
    static void BonusInputCallback(void* context, GUIEvent event);
    // A left click at a normalised point of the screen, as the bonus's input panel gives it.
    void ClickBonusAt(float x, float y);
    // The mouse at a normalised point while picking (the sign under it lights).
    void HoverBonusAt(float x, float y);
    int DrawDialogueLine();
    void StartDialoguePart();
    void RestartIdleTimer();
    // How a sign bonus played at once is paid: its records listed and the spin that started the free
    // spins evaluated (the developer's insta-spin, leaving during the bonus), or its "Bonus Paid:"
    // record kept for that spin's evaluation, which the engine makes once the free spins are over
    // (leaving during the free spins that won it): either way the spin pays the free spins and the
    // bonus as one win, as the count-up after the bonus does.
    enum BonusAtOnce : int32_t { BonusEvaluated = 0, BonusWithTheSpin = 2 };
    // The sign bonus played out at once from where it stands: a reveal under way ended, the picks left
    // made on the first signs not picked (a fresh board when a board runs out), the win recorded.
    void PlayBonusAtOnce(BonusAtOnce how);
    bool IsBonusRunning() const;

    // --- loading, release, sounds and the win voices (VideoSlotWrenmoorPresentation.cpp) --------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void UpdateReelMotion() override;

    // --- statistics and leaving -----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void CashOut(bool leaving) override;
    // Leaving: the sign bonus on screen played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools --------------------------------------------------------------
    bool ArePaysDoubled() const { return paysDoubled_ != 0; }
    int32_t GetSpinMultiplier() const { return spinMultiplier_; }
    int32_t GetSecondScreenPicks() const { return secondScreenPicks_; }
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetDialogueKind() const { return dialogueKind_; }
    int32_t GetDialogueLine() const { return dialogueLine_; }
    int32_t GetDialoguePart() const { return dialoguePart_; }
    int32_t GetSignPrize(int sign) const { return signPrizes_[sign]; }
    bool IsSignPicked(int sign) const { return signPicked_[sign] != 0; }
    int32_t GetPickedSign() const { return pickedSign_; }
    int32_t GetHoveredSign() const { return hoveredSign_; }
    int64_t GetBonusTotal() const { return bonusTotal_; }
    bool HasPendingFreeSpinWin() const { return hasPendingFreeSpinWin_ != 0; }
    const WinRecord& GetPendingFreeSpinWin() const { return pendingFreeSpinWin_; }
    int32_t GetLastWinVoice() const { return lastWinVoice_; }
    int32_t GetFemaleMovieIndex() const { return femaleMovieIndex_; }
    int32_t GetMaleMovieIndex() const { return maleMovieIndex_; }
    // The machine's own sounds played, by file under the sound folder, in order (also without files).
    const std::vector<std::string>& GetSoundsPlayed() const { return soundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    uint32_t Now() const;
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume = 100);
    // The multiplier of the scatters' pay: 2 when a "2X" shows, times the free spin's multiplier.
    int64_t ScatterMultiplier() const;
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // The sign bonus's steps.
    void BeginPicking();
    void EndReveal();
    void StartDialogue(int kind);
    void UpdateDialogue();
    void EndDialogueLine();
    void SkipDialogue();
    // The bonus's win recorded and listed as "Bonus Paid:"; then paid with the spin (PayOutBonus).
    void ListBonusWin();
    void PayOutBonus();
    void RevealPickNow(int sign);
    VarnixBinkVideo* SingerMovie(int speaker) const;
    void DrawSigns();

    // --- spin state -----------------------------------------------------------------------------------
    uint8_t paysDoubled_ = 0;
    int32_t spinMultiplier_ = 1;
    int32_t secondScreenPicks_ = 0;
    int32_t featureState_ = FeatureIdle;
    uint8_t hasPendingFreeSpinWin_ = 0;
    WinRecord pendingFreeSpinWin_;
    // The sign bonus played at once as the player leaves, its record waiting for the evaluation of
    // the spin that started the free spins.
    uint8_t hasLeaveBonusWin_ = 0;
    WinRecord leaveBonusWin_;
    uint8_t leaving_ = 0;

    // --- the win voices -------------------------------------------------------------------------------
    uint8_t femaleVoiceActive_ = 0, femaleVoiceDone_ = 0;
    uint8_t maleVoiceActive_ = 0, maleVoiceDone_ = 0;
    uint8_t doubleVoiceActive_ = 0, doubleVoiceDone_ = 0;
    int32_t lastWinVoice_ = -1;
    uint32_t winVoiceStartTime_ = 0;
    int32_t doubleVoiceIndex_ = 0;
    uint32_t doubleVoiceStartTime_ = 0;

    // --- the sign bonus -------------------------------------------------------------------------------
    int32_t signPrizes_[VideoSlotWrenmoorTables::SignCount] = {};
    uint8_t signPicked_[VideoSlotWrenmoorTables::SignCount] = {};
    int32_t pickedSign_ = -1;
    int32_t hoveredSign_ = -1;
    int64_t bonusTotal_ = 0;
    uint32_t featureTimer_ = 0;

    // --- the singers' lines ---------------------------------------------------------------------------
    int32_t dialogueKind_ = DialogueBonusStart;
    int32_t dialogueLine_ = 0;
    int32_t dialoguePart_ = 0;
    uint32_t partStartTime_ = 0;
    uint8_t lineUsed_[VideoSlotWrenmoorTables::DialogueKindCount][VideoSlotWrenmoorTables::MaxDialogueLines] = {};
    int32_t previousIdleLine_ = 0;
    uint32_t idleTimeoutMs_ = VideoSlotWrenmoorTables::IdleTimeoutMs;
    uint32_t idleSince_ = 0;
    int32_t femaleMovieIndex_ = 0;
    int32_t maleMovieIndex_ = 0;

    // --- resources ------------------------------------------------------------------------------------
    std::string freeSpinPlateName_;
    std::vector<std::string> ownTextures_;
    PlayedSoundLog<std::string> soundsPlayed_;
    std::unique_ptr<VarnixBitmapFont> signFonts_[VideoSlotWrenmoorTables::SignFontCount];
    std::unique_ptr<VarnixTextArea> picksText_, multiplierText_, prizeText_, totalText_;
    std::unique_ptr<VarnixBinkVideo> starTransitionMovie_, toFreeSpinsMovie_, toSecondScreenMovie_, mainLoopMovie_;
    std::unique_ptr<VarnixBinkVideo> femaleMovies_[3], maleMovies_[3];
    std::unique_ptr<VarnixBinkVideo> signZoomMovies_[VideoSlotWrenmoorTables::SignCount];
    struct WrenmoorSounds {
        std::unique_ptr<VarnixSample> scatterLand[VideoSlotWrenmoorTables::ScatterLandSoundCount];
        std::unique_ptr<VarnixSample> pickemMusic, anticipation, femaleVoice, maleVoice;
        std::unique_ptr<VarnixSample> starsToSpins, starsToPickem, starTransition;
        std::unique_ptr<VarnixSample> credits[3];
        std::unique_ptr<VarnixSample> mouseOver, signZoom, raiseMultiplier, addPick;
    };
    WrenmoorSounds sounds_;
};
