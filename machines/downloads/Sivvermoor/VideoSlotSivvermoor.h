#pragma once
// VideoSlotSivvermoor (game 259, download pack 10): a courtroom on five reels of three rows, 25 lines and
// 11 symbols. Textures under "Downloads/Downloads10/Sivvermoor/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Sivvermoor/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter (the gavel) and the Bonus symbol;
// leading Wilds pay on their own row when that pays more (a tie goes to the symbol's run). The Wild and
// the machine's logo pay from one. Scatters pay nothing themselves.
//
// The gavel multiplier bonus (in-game bonus): three, four or five Scatters in view. The gavels swing on
// the Scatter cells; a multiplier of 2, 10 or 50 rises by one at each bounce until it reaches a target
// drawn at the start (2, 4 or 6; 10..15; 50, 52 or 54); at a top of the swing with the target reached
// the bonus pays the multiplier times the total bet ("In Game Bonus Paid:"), and the multiplier stays on
// the Scatter cells until the next spin.
//
// The jury-duty bonus (bonus game): exactly three Bonus symbols (reels 1, 3 and 5). Up to four cases:
// the player hears a charge, gives a verdict and picks three of six jurors; each pays the case
// multiplier (1, 2, 3, 5) times the total bet, twice that when the juror agrees. Three agreeing double
// the bonus won so far and the next case follows; two let the next case follow; fewer end the bonus.
//
// Money: the gavel's win is the engine's in-game bonus total, added to the spin's wins as the gavel
// stops; the jury's win is the engine's bonus-game total, paid with the spin that opened it once
// ("Bonus Paid:" in the evaluation after the bonus). Leaving in the middle of the gavel pays its target
// (decided at its start); leaving in the jury plays it on to its end as the developer's insta-spin and
// auto play play it (the verdict guilty, the jurors in button order, every case still open heard) and
// records the round as at its normal end. The insta-spin and auto play run the gavel at once to its
// target.
//
// Files of the class: VideoSlotSivvermoor.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Sounds.cpp (sound names, samples, stinger), ...Gavel.cpp (the gavel multiplier bonus),
// ...Jury.cpp (the jury's rules, input and play at once), ...Courtroom.cpp (the courtroom's
// animation), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the bonus screens); the
// tables in VideoSlotSivvermoorTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the line run and its pay
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin, which never pays here), the win
// sound (LargestSoundedWin), the win stinger's tiers (TieredWinStinger), the one-of-thirteen spin
// message (GoodLuckSpinMessage), the engine sound cues (EngineSoundCue), the developer outcomes
// (CaldrexForcedStop), named textures (ReelArtTextures), the 112-byte record's session and world
// switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus round into the
// block at 88 with the session window shown again (RecordBonusRoundAndShowStats), the denomination of
// the stored record (LoadStoredStats) and the bonus paid with its spin, also on leaving
// (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoorTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Varnix2DDrawableObject;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// A juror's looks in the courtroom.
struct SivvermoorJurorLook {
    int32_t head = 0;
    int32_t arm = 0;
    uint32_t timer = 0;     // the blink's or the arm's last step
    int32_t intervalMs = 0; // until the next blink, or the blink's length
    uint8_t blinking = 0;
    uint8_t armUp = 1;
    int32_t steps = 0; // deliberation steps (waves, arm moves)
    uint8_t hmmStarted = 0;
};

// The defendant's looks.
struct SivvermoorDefendantLook {
    int32_t head = 0;
    int32_t body = 0;
    int32_t thumb = 0;
    uint32_t timer = 0;
    int32_t intervalMs = 0;
    uint8_t idleFace = 0; // a blink or a look aside under way
    uint8_t shaking = 0;
    uint8_t thumbsUp = 0;
    uint8_t goingDown = 0;
    uint32_t stepTime = 0;
};

