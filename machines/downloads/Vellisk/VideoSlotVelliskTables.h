#pragma once
// The tables of the Vellisk machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer's forced stops, the draws of the click-a-scatter award and of the auctions, and the
// rectangles the bonus screens' clicks hit.
#include <cstdint>

namespace VideoSlotVelliskTables {

constexpr int32_t GameId = 112;
constexpr int StatsRecordSize = 136;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 14;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolCabinet = 0,
    SymbolChairs = 1,
    SymbolChina = 2,
    SymbolHorse = 3,
    SymbolLamp = 4,
    SymbolLantern = 5,
    SymbolStatue = 6,
    SymbolBook = 7,
    SymbolOwlStatue = 8,
    SymbolScatter = 9,      // three or more anywhere: the click-a-scatter award; pays nothing itself
    SymbolBonus = 10,       // reels 1 and 2
    SymbolAuctioneer = 11,  // reel 3: the auctioneer bonus
    SymbolSeller = 12,      // reel 3: the seller bonus
    SymbolWild = 13,        // also the jackpot symbol
};

// The art name of each symbol ("Symbols/..." paths are in StillImages).
extern const char* const SymbolNames[SymbolCount];
extern const char* const StillImages[SymbolCount];
// The symbols with an animation and their frame counts (Book, OwlStatue and the scatter have none).
constexpr int AnimatedSymbolCount = 11;
extern const int32_t AnimatedSymbols[AnimatedSymbolCount];
extern const char* const AnimationFolders[AnimatedSymbolCount];
extern const int32_t AnimationFrames[AnimatedSymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the click-a-scatter award --------------------------------------------------------------------
// The base prize (in total bets) of 3, 4 and 5 scatters.
extern const int32_t ScatterBase[3];
// The extra prize over a base of 1: an entry of 19.
constexpr int SmallPrizeEntries = 19;
extern const int32_t SmallPrizeTable[SmallPrizeEntries];
constexpr int ScatterPictures = 5; // Art, Radio, Tools, TV, Vase
extern const char* const ScatterPictureNames[ScatterPictures];
constexpr int ScatterRevealLastFrame = 10;
constexpr int ScatterPictureFrames = 12;
constexpr int SparkleFrames = 11;

// --- the auctions -----------------------------------------------------------------------------------
constexpr int ItemSlots = 10;
constexpr int AuctioneerSlots = 5;
constexpr int SellerSlots = 8;
constexpr int SellerPicks = 3;
constexpr int Bidders = 5;
// The multiplier draw: the first threshold r (of 264) is below gives its multiplier.
constexpr uint32_t MultiplierDrawRange = 264;
extern const uint32_t MultiplierThresholds[9];
// The item pictures (itemIds 0..9), as their voice lines and select boxes name them.
extern const char* const ItemNames[ItemSlots];      // Books ... Vase, Phone for the telephone
extern const char* const ItemVoiceNames[ItemSlots]; // VelliskBooks ... VelliskVase
extern const char* const BidderNames[Bidders];      // the sold lines' names
extern const char* const CrowdArt[Bidders];         // the art's characters

// --- the bonus screens (normalised left, top, width, height) ----------------------------------------
extern const float BeginRect[4];
extern const float AcceptRect[4];
extern const float NextItemRect[4];
extern const float AuctioneerSlotRects[AuctioneerSlots][4];
extern const float SellerSlotRects[SellerSlots][4];
constexpr float CallSignX = 0.500488f, CallSignY = 0.172526f;
// Where the crowd stands (image centres, normalised).
extern const float CrowdPoints[Bidders][2];

} // namespace VideoSlotVelliskTables
