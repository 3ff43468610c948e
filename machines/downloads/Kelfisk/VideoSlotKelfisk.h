#pragma once
// VideoSlotKelfisk (game 109, download pack 08): an office of gadgets on five reels of three rows,
// 20 lines and 11 symbols. Textures under "Downloads/Downloads08/Kelfisk/Gfx/", sounds and fonts
// under "../../Slots/Downloads/Downloads08/Kelfisk/".
//
// Lines: runs from reel 1; the Boffel (wild) stands in for every symbol but the Laptop and the Logo,
// and leading Boffels pay on their own row when that pays more (a tie goes to the symbol's run). A
// symbol's win that a Boffel helped make raises the engine's wild-win flag. Laptops pay anywhere,
// 5, 20 or 50 total bets for three, four, five or more.
//
// The outfit bonus (bonus game): a Logo on each of reels 3, 4 and 5. A character is dressed from four
// item slots (shoes, pants, shirt, hat), each showing one of four outfits. A budget of 8 spins: Spin
// All costs 4, a re-spin of one slot 1. Every shown item is worth a prize by its slot and outfit;
// four of one outfit add that outfit's prize. After the first Spin All the Calcutron replaces the
// budget with 1..5 spins. The bonus win is always what the items shown are worth; the player
// collects it, or the budget runs out.
//
// Money: the bonus win is the engine's bonus-game total; once the bonus is over, the evaluation of
// the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the bonus pays
// what it holds: a spin under way lands (its draws as the screen would make them), the first Spin
// All, which is the only move a new bonus allows, is played, and the items shown are collected; a
// bonus whose trigger is on show is opened and played that way. The developer's insta-spin plays the
// bonus the same way.
//
// Files of the class: VideoSlotKelfisk.cpp (construction, tables, evaluation, trigger, statistics,
// leaving), ...Sounds.cpp (sound names and samples), ...Outfits.cpp (the bonus's rules, timing and
// input), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the bonus screen); the tables
// in VideoSlotKelfiskTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first
// state being the bonus step), the developer outcomes (TableForcedStop), the line run and the choice
// between a symbol's and the wilds' pay (RunOfLine, ChooseLinePay), the Laptops paid anywhere
// (AddScatterAnywhereWin), the win sound
// (LargestSoundedWin), the 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the bonus round into the block at 88 with the session window shown
// again (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and
// the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Kelfisk/VideoSlotKelfiskTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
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

