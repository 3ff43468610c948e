#pragma once
// The card trick of the prize vault's "CardTrick" item, shown in the prize viewer: three of eight
// cards are dealt face down, gathered and turned up; the player picks one; the cards turn down and
// are shuffled; and the big card that is then revealed is always the one picked. A release on the
// revealed card, or five seconds, deals again.
//
//   0 idle --Deal--> 1 gathering --> 2 turning up --> 3 waiting for a pick --pick--> 4 turning down
//   --> 5 shuffling --> 6 revealed --5 s or a click--> Deal
//
// Positions are pixels of the 1024 x 768 basis; a point is a picture's centre, a rectangle is
// (left, top, width, height).
#include "engine/GUIEvent.h"
#include "engine/VarnixInputListener.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class VarnixButton;
class VarnixSample;

class PrizeVaultCardGamePrize : public VarnixInputListener {
public:
    static constexpr int Positions = 3;
    static constexpr int CardCount = 8;
    static constexpr int FlipFrames = 11;    // frames 0..10 of a card turning
    static constexpr int ShuffleFrames = 11; // pictures 0..10 of the gathering
    static constexpr int ShuffleCycle = 22;  // the shuffle runs its pictures forward and back
    static constexpr uint32_t FrameStepMs = 20;
    static constexpr uint32_t GatherDelayMs = 1000;
    static constexpr uint32_t TurnDownDelayMs = 1000;
    static constexpr uint32_t ShuffleDelayMs = 250;
    static constexpr uint32_t ShuffleMs = 3000;
    static constexpr uint32_t RevealedMs = 5000;
    static constexpr uint32_t RedealClickMs = 250;
    static constexpr VarnixPoint BigCardPoint{491.0f, 421.5f};
    static constexpr VarnixPoint ShufflePoint{490.0f, 510.0f};
    static constexpr VarnixPoint PickTextPoint{493.5f, 402.0f};
    static constexpr VarnixPoint QuestionTextPoint{494.5f, 255.0f};
    static constexpr VarnixRect ClickRect{290.5f, 208.0f, 400.0f, 400.0f};
    static constexpr const char* PickText = "PrizeVault/Shared10/Gfx/Prizes/CardTrick/PickACardText.png";
    static constexpr const char* QuestionText = "PrizeVault/Shared10/Gfx/Prizes/CardTrick/IsThisYourCardText.png";
    static constexpr const char* ButtonNames[Positions] = {"CardButton0", "CardButton1", "CardButton2"};

    enum Phase : int32_t {
        PhaseIdle = 0,
        PhaseGathering = 1,
        PhaseTurningUp = 2,
        PhaseWaitingForPick = 3,
        PhaseTurningDown = 4,
        PhaseShuffling = 5,
        PhaseRevealed = 6,
    };

    // The samples belong to the screen (hover, press, release of the card buttons). Loads the
    // card pictures; everything starts hidden.
    PrizeVaultCardGamePrize(VarnixSample* mouseOverSound, VarnixSample* pressSound, VarnixSample* releaseSound);
    ~PrizeVaultCardGamePrize() override;

    // Card names: "8C", "8D", "8H", "8S", "9C", "9D", "9H", "9S".
    static std::string CardName(int card);
    static std::string FrameImage(int position, int card, int frame);
    static std::string BigCardImage(int card);
    static std::string ShuffleImage(int frame);

    // Hides what shows and deals three different cards from the start.
    void Deal();
    // Everything fades away; the trick goes idle.
    void Hide();
    void Update() override;
    bool MouseMoved(const OIS::MouseEvent& e) override { return false; }
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    void Draw(int renderQueue);

    static void CardButtonCallback(void* context, GUIEvent event);
    void OnCardPicked(const GUIEvent& event);

    Phase GetPhase() const { return phase_; }
    int GetCard(int position) const { return cards_[static_cast<size_t>(position)]; }
    int GetFrame() const { return frame_; }
    int GetShuffleFrame() const { return shuffleFrame_; }
    const VarnixMovingTexture& GetBigCard() const { return bigCard_; }
    const VarnixMovingTexture& GetCardPicture(int position) const {
        return cardPictures_[static_cast<size_t>(position)];
    }
    const VarnixMovingTexture& GetShuffle() const { return shuffle_; }
    const VarnixMovingTexture& GetPickText() const { return pickText_; }
    const VarnixMovingTexture& GetQuestionText() const { return questionText_; }
    VarnixButton* GetButton(int position) const { return buttons_[static_cast<size_t>(position)].get(); }

private:
    void ShowFrame(int frame);
    void ShowShuffleFrame(int frame);
    void EnterPhase(Phase phase, uint32_t now);

    std::array<VarnixMovingTexture, Positions> cardPictures_;
    VarnixMovingTexture bigCard_;
    VarnixMovingTexture shuffle_;
    VarnixMovingTexture pickText_;
    VarnixMovingTexture questionText_;
    std::array<std::unique_ptr<VarnixButton>, Positions> buttons_;
    int32_t frame_ = 0;
    int32_t shuffleFrame_ = 0;
    std::string frameNames_[Positions][CardCount][FlipFrames];
    std::string bigCardNames_[CardCount];
    std::string shuffleNames_[ShuffleFrames];
    std::array<int32_t, Positions> cards_ = {0, 1, 2};
    Phase phase_ = PhaseIdle;
    uint32_t frameTime_ = 0;
    uint32_t phaseTime_ = 0;
};