class VideoSlotSivvermoor : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum JuryState : int32_t {
        JuryIdle = 0,
        JuryAwaitVerdict = 1,
        JuryCourtInSession = 2,
        JuryReadCharges = 3,
        JuryVerdictChosen = 4,
        JuryShowJurors = 5,
        JuryChooseJuror = 7,
        JuryPollJuror = 8,
        JuryGavelVerdict = 9,
        JuryMajority = 10,
        JuryUnanimous = 11,
        JuryNoMajority = 12,
        JuryDutyOver = 13,
    };

    // The machine's own samples.
    enum SivvermoorSample : int {
        SampleBonusTrigFirst = 0, // 0..2
        SampleJuryMusic = 3,
        SampleJudgeInSession,
        SampleJudgeAdjourned,
        SampleJudgeOrderFirst, // 6..9
        SampleCourtNoise = 10,
        SampleCourtNoiseShort,
        SampleGavelTwirl,
        SampleStenographer,
        SampleCheckOff,
        SampleGavelStrike,
        OwnSampleCount,
    };

    static constexpr int32_t GameId = VideoSlotSivvermoorTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotSivvermoorTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Sivvermoor/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Sivvermoor/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads10/Sivvermoor/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads10/Sivvermoor/Gfx/BonusRound/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* InGameBonusInputName = "InGameBonusRoundInputPanel";

    VideoSlotSivvermoor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                        OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotSivvermoor() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotSivvermoor"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines and 3 pages, then the jury idle and no counter loop played yet.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;
    // The multiplier leaves the Scatter cells.
    void OnSpinStarted() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotSivvermoorTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotSivvermoorTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotSivvermoorTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotSivvermoorTables::SymbolScatter>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotSivvermoorTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotSivvermoorTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotSivvermoorTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotSivvermoorTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotSivvermoorTables::SymbolScatter>(); }

    // --- evaluation and triggers --------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters (they pay nothing); then the jury played for the spin on the reels, paid once.
    void EvaluateScatters() override;
    // Exactly three Bonus symbols in view (wilds not counted).
    bool CheckBonusGameTrigger() override;
    // Three or more Scatters in view (wilds not counted).
    bool CheckInGameBonusTrigger() override;
    // Leaving (the engine asks while it settles): the gavel under way is paid its target; the jury
    // is played on by the body of the insta-spin (BonusPaidAtEvaluation).
    bool PlayOwedFeatureAtOnce() override;

    // --- the gavel multiplier bonus (VideoSlotSivvermoorGavel.cpp) -----------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    // One update of the gavel at time `now` (ms).
    void UpdateGavelAt(uint32_t now);
    // The gavel run to its target at once and paid (leaving, insta-spin, auto play).
    void PlayGavelAtOnce();
    bool IsGavelRunning() const { return gavelRunning_ != 0; }

    // --- the jury-duty bonus (VideoSlotSivvermoorJury.cpp, ...Courtroom.cpp) --------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    static void InGameBonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A click of the left button at (x, y) of the 800 x 600 basis, at time `now`.
    void OnJuryClick(int x, int y, uint32_t now);
    // One update of the jury at time `now`, the mouse at (x, y) of the 800 x 600 basis.
    void UpdateJuryAt(uint32_t now, int mouseX, int mouseY);
    // The jury played to its end at once by the insta-spin's body (PlayJuryByItself): leaving and the
    // insta-spin cannot differ.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return juryState_ != JuryIdle; }
    // The developer's insta-spin and auto play: the bonus plays itself to its end at once, the verdict
    // guilty and the jurors picked in button order; the round is settled.
    void PlayJuryByItself();
    // The alpha of a fade begun at `start` (0..255).
    static int FadeAlpha(uint32_t now, uint32_t start);

    // --- sounds (VideoSlotSivvermoorSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    static std::string Sound(const std::string& name);
    static std::string OwnSampleFile(int sample);

    // --- loading, release and drawing (VideoSlotSivvermoorLoading.cpp, ...Drawing.cpp) ----------------
    void LoadStep() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    // Every courtroom image (under the bonus folder) the loading sets, in loading order.
    static std::vector<std::string> CourtroomImages();
    static std::string BonusImage(const std::string& name);
    static std::string StrikeFrameName(int frame);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetJuryState() const { return juryState_; }
    int32_t GetCase() const { return case_; }
    int32_t GetCasesHeard() const;
    const std::string& GetCharge() const { return chargeText_; }
    int32_t GetTypedCount() const { return typedCount_; }
    int32_t GetPlayerVerdict() const { return playerVerdict_; }
    int32_t GetJurorsChosen() const { return jurorsChosen_; }
    int32_t GetAgreeing() const { return agreeing_; }
    int32_t GetPolledJuror() const { return polled_; }
    int32_t GetGuiltyVotes() const { return guiltyVotes_; }
    int32_t GetNotGuiltyVotes() const { return notGuiltyVotes_; }
    uint8_t GetJurorVerdict(int juror) const { return jurorVerdicts_[juror]; }
    const SivvermoorJurorLook& GetJurorLook(int juror) const { return jurors_[juror]; }
    const SivvermoorDefendantLook& GetDefendantLook() const { return defendant_; }
    bool IsChargeUsed(int charge) const { return chargeUsed_[charge] != 0; }
    int32_t GetJudgeHead() const { return judgeHead_; }
    bool IsPounding() const { return pounding_ != 0; }
    bool IsTwirling() const { return twirling_ != 0; }
    bool IsDeliberating() const { return deliberating_ != 0; }
    bool IsVerdictShown() const { return verdictShown_ != 0; }
    bool IsPaying() const { return paying_ != 0; }
    bool IsBlinkOn() const { return blinkOn_ != 0; }
    int32_t GetBaseMultiplier() const { return baseMultiplier_; }
    int32_t GetShownMultiplier() const { return shownMultiplier_; }
    int32_t GetTargetMultiplier() const { return targetMultiplier_; }
    int32_t GetGavelFrame() const { return gavelFrame_; }
    bool IsGavelPaused() const { return gavelPaused_ != 0; }
    bool IsOverlayOn() const { return overlayOn_ != 0; }
    // The sound files played by the machine's own samples and voices, in order (also without sound).
    const std::vector<std::string>& GetSoundsPlayed() const { return soundsPlayed_.Entries(); }

