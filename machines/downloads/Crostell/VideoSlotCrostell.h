#pragma once
// VideoSlotCrostell (game 227, download pack 10): a beanstalk tale on five reels of three rows, 20
// lines and 11 symbols. Reel-screen textures under "Downloads10/Crostell/Gfx/", movies, fonts and
// sounds under "../../Slots/Downloads/Downloads10/Crostell/".
//
// Lines: runs from reel 1, the Wild standing in for all but the scatter and the Bonus symbol; a Wild
// anywhere in a run doubles it, and leading Wilds pay on their own row when that pays more. Scatters
// pay 2, 20 or 50 total bets anywhere. Free spins double every win.
//
// The beanstalk: at the maximum bet (20 lines, the top bet per line) each stopping reel that shows a
// Bonus symbol grows the stalk one step; the tenth step opens the storybook bonus once the reels
// stop. A story opens with the key chapter (which also deals the five rooms behind the map's
// locations); every later trigger shows the map, where the player picks the next chapter: the dining
// room, the bedroom, the kitchen, ten free spins or the golden-goose room, which ends the story.
// The stalk, the chapters played and the map's order live in the statistics record (bytes 112..147),
// so a story carries on from one visit to the next, per player and money world. A denomination change
// in the middle of a story asks first: keeping the denomination keeps the story, changing it ends it.
//
// Money: a room's win is the engine's bonus-game total; once the room's result is clicked away the
// evaluation of the spin that opened it adds its "Bonus Paid:" record once. The free-spin chapter
// pays through the engine's free spins ("Free Spins Paid:"). Leaving (or the developer's insta-spin
// and auto play) in the middle of a chapter plays it out at once: the intro is skipped, the map takes
// its first open location, a room's picks are made in order, and the chapter is paid and recorded as
// at its normal end.
//
// Files of the class: VideoSlotCrostell.cpp (construction, tables, evaluation, beanstalk, sounds,
// the warning, statistics and the story's record), ...Story.cpp (the intro, the map, chapter start and
// end, the free-spin chapter, leaving), ...Rooms.cpp (the five chapters' games), ...Loading.cpp
// (staged loading, release and drawing); the tables in VideoSlotCrostellTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the reel
// art (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line run (RunOfLine,
// ChooseLinePay, MakeLineWalkRecord), the win sound (LargestSoundedWin), the developer outcomes
// (TableForcedStop), the one-of-thirteen spin message (PickSpinMessage), the session through the
// engine (OpenStatsSession, EndStatsSessionWithMerge, the head and block merged by
// MergeOneFeatureStats), the feature block (RecordFeatureRound, RecordBonusRound, ShowSessionStats),
// the bonus paid with its spin (BonusPaidAtEvaluation), the engine's free spins started from the bonus
// (StartFreeSpinsFromBonusGame) and played at once on leaving (SettleOwedWinnings), the wait for the
// book's movie (MovieReachedFrameOrStopped).
//
// The chapters' pictures: every pick is a moving texture (its image, lit under the pointer, and what
// it hides, faded in when picked); prizes are text areas of the digit fonts, grey while not won. The
// pick'em music and the key chapter's ambience fade in and out over a second. The golden-goose
// room's steps wait until its egg movies and fades are over.
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Crostell/VideoSlotCrostellTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixByteMap;
class VarnixTextArea;
class VarnixSample;
class VarnixUserInputHandler;

// The story as the record keeps it.
struct CrostellStory {
    uint8_t fresh = 1;
    int32_t stalkCounter = 0;
    uint8_t progress[VideoSlotCrostellTables::ProgressByteCount] = {}; // rooms 0..5 completed, the seventh byte
    int32_t locationRooms[VideoSlotCrostellTables::LocationCount] = {};
};

