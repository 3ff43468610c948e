#pragma once
// VideoSlotDrovecantRemastered (game 35, download pack 8): a pizza parlour on five reels of three rows,
// 15 lines and 12 symbols. Reel-screen and bonus textures under "Downloads/Downloads08/Drovecant/Gfx/",
// movies, fonts and sounds under "../../Slots/Downloads/Downloads08/Drovecant/".
//
// Lines: runs from reel 1, the Wild (on reel 1 only) standing in for all but the Scatter and the
// BonusOrder; the Wild's own row pays nothing, so a Wild only helps the symbol after it, and a win it
// helps also sounds the wild win. A Slice alone on reel 1 pays 2. Scatters pay anywhere: 2, 10 or 50 total
// bets for three, four, five or more.
//
// The pizza-order bonus (bonus game): a Wild anywhere on reel 1 with a BonusOrder anywhere on reel 5 (no
// line needed). A hidden order is drawn (a crust and one topping of each of three groups); the player
// picks a crust and three toppings from a menu whose items hide shuffled multipliers (1..2 for the crusts,
// 1..4 in each topping group). Done reveals the picks' multipliers group by group, each times the total
// bet; then the order is shown and each pick that matches it doubles the award: 4 to 224 total bets.
//
// Money: the bonus win is the engine's bonus-game total; the collect click marks it awarded and the
// evaluation of the spin that won it adds its "Bonus Paid:" record once, with the spin's own wins.
// Leaving in the middle of the bonus (or while its trigger shows) makes the picks still missing (the
// first item of each group), plays the rest at once, pays that once and records the round as at its
// normal end; the developer's insta-spin and auto play do the same.
//
// Files of the class: VideoSlotDrovecantRemastered.cpp (construction, tables, evaluation, trigger and its
// display, statistics), ...PizzaOrder.cpp (the bonus: its states, picks, pieces and input),
// ...Drawing.cpp (the symbol movies' places and the bonus screen), ...Loading.cpp (staged loading and
// release), ...Sounds.cpp (sound names, samples, the trigger sounds and the credit counter); the tables
// in VideoSlotDrovecantRemasteredTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: textures by name (ReelArtTextures), the line walk
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the win sound (LargestSoundedWin),
// the engine sound cues (EngineSoundCue), the developer outcomes (TableForcedStop), the 112-byte record's
// session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus
// round into the block at 88 (RecordBonusRoundAndShowStats), the denomination of the stored record
// (LoadStoredStats) and the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation). The
// spin message is the engine's own.
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemasteredTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotDrovecantRemastered : public ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum PizzaBonusState : int32_t {
        PizzaBonusIdle = 0,
        PizzaBonusChooseToppings = 1,
        PizzaBonusIntro = 2,
        PizzaBonusShowMenu = 4,
        PizzaBonusChooseCrust = 5,
        PizzaBonusCrustDrop = 6,
        PizzaBonusRevealMultipliers = 7,
        PizzaBonusBoxArrive = 8,
        PizzaBonusBoxing = 9,
        PizzaBonusBoxLeave = 10,
        PizzaBonusLastInstructions = 11,
        PizzaBonusTicketOut = 12,
        PizzaBonusOrderIn = 13,
        PizzaBonusAwardTicketIn = 14,
        PizzaBonusCheckOrder = 15,
        PizzaBonusCollect = 16,
    };

    // A topping piece on the pizza: its centre (normalised), which picture of the topping, its item.
    struct ToppingPiece {
        float x = 0.0f;
        float y = 0.0f;
        int32_t variant = 0;
        int32_t item = 0;
    };

    // The machine's own samples, in loading order.
    enum DrovecantSample : int {
        SampleBonusTrigFirst = 0, // 0..1
        SampleBonusMusic = 2,
        SampleKitchenAmbience = 3,
        SampleMouseOver = 4,
        SampleCorrect = 5,
        SampleIncorrect = 6,
        SampleMultFirst = 7,          // 7..10
        SamplePlaceToppingFirst = 11, // 11..15
        SampleTyping = 16,
        SampleBoxBottom = 17,
        SampleBoxTop = 18,
        SampleVoiceFirst = 19, // 19..21
        OwnSampleCount = 22,
    };

    static constexpr int32_t GameId = VideoSlotDrovecantRemasteredTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotDrovecantRemasteredTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Drovecant/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads08/Drovecant/Gfx/Bonus/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Drovecant/Gfx/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Drovecant/Fonts/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Drovecant/Sounds/";
    static constexpr const char* BonusInputName = "SecondScreenBonusInputHandler";

    VideoSlotDrovecantRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                                 OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotDrovecantRemastered() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Drovecant Remastered"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's defaults, then 15 lines and 3 pages; the bonus idle.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 from the machine's table.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotDrovecantRemasteredTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotDrovecantRemasteredTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override {
        return IsSymbol<VideoSlotDrovecantRemasteredTables::SymbolBonusOrder>(symbol);
    }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotDrovecantRemasteredTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotDrovecantRemasteredTables::SymbolSlice>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotDrovecantRemasteredTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotDrovecantRemasteredTables::SymbolBonusOrder>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // The line walk; a symbol's win that a Wild helped make sounds the wild win too.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // A Wild in view on reel 1 and a BonusOrder in view on reel 5, any rows, no line needed.
    bool CheckBonusGameTrigger() override;
    // For the BonusOrder: "Bonus Paid:" + the bonus-game total, of no line and count 0, symbols Wild and
    // BonusOrder. While the trigger shows it carries the total of the bonus before (never paid: the
    // engine clears it with the win list before the bonus opens). An empty record for any other symbol.
    WinRecord MakeFeatureWin(int symbol) override;
    // The feature sound, the record of MakeFeatureWin added, and on reels 1 and 5 only the cells of its
    // symbols lit (animated when their movie has frames).
    void ShowFeatureTrigger(int symbol) override;

    // --- the pizza-order bonus (VideoSlotDrovecantRemasteredPizzaOrder.cpp) --------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A left-button release at (x, y), normalised, at `now` ms.
    void OnBonusClick(float x, float y, uint32_t now);
    // One frame of the bonus at `now` ms, the mouse at (mouseX, mouseY) normalised.
    void UpdatePizzaBonus(uint32_t now, float mouseX, float mouseY);
    // The rest of the bonus at once (leaving, insta-spin, auto play): each missing pick is the first item
    // of its group, the award is counted and checked, and the round settled as at the collect click.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != PizzaBonusIdle; }
    // The 20 pieces of a first topping (items 2..5) or a second topping (6..9).
    void PlaceFirstToppingPieces(int item);
    void PlaceSecondToppingPieces(int item);

    // --- sounds (VideoSlotDrovecantRemasteredSounds.cpp) ----------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // Reel 1 with a Wild: the first trigger sound; reel 5 with a BonusOrder while reel 1 holds a Wild: the
    // second.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotDrovecantRemasteredLoading.cpp, ...Drawing.cpp) ------
    // Stages 25 to 45: the reel art, the symbol movies and the logo; 50 to 95: BuildBonusScreen.
    void LoadStep() override;
    // The bonus screen's stages: fonts and the win's text area (50), pictures (55 to 70, 85, 90), the
    // input panel (75), the multiplier and award-line text areas (80) and the box movies (95).
    void BuildBonusScreen();
    void DestroyControls() override;
    void UnloadTextures() override;
    // Every bonus picture of BonusTextureNames unloaded.
    void UnloadBonusTextures();
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawBonusGameScreen() override;
    // The clicks the bonus screen takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    // The bonus textures, as loaded and unloaded (full names, each once).
    static std::vector<std::string> BonusTextureNames();
    // A bonus image's full name: the bonus folder + name + ".png".
    static std::string BonusImage(const std::string& name);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetOrder(int group) const { return order_[group]; }
    int32_t GetPick(int group) const { return picks_[group]; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    int32_t GetMultiplier(int item) const { return multipliers_[item]; }
    int32_t GetBaseAward() const { return baseAward_; }
    int32_t GetAwardLine(int k) const { return awardLines_[k]; }
    int32_t GetStep() const { return step_; }
    bool IsGroupRevealed(int group) const { return revealed_[group] != 0; }
    bool IsBlinkOn() const { return blink_ != 0; }
    const std::vector<ToppingPiece>& GetFirstToppingPieces() const { return firstPieces_; }
    const std::vector<ToppingPiece>& GetSecondToppingPieces() const { return secondPieces_; }
    const MoveableItem& GetTween(int tween) const { return tweens_[tween]; }
    // The machine's own samples played (also without sound files), in order.
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);
    // The menu item whose rectangle holds the normalised point, from `first` to `last`; -1 for none.
    static int MenuItemAt(float x, float y, int first = 0,
                          int last = VideoSlotDrovecantRemasteredTables::MenuItemCount - 1);
    static bool IsInDoneRect(float x, float y);

