#pragma once
// VideoSlotVozovera (game 118, download pack 08): a spooky theme on five reels of three rows, 20 lines
// and 11 symbols. Textures under "Downloads08/Vozovera/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads08/Vozovera/".
//
// Lines: runs from reel 1; the Wild stands in for every symbol but the Scatter, and leading Wilds pay
// on their own when that pays more (a tie goes to the symbol's run). Scatters pay anywhere, 1, 2, 5 or
// 10 total bets for two, three, four, five or more.
//   The choice pop-up (in-game bonus): three or more Scatters in the base game. Two pumpkins hide 10
//   free spins and the pumpkin patch; the player clicks one, sees its prize, and a click goes on.
//   Free spins: 10 on their own strips, line and scatter wins doubled, no retrigger. The Group of
//   Pumpkins (in-game bonus of the free spins) pays each cell it covers its multiplier (1 to 5) of the
//   total bet, undoubled, in one "Pumpkins Paid: " record.
//   The pumpkin patch (bonus game): 5 picks among 12 pumpkins, each paying its value (1, 2, 4, 5 or
//   10) of the total bet; the witch's pumpkin adds 5 picks. A click on the total collects it.
//
// Money: the triggering spin is evaluated (its lines and scatters) when the feature it opened ends.
// The patch's total is paid by a "Bonus Paid:" record when that spin is evaluated, once. Leaving pays
// what was won, by the bodies the developer's insta-spin uses (PlayOwedFeatureAtOnce): a pop-up not
// yet chosen is chosen at random (either prize was won), free spins won are played at once, a patch
// is played out at once with its picks made at random, and a group of pumpkins on show pays its cells
// at once. Each round is recorded as at its normal end.
//
// Files of the class: VideoSlotVozovera.cpp (construction, tables, evaluation, triggers, the pop-up,
// the group of pumpkins, statistics, leaving), ...PumpkinPatch.cpp (the pick bonus), ...Loading.cpp
// (staged loading, sounds and release), ...Drawing.cpp (reel plate, overlay, pop-up and patch
// screens), ...Sounds.cpp (the sound choices); the tables in VideoSlotVozoveraTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its state being
// the feature step), the developer outcomes (TableForcedStop), the line run and pay choice (RunOfLine,
// ChooseLinePay), the scatters (AddScatterAnywhereWin), the patch's win paid with the spin that won it
// and left aside by EvaluateStops (BonusPaidAtEvaluation; its record is its own "Bonus Paid: " one),
// the win sound (LargestSoundedWin), the
// stinger tiers (ChooseWinStinger through PlayCounterStinger), the 136-byte record's session and world
// switch (Begin/EndTwoFeatureStatsSession, SwitchMoneyWorldReloadingStats), the free-spin round into
// the block at 88 (RecordFreeSpinRound), the patch into the block at 112 (RecordFeatureRound), the
// denomination of the stored record (LoadStoredStats: an index outside 0..11 opens at 0) and the free
// spins started from the in-game bonus (StartFreeSpinsFromInGameBonus).
#include "engine/MoveableItem.h"
#include "engine/Varnix2DDrawOptions.h"
#include "machines/downloads/Vozovera/VideoSlotVozoveraTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotVozovera : public TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum VozoveraFeatureStep : int32_t {
        StepNoFeature = 0,
        StepChoosePumpkin = 1,
        StepRevealChoice = 2,
        StepChoiceShown = 3,
        StepPickPumpkin = 4,
        StepOpenPumpkin = 5,
        StepWitchFlight = 6,
        StepRevealRest = 7,
        StepShowTotal = 8,
        StepGroupPumpkins = 9,
    };
    enum InGameBonusKind : int32_t { KindNone = 0, KindChoicePopUp = 1, KindGroupPumpkins = 2 };
    enum PumpkinPrize : int32_t { PrizeFreeSpins = 0, PrizePumpkinPatch = 1 };
    enum PumpkinState : int32_t {
        PumpkinIdle = 0,
        PumpkinHovered = 1,
        PumpkinOpening = 2,
        PumpkinOpened = 3,
        PumpkinShownUnpicked = 4,
    };

    struct PumpkinRecord {
        int32_t state = PumpkinIdle;
        int32_t content = 0; // 1 the witch, 0 a value
        int32_t look = 0;
        int32_t frame = 0;
        int32_t value = 0;
        Varnix2DDrawOptions options;
        float x = 0.0f, y = 0.0f;       // centre, normalised
        float hitRect[4] = {};          // x, y, width, height, normalised
        uint32_t frameTime = 0;
        uint8_t valueGrowing = 0;
        MoveableItem valueTween;
    };

    static constexpr int32_t GameId = VideoSlotVozoveraTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVozoveraTables::StatsRecordSize;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t PatchBlockOffset = 112;
    static constexpr int MachineSoundCount = 24;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Vozovera/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Vozovera/Sounds/";
    static constexpr const char* ImageFolder = "Downloads08/Vozovera/Gfx/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Vozovera/Gfx/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Vozovera/Fonts/";
    static constexpr const char* PopUpInputName = "OnReelsInputHandler";
    static constexpr const char* PatchInputName = "SecondScreenBonusInputHandler";

    VideoSlotVozovera(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVozovera() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Vozovera"; }

    // --- loading and release (VideoSlotVozoveraLoading.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadFeatureTextures();
    static void ChoicePopUpInputCallback(void* context, GUIEvent event);
    static void PumpkinPatchInputCallback(void* context, GUIEvent event);
    // Texture names of the patch's pumpkin frames.
    static std::string IdleFrameName(int look, int frame);
    static std::string HoverFrameName(int look, int frame);
    static std::string OpenFrameName(int look, int frame);
    static std::string DustFrameName(int frame);

    // --- tables ---------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ----------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers -------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The base game on given stops: a patch awarded and not yet paid stays aside.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void EvaluateFreeSpinAtOnce() override;

    // --- the pop-up and the group of pumpkins --------------------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void EndInGameBonusScreen() override;
    void OnChoicePopUpInput(const GUIEvent& event);
    // The pumpkin chosen: its prize fades in.
    void ChoosePumpkin(int pumpkin);
    // The cells of the group of pumpkins dealt their multipliers (reel by reel, row slots 0..5).
    void DealCellMultipliers();
    // The visible cells showing the Group of Pumpkins paid into inGameBonusTotal_, the record added.
    void PayGroupOfPumpkins();

    // --- the pumpkin patch (VideoSlotVozoveraPumpkinPatch.cpp) ------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void OnPumpkinPatchInput(const GUIEvent& event);
    void SetUpPumpkinPatch();
    void SetPumpkinState(int pumpkin, int32_t state);
    void UpdatePumpkins();
    // The pick of a hovered pumpkin.
    void PickPumpkin(int pumpkin);
    // The total collected: the round recorded, the win awarded to the spin's evaluation.
    void CollectPatch();
    // The picks left made at random and every value counted at once, then collected (the developer's
    // insta-spin and auto play; leaving).
    void PlayPatchAtOnce();
    // The patch played out at once and its screen left (the developer's insta-spin, auto play and
    // leaving).
    void PlayPatchOutAtOnce();
    bool IsPatchRunning() const;
    // The patch as the shared bonus body sees it: running while its picks are under way, played at once
    // through PlayPatchAtOnce.
    bool IsBonusRunning() const override { return IsPatchRunning(); }
    void PlayBonusAtOnce() override { PlayPatchAtOnce(); }

    // --- drawing (VideoSlotVozoveraDrawing.cpp) --------------------------------------------------------------------
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    void DrawPumpkins();
    // For the developers' check that every control is seen: what the choice pop-up and the pumpkin
    // patch wait for a click on.
    void RegisterChoiceControls();
    void RegisterPatchControls();

    // --- sounds (VideoSlotVozoveraSounds.cpp) ------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void PlayMachineSound(int index);

    // --- statistics and leaving ----------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the feature on show or under way goes on at once as the insta-spin takes it.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------------------------
    int32_t GetFeatureStep() const { return machineState_; }
    int32_t GetInGameBonusKind() const { return inGameBonusKind_; }
    bool IsPopUpSuppressed() const { return popUpSuppressed_ != 0; }
    int32_t GetChosenPumpkin() const { return chosenPumpkin_; }
    int32_t GetPumpkinPrize(int pumpkin) const { return pumpkinPrizes_[pumpkin]; }
    int32_t GetCellMultiplier(int reel, int row) const { return cellMultipliers_[reel][row]; }
    bool IsCellPaid(int reel, int row) const { return paidCells_[reel][row] != 0; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetHoveredPumpkin() const { return hoveredPumpkin_; }
    int32_t GetPickedPumpkin() const { return pickedPumpkin_; }
    int32_t GetPromptVariant() const { return promptVariant_; }
    const PumpkinRecord& GetPumpkin(int pumpkin) const { return pumpkins_[pumpkin]; }
    bool IsFiveMorePicksShown() const { return fiveMorePicksShown_ != 0; }
    const std::vector<int>& GetMachineSoundsPlayed() const { return machineSoundsPlayed_.Entries(); }
    const std::vector<std::string>& GetFeatureTextureNames() const { return featureTextures_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void LoadFeatureTexture(std::string& slot, const std::string& name);
    // The pop-up shows its two pumpkins and waits for a choice.
    bool IsChoiceOpen() const;
    // The pop-up's pumpkin chosen at random (one not chosen yet) and the pop-up closed at once; the
    // group of pumpkins paid and closed at once (the developer's insta-spin, auto play and leaving).
    void ChooseAtOnce();
    void PayPumpkinsAtOnce();

    uint8_t popUpSuppressed_ = 0;
    int32_t freeSpinMultiplier_ = VideoSlotVozoveraTables::FreeSpinMultiplier;
    int32_t inGameBonusKind_ = KindNone;
    int32_t chosenPumpkin_ = -1;
    int32_t pumpkinPrizes_[2] = {PrizeFreeSpins, PrizePumpkinPatch};
    MoveableItem fadeTween_;
    uint8_t paidCells_[MaxReels][6] = {};
    int32_t cellMultipliers_[MaxReels][6] = {};

    // --- the patch -------------------------------------------------------------------------------------------------------
    int32_t promptVariant_ = 0;
    int32_t picksLeft_ = 0;
    int32_t hoveredPumpkin_ = -1;
    int32_t pickedPumpkin_ = -1;
    PumpkinRecord pumpkins_[VideoSlotVozoveraTables::PumpkinCount];
    MoveableItem witchTween_;
    uint8_t fiveMorePicksShown_ = 0;

    // --- art, movies, fonts, texts, sounds -------------------------------------------------------------------------------
    std::string frontVinesImage_, freeSpinCaseImage_, freeSpinFrontVinesImage_;
    std::string popUpImage_, popUpPumpkinImages_[4], popUpPromptImage_, popUpPrizeImages_[2];
    std::vector<std::string> featureTextures_;
    std::unique_ptr<VarnixBinkVideo> skyMovie_, witchMovie_, dustMovie_;
    std::unique_ptr<VarnixBitmapFont> multiplierFont_, multiplierFontGrey_, amountFont_;
    std::unique_ptr<VarnixTextArea> cellMultiplierTexts_[MaxReels][6];
    std::unique_ptr<VarnixTextArea> pumpkinValueTexts_[VideoSlotVozoveraTables::PumpkinCount];
    std::unique_ptr<VarnixTextArea> bonusAmountText_, bonusTotalText_;
    std::unique_ptr<VarnixSample> machineSounds_[MachineSoundCount];
    PlayedSoundLog<int> machineSoundsPlayed_;
};
