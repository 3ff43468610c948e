#pragma once
// VideoSlotScarvelle (game 267): a garden machine of five reels, four rows, 40 lines and 12
// symbols (lawn ornaments, cards, the Logo, the Wild and the Bonus). No scatter pays, no free
// spins. Three or more Bonus symbols anywhere in view start the lawn bonus on the bonus screen:
// 4, 6 or 7 days (3, 4 or 5 Bonus); each day a prize wheel of 15 segments names an ornament kind
// and a number of ornaments, the player places them on the lawn and each pays a multiple of the
// total bet; from the second day on, while ornaments stand on the lawn, two segments are Specials,
// which draw a notice (two take ornaments away, five give credits or a free Special ornament).
//
// Files of the class: VideoSlotScarvelle.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Lawn.cpp (the bonus's rules, its states and input, the developer's at-once
// play), ...Wheel.cpp (the prize wheel's motion, draw and drawing), ...BonusScreen.cpp (the
// ornaments, the flying amounts, the bonus's assets and drawing).
//
// The bonus total (bonusTotal_) counts an amount only when it has flown into the total box. The
// spin's evaluation adds the total as the "Bonus Paid:" record; leaving in the middle of the bonus
// pays the total together with the amounts still on their way (flying amounts and a notice's award)
// and the ornaments still to be placed, and records the bonus as its end does.
#include "slots/video/VideoSlotMachine.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Scarvelle/PlacedOrnament.h"
#include "machines/edition/Scarvelle/VideoSlotScarvelleTables.h"
#include "machines/shared/SpriteRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixByteMap;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

enum ScarvelleBonusState : int32_t {
    LawnIdle = 0,
    LawnWelcome = 1,
    LawnWheelArriving = 2,
    LawnReadyToSpin = 3,
    LawnSpinning = 4,
    LawnWheelLeaving = 5,
    LawnPlacing = 6,
    LawnNight = 7,
    LawnMorning = 8,
    LawnNoticeShown = 9,
    LawnOrnamentsLeaving = 10,
    LawnAwardFlying = 11,
    LawnFinalPopup = 12,
};

enum ScarvelleWheelPhase : int32_t {
    WheelStopped = 0,
    WheelSpeedingUp = 1,
    WheelFullSpeed = 2,
    WheelSlowingDown = 3,
};

