#pragma once
// MechanicalSlotOrvennes (game 281): a three-reel stepper machine with bars, sevens and two medals,
// 9 lines of up to 10 coins. The bonus symbol on the middle row of the third reel starts 8 free
// spins (8 more when it lands again during them). During the round every medal in view flies into
// the medal meter; the medal count sets a multiplier (3 to 100), and when the round ends the player
// is paid the multiplier times the total bet on top of the free-spin wins, shown on the award movie
// until a click.
//
// The medal win is one record ("Medal Multiplier Paid: ...") in the evaluation that ends the round,
// next to the engine's "Free Spins Paid:" record. It is paid once: the award screen keeps its own
// copy for the display, so a spin that starts before the click (developer auto-spin) pays nothing
// more. A player who leaves while the trigger shows, during the round, or while the spin that starts
// it turns, has the spins left played at once by the engine (PlayFreeSpinsAtOnce: each one counts
// its medals and adds the spins of a bonus symbol in the middle row, as its reels' stop would) and
// is paid the medal win of the multiplier the whole round reaches, with the round.
//
// Shared bodies (machines/edition/mechanical/): the 112-byte record's sessions and world switch,
// the forced stops, the top-jackpot flag (never set here); the win stinger by the win in total bets
// (machines/shared/TieredWinStinger.h). Tables in MechanicalSlotOrvennesTables.
#include "machines/edition/Orvennes/MechanicalSlotOrvennesTables.h"
#include "machines/edition/mechanical/CursorList.h"
#include "machines/edition/mechanical/MechanicalBonusStatsSessions.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class MechanicalSlotOrvennes
    : public TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<MechanicalSlotMachine>>> {
    using Base = TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<MechanicalSlotMachine>>>;

public:
    static constexpr int32_t GameId = 281;
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Orvennes/Sounds/";
    static constexpr const char* AwardMovie = "../../Slots/Quessaly/Orvennes/AwardScreen.bik";
    static constexpr float CountUpStepSeconds = 0.25f;

    // A medal on its way to the meter (positions normalised to the screen).
    struct MedalSprite {
        std::string texture;
        float startX = 0.0f, startY = 0.0f;
        float endX = 0.0f, endY = 0.0f;
        float x = 0.0f, y = 0.0f;
        float waited = 0.0f;     // seconds
        float startDelay = 0.0f; // seconds
        float progress = 0.0f;   // 0..1
    };

    MechanicalSlotOrvennes(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                           OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotOrvennes() override;

    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UpdateFrame(float seconds) override;
    int32_t GetGameId() override { return GameId; }
    void OnFreeSpinsEnded() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void ResetMachineState() override;
    void DrawForeground() override;
    void EndFreeSpins() override;
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    bool CheckFreeSpinsTrigger() override;
    void CashOut(bool leaving) override;
    void OnPrepareSpin() override;

    bool IsWild(int) override { return false; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<0>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return IsSymbol<7>(symbol); }
    int GetReelWildSymbol() override { return Symbol<6>(); }
    int GetWildSymbol() override { return Symbol<-1>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<0>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetBlankSymbol() override { return Symbol<7>(); }
    int GetJackpotSymbol() override { return Symbol<6>(); }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetMedalCount() const { return medalCount_; }
    int32_t GetShownMedalCount() const { return shownMedalCount_; }
    int32_t GetMedalMultiplier() const { return medalMultiplier_; }
    int64_t GetMedalWin() const { return medalWin_; }
    int64_t GetAwardMedalWin() const { return awardMedalWin_; }
    int64_t GetAwardFreeSpinTotal() const { return awardFreeSpinTotal_; }
    bool IsAwardScreenWaiting() const { return awardScreenState_ != 0; }
    bool IsOverlayOn() const { return overlayOn_ != 0; }
    float GetMeterAlpha() const { return meterAlpha_; }
    int32_t GetFlyingMedalCount() const { return flyingMedals_.Count(); }
    uint8_t GetBonusRoundCounter() const { return bonusRounds_; }

protected:
    // Ends the award screen: the next spin may start, the main controls work again.
    void CloseAwardScreen();
    // The medals in view added to the count (capped) and the multiplier set; fly starts their sprites.
    void CountMedals(bool fly);
    void StartMedalSprite(int symbol, int reel, int row);
    void PlayOwn(const std::unique_ptr<VarnixSample>& sample);

    int32_t medalCount_ = 0;
    uint8_t shownMedalCount_ = 0;
    uint8_t medalMultiplier_ = 3;
    float meterAlpha_ = 0.0f;
    float countUpClock_ = 0.0f;
    float countUpStep_ = CountUpStepSeconds;
    uint8_t overlayOn_ = 0;
    float overlayClock_ = 0.0f;
    float overlayX_ = 0.0f;
    float overlayY_ = 0.0f;
    int32_t awardScreenState_ = 0;
    int64_t awardFreeSpinTotal_ = 0; // credits, for the award movie
    int64_t awardMedalWin_ = 0;      // credits, for the award movie (paid already)
    int64_t medalWin_ = 0;           // credits, owed until its record joins an evaluation
    bool medalRoundOwed_ = false;    // the round is over: the evaluation that settles it pays the medal win
    CursorList<MedalSprite> flyingMedals_;

    std::unique_ptr<VarnixSample> bonusTriggerCues_[3];
    std::unique_ptr<VarnixSample> bonusSound_;
    std::unique_ptr<VarnixBinkVideo> awardMovie_;
    std::unique_ptr<VarnixBitmapFont> medalMeterFont_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixTextArea> medalCountText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> awardTotalText_;
    std::unique_ptr<VarnixTextArea> awardMedalText_;

    const WinStingerSounds& GetWinStingerSounds() const override;
};
