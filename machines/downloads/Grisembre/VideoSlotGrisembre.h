#pragma once
// VideoSlotGrisembre (game 230, download pack 10): everything has a mirror image. Five reels of three
// rows, 25 lines, 12 symbols, strips of 128 stops. Reel-screen textures under
// "Downloads10/Grisembre/Gfx/", movies and sounds under "../../Slots/Downloads/Downloads10/Grisembre/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter; leading Wilds pay on their
// own when that pays more (a tie goes to the symbol's run). Scatters pay anywhere: 3, 15 or 80 total
// bets for three, four or five.
//
// The symbol spin (in-game bonus): a Bonus symbol on each of reels 1, 3 and 5. The Bonus on reel 5
// spins through the pictures of the three spin types for 2 to 4 seconds and stops on one; 10 free
// spins follow in which lines read left to right (normal), right to left (reflected) or both ways.
// A win read right to left carries the record's flag byte and lights the last cells of its line.
// Three Bonus symbols in free spins add 10 spins ("Spins Added:10", worth nothing).
//
// The mirror feature (extra feature): a SpecialMirror anywhere on a settled spin. Reel by reel from
// the left, every reel holding a mirror is copied, mirrored, onto a neighbour (reel 1 onto reel 2,
// reel 5 onto reel 4, the others to a side drawn when the feature starts); a reel already
// overwritten is not a source. The broken mirror and its image then count as Wild and the window
// is evaluated again; its wins are paid on top of those the spin has paid. In free spins the
// feature is asked for after the last free spin only.
//
// Money: the re-evaluation is a win of the spin already counted (the spin, its bet and its streak
// are not counted again). Leaving plays the feature under way out at once by the body the developer's
// insta-spin uses (PlayFeatureAtOnce): the symbol spin runs on to its stop (its trigger on show is
// opened first by the engine) and its 10 free spins are played at once; the mirror feature makes its
// reflections left and pays the window's re-evaluation once. A last free spin played at once plays
// its mirror at once too, its re-evaluation paid on top of the spin's wins.
//
// Files of the class: VideoSlotGrisembre.cpp (construction, tables, evaluation, statistics and the
// page), ...SymbolSpin.cpp (the in-game bonus, the free spins' reading, leaving), ...Mirror.cpp
// (the mirror feature), ...Presentation.cpp (loading, sounds and drawing); the tables in
// VideoSlotGrisembreTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the line walk (WalkLine), the win highlight and
// the payline drawing of lines read both ways (BothWaysWinHighlight, BothWaysPaylineDrawing, both
// VideoSlotCrandle's too: a win read from reel 5 lights and boxes its last cells), the scatters anywhere
// (AddScatterAnywhereWin), the developer outcomes (TableForcedStop), the win stinger's tiers
// (TieredWinStinger), the win sound (LargestSoundedWin), the 112-byte record's session and world
// switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the free-spin round into
// the block at 88 (RecordFreeSpinRound) and the denomination of the stored record (LoadStoredStats).
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Grisembre/VideoSlotGrisembreTables.h"
#include "machines/shared/BothWaysPaylineDrawing.h"
#include "machines/shared/BothWaysWinHighlight.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;
class StatsPageLines;