protected:
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    void PlayOwnLooped(int sample);
    void StopOwn(int sample);
    // Played again without being listed (a sound that repeats while it is silent).
    void ReplayOwn(int sample);
    bool IsOwnPlaying(int sample) const;
    // A voice line (under "Bonus/") into the juror's or the defendant's sample, made anew.
    void Speak(std::unique_ptr<VarnixSample>& voice, const std::string& file);
    void PlayJudgeOrder();

    // --- the gavel ----------------------------------------------------------------------------------
    void PayGavel();

    // --- the jury's rules ----------------------------------------------------------------------------
    void DrawCharge();
    void StartCase(uint32_t now);
    void ResetJurorLooks(uint32_t now);
    void ResetDefendantLook(uint32_t now);
    void StartPounding(int wanted, uint32_t now);
    void StepPounding(uint32_t now);
    void PollJuror(uint32_t now);
    void GiveVerdict(uint32_t now);
    void DefendantReacts(uint32_t now);
    // The payout of the juror polled into the bonus win.
    void AddPayout();
    // After the payout: the next juror, or the case's end.
    void AfterPayout(uint32_t now);
    // A click in JuryMajority or JuryUnanimous: true when the bonus is over.
    bool EndCase(uint32_t now);
    // The bonus over: the music out, the round recorded, its win waiting for the spin's evaluation.
    void SettleJury();
    void FinishJury();
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // --- the courtroom's animation (VideoSlotSivvermoorCourtroom.cpp) ----------------------------------
    void AnimateCourtroom(uint32_t now, int mouseX, int mouseY);
    void AnimateJudge(uint32_t now);
    void AnimateJurors(uint32_t now);
    void AnimateDefendant(uint32_t now);
    // --- drawing helpers --------------------------------------------------------------------------------
    Varnix2DDrawableObject* Picture(const std::string& name) const;
    // For the developers' check that every control is seen: what the jury duty waits for a click on.
    void RegisterJuryControls(uint32_t now);
    void DrawPicture(const std::string& name, int x, int y, int alpha = 255) const;
    std::string JurorImage(int juror, const std::string& part) const;
    std::string JurorHeadImage(int juror) const;
    std::string DefendantHeadImage() const;
    void DrawJurors(bool front) const;
    void DrawDefendant() const;
    void DrawVotes(int alpha) const;

    // --- the gavel multiplier bonus ------------------------------------------------------------------
    int32_t juryState_ = JuryIdle;
    uint8_t gavelRunning_ = 0;
    int32_t baseMultiplier_ = 0;
    int32_t shownMultiplier_ = 0;
    int32_t targetMultiplier_ = 0;
    int32_t gavelFrame_ = 0;
    uint8_t swingForward_ = 1;
    uint32_t gavelStepTime_ = 0;
    uint8_t gavelPaused_ = 0;
    uint32_t pauseStart_ = 0;
    int32_t pauseMs_ = 0;
    uint32_t lastOrderTime_ = 0;
    uint8_t overlayOn_ = 0;

    // --- the jury-duty bonus --------------------------------------------------------------------------
    uint8_t caseDone_[VideoSlotSivvermoorTables::CaseCount] = {};
    int32_t case_ = 0;
    std::string chargeText_;
    int32_t typedCount_ = 0;
    uint32_t lastTypeTime_ = 0;
    uint8_t stenoStarted_ = 0;
    uint8_t chargeUsed_[VideoSlotSivvermoorTables::ChargeCount] = {};
    int32_t playerVerdict_ = -1;
    int32_t guiltyVotes_ = 0;
    int32_t notGuiltyVotes_ = 0;
    int32_t agreeing_ = 0;
    int32_t jurorsChosen_ = 0;
    uint8_t chosen_[VideoSlotSivvermoorTables::JurorCount] = {};
    int32_t polled_ = -1;
    uint8_t jurorVerdicts_[VideoSlotSivvermoorTables::JurorCount] = {};
    uint8_t deliberating_ = 0, verdictShown_ = 0, paying_ = 0;
    uint32_t phaseStart_ = 0;
    uint32_t fadeStart_ = 0;
    int32_t endOfCaseWaitMs_ = 0;
    // The judge.
    uint8_t pounding_ = 0, armUp_ = 1;
    int32_t poundsDone_ = 0, poundsWanted_ = 0, judgeArm_ = 0;
    uint32_t poundStepTime_ = 0;
    uint32_t poundEndTime_ = 0;
    int32_t twirlIdleMs_ = 0;
    uint8_t twirling_ = 0, twirlArmRising_ = 0;
    int32_t twirlFrame_ = 0;
    uint32_t twirlStepTime_ = 0;
    int32_t judgeHead_ = 0;
    uint32_t judgeHeadTime_ = 0;
    int32_t judgeHeadMs_ = 0;
    // The verdict buttons' blink.
    uint8_t blinkOn_ = 0;
    uint32_t blinkTime_ = 0;
    SivvermoorJurorLook jurors_[VideoSlotSivvermoorTables::JurorCount];
    SivvermoorDefendantLook defendant_;
    uint32_t defendantReactionTime_ = 0;
    uint8_t defendantSettled_ = 1;

    // --- pictures, fonts and texts ----------------------------------------------------------------------
    std::map<std::string, std::unique_ptr<Varnix2DDrawableObject>> pictures_;
    std::unique_ptr<VarnixBitmapFont> chargeFont_, numbersFont_, scatterFont_, bottomFont_;
    std::unique_ptr<VarnixTextArea> chargeArea_, totalArea_;
    std::unique_ptr<VarnixTextArea> cellAreas_[VideoSlotSivvermoorTables::ReelCount][VideoSlotSivvermoorTables::RowCount];
    std::unique_ptr<VarnixTextArea> payoutAreas_[VideoSlotSivvermoorTables::JurorCount];
    std::unique_ptr<VarnixTextArea> bottomAreas_[4];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    std::unique_ptr<VarnixSample> jurorVoice_, defendantVoice_;
    PlayedSoundLog<std::string> soundsPlayed_;
};
