#pragma once
// HexagonSlotVantrelle: the honeycomb machine of the sun god (game 289). 36 lines over the 19 cells,
// eleven symbols with a wild queen and a scatter cat, and two features started by the Ra head on the
// middle column:
//   - the wild spread: the head off the centre with a WildQueen in view; every WildQueen lays a
//     sticky wild on one free neighbour cell and the spin pays with the sticky wilds as WildQueens;
//   - the rotation bonus: the head on the centre cell; the centre turns wild and the twelve cells
//     around it rotate one place twelve times, each rotation paid into the bonus total, which the
//     spin then pays as one "Bonus Paid:" record.
// The tables are HexagonSlotVantrelleTables; the features and their drawing are in
// HexagonSlotVantrelleFeatures.cpp. Statistics: the engine's 112-byte one-feature record, the
// rotation bonus in its feature block and the lifetime bonus count in byte 80.
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"
#include "machines/shared/ExactPayback.h"
#include "slots/hexagon/HexagonSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class HexagonSlotVantrelle : public HexagonSlotMachine {
public:
    static constexpr int32_t GameIdVantrelle = 289;
    static constexpr int StatsRecordSize = 112;
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Vantrelle/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Vantrelle/Sounds/";

    enum VantrelleFeatureMode : int32_t {
        FeatureModeWildSpread = 0,
        FeatureModeRaRotation = 1,
        FeatureModeNone = 2,
    };
    enum RaBonusState : int32_t {
        RaBonusIdle = 0,
        RaBonusRotating = 2,
        RaBonusPaying = 3,
        RaBonusAwardShown = 4,
        RaBonusAwardClosing = 5,
    };

    // Timings of the features (ms).
    static constexpr uint32_t TriggerShowMs = 2000;
    static constexpr uint32_t BeamFadeMs = 400;
    static constexpr uint32_t SpreadPauseMs = 250;
    static constexpr uint32_t RotationMs = 1500;
    static constexpr uint32_t RotationPauseMs = 2000;
    static constexpr uint32_t AwardFadeInMs = 750;

    HexagonSlotVantrelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                         OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~HexagonSlotVantrelle() override;

    int32_t GetGameId() override { return GameIdVantrelle; }
    virtual std::string GetClassName() { return "HexagonSlotVantrelle"; }

    // --- loading and release -------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void Shutdown() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ----------------------------------------------------------------------------------
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void ResetMachineState() override;
    void SwitchMoneyWorld() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VantrelleTables::WildQueen; }
    bool IsScatter(int symbol) override { return symbol == VantrelleTables::ScatterCat; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VantrelleTables::BonusRaHead; }
    int GetWildSymbol() override { return VantrelleTables::WildQueen; }
    int GetScatterSymbol() override { return VantrelleTables::ScatterCat; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VantrelleTables::BonusRaHead; }
    int GetJackpotSymbol() override { return VantrelleTables::WildQueen; }

    // --- evaluation --------------------------------------------------------------------------------
    // Sticky wilds count as WildQueens on the lines. Stops that open the rotation bonus, where the
    // bonus is paid at once (EvaluateStops, the developer's features off), pay its one "Bonus Paid:"
    // record in place of the lines.
    void EvaluatePaylines() override;
    void EvaluateLine(const std::list<ReelCell>& cells, int line) override;
    // The scatter on the cells' own symbols; while the rotation bonus is settled, only its record
    // (and nothing where the rotation bonus is paid at once: its first rotation paid the scatters).
    void EvaluateScatters() override;
    // The stops as play pays them: sticky wilds of an earlier spin and an unsettled rotation bonus are
    // kept out; the head on the centre cell opens the rotation bonus, which the stops fix: the twelve
    // rotations are paid at once as the spin's one "Bonus Paid:" record.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The rotation bonus on the cells as they stand (the head on the centre cell), played at once
    // without showing it: the centre wild, the ring rotated one place twelve times, each rotation's
    // lines paid and the first one's scatters; the cells, the sticky wilds and the win list are left
    // as they were. Its total credits.
    int64_t RotationBonusWon();
    // The head on the centre cell: the stops open the rotation bonus.
    bool RotationBonusOpens() const;
    // The base game's exact totals at this bet and lines, the rotation bonus its stops open included:
    // the tables' figure on every stop combination but those with the head on the centre cell, whose
    // twelve rotations are paid as play pays them (their credits counted with the scatters', as the
    // walk of EvaluateStops counts the "Bonus Paid:" record). `kept`, when given, takes only the stops
    // it marks of each column (ExactPayback::Restricted).
    static ExactPaybackResult ExactBaseGame(HexagonSlotVantrelle& machine, int betPerLine, int lines,
                                            const std::vector<std::vector<bool>>& kept = {});
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    std::string GetSpinMessage() override;
    int GetForcedStop(int reel) override;
    // Leaving: the rotation bonus on screen (its trigger opened by the engine) is played out at once
    // by the insta-spin's body PlayRotationBonusAtOnce and paid with the spin.
    bool PlayOwedFeatureAtOnce() override;

    // --- sounds --------------------------------------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- case images -----------------------------------------------------------------------------------
    std::string GetReelRimsName() override { return "Vantrelle/Gfx/ReelRims.png"; }
    std::string GetReelWindowPlateName() override { return "Vantrelle/Gfx/RaReelPlate.jpg"; }
    std::string GetLineMarkerName(int line) override;

    // --- features (HexagonSlotVantrelleFeatures.cpp) ----------------------------------------------
    void PlayReelStopSound(int reel) override;
    bool CheckInGameBonusTrigger() override;
    void OnInGameBonusTriggered() override;
    void UpdateInGameBonusTriggered() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void UpdateReelScreen() override;
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawAfterPaylinesHook() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawForeground() override;
    void DrawInGameBonusScreen() override;
    void OnBonusInput(const GUIEvent& event);
    // The rotations left at once, from wherever the bonus stands: each one commits and pays its lines
    // into the bonus total; the award is then closed and the spin evaluated with the "Bonus Paid:"
    // record. The one body of the insta-spin and of leaving; false outside the rotation bonus.
    bool PlayRotationBonusAtOnce();
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;

    // --- read access for tests and tools -------------------------------------------------------------
    int32_t GetFeatureMode() const { return featureMode_; }
    int32_t GetRaBonusState() const { return raBonusState_; }
    int32_t GetRotationsDone() const { return rotationsDone_; }
    bool IsStickyWild(int column, int row) const;
    int32_t GetCellSymbol(int column, int row) const { return liveReels_[column].cells[row].symbol; }
    const std::string& GetRaStatusText() const { return raStatusText_; }
    const VarnixMovingTexture& GetLightBeam() const { return lightBeam_; }
    const VarnixMovingTexture& GetAwardScreen() const { return awardScreen_; }
    const VarnixMovingTexture& GetCellOverlay(int column, int row) const { return cellOverlays_[column][row]; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    uint8_t GetBonusRoundCount() const { return bonusRounds_; }
    VarnixTextArea* GetAwardTextArea() const { return awardTextArea_.get(); }
    VarnixBitmapFont* GetAwardFont() const { return awardFont_.get(); }
    VarnixInputListener* GetBonusInput() const { return inGameBonusInput_.get(); }

    // Stand-ins' pixel sizes (the award font: ten digits, 42 x 62 cells).
    static constexpr int AwardFontGlyphs = 10;
    static constexpr int AwardFontWidths[AwardFontGlyphs] = {42, 29, 42, 40, 42, 40, 42, 42, 40, 42};

protected:
    bool HasSpreadTarget(int column, int row);
    void StartRaRotation();
    void RecordRaBonusStats();
    void UpdateWildSpread();
    void UpdateRaRotation();
    void CommitRotation();
    void SettleRaBonus();
    void BuildCellNeighbours();
    void LoadFeatureStep();
    void UnloadFeatureTextures();
    void PlaceLiftedTiles();
    void SetRaStatus(const std::string& text) { raStatusText_ = text; }
    bool IsRotationBonusRunning() const;
    void DrawVisibleOverlays();
    void DrawLiftedTiles(bool ring);
    VarnixPoint CellCentre(int column, int row) const { return cellCentres_[column][row]; }

    int32_t raBonusState_ = RaBonusIdle;
    VarnixPoint metersPosition_{};
    std::string infoMetersTexture_;
    std::string sunPlateTexture_;
    VarnixMovingTexture sunOverlay_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixTextArea> awardTextArea_;
    std::unique_ptr<VarnixBinkVideo> wildOverlayVideo_;
    std::string awardScreenTexture_;
    bool stickyWild_[ColumnCount][CellsPerColumn] = {};
    VarnixMovingTexture cellOverlays_[ColumnCount][CellsPerColumn];
    int32_t featureMode_ = FeatureModeNone;
    std::string bonusMetersTexture_;
    VarnixMovingTexture bonusMeters_;
    VarnixMovingTexture awardScreen_;
    bool spreadTarget_[ColumnCount][CellsPerColumn] = {};
    bool ringMember_[ColumnCount][CellsPerColumn] = {};
    bool spreadPending_[ColumnCount][CellsPerColumn] = {};
    VantrelleTables::Cell ring_[VantrelleTables::RingSize] = {};
    int32_t rotationsDone_ = 0;
    std::string liftTextures_[VantrelleTables::SymbolCount];
    VarnixMovingTexture liftedTiles_[ColumnCount][CellsPerColumn];
    int32_t savedSymbols_[ColumnCount][CellsPerColumn] = {};
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> bonusTriggerSound_;
    std::unique_ptr<VarnixSample> inGameTriggerSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> tilesMoveLoop_;
    std::unique_ptr<VarnixSample> tilesStopSound_;
    std::unique_ptr<VarnixSample> wildLandSounds_[ColumnCount][CellsPerColumn];
    std::unique_ptr<VarnixSample> winSounds_[3];
    std::unique_ptr<VarnixBinkVideo> lightBeamVideo_;
    VarnixMovingTexture lightBeam_;

    // The status line of the rotation bonus ("Ra Rotations Remaining:11" ...).
    std::string raStatusText_;
    // The rotation bonus has started and its "Bonus Paid:" record is still owed.
    bool raBonusOwed_ = false;
    // While set, the evaluation adds only the rotation bonus's record (its settlement, or leaving).
    bool settlingRaBonus_ = false;
    // EvaluateStops is pricing stops: a rotation bonus they open is paid at once.
    bool pricingStops_ = false;
    // RotationBonusWon is paying the rotations.
    bool rotatingAtOnce_ = false;
    // The evaluation pays the rotation bonus the cells open at once, as its one record.
    bool PaysRotationAtOnce() const;
    void AddRotationBonusPaidAtOnce();
};
