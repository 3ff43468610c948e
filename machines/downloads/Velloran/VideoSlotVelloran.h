#pragma once
// VideoSlotVelloran (game 234, download pack 10): five reels of three rows, 15 lines, fourteen symbols.
// Textures under "Downloads10/Velloran/Gfx/"; movies, the panels' font and the sounds under
// "../../Slots/Downloads/Downloads10/Velloran/".
//
// Lines: the run from reel 1; the wild stands in for every symbol but the scatter, leading wilds join
// the run of the first other symbol after them, a scatter on reel 1 pays nothing. The leading wilds pay
// their own row when that pays strictly more. A cell under a carpet reads as the wild for the lines
// only: the scatter count and every other count read the symbols shown. The scatter pays anywhere from
// three, times the total bet.
//
// Free spins: 3, 4 or 5 Bonus symbols in view set 6, 9 or 12 free spins at a multiplier of 1, never
// again during them. A directions pop-up waits for the player before the first one. After every free
// spin one flying carpet (two once a Gold lamp has been collected) lands on two neighbouring cells,
// which turn wild for that spin's lines, and every lamp under a carpet is collected: Blue adds 1-3
// spins, Red raises the multiplier by 1-3, Gold gives the second carpet from the next spin on (and
// leaves the strips for the rest of the round). The spin is then paid at the multiplier.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them. Leaving during a carpet flight lands the carpets and applies every
// award not yet applied, then the spin is evaluated; the engine pays it and plays the spins left at
// once, each with its carpets and awards before its lines. The developer's insta-spin and auto play
// close the directions and play the carpets at once.
//
// Files: VideoSlotVelloran.cpp (construction, tables, evaluation, trigger, statistics, leaving),
// ...Carpets.cpp (the directions pop-up, the carpets and the lamp awards), ...Loading.cpp (stages,
// samples, release), ...Presentation.cpp (sounds, sparkles, landing dust, panels, drawing).
//
// Relies on the engine and the shared bodies for: the line run (RunOfLine, ChooseLinePay), the win
// amount (ClampToWinAmount), the symbol roles (IsSymbol, Symbol), the developer outcomes
// (TableForcedStop), the spin message (PickSpinMessage), the carpets starting without a trigger
// display (ImmediateInGameBonus), the win sound (LargestSoundedWin), the counter loop drawn anew
// (DrawCounterLoop), the counter stinger (PlayCounterStinger), the record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round (RecordFreeSpinRound)
// and settling on leaving (CashOut, PlayFreeSpinsAtOnce).
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Velloran/VideoSlotVelloranTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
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

