#pragma once
// VideoSlotNarrowick (game 216, download pack 09): a toy workshop on five reels of three rows, 20
// lines and 13 symbols. Textures under "Downloads09/Narrowick/Gfx/", sounds and fonts under
// "../../Slots/Downloads/Downloads09/Narrowick/".
//
// Lines: runs from reel 1 with the wild standing in for every symbol but the scatter and the bonus
// symbol; leading wilds pay on their own when that pays more (a tie goes to the line symbol). No
// scatter pays.
//
// Free spins: three, four or five free-spin symbols give 6, 10 or 15 spins on strips of their own;
// the round waits for the player's click on its banner. Every free spin is followed by a gift
// feature: the player places two gifts on the reels, which open on credits (1, 2 or 3 total bets),
// extra spins or a bonus symbol put on the reels. After the gifts, three or more bonus symbols open
// the toy factory; otherwise three, four or five free-spin symbols add 2, 5 or 10 spins.
//
// The Elf Party (in-game bonus): three or more scatters, in the base game and in free spins (where
// the gift feature follows it). Every scatter is a door; the first door opened releases elf figures,
// then one of the doors left is empty and the others hold parties again. Each figure is worth the
// total bet; the party ends on the empty door.
//
// The toy factory (bonus game): one teddy bear per bonus symbol in view (at most five) rides past
// three elf workers. The first two add credits, the third adds to a multiplier that starts at 1;
// what each elf builds is drawn as the factory opens. The win is the credits (one total bet when
// nothing was built) times the multiplier.
//
// Money: the feature wins reach the credits through their records in the evaluation of the spin that
// won them: gift records and the Elf Party's record as they are made, kept aside when a factory
// follows in free spins and added again as the spin is evaluated, the factory's "Bonus Paid:" as the
// spin is evaluated after it. Leaving or closing at any moment plays a running feature out at once
// (the gifts left go on the first free cells, the doors are opened in reel order, the factory's
// bears are built as drawn) and the engine pays the spin and plays any free spins left.
//
// Files of the class: VideoSlotNarrowick.cpp (construction, tables, evaluation, triggers, routing,
// statistics, leaving), ...Gifts.cpp (the gift feature), ...Party.cpp (the Elf Party),
// ...Factory.cpp (the toy factory), ...Loading.cpp (staged loading, sounds and release),
// ...Drawing.cpp (the feature screens); the tables in VideoSlotNarrowickTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first state
// being the feature state), the win stinger (TieredWinStinger), the developer outcomes
// (TableForcedStop), the line rule (EvaluateWalkedLine), the win sound (LargestSoundedWin), the spin
// message (GoodLuckSpinMessage), the symbol roles (IsSymbol, Symbol), the record's session
// and world switch (Begin/EndThreeFeatureStatsSession, SwitchMoneyWorldReloadingThreeFeatureStats), the
// feature rounds (RecordFeatureRound, RecordFreeSpinRound) and settling on leaving (PlayOwedFeatureAtOnce,
// PlayFreeSpinsAtOnce).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Narrowick/VideoSlotNarrowickTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotNarrowick : public TieredWinStinger<TwentyLineReset<VideoSlotMachine>> {
public:
    using Base = TieredWinStinger<TwentyLineReset<VideoSlotMachine>>;

    // The feature state (the machine's first state, shared by the three features); 0 when no
    // feature screen is busy.
    enum NarrowickFeatureState : int32_t {
        FeatureIdle = 0,
        GiftPlacing = 1,
        GiftAppearing = 2,
        GiftOpening = 3,
        PartyChoosing = 4,
        PartyEmptyDoor = 5,
        PartyDoor = 6,
        FactoryWaitChute = 7,
        FactoryDropping = 8,
        FactoryRiding = 9,
        FactoryAtStation = 10,
        FactoryBuilding = 11,
        FactoryCarriedAway = 12,
        FactoryResult = 13,
        FreeSpinsBanner = 14,
    };
    // The in-game bonus that runs: the gift feature or the Elf Party.
    enum NarrowickInGameMode : int32_t { ModeGifts = 0, ModeParty = 1 };
    enum NarrowickElfState : int32_t { ElfAsleep = 0, ElfWaking = 1, ElfFalling = 2, ElfBuilding = 3, ElfIdle = 4, ElfDone = 5 };
    enum NarrowickBearState : int32_t { BearDropping = 0, BearRiding = 1, BearResting = 2, BearCarried = 3 };

    struct NarrowickGiftCell {
        bool placed = false;
        bool opened = false;
        int32_t prizeKind = VideoSlotNarrowickTables::GiftCredits;
        int32_t prizeValue = 0;
        VarnixMovingTexture gift;  // the wrapped gift: its appear and open movies
        VarnixMovingTexture prize; // the revealed prize: an image or the cell's text
    };
    struct NarrowickElfSprite {
        bool released = false; // out of the door (dancing, running or gone)
        bool dancing = false;
        bool leaving = false;
        bool paid = false; // its value is in the party's win
        int32_t frame = 0;
        int32_t direction = 0; // 0 runs left, 1 right
        int32_t value = 0;
        uint32_t frameTime = 0;
        int32_t framePeriod = 33;
        VarnixMovingTexture sprite; // fades in while it dances, then runs
    };
    struct NarrowickPartyCell {
        bool door = false;
        bool opened = false;
        bool releasing = false;
        bool closing = false;
        bool ending = false;
        bool emptyOpening = false;
        int32_t kind = 0; // 1 a party, 0 empty
        int32_t figuresLeft = 0;
        uint32_t releaseTime = 0;
        VarnixMovingTexture doorTexture; // the closed door, or the party or party-over movie
        std::vector<NarrowickElfSprite> figures;
    };
    struct NarrowickFactoryElf {
        int32_t state = ElfIdle;
        int32_t idleImage = 0; // 0 "Elf1_Idle.png", 1 "Elf2_Idle.png"
        bool buildRequested = false; // a bear asked for the wake-up
        bool blinking = false;
        bool built = false; // the build frame was reached for the current bear
        uint32_t stateTime = 0;
        int32_t sleepLength = 0;
        int32_t awakeLength = 0;
        uint32_t blinkTime = 0;
        int32_t blinkInterval = 0;
        int32_t stationDelay = 0;
        VarnixMovingTexture body;
        VarnixMovingTexture sleep;
        VarnixMovingTexture blink;
    };
    struct NarrowickPartSprite {
        bool works[VideoSlotNarrowickTables::ElfWorkers] = {};
        int32_t values[VideoSlotNarrowickTables::ElfWorkers] = {};
        int32_t stage = 0;
        int32_t state = BearResting;
        float hopStartY = 0.0f; // carried away: the hop's start
        VarnixMovingTexture texture;
    };
    // A value flying from a bear to its display.
    struct NarrowickPrizeToken {
        int32_t state = 1; // 1 waiting, 2 flying, 3 fading, 5 arrived
        int32_t value = 0;
        bool isMultiplier = false;
        uint32_t startTime = 0;
        int32_t delay = 0;
        uint32_t creationTime = 0;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture texture;
    };
    enum NarrowickElfMovie : int32_t { ElfMovieBuild = 0, ElfMovieDone = 1, ElfMovieFall = 2, ElfMovieWake = 3 };

    static constexpr int32_t GameId = VideoSlotNarrowickTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotNarrowickTables::StatsRecordSize;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t PartyBlockOffset = 112;
    static constexpr size_t FactoryBlockOffset = 136;
    static constexpr int CellCount = 30; // reel x 6 + cell
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Narrowick/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Narrowick/Sounds/";
    static constexpr const char* ImageFolder = "Downloads09/Narrowick/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* ReelsInputName = "OnReelsSpecialInputPanel";
    static constexpr const char* BannerInputName = "FreeSpinsTriggeredInputPanel";

    VideoSlotNarrowick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotNarrowick() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotNarrowick"; }

    // --- tables ------------------------------------------------------------------------------------
    // TwentyLineReset, then the spin's feature leftovers cleared and the counter loop forgotten.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotNarrowickTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotNarrowickTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotNarrowickTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotNarrowickTables::SymbolFreeSpin>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotNarrowickTables::SymbolScatter>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolFreeSpin>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotNarrowickTables::SymbolScatter>(); }
    std::string GetSpinMessage() override;

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays: in free spins the gift records and the Elf Party's record kept aside while a
    // factory ran, then the factory's "Bonus Paid:" once it is over.
    void EvaluateScatters() override;
    // The base game alone: feature wins waiting to be paid stay waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- triggers and routing ----------------------------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override;
    void OnSpinStarted() override;
    void OnFreeSpinsTriggered() override;
    // Waits for the trigger's time, shows the banner and then waits for the player's click (the
    // developer's insta-spin and auto play click at once).
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void EndInGameBonusScreen() override;
    void EndBonusScreen() override;
    void OnLoaded() override;

    // --- the gift feature (VideoSlotNarrowickGifts.cpp) and the Elf Party (...Party.cpp) -------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void StartGifts();
    void PlaceGift(int reel, int row);
    void OpenNextGift();
    // The gifts not placed go on the first free cells in reel order and every gift opens at once.
    void PlayGiftsAtOnce();
    // The first visible cell (reels 1 to 5, rows 1 to 3) without a gift under the pointer; -1 none.
    int FreeGiftCellUnderPointer() const;
    void StartParty();
    void DealParty();
    void OpenDoor(int reel, int row);
    // Every figure out of an opened door is paid, and the doors left open in reel order until the
    // empty one, with the deals between as the screen makes them.
    void PlayPartyAtOnce();
    int DoorUnderPointer() const;
    static void ReelsInputCallback(void* context, GUIEvent event);
    void OnReelsInput(const GUIEvent& event);

    // --- the toy factory (VideoSlotNarrowickFactory.cpp) -----------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // Every bear left is built as drawn and the result is taken.
    void PlayFactoryAtOnce();
    // The factory's win as drawn: the elf workers' credits (one total bet for none) times 1 plus the
    // third elf's values.
    int64_t FactoryWinAsDrawn() const;
    void RecordFactoryRound();

    // --- loading, sounds, drawing (VideoSlotNarrowickLoading.cpp, ...Drawing.cpp) ---------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    // The landing overlays playing, raised a little over their cells, then the free-spins banner.
    void DrawForeground() override;
    // For the developers' check that every control is seen: what the free-spins banner, the gifts,
    // the Elf Party and the toy factory wait for a click on.
    void RegisterFeatureControls();
    // The names of the feature textures the machine loads (full names).
    static std::vector<std::string> FeatureTextureNames();
    // The machine's feature movies, below its file folder ("Gfx/..."), and the fonts ("Fonts/...").
    static std::vector<std::string> FeatureMovieFiles();
    static std::vector<std::string> FontFiles();
    // The machine's own sound files (below the sound folder).
    static std::vector<std::string> OwnSoundFiles();

    // --- the cabinet's light show (VideoSlotNarrowickLoading.cpp) -------------------------------------
    // Mode 0 all lights pulse, 1 chase, 2 alternate, 3 off; the four small buttons on the case
    // ("LightControl" 0..3) choose it while the main controls take input.
    enum NarrowickLightMode : int32_t { LightsPulse = 0, LightsChase = 1, LightsAlternate = 2, LightsOff = 3 };
    void SetupLights();
    void SetLightMode(int mode);
    void UpdateLights();
    void DrawLights();
    void UpdateBillInsert() override;
    void DrawReelPlate() override;
    static void LightButtonCallback(void* context, GUIEvent event);
    void OnLightButton(const GUIEvent& event);
    int32_t GetLightMode() const { return lightMode_; }
    int32_t GetChaseIndex() const { return chaseIndex_; }
    const VarnixMovingTexture& GetLight(int light) const { return lights_[light]; }
    const VarnixMovingTexture& GetLightIndicator() const { return lightIndicator_; }
    VarnixButton* GetLightButton(int button) const { return lightButtons_[button].get(); }

    // --- statistics and leaving --------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    // Leaving and the developer's insta-spin and auto play: the Elf Party, the gifts or the factory on
    // screen played out at once (PlayPartyAtOnce, PlayGiftsAtOnce, PlayFactoryAtOnce) and ended.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once as the player leaves: its Elf Party, gifts, factory and added spins,
    // then its lines.
    void EvaluateFreeSpinAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetFeatureState() const { return machineState_; }
    int32_t GetInGameMode() const { return inGameMode_; }
    bool AreGiftPrizesShown() const { return giftPrizesShown_; }
    const NarrowickGiftCell& GetGiftCell(int reel, int row) const { return gifts_[reel * 6 + row]; }
    int32_t GetGiftsLeft() const { return giftsLeft_; }
    const std::vector<WinRecord>& GetPendingGiftWins() const { return pendingGiftWins_; }
    bool IsPendingGiftWinsFlag() const { return pendingGiftWinsFlag_; }
    bool IsPendingPartyWinFlag() const { return pendingPartyWinFlag_; }
    const NarrowickPartyCell& GetPartyCell(int reel, int row) const { return party_[reel * 6 + row]; }
    int32_t GetDealCount() const { return dealCount_; }
    int64_t GetFactoryCredits() const { return factoryCredits_; }
    int32_t GetFactoryMultiplier() const { return factoryMultiplier_; }
    int32_t GetBearsLeft() const { return bearsLeft_; }
    int32_t GetBearIndex() const { return bearIndex_; }
    int32_t GetElfIndex() const { return elfIndex_; }
    const std::vector<NarrowickPartSprite>& GetBears() const { return bears_; }
    const NarrowickFactoryElf& GetElf(int elf) const { return elves_[elf]; }
    const std::vector<NarrowickPrizeToken>& GetTokens() const { return tokens_; }
    const VarnixMovingTexture& GetBonusEndImage() const { return bonusEnd_; }
    const VarnixMovingTexture& GetChuteButton() const { return chuteButton_; }
    const VarnixMovingTexture& GetGiftScroll() const { return giftScroll_; }
    const VarnixMovingTexture& GetBanner() const { return banner_; }
    VarnixBinkVideo* GetElfMovie(int elf, int movie) const { return elfMovies_[elf][movie].get(); }
    VarnixBinkVideo* GetGiftOpenMovie() const { return giftOpen_.get(); }
    VarnixBinkVideo* GetGiftAppearMovie(int reel, int row) const { return giftAppear_[reel * 6 + row].get(); }
    VarnixBinkVideo* GetPartyMovie() const { return partyMovie_.get(); }
    VarnixBinkVideo* GetPartyEndMovie() const { return partyEnd_.get(); }
    VarnixBinkVideo* GetChuteDropMovie() const { return chuteDrop_.get(); }
    VarnixBinkVideo* GetBuildDustMovie() const { return buildDust_.get(); }
    VarnixBinkVideo* GetSmallElfMovie() const { return elfSmall_.get(); }
    bool IsFactoryAwarded() const { return factoryAwarded_; }
    int32_t GetFreeSpinSymbolSounds() const { return freeSpinSymbolSounds_; }
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void DevLog(const std::string& text) const;
    void PlayOwn(const std::string& file);
    void LoopOwn(const std::string& file);
    void StopOwn(const std::string& file);
    int CountVisible(int symbol);
    // The gift feature's end: the prize applied to its cell.
    void ApplyGiftPrize(int reel, int row);
    // A placed gift's prize made ready under it: its text, or the bonus symbol's picture.
    void PreparePrize(int reel, int row);
    // route: the feature's end goes on as the screen's (EndInGameBonusScreen, EndBonusScreen);
    // without it the record alone is made (a free spin played at once).
    void FinishGifts(bool route = true);
    // The gift feature after an Elf Party in free spins, or after a factory that came first.
    void StartGiftsAfterFeature();
    // The party's figures that are out, paid; busy doors and running figures.
    // run: the figure runs off the screen (the screen's way; played at once it is simply gone).
    void PayFigure(NarrowickElfSprite& figure, bool run);
    bool PartyBusy() const;
    void FinishParty(bool route = true);
    void AppendFigures(NarrowickPartyCell& cell, int reel, int row, int count);
    void BeginDoorClosing(NarrowickPartyCell& cell, uint32_t now);
    void ShowClosedDoor(NarrowickPartyCell& cell, int reel, int row);
    // The factory's steps.
    void DropBear();
    void NextStation();
    void SetElfState(int elf, int state);
    void SetBearState(int bear, int state);
    void SetBearStage(int bear, int stage);
    void UpdateElves();
    void UpdateBears();
    void ReleaseToken(float x, float y, bool isMultiplier, int32_t value);
    int UpdateTokens();
    void PulseChuteButton();
    void PulseInstructions();
    // A sample of the machine's own faded in (looping) or out (then stopped).
    void FadeInOwn(const std::string& file, int ms);
    void FadeOutOwn(const std::string& file, int ms);
    void FinishFactory(bool route = true);
    void SetFactoryResult();
    void DrawNamed(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f);
    // An opened gift's prize: its text, its picture (spins: the picture, then the number over it).
    void DrawGiftPrize(int reel, int row);
    void DrawTextAt(VarnixTextArea* area, const std::string& text);
    void LoadFeatureTextures(int stage);
    // The feature movies of one loading stage.
    void LoadStageMovies(int stage);
    void OnBannerInput(const GUIEvent& event);
    static void BannerInputCallback(void* context, GUIEvent event);
    void StartRound();

    // --- state -------------------------------------------------------------------------------------------
    int32_t inGameMode_ = ModeGifts;
    bool giftPrizesShown_ = false;
    bool pendingGiftWinsFlag_ = false;
    std::vector<WinRecord> pendingGiftWins_;
    bool pendingPartyWinFlag_ = false;
    WinRecord pendingPartyWin_;
    bool factoryAwarded_ = false; // the factory is over and its win waits for the spin's evaluation
    int32_t freeSpinSymbolSounds_ = 0;
    VarnixMovingTexture banner_;

    // --- the gift feature ------------------------------------------------------------------------------
    NarrowickGiftCell gifts_[CellCount];
    int32_t giftsLeft_ = 0;
    int32_t hoverReel_ = -1, hoverRow_ = -1;
    int32_t openReel_ = 0, openRow_ = 1;
    bool revealed_ = false;
    VarnixMovingTexture giftScroll_;

    // --- the Elf Party -----------------------------------------------------------------------------------
    NarrowickPartyCell party_[CellCount];
    int32_t dealCount_ = 0;
    int32_t doorReel_ = -1, doorRow_ = -1;
    bool blink_ = false;
    uint32_t lastHoverTime_ = 0, lastBlinkTime_ = 0;

    // --- the toy factory ---------------------------------------------------------------------------------
    int64_t factoryCredits_ = 0;
    int32_t factoryMultiplier_ = 1;
    int32_t bearsLeft_ = 0;
    int32_t bearIndex_ = 0;
    int32_t elfIndex_ = 0;
    bool chuteHover_ = false;
    bool valueReleased_ = false;
    NarrowickFactoryElf elves_[VideoSlotNarrowickTables::ElfWorkers];
    std::vector<NarrowickPartSprite> bears_;
    std::vector<NarrowickPrizeToken> tokens_;
    VarnixMovingTexture instructions_, chuteButton_, chuteLights_, bonusEnd_, buildDustTexture_;

    // --- the light show ------------------------------------------------------------------------------------
    int32_t lightMode_ = LightsOff;
    int32_t chaseIndex_ = 0;
    uint32_t chaseTime_ = 0;
    VarnixMovingTexture lightIndicator_;
    VarnixMovingTexture lights_[5];
    std::unique_ptr<VarnixButton> lightButtons_[4];

    // --- assets --------------------------------------------------------------------------------------------
    std::vector<std::string> featureTextures_; // full names, as loaded
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixBitmapFont> smallBWFont_;
    std::unique_ptr<VarnixBitmapFont> largeBWFont_;
    // The feature movies: the small elf, the elf workers' build, done, fall-asleep and wake movies,
    // a gift-appear movie a cell, the gift-open movie, the party door and party-over movies, the
    // chute drop and the build dust.
    std::unique_ptr<VarnixBinkVideo> elfSmall_;
    std::unique_ptr<VarnixBinkVideo> elfMovies_[VideoSlotNarrowickTables::ElfWorkers][4];
    std::unique_ptr<VarnixBinkVideo> giftAppear_[CellCount];
    std::unique_ptr<VarnixBinkVideo> giftOpen_;
    std::unique_ptr<VarnixBinkVideo> partyMovie_;
    std::unique_ptr<VarnixBinkVideo> partyEnd_;
    std::unique_ptr<VarnixBinkVideo> chuteDrop_;
    std::unique_ptr<VarnixBinkVideo> buildDust_;
    std::unique_ptr<VarnixTextArea> cellTexts_[CellCount];
    // The factory's credits, multiplier, bears left and end total.
    std::unique_ptr<VarnixTextArea> factoryTexts_[4];
    std::unique_ptr<VarnixUserInputHandler> bannerInput_;
    // A landing feature symbol's overlay, one a cell (reel x 6 + cell), all of one movie.
    std::unique_ptr<VarnixBinkVideo> landingOverlays_[CellCount];
    std::map<std::string, std::unique_ptr<VarnixSample>> ownSamples_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
