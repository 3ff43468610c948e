#pragma once
// VideoSlotCaldrex (game 209, download pack 09): a chief and his warriors; five reels of three rows,
// 20 lines and 10 symbols.
//   Lines: the run from reel 1. The WildChief (9) stands in for Warrior (0) and Teepee (1) only:
//   leading wilds carry on into a run of either, a wild inside such a run extends it, and against any
//   other symbol a wild ends the run. The leading wilds pay their own row (from one of a kind) when
//   that pays more than the line symbol; a tie goes to the line symbol.
//   The scatter (7) pays 3, 15 or 50 times the total bet for 3, 4 or 5 or more in view.
//   Free spins: a run of 3, 4 or 5 BonusLogo symbols (8) from reel 1 along a played line starts 9, 14
//   or 19 free spins at a multiplier of 2, on strips of their own. In free spins every BonusLogo in
//   view raises the multiplier by one before the spin is paid ("n Multiplier Awarded"), a new run
//   of 3, 4 or 5 adds 3, 4 or 5 spins ("n Extra Spins Awarded"), and every line and scatter win is
//   multiplied by the multiplier.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; leaving plays the spins left at once through the engine (each
// raising the multiplier and adding spins as CheckFreeSpinsTrigger does), and the round is recorded
// once through OnFreeSpinsEnded.
//
// Files: VideoSlotCaldrex.cpp (construction, tables, symbols, evaluation, the free spins and the
// statistics), ...Presentation.cpp (loading stages, samples, the free-spin plate and multiplier, the
// sounds and the counter stinger). Tables are in VideoSlotCaldrexTables.
#include "machines/downloads/Caldrex/VideoSlotCaldrexTables.h"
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

class VideoSlotCaldrex : public TwentyLineReset<VideoSlotMachine> {
    using Base = TwentyLineReset<VideoSlotMachine>;

public:
    static constexpr int32_t GameId = VideoSlotCaldrexTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCaldrexTables::StatsRecordSize;
    // Where the multiplier is written, in pixels of the 1024 x 768 basis (x, y, width, height).
    static constexpr float MultiplierRect[4] = {595.5f, 0.0f, 200.0f, 44.0f};
    // The free-spin plate fades in (and out) over this long.
    static constexpr uint32_t PlateFadeMs = 2000;

    VideoSlotCaldrex(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCaldrex() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotCaldrex"; }

    // --- loading and release (VideoSlotCaldrexPresentation.cpp) ----------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;

    // --- tables (20 lines and 3 pay-chart pages: TwentyLineReset) ----------------------------------------
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2, 3 and 4 (CaldrexForcedStop).
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCaldrexTables::SymbolWildChief>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCaldrexTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotCaldrexTables::SymbolBonusLogo>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotCaldrexTables::SymbolWildChief>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCaldrexTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotCaldrexTables::SymbolBonusLogo>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCaldrexTables::SymbolWildChief>(); }

    // --- evaluation and the free spins ------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Scatters in view: 3, 4 and 5 or more pay 3, 15 and 50 times the total bet (in free spins times
    // the multiplier).
    void EvaluateScatters() override;
    // Asked before the spin is paid. In free spins the BonusLogos in view first raise the multiplier;
    // then a run of 3..5 BonusLogos on a played line starts the free spins or adds 3..5 spins.
    bool CheckFreeSpinsTrigger() override;
    // The free spins' summary on the best BonusLogo line; nothing for any other symbol.
    WinRecord MakeFeatureWin(int symbol) override;
    // The round into the free-spin block at 88.
    void OnFreeSpinsEnded() override;

    // --- drawing and sounds (VideoSlotCaldrexPresentation.cpp) -----------------------------------------------------
    // The free-spin plate and the multiplier over the reels (fading in at the trigger, out at the end).
    void DrawReelPlate() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The counter's loop and stinger by the win in total bets: 100 or more, 25 or more, less.
    void PlayWinStinger() override;

    // --- statistics
    // ---------------------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ---------------------------------------------------------------------------
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    const std::string& GetFreeReelPlateImage() const { return freeReelPlateImage_; }
    // The multiplier's text as last drawn ("" before the first).
    std::string GetMultiplierText() const;
    bool HasMultiplierText() const { return multiplierText_ != nullptr; }
    bool HasMultiplierFont() const { return multiplierFont_ != nullptr; }
    // The machine's own sounds played (the latest kept), by file name (tests and tools).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    // The free-spin plate and the multiplier ("<m>:") drawn with this alpha (negative: their own).
    void DrawFreeSpinPlate(float alpha);
    // A win or feature record of this machine, multiplied in free spins.
    int64_t Multiplied(int64_t amount) const { return inFreeSpins_ ? amount * freeSpinMultiplier_ : amount; }

    std::unique_ptr<VarnixSample> bonusSymbolSounds_[VideoSlotCaldrexTables::BonusSymbolSoundCount];
    std::string freeReelPlateImage_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    int32_t freeSpinMultiplier_ = 0;
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
