#pragma once
// VideoSlotSolvaine (game 207, download pack 09): the outback on five reels of three rows, 20 lines
// and 12 symbols. Textures under "Downloads/Downloads09/Solvaine/Gfx/" (and ".../gfx/" for the
// pick's art), movies, the font and sounds under "../../Slots/Downloads/Downloads09/Solvaine/".
//
// Lines: the run from reel 1 with the wild standing in for every symbol but the scatter; leading
// wilds pay their own row when that pays more (a tie goes to the line symbol), and a line symbol's
// win with a wild in its run sets the wild-win flag. The scatter pays anywhere: 3, 4 and 5 (more as
// five) pay 2, 10 and 100 total bets.
//
// Free spins: the free-spin symbol in view on reels 1, 3 and 5 gives 10 free spins on strips of
// their own; the same landing during free spins adds 10 more ("10 Extra Spins Awarded").
//
// The re-spin pick (the in-game bonus, VideoSlotSolvainePick.cpp): after every free spin the player
// either keeps the result (the keep button) or clicks a reel, which spins once more and stops after
// at least 2000 ms; a re-spin of reel 1, 3 or 5 that completes the free-spin landing adds 10 spins
// (a landing that stood before the re-spin was already awarded at the reels' stop: one landing, one
// award). The spin is evaluated when the pick ends. Paid spins have no pick.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them. Leaving or closing during a pick keeps the result (a re-spin under
// way lands at once on its drawn stop and is checked as at its stop, its landing sound drawn as its
// stop draws it); the engine then pays the spin and plays the free spins left at once, each kept as
// it lands. The developer's insta-spin and auto play keep every result at once.
//
// Files of the class: VideoSlotSolvaine.cpp (construction, tables, evaluation, the free-spin check,
// statistics, leaving), ...Pick.cpp (the re-spin pick and its screen), ...Loading.cpp (staged
// loading, samples and release), ...Sounds.cpp (sound names, landing sounds, stinger, the free-spin
// counter); the tables in VideoSlotSolvaineTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first
// state being the pick state), the pick starting without a trigger display (ImmediateInGameBonus),
// the line run (RunOfLine, ChooseLinePay), the scatters (AddScatterAnywhereWin), the win sound
// (LargestSoundedWin), the symbol roles (IsSymbol, Symbol), the developer outcomes
// (TableForcedStop), the counter stinger (PlayCounterStinger), the free-spin plate's fades (the
// engine's DrawReelPlate through GetFreeSpinReelPlateName), the pick's layers
// (DrawStandardInGameBonusScreen), the record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round (RecordFreeSpinRound)
// and settling on leaving (PlayOwedFeatureAtOnce, PlayFreeSpinsAtOnce).
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Solvaine/VideoSlotSolvaineTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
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
class VarnixUserInputHandler;

class VideoSlotSolvaine : public ImmediateInGameBonus<TwentyLineReset<VideoSlotMachine>> {
public:
    using Base = ImmediateInGameBonus<TwentyLineReset<VideoSlotMachine>>;

    enum SolvainePickState : int32_t { PickIdle = 0, PickWaiting = 1, PickRespinning = 2 };
    // The hovered item of the pick: a reel 0..4, the keep button, or none.
    static constexpr int32_t HoverNone = -1;
    static constexpr int32_t HoverKeep = 5;

    static constexpr int32_t GameId = VideoSlotSolvaineTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotSolvaineTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Solvaine/Gfx/";
    static constexpr const char* PickImageFolder = "Downloads/Downloads09/Solvaine/gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Solvaine/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Solvaine/Sounds/";
    static constexpr const char* PickInputName = "OnReelsSpecialInputPanel";
    static constexpr const char* ExtraSpinsText = "10 Extra Spins Awarded";

    VideoSlotSolvaine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotSolvaine() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotSolvaine"; }

    // --- tables ------------------------------------------------------------------------------------
    // TwentyLineReset (the pick state PickIdle), then the pick's hover and the spin's award cleared.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotSolvaineTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotSolvaineTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotSolvaineTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotSolvaineTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotSolvaineTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotSolvaineTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotSolvaineTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation and the free spins -------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; in free spins the spin's "10 Extra Spins Awarded" record once, when the
    // pick's start took it off the list.
    void EvaluateScatters() override;
    // The free-spin symbol in view on reels 1, 3 and 5: outside free spins 10 spins and true; during
    // free spins 10 spins more with their record, and false (the round simply goes on).
    bool CheckFreeSpinsTrigger() override;
    // Whether reels 1, 3 and 5 each show the free-spin symbol in rows 1 to 3.
    bool IsFreeSpinLandingInView() const;
    void OnSpinStarted() override;
    void OnFreeSpinsEnded() override;
    std::string GetFreeSpinReelPlateName() override;