class VideoSlotCrostell
    : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<TwentyLineReset<VideoSlotMachine>>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<TwentyLineReset<VideoSlotMachine>>>>;

    enum CrostellBonusState : int32_t {
        StoryWaiting = 0,
        StoryDimming = 1,
        StoryShowingBook = 2,
        StoryBookOpening = 3,
        StoryBegins = 4,
        StoryContinues = 5,
        KeysPicking = 6,
        RoomFinished = 8,
        MapChoosing = 9,
        FreeSpinsAwarded = 10,
        FreeSpinsLeaving = 11,
        DiningPicking = 12,
        BedroomDirections = 13,
        BedroomPicking = 14,
        KitchenClosed = 15,
        KitchenDoorOpening = 16,
        KitchenSearching = 17,
        GooseChoosing = 18,
        GooseEggOpening = 19,
        GooseGoldenEgg = 20,
        GooseWhiteEgg = 21,
    };

    static constexpr int32_t GameId = VideoSlotCrostellTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCrostellTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Crostell/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Crostell/Sounds/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads10/Crostell/Fonts/";
    static constexpr const char* ImageFolder = "Downloads10/Crostell/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* WarningInputName = "WarningPopupInputPanel";

    // Intro timings (ms).
    static constexpr uint32_t OverlayFadeMs = 500;
    static constexpr uint32_t BookFadeMs = 500;
    static constexpr uint32_t CaptionFadeMs = 750;
    static constexpr uint32_t FreeSpinsCaptionMs = 3000;
    static constexpr uint32_t EggOpenIdleMs = 501;
    static constexpr uint32_t EggRevealIdleMs = 1001;
    // The chapters' own timings (ms).
    static constexpr int MusicFadeMs = 1000;
    static constexpr uint32_t RevealFadeMs = 500;
    static constexpr uint32_t BoxItemFadeMs = 300;
    static constexpr uint32_t GooseFadeMs = 250;
    static constexpr uint32_t EggFadeMs = 1000;
    static constexpr uint32_t CaptionSwapMs = 250;
    static constexpr float PickedObjectAlpha = 0.65f;
    static constexpr float EggHoverScale = 0.1f;
    // The logo above the reels.
    static constexpr float LogoX = 512.0f;
    static constexpr float LogoY = 34.0f;

    VideoSlotCrostell(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCrostell() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotCrostell"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCrostellTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCrostellTables::SymbolBeanstalk>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotCrostellTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotCrostellTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotCrostellTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCrostellTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCrostellTables::SymbolBeanstalk>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotCrostellTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotCrostellTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere (doubled in free spins); then a room's win, paid with its spin once.
    void EvaluateScatters() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the beanstalk -----------------------------------------------------------------------------
    void OnReelStopped(int reel) override;
    void PlayReelStopSound(int reel) override;
    bool CheckBonusGameTrigger() override;
    void OnSpinStarted() override;
    void OnFreeSpinsEnded() override;
    bool IsMaxBetPlaced() const;
    void GrowStalk();
    void PlaceStalk();
    float GetStalkY() const;

    // --- the story (VideoSlotCrostellStory.cpp) -----------------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    // A click of the bonus at a point of the 1024 x 768 basis, by the bonus state.
    void OnBonusRoundClick(float x, float y);
    // The map location under a point (-1: none), from the map's colour map.
    int MapLocationAt(float x, float y) const;
    // A location of the map chosen (ignored when its room is completed or the map is not up).
    void ChooseLocation(int location);
    // The story intro clicked on (its caption shown): the key chapter or the map.
    void ContinueStory();
    // The free-spin caption clicked away or timed out: its layers fade out.
    void LeaveForFreeSpins();
    // The room's result clicked away: the chapter is settled and the reels come back.
    void FinishRoom();
    // The chapter's end without leaving the bonus screen: the story's bookkeeping, the round
    // recorded and its win awarded to the spin that opened it.
    void SettleRoom();
    // What is left of the intro, the map or the free-spin caption, at once (leaving, insta-spin,
    // auto play): a room opens, or the free spins start.
    void PlayStoryAtOnce();
    // The first map location whose room is not completed (-1: none).
    int FirstOpenLocation() const;
    void CountBonusRound();
    void StepGiantFootsteps();
    void ResetStoryProgress();
    void SaveStoryProgress();
    // Every step a chapter has left, played at once (leaving, insta-spin, auto play); a room ends
    // settled, the free-spin chapter ends with its spins started.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override;
    // Leaving closes the bet-change warning.
    void CashOut(bool leaving) override;
    // Leaving plays the story at once by the insta-spin's bodies: what is left of the intro, the map or
    // the free-spin caption (PlayStoryAtOnce), then the chapter (PlayBonusAtOnce), paid with its spin.
    bool PlayOwedFeatureAtOnce() override;

    // --- the rooms (VideoSlotCrostellRooms.cpp) -------------------------------------------------------
    // A room's pictures as its deal stands: each pick at rest, what it hides out of sight.
    void PlaceKeyPictures();
    void PlaceDiningPictures();
    void PlaceBedroomPictures();
    void PlaceKitchenPictures();
    void PlaceEggPictures();
    void SetUpKeys();
    void PickKey(int key);
    void SetUpDiningRoom();
    void PickDiningObject(int object);
    void SetUpBedroom();
    void SearchPlace(int place);
    void StepGooseRun();
    void SetUpKitchen();
    void OpenKitchenDoor();
    void StepKitchenDoor(uint32_t now);
    void OpenBox(int box);
    void SetUpGooseRoom();
    void DealEggs();
    void PickEgg(int egg);
    void StepEggs(uint32_t now);
    // An egg shown as its round reveals it: its movie once and its prize fading in.
    void RevealEgg(int egg);
    // Whether a movie of the eggs plays or an egg or its prize still moves or fades.
    bool AreEggsBusy() const;
    // The rooms' pointer, once a frame: the pick under it lit (its sound as the pointer enters).
    void HoverRoom();
    // The first pick a player would make in the room as it stands (-1: none left): the next key,
    // object, place, box or egg in index order.
    int NextAutoPick() const;
    void MakePick(int index);
    // The index under a point for the room on show (-1: none).
    int RoomTargetAt(float x, float y) const;

    // --- the warning (VideoSlotCrostell.cpp) -------------------------------------------------------
    void ChangeDenomination() override;
    static void WarningInputCallback(void* context, GUIEvent event);
    void OnWarningPress(float x, float y);
    void OnWarningRelease(float x, float y);

    // --- sounds ------------------------------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    // A bonus sound by its path below the sound folder (played at volume 100; noted for tests).
    void PlayBonusSound(const std::string& file);
    // A music or ambience of the bonus faded in over a second to volume 100, looping; or faded out
    // over a second, then stopped and rewound.
    void FadeInBonusSound(const std::string& file);
    void FadeOutBonusSound(const std::string& file);
    // A bonus sound's sample by its path below the sound folder (null before loading).
    VarnixSample* GetOwnSample(const std::string& file) const;

    // --- loading, release and drawing (VideoSlotCrostellLoading.cpp) -----------------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UpdateReelScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void DrawBonusGameScreen() override;
    static std::string Gfx(const std::string& name) { return std::string(ImageFolder) + name; }

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    static void MergeStats(void* stored, const void* session);
    // The story of a record (bytes 112..147) and back; unused bytes keep what the record holds.
    static CrostellStory ReadStory(const uint8_t* record);
    static void WriteStory(const CrostellStory& story, uint8_t* record);
    // A story that can be carried on: rooms 1..5 each once behind the locations (or all 0 before the
    // key chapter deals them), flags 0 or 1, the map dealt exactly when the key chapter is done.
    static bool IsStoryValid(const CrostellStory& story);

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetRoomIndex() const { return roomIndex_; }
    const CrostellStory& GetStory() const { return story_; }
    int32_t GetHoveredLocation() const { return hoveredLocation_; }
    bool IsWarningShown() const { return warningShown_ != 0; }
    int32_t GetKeyValue(int key) const { return keyValue_[key]; }
    bool IsKeyPicked(int key) const { return keyPicked_[key] != 0; }
    int64_t GetKeyTotal() const { return keyTotal_; }
    int32_t GetDiningKind(int object) const { return diningKind_[object]; }
    int32_t GetDiningPrize(int object) const { return diningPrize_[object]; }
    int32_t GetPlaceKind(int place) const { return placeKind_[place]; }
    int32_t GetPlacePrize(int place) const { return placePrize_[place]; }
    int32_t GetBoxContent(int box) const { return boxContent_[box]; }
    int32_t GetFoodPrize(int food) const { return foodPrize_[food]; }
    bool HasGoldenEgg() const { return goldenEggFound_ != 0; }
    int32_t GetGoldenIndex() const { return goldenIndex_; }
    int32_t GetEggPrize(int egg) const { return eggPrize_[egg]; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetHoveredTarget() const { return hoveredTarget_; }
    const VarnixMovingTexture& GetBook() const { return book_; }
    const VarnixMovingTexture& GetKeyImage(int key) const { return keyImages_[key]; }
    const VarnixMovingTexture& GetKeyValueImage(int key) const { return keyValueImages_[key]; }
    const VarnixMovingTexture& GetKeyMarker() const { return keyMarker_; }
    const VarnixTextArea* GetKeyText(int key) const { return keyTexts_[key].get(); }
    const VarnixMovingTexture& GetDiningImage(int object) const { return diningImages_[object]; }
    const VarnixMovingTexture& GetDiningValueImage(int object) const { return diningValueImages_[object]; }
    const VarnixTextArea* GetDiningText(int object) const { return diningTexts_[object].get(); }
    const VarnixMovingTexture& GetPlaceImage(int place) const { return placeImages_[place]; }
    const VarnixMovingTexture& GetPlaceValueImage(int place) const { return placeValueImages_[place]; }
    const VarnixMovingTexture& GetDirectionsCaption() const { return directionsCaption_; }
    const VarnixMovingTexture& GetBoxImage(int box) const { return boxImages_[box]; }
    const VarnixMovingTexture& GetItemImage(int box) const { return itemImages_[box]; }
    const VarnixMovingTexture& GetKitchenCaption() const { return kitchenCaption_; }
    const VarnixMovingTexture& GetKitchenMarker() const { return kitchenMarker_; }
    const VarnixTextArea* GetChartText(int food) const { return chartTexts_[food].get(); }
    int32_t GetFoodFound(int food) const { return foodFound_[food]; }
    const VarnixMovingTexture& GetEggImage(int egg) const { return eggImages_[egg]; }
    const VarnixMovingTexture& GetEggValueImage(int egg) const { return eggValueImages_[egg]; }
    const VarnixTextArea* GetEggText(int egg) const { return eggTexts_[egg].get(); }
    VarnixBinkVideo* GetBookMovie(int which) const { return bookMovies_[which].get(); }
    VarnixBinkVideo* GetWhiteEggMovie(int egg) const { return whiteEggMovies_[egg].get(); }
    VarnixBinkVideo* GetGoldenEggMovie() const { return goldenEggMovie_.get(); }
    VarnixBinkVideo* GetGooseMovie() const { return gooseMovie_.get(); }
    // The machine's own sounds played, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void TakeStoryFromRecord(const uint8_t* record);
    void ReadStoredRecord(uint8_t* record);
    // The chapter set up for the room index (the shared start first).
    void StartChapter();

    // --- the story -----------------------------------------------------------------------------------
    CrostellStory story_;
    int32_t roomIndex_ = VideoSlotCrostellTables::RoomKeys;
    int32_t bonusState_ = StoryWaiting;
    int32_t freeSpinMultiplier_ = VideoSlotCrostellTables::FreeSpinMultiplier;
    uint8_t freeSpinsJustEnded_ = 0;
    int32_t hoveredLocation_ = -1;
    // The key, object, place, box or egg under the pointer in the room on show (-1: none).
    int32_t hoveredTarget_ = -1;
    int32_t lastFootstep_ = -1;
    uint32_t footstepTime_ = 0;
    uint32_t footstepInterval_ = 0;

    // --- the warning pop-up -----------------------------------------------------------------------------
    uint8_t warningShown_ = 0;
    uint8_t warningAccepting_ = 0;
    uint8_t warningSpare_ = 0;
    uint8_t keepArmed_ = 0;
    uint8_t changeArmed_ = 0;
    std::unique_ptr<VarnixUserInputHandler> warningInput_;

    // --- the key chapter ----------------------------------------------------------------------------------
    int32_t keyValue_[VideoSlotCrostellTables::KeyCount] = {};
    uint8_t keyPicked_[VideoSlotCrostellTables::KeyCount] = {};
    int64_t keyTotal_ = 0;
    uint8_t starFlag_ = 0;
    int32_t matchedPair_[2] = {-1, -1};

    // --- the dining room --------------------------------------------------------------------------------
    int32_t diningKind_[VideoSlotCrostellTables::DiningObjectCount] = {};
    int32_t diningPrize_[VideoSlotCrostellTables::DiningObjectCount] = {};
    uint8_t diningPicked_[VideoSlotCrostellTables::DiningObjectCount] = {};

    // --- the bedroom ----------------------------------------------------------------------------------------
    int32_t placeKind_[VideoSlotCrostellTables::BedroomPlaceCount] = {};
    int32_t placePrize_[VideoSlotCrostellTables::BedroomPlaceCount] = {};
    uint8_t placeSearched_[VideoSlotCrostellTables::BedroomPlaceCount] = {};
    int32_t gooseFrom_ = -1;
    uint8_t gooseRunning_ = 0;
    int32_t gooseStep_ = 0;

    // --- the kitchen -----------------------------------------------------------------------------------------
    int32_t boxContent_[VideoSlotCrostellTables::KitchenBoxCount] = {};
    int32_t boxStyle_[VideoSlotCrostellTables::KitchenBoxCount] = {};
    uint8_t boxOpened_[VideoSlotCrostellTables::KitchenBoxCount] = {};
    int32_t foodFound_[VideoSlotCrostellTables::FoodCount] = {};
    int32_t foodPrize_[VideoSlotCrostellTables::FoodCount] = {};
    uint8_t goldenEggFound_ = 0;
    int32_t doorFrame_ = 0;
    uint32_t doorFrameTime_ = 0;

    // --- the golden-goose room ---------------------------------------------------------------------------------
    int32_t eggPrize_[VideoSlotCrostellTables::EggCount] = {};
    int32_t goldenIndex_ = 0;
    int32_t picksLeft_ = 0;
    int32_t pickedEgg_ = -1;
    uint32_t eggStateTime_ = 0;

    // --- pictures ---------------------------------------------------------------------------------------------
    VarnixMovingTexture stalkImage_, cloudBack_;
    VarnixMovingTexture overlay_, book_, beginsCaption_, continuesCaption_, freeSpinCaption_;
    float cloudDirection_ = 0.0f;
    std::unique_ptr<VarnixByteMap> mapColours_, diningColours_, bedroomColours_;
    std::unique_ptr<VarnixBitmapFont> creditsFont_, roomFont_, roomGreyFont_, chartFont_;
    std::unique_ptr<VarnixTextArea> totalText_;
    // The book's movies: a new story's, and the one of a story going on.
    std::unique_ptr<VarnixBinkVideo> bookMovies_[2];
    // The key chapter: the keys, what each hides (the star or its prize), the doubling marker.
    VarnixMovingTexture keyImages_[VideoSlotCrostellTables::KeyCount];
    VarnixMovingTexture keyValueImages_[VideoSlotCrostellTables::KeyCount];
    std::unique_ptr<VarnixTextArea> keyTexts_[VideoSlotCrostellTables::KeyCount];
    VarnixMovingTexture keyMarker_;
    // The dining room's objects and what each hides.
    VarnixMovingTexture diningImages_[VideoSlotCrostellTables::DiningObjectCount];
    VarnixMovingTexture diningValueImages_[VideoSlotCrostellTables::DiningObjectCount];
    std::unique_ptr<VarnixTextArea> diningTexts_[VideoSlotCrostellTables::DiningObjectCount];
    // The bedroom's furniture, what each hides (the goose runs off as its place's value image).
    VarnixMovingTexture placeImages_[VideoSlotCrostellTables::BedroomPlaceCount];
    VarnixMovingTexture placeValueImages_[VideoSlotCrostellTables::BedroomPlaceCount];
    std::unique_ptr<VarnixTextArea> placeTexts_[VideoSlotCrostellTables::BedroomPlaceCount];
    VarnixMovingTexture directionsCaption_;
    std::unique_ptr<VarnixBinkVideo> gooseMovie_;
    // The kitchen's boxes, their items, the chart, the caption and the doubling marker.
    VarnixMovingTexture boxImages_[VideoSlotCrostellTables::KitchenBoxCount];
    VarnixMovingTexture itemImages_[VideoSlotCrostellTables::KitchenBoxCount];
    std::unique_ptr<VarnixTextArea> chartTexts_[VideoSlotCrostellTables::FoodCount];
    VarnixMovingTexture kitchenCaption_, kitchenMarker_;
    // The golden-goose room's eggs (each shows its white movie, or the golden one) and prizes.
    VarnixMovingTexture eggImages_[VideoSlotCrostellTables::EggCount];
    VarnixMovingTexture eggValueImages_[VideoSlotCrostellTables::EggCount];
    std::unique_ptr<VarnixTextArea> eggTexts_[VideoSlotCrostellTables::EggCount];
    std::unique_ptr<VarnixBinkVideo> whiteEggMovies_[VideoSlotCrostellTables::EggCount];
    std::unique_ptr<VarnixBinkVideo> goldenEggMovie_;
    // The movie that opens the book now (the key chapter done or not).
    VarnixBinkVideo* CurrentBookMovie() const;
    // The rooms' pictures let go of their movies and text areas (before those are released).
    void ForgetRoomPictures();
    // The point of a kitchen box (x, y of the 1024 x 768 basis).
    static void BoxPoint(int box, float& x, float& y);
    // A number drawn centred on a point of the 1024 x 768 basis with a font.
    void DrawNumber(VarnixTextArea* area, int64_t value, float x, float y);

    // --- sounds -------------------------------------------------------------------------------------------------
    std::vector<std::unique_ptr<VarnixSample>> ownSamples_;
    std::vector<std::string> ownSampleFiles_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
    std::unique_ptr<VarnixSample> growLoop_;
};
