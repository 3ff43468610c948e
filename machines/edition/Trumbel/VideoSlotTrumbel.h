#pragma once
// VideoSlotTrumbel (game 260): five reels, three rows, 20 lines, two armies of four unit types and
// their four leaders. Paying lines of unit and leader symbols recruit units into the player's army,
// which is kept in the statistics record per money world; three Bonus symbols with an army start
// ten free spins fought as a battle against an enemy army drawn up from the player's, whose outcome
// multiplies the free-spin total (x3 the enemy destroyed, x2 at least as many units at the end).
//
// Files of the class, by concern: VideoSlotTrumbel.cpp (construction, loading, tables, evaluation,
// texts, denomination warning, drawing), ...Army.cpp (the armies, recruiting, gain numbers,
// counters), ...Battle.cpp (free-spin entry, rounds, damage, leader specials, result), ...Stats.cpp
// (sounds and the 144-byte statistics record). Tables are in VideoSlotTrumbelTables.
//
// Phases the machine adds on top of the engine's free spins (battleState_):
//   0 reels; 1 pump-up; 2 battle screen before the free spins (a click starts them); 3 the player's
//   attack; 4 the player's specials; 5 the enemy's attack; 6 the enemy's specials; 7 round over;
//   8..12 the results (8 defeat, 9 total victory on the last spin, 10 total victory shown after the
//   remaining spins, 11 total victory with spins left, 12 victorious).
#include "machines/edition/Trumbel/ArmyCounter.h"
#include "machines/edition/Trumbel/ArmyGainEffect.h"
#include "machines/edition/Trumbel/BattleAttack.h"
#include "machines/edition/Trumbel/CounterChangeLabel.h"
#include "machines/edition/Trumbel/LeaderSpecial.h"
#include "machines/edition/Trumbel/UnitFigure.h"
#include "machines/edition/Trumbel/VideoSlotTrumbelTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VideoSlotTrumbel : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotTrumbelTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotTrumbelTables::StatsRecordSize;
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Trumbel/Sounds/";
    static constexpr int TrumbelSampleCount = 14;
    // Indexes of the machine's own samples (trumbelSamples_).
    enum TrumbelSample : int {
        TrumbelBonusTrigFirst = 0, // three Bonus-landing sounds
        TrumbelPumpUp = 3,
        TrumbelLeaderVoiceFirst = 4,  // by leader
        TrumbelLeaderEffectFirst = 8, // by leader
        TrumbelMiss = 12,
        TrumbelBattle = 13,
    };
    enum BattleState : int32_t {
        BattleNone = 0,
        BattlePumpUp = 1,
        BattleWaitingForPlayer = 2,
        BattlePlayerAttack = 3,
        BattlePlayerSpecials = 4,
        BattleEnemyAttack = 5,
        BattleEnemySpecials = 6,
        BattleRoundOver = 7,
        BattleDefeat = 8,
        BattleTotalVictoryLastSpin = 9,
        BattleTotalVictoryAfterSpins = 10,
        BattleTotalVictorySpinsLeft = 11,
        BattleVictorious = 12,
    };

    VideoSlotTrumbel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTrumbel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTrumbel"; }

    // --- loading and release -----------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void Shutdown() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void ReleaseWarningPopup();

    // --- tables and evaluation -----------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;
    std::string GetExtraFeatureActivatedText() override { return "Preparing for Battle!"; }
    void NotifyMenuVisible() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotTrumbelTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotTrumbelTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == GetFreeSpinSymbol(); }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotTrumbelTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotTrumbelTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotTrumbelTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotTrumbelTables::SymbolWild; }

    // --- denomination and the bet-change warning -----------------------------------------------------
    void ChangeDenomination() override;
    void OnWarningPopupEvent(GUIEvent event);
    static void WarningPopupCallback(void* context, GUIEvent event);
    bool IsWarningVisible() const { return warningVisible_; }
    bool IsArmyCommitted() const { return playerArmyChanged_; }

    // --- the reel screen -----------------------------------------------------------------------------
    void HighlightWins() override;
    void UpdateReelScreen() override;
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void OnSpinStarted() override;

    // --- the armies ----------------------------------------------------------------------------------
    void ResetPlayerArmy();
    void AddUnits(int type, int64_t amount, bool immediate);
    void RemoveUnits(int type, int64_t amount);
    void AddEnemyUnits(int type, int64_t amount);
    void RemoveEnemyUnits(int type, int64_t amount);
    int32_t GetUnitCount(int type) const;
    int32_t GetArmySize() const;
    int32_t GetEnemyUnitCount(int type) const;
    int32_t GetEnemyArmySize() const;
    // Loads the army counts of a statistics record (at least StatsRecordSize bytes), each clamped
    // to 0..the type's cap; the army counts as committed afterwards.
    void RestoreArmy(const uint8_t* record);
    void CommitPendingUnits();
    int UpdateArmyCounters();
    int UpdateEnemyCounters();
    void AddGainEffect(float x, float y, int toPlayer, int isLoss, int unitType, int units, int delayMs);
    int UpdateGainEffects();
    void ClearGainEffects();
    // A recruit's number at its counter: its units pending there (once).
    void ApplyGainEffect(ArmyGainEffect& effect);
    // Every recruit's number still on its way counted in now, as its flight's end counts it.
    void LandGainEffectsNow();
    void DrawArmyPanel();
    void DrawFlyingUnitIcons();
    const std::vector<ArmyCounter>& GetPlayerArmy() const { return playerArmy_; }
    const std::vector<ArmyCounter>& GetEnemyArmy() const { return enemyArmy_; }
    const std::vector<ArmyGainEffect>& GetGainEffects() const { return gainEffects_; }

    // --- free spins and the battle -------------------------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void UpdateFreeSpinsEnded() override;
    void UpdateFreeSpinWinCountUp() override;
    void OnBonusRoundInput(GUIEvent event);
    static void BonusRoundInputCallback(void* context, GUIEvent event);
    // Leaving plays the battle out at once from wherever it stands (PlayBattleOutAtOnce). The engine
    // then settles, records and pays the round once.
    bool PlayOwedFeatureAtOnce() override;
    // The battle, from wherever it stands, played out at once: the pump-up or the waiting battle
    // screen taken as clicked; the round under way resolved (ResolveBattleRoundNow) and its end or
    // result closed as the click closes it (CloseBattleMessageNow); a round owed to the spin on the
    // reels played (PlayBattleRoundAtOnce); the free spins left played at once by the engine, each
    // with its round (PlayFreeSpinEndAtOnce); after a total victory with spins left the total
    // tripled as the final-spin message's click triples it. True when it moved anything.
    bool PlayBattleOutAtOnce();
    // The end of a free spin played at once, as its count-up's end: its win is in the free-spin
    // total (the engine evaluated it, drawing what the shown spin draws), then its battle round is
    // played at once, and after the last spin a total victory's final-spin tripling.
    void PlayFreeSpinEndAtOnce() override;
    // The round owed to the free spin on the reels, played at once from its start to its closing.
    void PlayBattleRoundAtOnce();
    // The round under way (the attacks, the leader specials, the counters; states 3 to 6) resolved
    // at once to its end or result (7 to 12), as the insta-spin resolves it: every movie and fade
    // skipped, every damage, special and unit loss or gain applied as their ends apply them, in the
    // order the frames would, with the insta-spin's draws from the machine's generator. The
    // developer's insta-spin resolves its rounds by it too.
    void ResolveBattleRoundNow();
    // What a click on the round's end or on a result message does once it is taken: the result
    // applied to the free-spin total and the reels shown again.
    void CloseBattleMessageNow();

    void BuildEnemyArmy();
    void SetupBattleFigures();
    int UpdateBattleFigures();
    void ResetLeaderSpecials();
    void DetectLeaderSpecials(int side);
    float EvaluateSpinWin(int side);
    void LaunchAttack(int damage, int targetSide);
    void AdvanceBattle(int side);
    int UpdateAttacks();
    void ApplyDamage(int side, float damage);
    int UpdateLeaderSpecials();
    void StartLeaderSpecial(int side, int leader);
    void ResurrectSkeletons(int side, int units);
    void ShowUnitLoss(float x, float y, int side, int unitType, int units, int delayMs);
    void ShowResurrection(int side, int units);
    int UpdateChangeLabels();
    void ClearAttacks();
    void ClearChangeLabels();
    // The battle's step once the state's waits are over (the attack landed, a special played, the
    // counters counted): the next special, the other side's attack, or the round's end or result.
    void StepBattle();
    // An attack's damage dealt (once), as the end of its arc movie deals it.
    void LandAttack(BattleAttack& attack);
    // A leader special's next stage, as the end of the stage's movie or fade moves it on.
    void StepLeaderSpecial(int side, int leader);
    // A figure's hit or death movie ended: a hit figure shows its picture again, a dying one is gone.
    void EndFigureMovie(int side, int type, UnitFigure& figure);
    // Every movie and motion the round waits for ended now, with what its end brings about; the
    // pending gains and losses of both armies' counters counted in.
    void FinishBattleMotionNow();
    void CommitPendingEnemyUnits();
    bool IsBattleRoundUnderWay() const {
        return battleState_ >= BattlePlayerAttack && battleState_ <= BattleEnemySpecials;
    }
    void RestoreHitFigures(int side);
    void RefreshFigureImages(int side);
    void ResetFigureImages(int side);
    void PlagueSide(int side);
    void ShieldSide(int side, float protection);
    int GetSideCondition(int side) const;
    void ShowBonusMessage(int placement, int type);
    void ResetBonusMessage();
    void UpdateBonusMessage();
    void DrawBonusMessage();
    void DrawBattleFigures();
    void DrawBattleLeaders();
    void DrawAttackArcs();
    void DrawUnitLossLabels();

    int32_t GetBattleState() const { return battleState_; }
    int32_t GetBattleScore() const { return battleScore_; }
    const std::string& GetEnemyCommanderName() const { return enemyCommanderName_; }
    const UnitFigure& GetFigure(int side, int type, int slot) const { return figures_[side][type][slot]; }
    const LeaderSpecial& GetLeaderSpecial(int side, int leader) const { return leaderSpecials_[side][leader]; }
    const std::array<int32_t, 5>& GetEnemyStops() const { return enemyStops_; }
    // Fixes the enemy's next round stops instead of drawing them (tests); a negative first stop
    // draws them again.
    void SetEnemyStopsForTest(const std::array<int32_t, 5>& stops) { fixedEnemyStops_ = stops; }

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    int32_t GetWinStingerIndex() const { return winStingerIndex_; }
    VarnixSample* GetTrumbelSample(int index) const { return trumbelSamples_[index].get(); }

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    // Writes the requested denomination and the army into the session record, merges it into the
    // stored record and closes the session; nothing without a session.
    void SaveStatsRecord();
    // The merge of game 260: bytes 0..111 as the one-feature merge (the largest free-spin win taken
    // only when strictly larger), the army counts 112..143 copied from the session.
    static void MergeStats(void* stored, const void* session);

