#pragma once
// VideoSlotNorrevale (game 138, download pack 9): a love story on five reels of three rows, 20 lines
// and 11 symbols. Reel-screen textures under "Downloads/Downloads09/Norrevale/Gfx/", the bonus screen's
// pictures, movies, fonts and sounds under "../../Slots/Downloads/Downloads09/Norrevale/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Car (the scatter) and the Bonus
// symbol; a symbol's pay is doubled once when a Wild stands on reel 2 or reel 4 inside its run, and
// leading Wilds pay on their own row when that pays strictly more. A symbol run paid through a Wild
// sets the wild-win flag. Cars pay anywhere: 2, 5, 10 or 100 total bets for two, three, four, five or
// more.
//
// The love-meter bonus game (bonus game): three Bonus symbols along a played line from reel 1 (reels
// 4 and 5 carry none). The player picks one of three girls, each hiding a multiplier from 1 to 5;
// the host then speaks pick-up lines the player chooses from the line book (four offered at a time
// out of 87, none offered twice until all have been), and the girl's reaction moves the love meter
// (0 to 60, from 16). The award is the girl's multiplier x the bet per line x the meter's tier (40,
// 80, 120, 160, 200, 400 for a full meter). The game ends when the meter empties (tier 40), fills
// (tier 400) or after the sixth line.
//
// Money: the award is the engine's bonus-game total; once the game ends the evaluation of the spin
// that won it adds its "Bonus Paid:" record once. Leaving in the middle of the game (or while its
// trigger shows) plays the rest out at once as the developer's insta-spin does (the first girl when
// none is chosen, the first offered line each time, the reactions drawn as the game draws them, a
// reaction under way finished at once), pays that once with the spin and records the round as at its
// normal end.
//
// Files of the class: VideoSlotNorrevale.cpp (construction, tables, evaluation, trigger, statistics),
// ...LoveMeter.cpp (the bonus game's states, reactions and input, the game played at once),
// ...Drawing.cpp (the bonus screen), ...Loading.cpp (staged loading and release), ...Sounds.cpp (sound
// names, samples and voices, the win sound and the stinger); the tables in
// VideoSlotNorrevaleTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the
// reel art of LoadStep (ReelArtTextures), the line run (RunOfLine, ChooseLinePay), the scatters
// anywhere (AddScatterAnywhereWin), the line bonus trigger and its record (CheckLineBonusTrigger,
// MakeBonusLineFeatureWin), the developer outcomes (NorrevaleForcedStop), the win sound
// (LargestSoundedWin), the engine sound cues (EngineSoundCue), the counter stinger by tier
// (PlayCounterStinger), the 112-byte record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round into the block at 88
// with the session window shown again (RecordBonusRoundAndShowStats), the denomination of the stored
// record (LoadStoredStats) and the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Norrevale/VideoSlotNorrevaleTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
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

