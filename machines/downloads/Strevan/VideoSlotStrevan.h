#pragma once
// VideoSlotStrevan (game 218): a rodeo in the old west; five reels of three rows, 20 lines and 13
// symbols.
//   Wild kinds: at every spin, base or free, each reel is given the plain wild (11) or the 2x wild
//   (12) with even odds, and every wild of that reel shows that kind. A line win that counts a 2x
//   wild pays double, once however many it holds.
//   The scatter (8) pays 3, 20 or 100 times the total bet for 3, 4 or 5 or more in view.
//   Three bonus symbols (0, on reels 1, 3 and 5) award 10 free spins on strips of their own.
//   The hats: in free spins every reel that stops showing a wild sends a spinning hat to the hat
//   counter. When the hats since the last pick reach the number needed (2, then one more after
//   each pick) a pick of two tiles opens: one raises the free spins' multiplier by 1, the other
//   adds the total bet of that moment to the extra credits every later free spin pays
//   ("Extra Credits:"). Both apply to the spin that opened the pick already.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; line pays are worked out in 64 bits before they become wins.
// Leaving during a pick decides it (the chosen tile, or one drawn as the developer's insta-spin
// draws it) before the engine pays the spin and plays the free spins left at once; a free spin
// played at once sends its hats and opens its picks at once too.
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Strevan/VideoSlotStrevanTables.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotStrevan : public VideoSlotMachine, public SpinPriceState {
public:
    static constexpr int32_t GameId = 218;
    static constexpr int StatsRecordSize = 112;
    // A point of the 1024 x 768 screen in screen fractions.
    static VarnixPoint Basis(float x, float y);
    static constexpr int BonusTriggerSoundCount = 3;
    static constexpr int WildLandSoundCount = 5;
    static constexpr int LandingMovieCount = MaxReels * 6;
    static constexpr int TileCount = 2;
    static constexpr int FirstHatsNeeded = 2;
    static constexpr const char* PickPanelName = "OnReelsBonusInputPanel";

    // The pick's steps.
    enum PickStep : int32_t {
        PickIdle = 0,
        PickOverlayFadingIn = 1,
        PickChoosing = 2,
        PickRevealed = 3,
        PickClosing = 4,
    };
    // What a tile holds.
    enum TileKind : int32_t { TileMultiplier = 0, TileCredits = 1 };

    VideoSlotStrevan(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotStrevan() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotStrevan"; }

    // --- loading and release (VideoSlotStrevanLoading.cpp) -----------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables --------------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 3 pay-chart pages and a fresh free-spin feature.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The main strips of the money world in force; the free spins' strips in free spins.
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // The developer outcomes 2, 3 and 4 (CaldrexForcedStop).
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol11Or12(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotStrevanTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotStrevanTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol11Or12(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotStrevanTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotStrevanTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotStrevanTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotStrevanTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotStrevanTables::SymbolWild>(); }
    std::string GetSpinMessage() override;

    // --- wild kinds and evaluation -------------------------------------------------------------------------
    // Draws each reel's wild kind (one draw a reel, reel 1 first) and rewrites the wild stops.
    void OnSpinStarted() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The stops as a spin of the part of the game the machine is in pays them: a free spin pays the
    // round's extra credits with its lines and scatters.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool CheckFreeSpinsTrigger() override;
    // The free spins' and the pick's records; the pick's lists both wilds, so every wild is marked.
    WinRecord MakeFeatureWin(int symbol) override;
    void OnFreeSpinsEnded() override;
    // Every wild of a reel shown as its kind (1 plain, 2 double): the main or free-spin strips in
    // use are rewritten. Spins draw the kinds themselves; tests and the payback's walk fix them.
    void SetReelWildKinds(const std::array<int32_t, MaxReels>& kinds);

    // --- the hats and the pick (VideoSlotStrevanHats.cpp) --------------------------------------------------
    void OnFreeSpinsTriggered() override;
    void OnReelStopped(int reel) override;
    void UpdateReelScreen() override;
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void OnFreeSpinsFinishing() override;
    // A free spin played at once as the player leaves: its hats land at once and a pick it opens is
    // decided at once, as the developer's insta-spin decides it.
    void EvaluateFreeSpinAtOnce() override;
    // Leaving (the engine asks while it settles): a pick announced or open in free spins is decided
    // at once (ChoosePrizeAtOnce) and closed; the engine then pays the spin and the spins left.
    bool PlayOwedFeatureAtOnce() override;
    // A left release on the pick panel: the tile under the mouse is chosen.
    static void PickPanelCallback(void* context, GUIEvent event);
    void OnPickClick(float x, float y);

    // --- drawing (VideoSlotStrevanLoading.cpp) -------------------------------------------------------------
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;

    // --- sounds (VideoSlotStrevanLoading.cpp) --------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ----------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    // The reels' wild kinds the spin drew as it started, the free spins' multiplier and the extra
    // credits the round's picks made every free spin pay (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        PutSpinPriceState(state, reelWildKinds_, MaxReels);
        state.push_back(freeSpinMultiplier_);
        state.push_back(extraCreditsActive_);
        state.push_back(extraCreditsPerSpin_);
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, reelWildKinds_, MaxReels);
        TakeSpinPriceState(state, at, &freeSpinMultiplier_, 1);
        TakeSpinPriceState(state, at, &extraCreditsActive_, 1);
        TakeSpinPriceState(state, at, &extraCreditsPerSpin_, 1);
        WriteWildKinds();
    }
    int32_t GetReelWildKind(int reel) const { return reelWildKinds_[reel]; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsExtraCreditsActive() const { return extraCreditsActive_ != 0; }
    int64_t GetExtraCreditsPerSpin() const { return extraCreditsPerSpin_; }
    int32_t GetHatsNeeded() const { return hatsNeeded_; }
    int32_t GetHatsCollected() const { return hatsCollected_; }
    int32_t GetHatsInFlight() const { return hatsInFlight_; }
    bool IsHatFlying(int reel) const { return hatFlying_[reel] != 0; }
    // The hats still needed as the counter shows them (0 when more have come).
    int32_t GetHatsShown() const;
    int32_t GetPickState() const { return pickState_; }
    int32_t GetTileIndex() const { return tileIndex_; }
    int32_t GetTileKind(int tile) const { return tileKinds_[tile]; }
    int32_t GetTileValue(int tile) const { return tileValues_[tile]; }
    const VarnixMovingTexture& GetTile(int tile) const { return tiles_[tile]; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    // The tile rectangles (x, y, width, height) normalised to the screen.
    static VarnixRect TileRect(int tile);
    // The font files of the hat and multiplier counters.
    static std::string SmallFontPath();
    static std::string LargeFontPath();
    // The machine's own pictures (panels and tiles) by name, as loaded.
    std::vector<std::string> GetFeatureImageNames() const;

protected:
    static std::string Sound(const std::string& name);
    static std::string BonusImage(const std::string& name);
    // The strips the reels spin on now (main or free spins) with the drawn kinds written in.
    void WriteWildKinds();
    // The "Extra Credits:" record of every free spin once a credits prize was picked.
    void AddExtraCreditsWin();
    // A prize into the round: the multiplier + value, or the extra credits + value.
    void ApplyPrize(int32_t kind, int32_t value);
    // A pick made without its screen (insta-spin, leaving, a free spin played at once): one draw,
    // odd the multiplier + 1, even the total bet into the extra credits.
    void DrawPrizeAtOnce();
    // The end of a pick: its counters moved on and the engine's end of the in-game bonus.
    void ClosePick();
    // Every hat still flying reaches the counter at once (and fades out there).
    void LandFlyingHats();
    // A pick done: the hats still flying land (they counted for it), the hats collected go back to
    // 0 and the next pick needs one hat more.
    void MoveHatCountersOn();
    // An open pick's prize at once (the insta-spin and leaving): a revealed tile's, else one drawn
    // (DrawPrizeAtOnce); a closing pick has paid already.
    void ChoosePrizeAtOnce();
    // The insta-spin: the pick's prize at once and the pick closed.
    void EndPickAtOnce();
    // A hat of this reel sent from the wild's cell (none when the reel shows no wild).
    void SendHat(int reel);
    // The free-spin feature back at its start (a new round, construction, reset).
    void ResetFeature();
    int32_t TotalBetNow() const { return betPerLine_ * linesPlayed_; }
    bool InstaSpinning() const { return developerMode_ && instaSpin_; }

    // --- the free-spin feature ---------------------------------------------------------------------------
    int32_t freeSpinMultiplier_ = 1;
    int32_t reelWildKinds_[MaxReels] = {1, 1, 1, 1, 1};
    uint8_t extraCreditsActive_ = 0;
    int32_t extraCreditsPerSpin_ = 0;
    int32_t hatsNeeded_ = FirstHatsNeeded;
    int32_t hatsCollected_ = 0;
    int32_t pickState_ = PickIdle;
    int32_t hatsInFlight_ = 0;
    uint8_t hatFlying_[MaxReels] = {};
    int32_t tileIndex_ = -1;
    int32_t tileKinds_[TileCount] = {TileMultiplier, TileCredits};
    int32_t tileValues_[TileCount] = {0, 0};
    int32_t lastCounterLoop_ = -1;
    uint8_t hatSentThisSpin_[MaxReels] = {};

    // --- pictures, fonts and texts ------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> hatsText_;
    std::unique_ptr<VarnixTextArea> prizeTexts_[TileCount];
    std::string overlayImage_;
    std::string multiplierPanelImage_;
    std::string hatsPanelImage_;
    std::string tileImages_[4]; // face down, face down hovered, multiplier prize, credits prize
    VarnixMovingTexture overlay_;
    VarnixMovingTexture multiplierPanel_;
    VarnixMovingTexture hatsPanel_;
    VarnixMovingTexture tiles_[TileCount];
    VarnixMovingTexture prizeValue_;
    VarnixMovingTexture flyingHats_[MaxReels];

    // --- sounds and movies ----------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> addCreditsSound_;
    std::unique_ptr<VarnixSample> increaseMultiplierSound_;
    std::unique_ptr<VarnixSample> tileHoverSound_;
    std::unique_ptr<VarnixSample> wildLandSounds_[WildLandSoundCount];
    std::unique_ptr<VarnixBinkVideo> landingMovies_[LandingMovieCount];
    std::unique_ptr<VarnixBinkVideo> hatMovie_;
};