protected:
    void LoadNamedTexture(const std::string& name);
    void LoadBattleScreenAssets();
    void CreateWarningPopup();
    void ReadStoredRecord(std::vector<uint8_t>& record);
    void RestoreArmyFromStoredRecord();
    ArmyCounter* FindCounter(std::vector<ArmyCounter>& army, int type);
    const ArmyCounter* FindCounter(const std::vector<ArmyCounter>& army, int type) const;
    // The developer's insta-spin, or a battle played out at once (which takes everything as the
    // insta-spin takes it).
    bool IsInstant() const { return (developerMode_ && instaSpin_) || playingAtOnce_; }
    // The battle's click areas, for the developers' check that every control is seen.
    void RegisterBattleControls();
    // After a total victory with spins left and none left now: the final-spin message's tripling.
    bool ApplyFinalSpinVictoryNow();
    void CloseWarning();
    void ReturnToReelsAfterBattle();
    void ApplyResult(int multiplier, bool addToScore);
    void OpenSample(std::unique_ptr<VarnixSample>& sample, const std::string& file);
    VarnixTextArea* CounterText(int type);

    // --- members ---------------------------------------------------------------------------------
    VarnixMovingTexture messagePanel_;
    int32_t messageType_ = 0;
    std::unique_ptr<VarnixTextArea> messageTexts_[2];
    bool messageFadingIn_ = true;
    bool resultApplied_ = false;
    uint32_t messageTime_ = 0;
    bool warningVisible_ = false;
    bool warningActive_ = false;
    bool warningSpare_ = false;
    bool keepPressed_ = false;
    bool changePressed_ = false;
    std::unique_ptr<VarnixUserInputHandler> warningInput_;
    bool playerArmyChanged_ = false;
    bool freeSpinsStartedThisSpin_ = false;
    bool battleRoundStartedThisSpin_ = false;
    std::unique_ptr<VarnixBitmapFont> textFont_;
    std::unique_ptr<VarnixTextArea> counterTexts_[VideoSlotTrumbelTables::UnitTypeCount];
    std::unique_ptr<VarnixTextArea> battleCountTexts_[2][VideoSlotTrumbelTables::UnitTypeCount];
    std::unique_ptr<VarnixTextArea> battleTotalTexts_[2];
    std::unique_ptr<VarnixTextArea> sideNameTexts_[2];
    std::unique_ptr<VarnixTextArea> roundText_;
    std::unique_ptr<VarnixBinkVideo> fireLeft_;
    std::unique_ptr<VarnixBinkVideo> fireRight_;
    std::unique_ptr<VarnixBinkVideo> battleLoop_;
    std::unique_ptr<VarnixBinkVideo> pumpUpMovie_;
    VarnixMovingTexture roundFinished_;
    VarnixMovingTexture plagueOverlays_[2];
    VarnixMovingTexture protectionOverlays_[2];
    std::vector<ArmyCounter> playerArmy_;
    int32_t playerCountersBusy_ = 0;
    std::vector<ArmyGainEffect> gainEffects_;
    int32_t gainEffectsBusy_ = 0;
    int32_t battleState_ = BattleNone;
    VarnixMovingTexture pumpUpLayer_;
    uint32_t battleScreenTime_ = 0;
    std::string enemyCommanderName_;
    std::vector<ArmyCounter> enemyArmy_;
    std::array<int32_t, 5> enemyStops_{};
    UnitFigure figures_[2][VideoSlotTrumbelTables::UnitTypeCount][4];
    int32_t specialCursor_ = 3;
    LeaderSpecial leaderSpecials_[2][VideoSlotTrumbelTables::LeaderCount];
    std::vector<BattleAttack> attacks_;
    std::vector<CounterChangeLabel> changeLabels_;
    int32_t winStingerIndex_ = -1;
    std::unique_ptr<VarnixBinkVideo> cellMovies_[MaxReels * CellsPerReel];
    std::unique_ptr<VarnixSample> trumbelSamples_[TrumbelSampleCount];
    int32_t battleScore_ = 0;
    std::array<int32_t, 5> fixedEnemyStops_{-1, -1, -1, -1, -1};
    bool playingAtOnce_ = false;
};