class VideoSlotNorrevale : public ReelArtTextures<TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    // The love-meter bonus game's states (0 before the first game; it stays at its end afterwards).
    enum LoveMeterState : int32_t {
        LoveMeterIdle = 0,
        LoveMeterIntro = 1,
        LoveMeterChooseGirl = 2,
        LoveMeterReveal = 3,
        LoveMeterBookUp = 4,
        LoveMeterChooseLine = 5,
        LoveMeterBookDown = 6,
        LoveMeterReactionDraw = 7,
        LoveMeterReaction = 8,
        LoveMeterFull = 9,
        LoveMeterEnd = 10,
    };

    // The machine's own samples.
    enum NorrevaleSample : int {
        SampleBonusTrig = 0,
        SampleMeterUp = 1,
        SampleMeterDown = 2,
        SampleHeartbeat = 3,
        SampleMouseOver = 4,
        SampleBonusMusic = 5,
        OwnSampleCount = 6,
    };

    static constexpr int32_t GameId = VideoSlotNorrevaleTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotNorrevaleTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Norrevale/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Norrevale/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Norrevale/Sounds/";
    static constexpr const char* PickupLineFolder = "../../Slots/Downloads/Downloads09/Norrevale/Sounds/OrvidPickupLines/";
    static constexpr const char* HostCueFolder =
        "../../Slots/Downloads/Downloads09/Norrevale/Sounds/OrvidPickupLines/Transitions/";
    static constexpr const char* BonusImageFolder = "../../Slots/Downloads/Downloads09/Norrevale/Gfx/Bonus/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Norrevale/Fonts/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotNorrevale(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotNorrevale() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotNorrevale"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's defaults with 20 lines and 3 pages; the bonus idle, every pick-up line unused.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcome 2 stops reels 1 to 3 at 3 (three Bonus symbols in row 1).
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotNorrevaleTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotNorrevaleTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotNorrevaleTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotNorrevaleTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotNorrevaleTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotNorrevaleTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotNorrevaleTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The Cars anywhere; then the bonus game played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // Three Bonus symbols from reel 1 along a played line (wilds do not count).
    bool CheckBonusGameTrigger() override;
    // The bonus game's record along the line of its trigger ("Bonus Paid:"); an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the love-meter bonus game (VideoSlotNorrevaleLoveMeter.cpp) ---------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A left-button release with the mouse at (x, y), normalised.
    void OnBonusClick(float x, float y);
    // One frame of the bonus game with the mouse at (x, y), normalised.
    void UpdateLoveMeter(float mouseX, float mouseY);
    // The rest of the game at once (leaving, insta-spin, auto play); the round is settled and the
    // caller goes back to the reels.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != LoveMeterIdle && !roundSettled_; }

    // --- sounds (VideoSlotNorrevaleSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // A Bonus symbol landing on reel 1, 2 or 3 while a played line shows it from reel 1 on.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- loading, release and drawing (VideoSlotNorrevaleLoading.cpp, ...Drawing.cpp) ----------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    // Every picture of the bonus screen, by its file (the loader's order).
    static std::vector<std::string> BonusImageFiles();
    static std::string BonusImage(const std::string& name);
    // The pictures' names under the bonus folder.
    static std::string PoseImage(int index);  // girl x 8 + pose
    static std::string BlinkImage(int index); // girl x 8 + pose
    static std::string HeartbeatImage(int frame);
    static std::string TubeBreakImage(int frame);
    static std::string TubeFillImage(int frame);
    static std::string MultiplierImage(int multiplier, bool chosen);
    static std::string HeadBobImage(int frame);
    static std::string PointImage(int frame);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetLoveMeter() const { return loveMeter_; }
    int32_t GetMeterDelta() const { return meterDelta_; }
    int32_t GetGirlReaction() const { return girlReaction_; }
    int32_t GetSelectedGirl() const { return selectedGirl_; }
    int32_t GetGirlMultiplier(int girl) const { return girlMultipliers_[girl]; }
    int32_t GetOfferedLine(int slot) const { return offeredLines_[slot]; }
    int32_t GetChosenLineSlot() const { return chosenLineSlot_; }
    int32_t GetLinesSpoken() const { return linesSpoken_; }
    bool IsLineUsed(int line) const { return usedLines_[line] != 0; }
    int CountUsedLines() const;
    int32_t GetDrawnLine() const { return drawnLine_; }
    int64_t GetBonusAward() const { return bonusAward_; }
    int32_t GetHeadBobFrame() const { return headBobFrame_; }
    int32_t GetPointFrame() const { return pointFrame_; }
    bool IsIntroSecondCue() const { return introSecondCue_ != 0; }
    int32_t GetBookY() const { return bookY_; }
    bool IsBlinking() const { return blinking_ != 0; }
    int32_t GetPulseCount() const { return pulseCount_; }
    int32_t GetHeartbeatFrame() const { return heartbeatFrame_; }
    int32_t GetTubeBreakFrame() const { return tubeBreakFrame_; }
    bool HasMeterRisen() const { return meterRose_ != 0; }
    bool HasMeterFallen() const { return meterFell_ != 0; }
    int32_t GetCurrentVoiceFile() const { return currentVoiceFile_; }
    // The voice files opened (pick-up lines and host cues, full paths) and the machine's own samples
    // played, in order (also without sound files).
    const std::vector<std::string>& GetVoicesPlayed() const { return voicesPlayed_.Entries(); }
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);
    // The award for the chosen girl at the meter's tier.
    int64_t AwardAtMeter(int32_t meter) const;
    // The fill frame the meter shows (0..59).
    static int MeterFillFrame(int32_t meter);