class VideoSlotVelloran : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;
    static constexpr int32_t GameId = VideoSlotVelloranTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVelloranTables::StatsRecordSize;

    struct FlyingCarpet {
        bool horizontal = true;
        int32_t reel = 0; // 0..3
        int32_t row = 1;  // 1..3, the engine's cell rows
        int32_t movie = VideoSlotVelloranTables::CarpetHorizontalFlyIn;
        VarnixMovingTexture image;
        // The carpet's two cells: its first cell and the one right of it or below it.
        int32_t SecondReel() const { return horizontal ? reel + 1 : reel; }
        int32_t SecondRow() const { return horizontal ? row : row + 1; }
    };
    struct LampAward {
        int32_t kind = VideoSlotVelloranTables::LampAwardSpins1;
        int32_t amount = 0;
        int32_t reel = 0;
        int32_t row = 0;
    };
    struct ReelPlateSparkle {
        bool active = false;
        int32_t position = 0;
        std::unique_ptr<VarnixBinkVideo> movie;
    };

    VideoSlotVelloran(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVelloran() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotVelloran"; }

    // --- tables ----------------------------------------------------------------------------------------
    // The engine's reset, then 15 lines, 3 pay-chart pages, the carpets idle, the multiplier 1, no
    // counter loop chosen, the carpets and the directions hidden, no wild cell, the sparkles anew.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotVelloranTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotVelloranTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotVelloranTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotVelloranTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotVelloranTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotVelloranTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotVelloranTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation and the free spins ----------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Outside free spins: 3, 4 or 5 Bonus in view set 6, 9 or 12 spins.
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsEnded() override;

    // --- the directions, the carpets and the lamps (VideoSlotVelloranCarpets.cpp) ----------------------
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void OnSpinStarted() override;
    void OnReelStopped(int reel) override;
    void OnFreeSpinsFinishing() override;
    // Every free spin ends in the carpets.
    bool CheckInGameBonusTrigger() override { return inFreeSpins_ != 0; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // A free spin played at once: its carpets land and its awards apply before its lines.
    void EvaluateFreeSpinAtOnce() override;
    // The carpets landed and every award not yet applied applied now; the screen ends.
    void FinishCarpetsAtOnce();
    // True when a cell of the second carpet is a cell of the first.
    bool CarpetsOverlap() const;
    // The award list filled from the lamps under the carpets, the index at 0.
    void CollectLampAwards();
    // One award of a lamp colour (LampColour) at its cell, its amount drawn now.
    void AddLampAward(int32_t colour, int32_t reel, int32_t row);
    void ShowNextLampAward();
    // The first lamp colour a carpet collects (LampNone when nothing would be collected).
    int32_t LampUnderCarpets() const;

    // --- loading and release (VideoSlotVelloranLoading.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    // The machine's textures (full names) and own sound files (below the sound folder), in load order.
    static std::vector<std::string> OwnTextureNames();
    static std::vector<std::string> OwnSoundFiles();

    // --- presentation (VideoSlotVelloranPresentation.cpp) -------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetFreeSpinMusicName() override;
    std::string GetWinSoundName() override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    void StopCreditCounterSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void UpdateReelScreen() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;
    void ResetSparkles();
    void AddSparkle();
    void UpdateSparkles();
    void RemoveFinishedSparkle();
    void DrawSparkles();

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the directions closed, carpets in flight landed and their awards applied at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsSecondCarpetEarned() const { return secondCarpetEarned_; }
    int32_t GetCarpetState() const { return carpetState_; }
    const FlyingCarpet& GetCarpet(int k) const { return carpets_[k]; }
    bool IsWildCell(int reel, int row) const { return wildCells_[reel][row]; }
    const std::vector<LampAward>& GetLampAwards() const { return lampAwards_; }
    int32_t GetLampAwardIndex() const { return lampAwardIndex_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetSparkleCount() const { return sparkleCount_; }
    const std::vector<ReelPlateSparkle>& GetSparkles() const { return sparkles_; }
    const VarnixMovingTexture& GetDirectionsPopUp() const { return directionsPopUp_; }
    const VarnixMovingTexture& GetLampPopUp() const { return lampPopUp_; }
    VarnixTextArea* GetSpinsText() const { return spinsText_.get(); }
    VarnixTextArea* GetMultiplierText() const { return multiplierText_.get(); }
    VarnixBinkVideo* GetDustMovie(int reel, int row) const {
        return dustMovies_[reel * VideoSlotVelloranTables::CellRows + row].get();
    }
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int index, const std::string& file);
    bool IsLamp(int symbol) const {
        return symbol == VideoSlotVelloranTables::SymbolBlueLamp || symbol == VideoSlotVelloranTables::SymbolGoldLamp ||
               symbol == VideoSlotVelloranTables::SymbolRedLamp;
    }
    int32_t GetLineCellSymbol(int reel, int row) override;
    // A carpet's axis and first cell drawn with the generator.
    virtual void DrawCarpetPlace(FlyingCarpet& carpet);
    // A carpet's image on one of its movies, at its first cell's centre plus an offset (pixels).
    void ShowCarpetMovie(int k, int32_t movie, bool loop, float dx, float dy);
    // Both carpets on their loops, their cells wild.
    void LandCarpets();
    // One award's effect and its record.
    void ApplyLampAward(const LampAward& award);
    // The carpets' work is done: lamps back to shown, the screen ends.
    void EndCarpets();
    // The free-spin panels at an alpha.
    void DrawPanels(float alpha);
    void ClearWildCells();
    VarnixPoint CellCentre(int reel, int row) const { return layout_.cellCentres[reel][row]; }

    int32_t carpetState_ = VideoSlotVelloranTables::CarpetIdle;
    int32_t freeSpinMultiplier_ = VideoSlotVelloranTables::FirstMultiplier;
    bool secondCarpetEarned_ = false;
    FlyingCarpet carpets_[VideoSlotVelloranTables::CarpetCount];
    std::unique_ptr<VarnixBinkVideo> carpetMovies_[VideoSlotVelloranTables::CarpetCount]
                                                  [VideoSlotVelloranTables::CarpetMovieCount];
    bool wildCells_[VideoSlotVelloranTables::ReelCount][VideoSlotVelloranTables::CellRows] = {};
    std::vector<LampAward> lampAwards_;
    int32_t lampAwardIndex_ = 0;
    VarnixMovingTexture lampPopUp_;
    VarnixMovingTexture directionsPopUp_;
    std::string lampPopUpImages_[VideoSlotVelloranTables::LampAwardKinds];
    std::string reelsFrameImage_;
    std::string directionsImage_;
    std::string multiplierPanelImage_;
    std::string spinsPanelImage_;

    std::vector<ReelPlateSparkle> sparkles_;
    int32_t sparkleCount_ = 0;
    uint32_t lastSparkleMs_ = 0;
    uint32_t sparkleIntervalMs_ = 0;
    std::unique_ptr<VarnixBinkVideo> dustMovies_[VideoSlotVelloranTables::DustMovieCount];
    std::unique_ptr<VarnixBitmapFont> panelFont_;
    std::unique_ptr<VarnixTextArea> spinsText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> ownSounds_[VideoSlotVelloranTables::OwnSoundCount];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