class VideoSlotScarvelle : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 267;
    static constexpr int StatsRecordSize = 112;
    static constexpr int SegmentCount = VideoSlotScarvelleTables::SegmentCount;
    static constexpr int NoticeCount = VideoSlotScarvelleTables::NoticeCount;
    static constexpr int KindCount = VideoSlotScarvelleTables::OrnamentKindCount;
    // The lawn band: an ornament's depth runs from 0 at the top to 1 at the bottom.
    static constexpr float LawnTop = 0.52994794f;
    static constexpr float LawnBottom = 0.86848956f;
    static constexpr float LawnDepthPerUnit = 2.9538462f;
    static constexpr float WheelHiddenDrop = 0.40625f;
    static constexpr float FullSpeedFactor = 0.45f;

    VideoSlotScarvelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotScarvelle() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotScarvelle"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadBonusStep();
    void UnloadBonusTextures();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotScarvelleTables::SymbolWild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotScarvelleTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotScarvelleTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotScarvelleTables::SymbolWild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return VideoSlotScarvelleTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays: only the bonus total owed for the spin on the reels.
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    void OnLossStreak(int losses) override;
    // The base game alone: a bonus total waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the lawn bonus -------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void DrawForeground() override;
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void SetUpWheel();
    void ShowNotice();
    void ResolveNotice();
    void RecordBonusStats();
    // The bonus's statistics, once for a bonus: at its end, or when the spin is paid after the
    // player left in the middle of it.
    void SettleLawnBonus();
    // The whole rest of the bonus by its rules at once (the developer's insta-spin), then the pause.
    void FinishBonusAtOnce();
    // Leaving: the lawn bonus on screen (opened by the engine when its trigger still shows) is
    // played out at once by the insta-spin's FinishBonusAtOnce.
    bool PlayOwedFeatureAtOnce() override;
    // Whether an ornament may stand at this screen point: the placement map's red is 255 there;
    // without a loaded map, any point of the lawn band. Points off the screen or off the map never are.
    bool IsPlaceable(float x, float y) const;
    // The credits still on their way to the total box: flying amounts and a notice's award.
    int64_t CreditsInFlight() const;
    // The awards of the ornaments the player has still to place (the wheel's kind, or the Special of
    // notice 5); 0 outside placing.
    int64_t UnplacedOrnamentCredits() const;

    // --- the prize wheel --------------------------------------------------------------------------------
    void ShowWheel();
    void HideWheel();
    void StartWheelSpin();
    void UpdateWheel();
    // The end of full speed: the segment drawn, the slow-down's travel and deceleration.
    void BeginWheelSlowDown(int segment);
    void DrawWheel();
    void DrawSegmentCount(int segment, float rotation, float drop);

    // --- the lawn screen --------------------------------------------------------------------------------
    void InitBonusLayout();
    void PlaceOrnament(int kind);
    void PlaceOrnamentAt(int kind, float x, float y);
    void DrawPlacedOrnaments();
    void ShowNightOrnaments();
    void ShowDayOrnaments();
    int UpdatePlacedOrnaments();
    void ClearPlacedOrnaments();
    void AddSpriteRecord(const VarnixPoint& at, bool withColon, int32_t credits);
    int UpdateSpriteRecords();
    // The credit sound of an amount: 0..4 by its share of the Gnome's award, 4 for the Special's.
    int CreditsSoundIndex(int32_t credits) const;
    void PlayCreditsSound(int32_t credits);
    static float LawnScale(float y);

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetDayCount() const { return dayCount_; }
    int32_t GetDaysDone() const { return daysDone_; }
    int32_t GetSegmentKind(int i) const { return segmentKinds_[i]; }
    int32_t GetSegmentCount(int i) const { return segmentCounts_[i]; }
    int32_t GetSelectedSegment() const { return selectedSegment_; }
    int32_t GetKindAward(int kind) const { return kindAwards_[kind]; }
    int32_t GetOrnamentsToPlace() const { return ornamentsToPlace_; }
    int32_t GetNoticeIndex() const { return noticeIndex_; }
    int32_t GetNoticeAward() const { return noticeAward_; }
    bool IsNoticeUsed(int n) const { return noticeUsed_[n]; }
    int64_t GetBonusTotal() const { return bonusTotal_; }
    const std::vector<PlacedOrnament>& GetPlacedOrnaments() const { return placedOrnaments_; }
    const std::vector<SpriteRecord>& GetSpriteRecords() const { return spriteRecords_; }
    int32_t GetWheelPhase() const { return wheelPhase_; }
    float GetWheelAngle() const { return wheelAngle_; }
    float GetWheelTravel() const { return wheelTravel_; }
    float GetWheelTargetAngle() const { return wheelTargetAngle_; }
    float GetWheelSpeed() const { return wheelSpeed_.x; }
    uint32_t GetWheelHoldMs() const { return wheelHoldMs_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetLastTickSound() const { return lastTickSound_; }
    const std::string& GetCalendarImage() const { return calendarImage_; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Scarvelle/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Scarvelle/Sounds/";
    static constexpr const char* BonusImageFolder = "Scarvelle/Gfx/Bonus/";
    // A picture of the bonus game (BonusImageFolder + name).
    static std::string Bonus(const std::string& name) { return std::string(BonusImageFolder) + name; }
    static constexpr const char* PlacementMapName = "Scarvelle/Gfx/Bonus/PlacementMap.png";
    static constexpr const char* SmallFontImage = "Slots/Quessaly/Scarvelle/Fonts/Font_Small.png";
    static constexpr const char* LargeFontImage = "Slots/Quessaly/Scarvelle/Fonts/Font_Large.png";

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void SetBonusState(int32_t state);
    bool InstaBonus() const;
    // The bonus screen's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    void LoadSymbolMovie(int symbol);
    void BeginNight(bool fadePopup);
    void BeginMorning();
    void WheelStep(float dt);
    void CheckWheelTick(uint32_t now);
    // The at-once parts of FinishBonusAtOnce.
    void LandAmountsAtOnce();
    void PlayDayAtOnce();
    // The selected segment played at once: its notice, or its ornaments placed and landed.
    void PlaySegmentAtOnce();
    void ResolveNoticeAtOnce();
    std::string OrnamentImage(int kind, bool night) const;

    // --- the flying amounts and the wheel's table -------------------------------------------------------
    std::vector<SpriteRecord> spriteRecords_;
    int32_t segmentKinds_[SegmentCount] = {};
    int32_t selectedSegment_ = 0;
    int32_t daysDone_ = 0;
    int32_t dayCount_ = 0;
    int32_t segmentCounts_[SegmentCount] = {};
    int32_t kindAwards_[KindCount] = {};
    int32_t ornamentsToPlace_ = 0;
    int32_t noticeAward_ = 0;
    bool noticeUsed_[NoticeCount] = {};
    bool noticeAwardPending_ = false; // a notice's award is shown and not yet in the total

    // --- the wheel's motion -------------------------------------------------------------------------------
    int32_t wheelPhase_ = WheelStopped;
    float wheelAngle_ = 0.0f;
    float wheelSpeedFactor_ = FullSpeedFactor;
    float wheelDeceleration_ = 0.0f;
    float wheelTargetAngle_ = 0.0f;
    float wheelTravel_ = 0.0f;
    float wheelRemaining_ = 0.0f;
    uint32_t wheelHoldMs_ = 0;
    uint32_t wheelHoldStart_ = 0;
    uint32_t wheelLastUpdate_ = 0;
    uint32_t lastTickTime_ = 0;
    MoveableItem wheelSpeed_; // x: the speed, 0..100

    std::vector<PlacedOrnament> placedOrnaments_;
    int32_t bonusState_ = LawnIdle;
    int32_t noticeIndex_ = 0;
    int64_t bonusTotal_ = 0;
    uint8_t bonusOwed_ = 0;    // a bonus ran for the spin on the reels and its total is not paid yet
    uint8_t bonusSettled_ = 0; // the bonus's statistics are recorded
    int32_t bonusSymbolCount_ = 0;

    // --- the lawn screen ----------------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> finalTotalText_;
    std::unique_ptr<VarnixTextArea> digitTexts_[SegmentCount * 4];
    std::unique_ptr<VarnixTextArea> noticeAwardText_;
    std::unique_ptr<VarnixTextArea> remainingText_;
    std::unique_ptr<VarnixByteMap> placementMap_;
    VarnixMovingTexture background_;
    VarnixMovingTexture calendar_;
    VarnixMovingTexture notice_;
    VarnixMovingTexture wheel_;
    VarnixMovingTexture wheelArrow_;
    VarnixMovingTexture wheelOverlay_;
    VarnixMovingTexture dayMarks_[7];
    VarnixMovingTexture totalBox_;
    VarnixMovingTexture popup_;
    VarnixMovingTexture noticeAwardDisplay_;
    VarnixMovingTexture guide_;
    VarnixMovingTexture segmentImage_;
    VarnixMovingTexture preview_;
    std::string calendarImage_;
    std::vector<std::string> bonusImages_;
    // Layout (normalised screen units).
    VarnixPoint wheelHome_ = {};
    VarnixPoint overlayHome_ = {};
    VarnixPoint arrowHome_ = {};
    VarnixPoint segmentPoint_ = {};
    VarnixPoint digitPoints_[4] = {};
    VarnixRect digitRect_ = {};
    VarnixPoint noticePoint_ = {};
    VarnixPoint calendarPoint_ = {};
    VarnixPoint popupCentre_ = {};
    VarnixPoint popupUpper_ = {};
    VarnixPoint guidePoint_ = {};
    VarnixPoint totalBoxPoint_ = {};
    VarnixRect totalRect_ = {};
    VarnixRect dayMarkRects_[7] = {};
    VarnixRect finalRect_ = {};
    VarnixRect awardRect_ = {};

    int32_t lastCounterLoop_ = -1;
    int32_t lastTickSound_ = -1;
    bool placeHover_ = false;

    // --- sounds and movies ----------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[5];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> creditsSounds_[5];
    std::unique_ptr<VarnixSample> dayBeginSound_;
    std::unique_ptr<VarnixSample> nightBeginSound_;
    std::unique_ptr<VarnixSample> placeSound_;
    std::unique_ptr<VarnixSample> specialBadSound_;
    std::unique_ptr<VarnixSample> specialGoodSound_;
    std::unique_ptr<VarnixSample> tickSounds_[3];
    std::unique_ptr<VarnixBinkVideo> wildLandMovies_[5][6];
    std::unique_ptr<VarnixSample> wildTriggerSounds_[5];
};
