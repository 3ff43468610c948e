#pragma once
// VideoSlotLantroveRemastered (game 34, "Lantrove"): five reels of three rows, 20 lines, eleven symbols,
// no wild and no free spins. A downloaded machine: textures under "Downloads07/Lantrove/Gfx/", movies,
// fonts and sounds under "../../Slots/Downloads/Downloads07/Lantrove/".
//   Scatter dice (in-game bonus): three or more Scatters anywhere roll a total of 2..12 (each 1/11)
//   that multiplies the Scatter pay of their count times the total bet ("Scatter Paid:"). The total's
//   image stays on the Scatters until the next spin.
//   Bonus round (bonus game): Bonus on reels 1 and 5. The player chooses Memory Match (seven couples
//   and a Bonus card against a 60-second clock) or Pick-A-Pair (three rounds of finding a target
//   face, 7 x its prize falling by one a wrong card). The round's win is paid ("Bonus Paid:") and
//   counted in the record when its completion screen is closed.
//
// Files of the class: VideoSlotLantroveRemastered.cpp (construction, tables, evaluation, triggers,
// statistics, leaving), ...Dice.cpp (the scatter dice), ...Bonus.cpp (the bonus round's choice, input,
// cards and completion), ...Memory.cpp (Memory Match), ...Pairs.cpp (Pick-A-Pair), ...Loading.cpp
// (the staged loading and the release), ...Sounds.cpp (the sound choices and the reel-5 slow stop).
//
// Leaving pays what is won or decided, once (PlayOwedFeatureAtOnce): the dice are paid with their spin;
// a bonus round (the engine opens one whose trigger shows) is played out at once and paid and recorded
// as its closing click would, by the body the developer's insta-spin and auto play use: a game not
// chosen yet is drawn at random; Memory Match ends as when its time runs out (the time award of no time
// left, the bonus-card award once the Bonus card is found), unless the cards already turned clear the
// board (the time award of the time left when they have dissolved); Pick-A-Pair's rounds are played on
// with the cards turned in board order.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemasteredTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/TwentyLineReset.h"
#include "engine/VarnixTimer.h"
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

class VideoSlotLantroveRemastered : public TwentyLineReset<ImmediateInGameBonus<VideoSlotMachine>> {
public:
    using Base = TwentyLineReset<ImmediateInGameBonus<VideoSlotMachine>>;

    enum LantroveBonusMode : int32_t {
        ModeMemoryMatch = 0,
        ModePickAPair = 1,
        ModeChoice = 2,
    };

    enum LantroveBonusState : int32_t {
        BonusIdle = 0,
        BonusAwaitPick = 1,
        BonusWelcome = 2,
        BonusCardFlip = 3,
        BonusMismatch = 4,
        BonusMatchDissolve = 5,
        BonusCardDissolve = 6,
        BonusAwaitOwnCard = 7,
        BonusMatchAward = 8,
        BonusBoardClear = 9,
        BonusDeal = 10,
        BonusChosen = 11,
        BonusComplete = 13,
    };

    // One card of the board.
    struct LantroveCard {
        int32_t face = 1; // LantroveCardFace: 0 the Bonus card, 1..7 the pairs
        bool faceDown = true;
        bool removed = false;
        int32_t step = 0;   // Pick-A-Pair's own step and clock of this card
        uint32_t clock = 0;
    };

    static constexpr int32_t GameId = 34;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t MemoryBlockOffset = 88;
    static constexpr size_t PairsBlockOffset = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads07/Lantrove/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads07/Lantrove/Sounds/";
    static constexpr const char* ImageFolder = "Downloads07/Lantrove/Gfx/";
    static constexpr const char* BonusInputName = "LantroveBonusRoundInputPanel";

    VideoSlotLantroveRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                                OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotLantroveRemastered() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Lantrove"; }