protected:
    // The developer's insta-spin or auto play: the bonus game does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int sample);
    void PlayOwnLooped(int sample);
    void StopOwn(int sample);
    bool VoicePlaying() const;
    void StopVoice();
    void OpenVoice(const std::string& file);

    // The bonus game's pieces (VideoSlotNorrevaleLoveMeter.cpp).
    void ShuffleGirlMultipliers();
    void PickUnusedLine();
    void PlayPickupLine(int line, bool loop);
    void PlayVoiceCue(int cue, bool loop);
    void UpdateAward();
    // The reaction drawn for the line just spoken: the meter's delta, the girl's reaction, the pulse
    // and the meter's sounds; state 8.
    void DrawReaction(uint32_t now);
    // One step of the reaction (the meter by one point, or reaction 1's end); false when the step
    // changed nothing.
    bool StepReaction(uint32_t now);
    // Whether the reaction goes on to the next line (or, for reaction 7, to the full meter): its
    // meter work done and its pulses shown.
    bool ReactionOver() const;
    // The next line offered in the spoken line's slot (state 4), or the end after the sixth line.
    void ContinueAfterReaction(uint32_t now);
    void UpdatePulses(uint32_t now);
    void CommentOnMeter();
    void UpdateBlink(uint32_t now);
    // The game over: its award waits for the spin's evaluation, the round is recorded.
    void SettleRound();
    void RecordBonusGame();

    // --- the love-meter bonus game ---------------------------------------------------------------------
    int32_t bonusState_ = LoveMeterIdle;
    uint8_t roundSettled_ = 1;
    int32_t loveMeter_ = 0;
    int32_t meterDelta_ = 0;
    int32_t girlReaction_ = 0;
    int32_t selectedGirl_ = -1;
    int32_t girlMultipliers_[VideoSlotNorrevaleTables::MultiplierCount] = {1, 2, 3, 4, 5};
    int32_t offeredLines_[VideoSlotNorrevaleTables::OfferedLineCount] = {0, 1, 2, 3};
    int32_t chosenLineSlot_ = -1;
    int32_t linesSpoken_ = 0;
    uint8_t usedLines_[VideoSlotNorrevaleTables::PickupLineCount] = {};
    int32_t drawnLine_ = -1;
    int64_t bonusAward_ = 0;
    int32_t headBobFrame_ = 0;
    uint8_t headBobRising_ = 1;
    uint8_t introSecondCue_ = 0;
    int32_t pointFrame_ = 0;
    int32_t bookY_ = VideoSlotNorrevaleTables::BookHiddenY;
    uint8_t blinking_ = 0;
    uint32_t blinkStart_ = 0;
    uint32_t blinkTimer_ = 0;
    int32_t pulseCount_ = 0;
    int32_t heartbeatFrame_ = 0;
    uint32_t heartbeatTime_ = 0;
    int32_t tubeBreakFrame_ = 0;
    uint8_t meterRose_ = 0;
    uint8_t meterFell_ = 0;
    int32_t currentVoiceFile_ = -1;
    // Set while the game is played at once: no sample or voice plays.
    bool quiet_ = false;

    // --- pictures, fonts and texts of the bonus screen ----------------------------------------------
    std::map<std::string, std::unique_ptr<Varnix2DDrawableObject>> pictures_; // by file under the bonus folder
    std::unique_ptr<VarnixBitmapFont> captionFont_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBitmapFont> revealFont_;
    std::unique_ptr<VarnixTextArea> captionTexts_[VideoSlotNorrevaleTables::OfferedLineCount];
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixTextArea> revealText_;
    // A picture by its file name under the bonus folder; null before it is loaded.
    Varnix2DDrawableObject* Picture(const std::string& name) const;
    void DrawPicture(const std::string& name, int x, int y) const;
    // For the developers' check that every control is seen: what the love meter waits for a click on.
    void RegisterBonusControls();
    void DrawAwardTexts();
    void DrawLineChoices();

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    std::unique_ptr<VarnixSample> voice_;
    PlayedSoundLog<std::string> voicesPlayed_;
    PlayedSoundLog<int> ownSoundsPlayed_;
};
