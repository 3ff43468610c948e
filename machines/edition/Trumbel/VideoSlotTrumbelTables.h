#pragma once
// The constant tables of VideoSlotTrumbel, kept apart from its logic: symbols, pay table, the four
// reel-strip sets (base and free spins, per money world), the developer forced stops, the army
// tables (recruiting, caps, strengths), the leader specials, the enemy army ranges and the screen
// layout on the 1024 x 768 basis.
#include <cstdint>
#include <string>

namespace VideoSlotTrumbelTables {

constexpr int32_t GameId = 260;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int LineCount = 20;
constexpr int PayChartPages = 4;
constexpr int FreeSpinsAwarded = 10;
constexpr int StatsRecordSize = 144;
// Offsets of the army counts in the statistics record (int64 each, unit types 0..3).
constexpr int ArmyCountOffset = 112;

enum Symbol : int32_t {
    SymbolAnubis = 0,
    SymbolArcher = 1,
    SymbolBonus = 2, // starts the free spins (three on reels 1, 3 and 5); pays nothing
    SymbolHorus = 3,
    SymbolIsis = 4,
    SymbolMummy = 5,
    SymbolVelmoth = 6,
    SymbolScatter = 7,
    SymbolSkeleton = 8,
    SymbolSphinx = 9,
    SymbolWild = 10, // also the jackpot symbol
};

extern const char* const SymbolNames[SymbolCount];
extern const int32_t PayTable[SymbolCount][5];
// Achievement index of four of a kind on a line (five of a kind: + 8); -1 none.
extern const int32_t SymbolAchievements[SymbolCount];

extern const int32_t BaseStripsRealWorld[ReelCount][StripLength];
extern const int32_t BaseStripsDreamWorld[ReelCount][StripLength];
extern const int32_t FreeSpinStripsRealWorld[ReelCount][StripLength];
extern const int32_t FreeSpinStripsDreamWorld[ReelCount][StripLength];

// Developer outcomes 2..5 (key 1..4): the stop each reel shows in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 4;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the army -------------------------------------------------------------------------------------
constexpr int UnitTypeCount = 4;
enum UnitType : int32_t { UnitSphinx = 0, UnitMummy = 1, UnitArcher = 2, UnitSkeleton = 3 };
constexpr int LeaderCount = 4;
enum Leader : int32_t { LeaderVelmoth = 0, LeaderHorus = 1, LeaderIsis = 2, LeaderAnubis = 3 };
constexpr int SideCount = 2;
enum Side : int32_t { SideEnemy = 0, SidePlayer = 1 };

extern const char* const UnitNames[UnitTypeCount];
extern const char* const LeaderNames[LeaderCount];
extern const char* const SideWords[SideCount];
// The most units a counter reaches by recruiting, and the full scale of its meter.
extern const int64_t UnitCaps[UnitTypeCount];
// Damage needed per unit.
extern const float UnitHealth[UnitTypeCount];
// Units recruited by a line of 3, 4 or 5 of a symbol, and the unit type (-1 none).
extern const int32_t RecruitUnits[SymbolCount][3];
extern const int32_t RecruitUnitType[SymbolCount];
// The leader a symbol stands for (-1 none).
extern const int32_t SymbolLeader[SymbolCount];

// Leader specials from a line of 4 or 5 of the leader.
extern const float VelmothRage[2];        // added per line
extern const float HorusProtection[2];    // largest kept
extern const float AnubisResurrection[2]; // added per line
// Isis' plague damage by count index (3: four Isis, 4: five) and uses 0..9.
constexpr int PlagueUseCount = 10;
extern const int32_t PlagueDamage[2][PlagueUseCount];

// The enemy army: range = max(2c - k, m), count = draw % range + base, at most the cap.
struct EnemyArmyRule {
    int32_t k;
    int32_t m;
    int32_t base;
    int32_t cap;
};
extern const EnemyArmyRule EnemyArmyRules[UnitTypeCount];
constexpr int EnemyCommanderCount = 50;
extern const char* const EnemyCommanderNames[EnemyCommanderCount];

// --- layout (pixels of the 1024 x 768 basis; rectangles left, top, width, height) -----------------
struct PxRect {
    float x, y, w, h;
};
struct PxPoint {
    float x, y;
};
extern const PxRect ArmyCountRects[UnitTypeCount];
extern const PxRect ArmyMeterRects[UnitTypeCount];
extern const PxPoint ArmyMeterCentres[UnitTypeCount];
extern const PxRect BattleCountRects[SideCount][UnitTypeCount];
extern const PxRect BattleTotalRects[SideCount];
extern const PxRect SideNameRects[SideCount];
extern const PxRect BattleIconRect;
extern const PxRect BattleLabelRects[SideCount];
extern const PxPoint AttackArcPoints[4];
extern const PxPoint LeaderPositions[SideCount][LeaderCount];
extern const PxPoint FigurePositions[SideCount][UnitTypeCount][4];
// The centre of each side's half of the field: its plague and protection overlays, and a continuing
// plague against it.
extern const PxPoint PlagueContinuesCentres[SideCount];
extern const PxPoint MessageCentresThirdSet[SideCount];
extern const PxRect MessageLowerRects1[SideCount];
extern const PxRect MessageLowerRects2[SideCount];
extern const PxRect MessageTextRects[SideCount];
extern const PxPoint MessageCentres[SideCount];
extern const PxPoint MessageCentresSecondSet[SideCount];
extern const PxPoint FinalSpinMessageCentre;
extern const PxRect FinalSpinTextRects[2];

// The bet-change warning.
extern const PxRect WarningKeepRect;
extern const PxRect WarningChangeRect;
extern const PxPoint WarningKeepHover;
extern const PxPoint WarningChangeHover;
extern const PxPoint WarningCentre;

// The battle figures' images by side ("Blue" the enemy, "Red" the player), leader and unit type.
enum UnitPicture : int { UnitPicturePlain = 0, UnitPicturePlagued = 1, UnitPictureShielded = 2 };
std::string LeaderImage(int side, int leader);
std::string LitLeaderImage(int side, int leader);
std::string UnitImage(int side, int unitType, UnitPicture kind);
// The other battle images and the army meter bar.
enum BattleImage : int {
    ImageArmyPlagued = 0,
    ImageArmyProtected,
    ImageAttack,
    ImageRoundFinished,
    ImageStartPopup,
    ImageMainOverlay,
    ImageMiss,
    ImagePlagueContinues,
    ImageMeterFillBar,
    BattleImageCount
};
extern const char* const BattleImages[BattleImageCount];

// The five result images (message types 8..12 use them as the battle result says).
extern const char* const ResultImageNames[5];

} // namespace VideoSlotTrumbelTables