    // The statistics page of game 34: the common rows, the Memory Match block at 88 ("Memory ...")
    // and the Pick-A-Pair block at 112 ("Pick-A-Pair ...").
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotLantroveRemasteredLoading.cpp) -------------------------------------
    void LoadStep() override;
    void LoadBonusStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------------
    bool IsWild(int) override { return false; }
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers ---------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    bool CheckBonusGameTrigger() override;

    // --- the scatter dice (VideoSlotLantroveRemasteredDice.cpp) ------------------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawInGameBonusReels() override;
    void DrawReelOverlay() override;
    void OnSpinStarted() override;
    // The dice win's record into the list, back to the reels to be counted with the spin.
    void PayDice();

    // --- the bonus round (VideoSlotLantroveRemasteredBonus.cpp) ------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusRoundInput(const GUIEvent& event);
    // The left button released at a normalised point of the bonus screen.
    void ClickBonusScreen(float x, float y);
    void StartChosenGame();
    int CountCardsLeft() const;
    // The completion screen's click: the win paid and recorded, back to the reels.
    void CloseBonusRound();
    // The developer's insta-spin and auto play, and leaving: the round played out at once and closed, a
    // game not chosen yet drawn at random.
    void PlayBonusRoundAtOnce();

    // --- Memory Match (VideoSlotLantroveRemasteredMemory.cpp) -----------------------------------------------
    void StartMemoryMatch();
    void UpdateMemoryMatch();
    void ClickMemoryMatch(float x, float y);
    void DrawMemoryMatch();
    bool IsBonusCardOnBoard() const;
    // (remaining ms + 1000) x 1/700 x total bet, truncated.
    int64_t TimeAwardFor(uint32_t remainingMs) const;
    // The round over by time (the card clock at expiry) or by clearing (the card clock kept).
    void EndMemoryMatch(bool byTime);

    // --- Pick-A-Pair (VideoSlotLantroveRemasteredPairs.cpp) --------------------------------------------------
    void StartPickAPair();
    void UpdatePickAPair();
    void ClickPickAPair(float x, float y);
    void DrawPickAPair();
    void DealPickAPairCards();
    // A new round's target and a face-down board (rounds 2 and 3).
    void DealNextRound();
    // The turned card's flip at its end: the own card open, the target found or a wrong card.
    void FinishPairFlip(bool sounds);
    // The award display over: multiplier x prize into the round total, the board dissolves.
    void AddPairAward();
    // The board dissolved: the next round dealt, or the game complete after the third.
    void FinishPairRound();

    // --- sounds and the slow stop (VideoSlotLantroveRemasteredSounds.cpp) ---------------------------------
    void OnReelStopped(int reel) override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the dice on show paid, a bonus round under way played out at once (PlayBonusRoundAtOnce).
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetDiceIndex() const { return diceIndex_; }
    bool IsDiceShown() const { return diceShown_; }
    int32_t GetBonusMode() const { return bonusMode_; }
    int32_t GetChosenMode() const { return chosenMode_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetHoveredIndex() const { return hoveredIndex_; }
    const LantroveCard& GetCard(int index) const { return cards_[index]; }
    int32_t GetFirstPick() const { return firstPick_; }
    int32_t GetSecondPick() const { return secondPick_; }
    int32_t GetOwnCard() const { return ownCard_; }
    int32_t GetTargetFace() const { return targetFace_; }
    int32_t GetMultiplier() const { return multiplier_; }
    int32_t GetRoundsCompleted() const { return roundsCompleted_; }
    int64_t GetRunningAward() const { return runningAward_; }
    int64_t GetBonusCardAward() const { return bonusCardAward_; }
    int64_t GetPrize(int face) const { return prizes_[face]; }
    uint32_t GetCountdownRemainingMs() { return countdown_.GetRemainingMs(); }
    bool IsCountdownRunning() const { return countdown_.IsRunning(); }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }
    int GetPlayedSoundCount() const { return playedSoundCount_; }
    // The texture name of a card drawn at a step: the flip, flip back and dissolves (tests and drawing).
    static std::string FlipFrame(int face, int step);
    static std::string DissolveFrame(int face, int step, bool faceDown);

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    std::string Sound(const std::string& name) const { return std::string(SoundFolder) + name; }
    // A sample played at volume 100, its file noted for tests.
    void PlayOwn(VarnixSample* sample, const std::string& file);
    void DevLog(const std::string& text) const;
    // The hovered card: the first face-down card under the mouse; a change to a card sounds.
    void UpdateCardHover();
    // The first card (in index order) not removed and face down whose hit rectangle holds the point.
    int FindFaceDownCardAt(float x, float y) const;
    // For the developers' check that every control is seen: what the bonus round waits for a click on.
    void RegisterBonusControls();
    void DrawCard(const std::string& texture, int index, float alpha = 1.0f) const;
    void DrawCompletionScreen(uint32_t since, float textScale);
    void DrawText(VarnixTextArea* text, const std::string& value, float scale, float alpha) const;
    void DrawTextCentred(VarnixTextArea* text, const std::string& value, float x, float y, float alpha) const;
    // Memory Match ended as by time (or by clearing when the cards turned clear the board), Pick-A-Pair
    // played out in board order (auto play, leaving).
    void PlayMemoryMatchAtOnce();
    void PlayPickAPairAtOnce();

    // --- the scatter dice ------------------------------------------------------------------------------
    int32_t diceIndex_ = 0;
    bool diceShown_ = false;
    bool dicePaid_ = true;
    std::unique_ptr<VarnixBinkVideo> diceMovies_[VideoSlotLantroveRemasteredTables::DiceTotals];
    std::string diceImages_[VideoSlotLantroveRemasteredTables::DiceTotals];

    // --- the bonus round ------------------------------------------------------------------------------
    int32_t bonusMode_ = ModeChoice;
    int32_t chosenMode_ = -1;
    int32_t bonusState_ = BonusIdle;
    int32_t hoveredIndex_ = -1;
    LantroveCard cards_[VideoSlotLantroveRemasteredTables::CardCount];
    int64_t runningAward_ = 0; // Memory Match's time award, Pick-A-Pair's round total
    bool dissolveSoundPlayed_ = false;
    bool flipSoundPlayed_ = false;
    // Memory Match
    int32_t firstPick_ = -1;
    int32_t secondPick_ = -1; // also Pick-A-Pair's last card turned
    uint32_t cardClock_ = 0;
    int32_t frameCounter_ = 0;
    VarnixTimer countdown_;
    int64_t bonusCardAward_ = 0;
    // Pick-A-Pair
    int32_t targetFace_ = 1;
    int32_t ownCard_ = -1;
    int32_t multiplier_ = VideoSlotLantroveRemasteredTables::PickAPairStartMultiplier;
    int32_t roundsCompleted_ = 0;
    bool awardRise_ = false;
    int64_t prizes_[VideoSlotLantroveRemasteredTables::FaceCount] = {};

    // --- bonus-round assets ------------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    enum TextAreaSlot : int {
        TextTimeLeft = 0,
        TextTimeAward,
        TextBonusCardAward,
        TextTotalAward,
        TextRoundTotal,
        TextPrize,
        TextMultiplier,
        TextProduct,
        TextAreaCount
    };
    std::unique_ptr<VarnixTextArea> texts_[TextAreaCount];
    std::unique_ptr<VarnixBinkVideo> backgroundMovie_;
    std::vector<std::string> ownTextures_; // every texture the machine loaded beyond the engine's

    // --- sounds -------------------------------------------------------------------------------------------
    std::string lastPlayedSound_;
    int playedSoundCount_ = 0;
    std::unique_ptr<VarnixSample> bonusTrig_[2];
    std::unique_ptr<VarnixSample> cardDissolve_, mouseOver_, cardFlip_, rightSound_, wrongSound_, bonusCardSound_,
        bonusMusic_, trigCresc_;
};