class VideoSlotKelfisk : public TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>;

    // The bonus step (the machine's first state); 0 outside the bonus.
    enum KelfiskBonusStep : int32_t {
        BonusIdle = 0,
        BonusChoose = 1,
        BonusIntro = 2,
        BonusSpinAll = 3,
        BonusSpinOne = 4,
        BonusRevealAll = 5,
        BonusRevealOne = 6,
        BonusFirstVerdict = 7,
        BonusCalcutronIn = 9,
        BonusCalcutronPick = 10,
        BonusCalcutronCompute = 11,
        BonusCalcutronOut = 12,
        BonusCollect = 13,
    };
    enum KelfiskItemSlot : int32_t { SlotShoes = 0, SlotPants = 1, SlotShirt = 2, SlotHat = 3 };
    // The hovered control of the choose step besides the item slots 0..3.
    static constexpr int32_t HoverSpinAll = 4;
    static constexpr int32_t HoverCollect = 5;

    // The machine's own samples.
    enum KelfiskSample : int {
        SampleBonusMusic = 0,
        SampleMouseOver = 1,
        SampleCalculate = 2,
        SampleCalculatorLoop = 3,
        SampleClothesAppearFirst = 4, // 4..7, slot 0..3
        SampleClothesSpin = 8,
        SampleMatchClothes = 9,
        SamplePressCalcFirst = 10, // 10..15
        SamplePullLever = 16,
        SampleBonusTriggerFirst = 17, // 17..19
        OwnSampleCount = 20,
    };

    static constexpr int32_t GameId = VideoSlotKelfiskTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotKelfiskTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Kelfisk/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Kelfisk/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Kelfisk/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotKelfisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotKelfisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Kelfisk"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // TwentyLineReset, then the bonus's own state
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotKelfiskTables::SymbolBoffel>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotKelfiskTables::SymbolLaptop>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotKelfiskTables::SymbolLogo>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotKelfiskTables::SymbolBoffel>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotKelfiskTables::SymbolBoffel>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotKelfiskTables::SymbolLaptop>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotKelfiskTables::SymbolLogo>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The Laptops anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A Logo in view on each of reels 3, 4 and 5 (tested in that order).
    bool CheckBonusGameTrigger() override;

    // --- the outfit bonus (VideoSlotKelfiskOutfits.cpp) ---------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The prize tables from the total bet of the triggering spin.
    void ComputeOutfitPrizes();
    bool IsOutfitComplete(int outfit) const;
    // The most slots showing one outfit (0 when none shows an item).
    int CountBestOutfitMatch() const;
    // The item prizes of the slots that show an item; the match sound once for each complete outfit.
    int64_t SumOutfitPrizes();
    // The items' prizes plus at most one complete outfit's prize: the bonus win as it stands.
    void RecomputeBonusWin();
    void ChooseClosingBubble();
    // The rest of the bonus at once (leaving, insta-spin): a spin under way lands, the first Spin
    // All is played when no item shows yet, and the items shown are collected (SettleBonus); the
    // caller goes back to the reels.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return machineState_ != BonusIdle; }

    // --- sounds (VideoSlotKelfiskSounds.cpp) --------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // The trigger chimes as reels 3, 4 and 5 stop showing the Logo one after another.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest line or Laptop win's symbol sound; a Boffel's clears the wild-win flag.
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotKelfiskLoading.cpp, ...Drawing.cpp) ----------------
    void LoadStep() override;
    void LoadBonusAssets();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    void DrawBonusGameScreen() override;
    // The clicks the outfit bonus takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    void DrawBonusWinText(float alpha = 1.0f);
    // The bonus screen's texture names ("Bonus/..." under the image folder), 249 of them.
    static std::vector<std::string> BonusTextureNames();

    // --- statistics and leaving --------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusStep() const { return machineState_; }
    int32_t GetOutfit(int slot) const { return outfits_[slot]; }
    int32_t GetPendingOutfit(int slot) const { return pendingOutfits_[slot]; }
    int32_t GetRevealSlot() const { return revealSlot_; }
    int32_t GetSpinsLeft() const { return spinsLeft_; }
    bool IsFirstRound() const { return firstRound_; }
    bool IsRevealed(int slot) const { return revealed_[slot]; }
    int32_t GetHoveredControl() const { return hoveredControl_; }
    int32_t GetCalculatorButton() const { return calculatorButton_; }
    bool IsButtonChosen() const { return buttonChosen_; }
    int32_t GetComputeFrame() const { return computeFrame_; }
    bool AreSpinsAwarded() const { return spinsAwarded_; }
    bool IsBlinkOn() const { return blink_; }
    int32_t GetTalkBubble() const { return talkBubble_; }
    int32_t GetLeverFrame() const { return leverFrame_; }
    int32_t GetScreenFrame(int slot) const { return screenFrames_[slot]; }
    int32_t GetDiodeFrame() const { return diodeFrame_; }
    int32_t GetItemPrize(int outfit, int slot) const { return itemPrizes_[outfit][slot]; }
    int32_t GetOutfitPrize(int outfit) const { return outfitPrizes_[outfit]; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(int sample);
    void LoopOwn(int sample);
    void StopOwn(int sample);
    // What the screen shows and the clicks hit.
    bool ItemsShown() const { return outfits_[SlotPants] != VideoSlotKelfiskTables::OutfitNone; }
    static bool PointerOn(const float (&rect)[4]);
    static int ItemSlotUnderPointer();
    static int CalcButtonUnderPointer();
    void ResetStepTimer();
    // The steps the clicks and the clock take, shared with the bonus played at once.
    void BeginSpinAll();
    void BeginSpinOne(int slot);
    void LeverDoneSpinAll();
    void LeverDoneSpinOne();
    void StopSlot(int slot);
    void EndRevealAll();
    void EndRevealOne();
    void EnterCollect();
    // The bonus over: the round recorded, its win waiting for the spin's evaluation, the music off.
    void SettleBonus();
    // The last click: SettleBonus, then the reels back (EndBonusScreen evaluates the spin).
    void FinishBonus();
    void UpdateSlotScreens(uint32_t now, uint32_t tickMs, int frames, int onlySlot = -1);
    void DrawSlotScreen(int slot, int how, float alpha = 1.0f);
    void DrawMachineFrame(float alpha = 1.0f);
    void DrawCharacter();
    void DrawText(VarnixTextArea* area, const std::string& text, float alpha);

    // --- the outfit bonus ---------------------------------------------------------------------------
    int32_t outfits_[VideoSlotKelfiskTables::ItemSlots] = {4, 4, 4, 4};
    int32_t pendingOutfits_[VideoSlotKelfiskTables::ItemSlots] = {4, 4, 4, 4};
    int32_t revealSlot_ = 0;
    uint32_t revealDelay_ = VideoSlotKelfiskTables::RevealDelayMs;
    int32_t screenFrames_[VideoSlotKelfiskTables::ItemSlots] = {};
    uint32_t screenFrameTimes_[VideoSlotKelfiskTables::ItemSlots] = {};
    int32_t diodeFrame_ = 0;
    uint32_t diodeTime_ = 0;
    int32_t leverFrame_ = 0;
    uint32_t leverTime_ = 0;
    int32_t spinsLeft_ = 0;
    bool firstRound_ = true;
    bool revealed_[VideoSlotKelfiskTables::ItemSlots] = {};
    uint32_t revealTimes_[VideoSlotKelfiskTables::ItemSlots] = {};
    // A new bonus starts with no hovered control and the blink off.
    int32_t hoveredControl_ = -1;
    int32_t calculatorButton_ = -1;
    bool buttonChosen_ = false;
    int32_t computeFrame_ = 0;
    uint32_t computeStart_ = 0;
    bool spinsAwarded_ = false;
    bool blink_ = false;
    uint32_t blinkTime_ = 0;
    int32_t talkBubble_ = 0;
    int32_t itemPrizes_[VideoSlotKelfiskTables::OutfitCount][VideoSlotKelfiskTables::ItemSlots] = {};
    int32_t outfitPrizes_[VideoSlotKelfiskTables::OutfitCount] = {};

    // --- art, fonts and texts of the bonus screen ----------------------------------------------------
    std::vector<std::string> bonusTextures_; // full names, as loaded
    std::unique_ptr<VarnixBitmapFont> machineFont_;
    std::unique_ptr<VarnixBitmapFont> prizeFont_;
    // T0..T3 the outfit prizes, T4..T7 the item prizes, T8 the bonus win, T9 the closing win.
    static constexpr int TextAreaCount = 10;
    std::unique_ptr<VarnixTextArea> texts_[TextAreaCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