protected:
    // The developer's insta-spin or auto play: the bonus does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int sample, int volume = 100);
    void LoopOwn(int sample, int volume = 100);
    void StopOwn(int sample);
    bool OwnIsPlaying(int sample);

    // The bonus's steps (VideoSlotDrovecantRemasteredPizzaOrder.cpp).
    void SetTween(int tween, const float (&at)[2]);
    void MoveTween(int tween, const float (&to)[2], uint32_t ms);
    void SnapTween(int tween);
    bool TweenDone(int tween);
    void PickItem(int item);
    void PlacePieces(std::vector<ToppingPiece>& pieces, int item);
    void UpdateHover(int first, int last, bool skipPicks, float x, float y);
    void UpdateBlink(uint32_t now);
    void RevealNextGroup(uint32_t now);
    void CheckOrder(uint32_t now);
    // The collect click: idle, the win awarded for the spin's evaluation, the round recorded, the music
    // faded out.
    void SettleBonus();
    bool AllPicksMade() const;
    bool IsPicked(int item) const;

    // --- the bonus -------------------------------------------------------------------------------------
    int32_t bonusState_ = PizzaBonusIdle;
    int32_t order_[VideoSlotDrovecantRemasteredTables::PickCount] = {};
    int32_t picks_[VideoSlotDrovecantRemasteredTables::PickCount] = {-1, -1, -1, -1};
    int32_t hoveredItem_ = -1;
    int32_t multipliers_[VideoSlotDrovecantRemasteredTables::MenuItemCount] = {};
    int32_t baseAward_ = 0;
    int32_t awardLines_[VideoSlotDrovecantRemasteredTables::PickCount] = {};
    int32_t step_ = 0;
    uint8_t revealed_[VideoSlotDrovecantRemasteredTables::PickCount] = {};
    uint8_t boxTopStarted_ = 0;
    uint8_t blink_ = 0;
    uint32_t blinkTime_ = 0;
    std::vector<ToppingPiece> firstPieces_;
    std::vector<ToppingPiece> secondPieces_;
    MoveableItem tweens_[VideoSlotDrovecantRemasteredTables::TweenCount];
    bool atOnce_ = false; // played at once: no sound or movie on the way

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> boxBottom_;
    std::unique_ptr<VarnixBinkVideo> boxTop_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBitmapFont> greyFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> multiplierTexts_[VideoSlotDrovecantRemasteredTables::MenuItemCount];
    std::unique_ptr<VarnixTextArea> awardLineTexts_[VideoSlotDrovecantRemasteredTables::AwardLineCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