    // --- the re-spin pick (VideoSlotSolvainePick.cpp) ------------------------------------------------
    // Every free spin ends in a pick; never a paid spin.
    bool CheckInGameBonusTrigger() override { return inFreeSpins_ != 0; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // The pick's layers over the reels while it waits (the highlight of the reel under the pointer,
    // the select-reel text, the keep button).
    void DrawForeground() override;
    // 2000 ms while the pick's screen shows, else the engine's draw.
    int GetReelStopDelay(int reel) override;
    void OnPickInput(const GUIEvent& event);
    static void PickInputCallback(void* context, GUIEvent event);
    // The keep button: the reels stay as they stopped and the spin is evaluated.
    void KeepResult();
    // A re-spin of one reel (0..4) starts.
    void StartRespin(int reel);
    // The re-spun reel has stopped: the pick ends, the landing it completed is awarded, the spin is
    // evaluated.
    void FinishRespin();

    // --- loading, sounds, drawing (VideoSlotSolvaineLoading.cpp, ...Sounds.cpp) ----------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void LoadBonusAssets();
    void ReleaseBonusAssets();
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    // The bonus-landing sound (0..4) the reel's stop takes, counted and drawn from the generator; -1
    // where it takes none.
    int TakeLandingSound(int reel);
    void PlayWinStinger() override;
    // The free-spins counter over the reel plate while free spins run (fading with the plate).
    void DrawExtraAnimations() override;
    // The machine's textures (full names) and own sound files (below the sound folder).
    static std::vector<std::string> OwnTextureNames();
    static std::vector<std::string> OwnSoundFiles();

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The session record into the stored one (the engine's one-feature ending).
    void SaveStatsSession();
    // Leaving (the engine asks while it settles): the re-spin pick under way ended at once
    // (EndPickAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // The pick ended at once (the insta-spin, auto play and leaving): a re-spin under way lands on
    // its drawn stop and ends as at its stop; a pick still waiting keeps the result.
    void EndPickAtOnce();

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetPickState() const { return machineState_; }
    int32_t GetHoveredReel() const { return hoveredReel_; }
    int32_t GetRespinReel() const { return respinReel_; }
    VarnixRect GetKeepRect() const;
    VarnixPoint GetHighlightPosition(int reel) const { return highlights_[reel]; }
    VarnixUserInputHandler* GetPickInput() const;
    VarnixBinkVideo* GetKeepMovie(bool mouseOver) const { return mouseOver ? keepMovieOver_.get() : keepMovie_.get(); }
    VarnixTextArea* GetFreeSpinsText() const { return freeSpinsText_.get(); }
    VarnixBitmapFont* GetFreeSpinsFont() const { return freeSpinsFont_.get(); }
    const std::string& GetBonusPlateName() const { return bonusPlate_; }
    const std::string& GetHighlightName() const { return highlightImage_; }
    const std::string& GetSelectTextName() const { return selectText_; }
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void DevLog(const std::string& text) const;
    // The re-spin pick's click areas, for the developers' check that every control is seen.
    void RegisterPickControls();
    bool IsPointerOnKeep() const;
    // The reel (0..4) whose visible cell is under the pointer; -1 none.
    int ReelUnderPointer() const;
    void PlayOwn(VarnixSample* sample, const std::string& file);
    // The alpha of the free-spin plate's fade: 0 to 1 over 2 s of the phase.
    float PlateFade() const;

    // --- the pick ----------------------------------------------------------------------------------------
    int32_t hoveredReel_ = HoverNone;
    int32_t respinReel_ = -1;
    bool landingBeforeRespin_ = false;
    // This free spin's "10 Extra Spins Awarded" record, owed to its evaluation.
    bool extraSpinsRecordOwed_ = false;
    VarnixPoint highlights_[VideoSlotSolvaineTables::ReelCount] = {};
    VarnixRect keepRect_ = {};

    // --- assets --------------------------------------------------------------------------------------------
    std::string bonusPlate_;
    std::string highlightImage_;
    std::string selectText_;
    std::unique_ptr<VarnixBinkVideo> keepMovie_;
    std::unique_ptr<VarnixBinkVideo> keepMovieOver_;
    std::unique_ptr<VarnixBitmapFont> freeSpinsFont_;
    std::unique_ptr<VarnixTextArea> freeSpinsText_;

    // --- sounds --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> landingSamples_[VideoSlotSolvaineTables::BonusLandingSounds];
    std::unique_ptr<VarnixSample> reelPickSample_;
    std::unique_ptr<VarnixSample> mouseOverSample_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