class VideoSlotGrisembre
    : public TieredWinStinger<BothWaysPaylineDrawing<BothWaysWinHighlight<VideoSlotMachine>>> {
public:
    using Base = TieredWinStinger<BothWaysPaylineDrawing<BothWaysWinHighlight<VideoSlotMachine>>>;

    enum GrisembreSpinType : int32_t { SpinTypeNormal = 0, SpinTypeReflected = 1, SpinTypeBoth = 2 };
    enum GrisembreFeatureState : int32_t {
        FeatureIdle = 0,
        FeatureSymbolSpin = 1,
        FeatureMirrorBreaking = 2,
        FeatureReelFlipping = 3,
    };
    // The machine's own samples.
    enum GrisembreSample : int {
        SampleBonusTrigFirst = 0, // 0..2
        SampleFlipTrigFirst = 3,  // 3..7
        SampleMirrorBreak = 8,
        SampleReelFlip = 9,
        SampleSymbolSpin = 10,
        SampleSpinTypeFirst = 11, // 11..13
        OwnSampleCount = 14,
    };

    static constexpr int32_t GameId = VideoSlotGrisembreTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotGrisembreTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Grisembre/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Grisembre/Sounds/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Grisembre/Gfx/Symbols/";
    static constexpr const char* ImageFolder = "Downloads10/Grisembre/Gfx/";
    static constexpr int Reels = VideoSlotGrisembreTables::ReelCount;
    static constexpr int Cells = VideoSlotGrisembreTables::CellRows;

    VideoSlotGrisembre(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotGrisembre() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotGrisembre"; }

    // The statistics page of game 230: the common rows, then the free-spin block at 88.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ------------------------------------------------------------------------------------
    // The engine's reset, then 25 lines, 4 pages, strips of 128, the flags and the feature cleared.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2 (stops 0, 0, 0, 4, 0) and 3 (reel 1 at 4); random stops & 127.
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotGrisembreTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotGrisembreTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotGrisembreTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotGrisembreTables::SymbolBonus>(symbol); }
    bool IsExtraFeatureSymbol(int symbol) override {
        return IsSymbol<VideoSlotGrisembreTables::SymbolSpecialMirror>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolBonus>(); }
    int GetExtraFeatureSymbol() override { return Symbol<VideoSlotGrisembreTables::SymbolSpecialMirror>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // Every played line read by the free spins' spin type: left to right in the base game and in
    // normal free spins, right to left in reflected ones, both ways (both wins standing) in both.
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The stops as the spin that lands on them pays them: a mirror broken by the last spin's mirror
    // feature plays no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the symbol spin and the free spins (VideoSlotGrisembreSymbolSpin.cpp) ---------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsEnded() override;
    void OnSpinStarted() override;
    // The feature under way played out at once, for the developer's insta-spin and for leaving: the
    // symbol spin runs on to its stop, or the mirrors left are reflected and the window evaluated
    // again as the feature's end does. False outside both.
    bool PlayFeatureAtOnce();
    bool PlayOwedFeatureAtOnce() override;

    // --- the mirror feature (VideoSlotGrisembreMirror.cpp) -----------------------------------------
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void OnFreeSpinsFinishing() override;
    void UpdateReelMotion() override;
    // The next reel with a mirror to break, or the feature's end: the window evaluated again.
    void StartNextMirrorReel();
    // The first reel whose mirror is still to break (left to right), or -1.
    int NextMirrorReel() const;

    // --- sounds, loading and drawing (VideoSlotGrisembrePresentation.cpp) ---------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    // The engine's cell drawing, a cell showing a mirror image drawn with the reversed picture in
    // every state (its win movie when animated); then the wild overlays.
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void UpdateSymbolAnimations() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;
    void DrawInGameBonusScreen() override;
    void DrawExtraFeatureScreen() override;
    static std::string OwnSampleFile(int sample);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetSpinType() const { return spinType_; }
    int32_t GetSpinFrame() const { return spinFrame_; }
    int32_t GetSpinSeconds() const { return spinSeconds_; }
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetCurrentMirrorReel() const { return currentMirrorReel_; }
    bool IsMirrorApplied() const { return mirrorApplied_ != 0; }
    bool AreFreeSpinsJustAwarded() const { return freeSpinsJustAwarded_ != 0; }
    bool AreFreeSpinsJustEnded() const { return freeSpinsJustEnded_ != 0; }
    bool IsBonusSymbolShown() const { return bonusSymbolShown_ != 0; }
    bool IsReversedCell(int reel, int row) const { return reversedCells_[reel][row] != 0; }
    bool IsReflectedReel(int reel) const { return reflectedColumns_[reel][1] != 0; }
    bool IsMirrorReel(int reel) const { return mirrorColumns_[reel][1] != 0; }
    int32_t GetFlipDirection(int reel) const { return flipDirections_[reel][0]; }
    const std::string& GetSpinTypeFrameName(int type, int frame) const { return spinTypeFrameNames_[type][frame]; }
    const std::string& GetReversedSymbolTextureName(int symbol) const { return reversedSymbolTextureNames_[symbol]; }
    const VarnixMovingTexture& GetBonusSymbolTexture() const { return bonusSymbolTexture_; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    int32_t GetLineCellSymbol(int reel, int row) override;
    bool ShouldCountSpin() override { return !settlingMirror_; }
    void EvaluateFreeSpinAtOnce() override;
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;
    void PlayOwn(int sample, bool loop = false);
    void StopOwn(int sample);
    // The spin type of a draw r (0..99): the first draw (both < 50, normal < 75, else reflected) or a
    // pass's redraw (both < 70, normal < 85, else reflected).
    static int32_t FirstSpinType(uint32_t r);
    static int32_t RedrawnSpinType(uint32_t r);
    // The symbol spin's stop: 10 free spins of the type on show.
    void StopSymbolSpin();
    // One reel's image copied onto its neighbour (the end of its flip).
    void CopyReelImage(int reel);
    int FlipTarget(int reel) const { return flipDirections_[reel][0] == 1 ? reel + 1 : reel - 1; }
    // The symbol spin run on to its stop at once: unless its time is up before the stop frame of the
    // pass on show, a pass at least begins and draws the type again.
    void PlaySymbolSpinAtOnce();
    // The mirror feature's start: each reel's side drawn, the reels holding a mirror marked.
    void PrepareMirror();
    // The reflections left made at once, in order, each as the end of its flip makes it.
    void ReflectMirrorsLeftAtOnce();
    // The mirror feature under way played out at once and ended as its last flip ends it.
    void PlayMirrorAtOnce();
    // The feature's end: the window evaluated again with the broken mirrors and their images as Wild.
    void EndMirror();
    // The mirror graphics cleared, their textures faded out over `ms`.
    void ClearMirrorGraphics(uint32_t ms);
    VarnixBinkVideo* ReflectVideo(int direction) const { return reflectVideos_[direction].get(); }
    static bool IsMoviePlaying(const VarnixBinkVideo* movie);

    // --- fields of the machine ------------------------------------------------------------------------
    uint8_t freeSpinsJustAwarded_ = 0;
    uint8_t freeSpinsJustEnded_ = 0;
    uint8_t mirrorApplied_ = 0;
    uint8_t bonusSymbolShown_ = 0;
    SpriteAnimation freeSpinsInPlayAnimation_;
    int32_t spinType_ = SpinTypeNormal;
    int32_t spinFrame_ = 0;
    int32_t spinSeconds_ = 2;
    uint32_t spinDurationMs_ = 2000;
    uint32_t spinFrameTime_ = 0;
    VarnixMovingTexture bonusSymbolTexture_;
    std::string spinTypeFrameNames_[3][VideoSlotGrisembreTables::SpinFrames];
    uint8_t reversedEvaluation_ = 0;
    uint8_t mirrorColumns_[Reels][Cells] = {};
    uint8_t reflectedColumns_[Reels][Cells] = {};
    uint8_t reversedCells_[Reels][Cells] = {};
    int32_t flipDirections_[Reels][Cells] = {};
    int32_t currentMirrorReel_ = 0;
    VarnixMovingTexture flipSymbolTextures_[Reels][Cells];
    VarnixMovingTexture flipMovieTextures_[Reels][Cells];
    VarnixMovingTexture wildOverlayTextures_[Reels][Cells];
    SpriteAnimation reversedSymbolAnimations_[VideoSlotGrisembreTables::SymbolCount];
    std::unique_ptr<VarnixBinkVideo> flipVideos_[VideoSlotGrisembreTables::SymbolCount][2];
    std::string reversedSymbolTextureNames_[VideoSlotGrisembreTables::SymbolCount];
    std::unique_ptr<VarnixBinkVideo> wildOverlayVideo_, reversedWildOverlayVideo_;
    std::unique_ptr<VarnixBinkVideo> reflectVideos_[2];
    int32_t featureState_ = FeatureIdle;
    // The window's evaluation after the mirror feature is a win of the spin already counted.
    bool settlingMirror_ = false;

    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
