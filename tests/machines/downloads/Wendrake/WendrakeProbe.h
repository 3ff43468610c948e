#pragma once
// The Wendrake machine with the hands a test needs: the reels' stops, the bet and lines, the bonus
// opened as the engine opens it, the game chosen, the shoe stacked, clicks on the table's buttons,
// on keno numbers and anywhere, and the seats' chips and stakes.
#include "engine/GUIEvent.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"
#include "support/FiveReelVideoProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class WendrakeProbe : public FiveReelVideoProbe<VideoSlotWendrake> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using Card = std::pair<int, int>; // rank 1..13 (13 the ace), suit 1..4

    void ChooseGame(int game) { bonusGame_ = game; }
    // The next cards dealt, in this order.
    void StackShoe(const std::vector<Card>& cards) {
        for (auto it = cards.rbegin(); it != cards.rend(); ++it)
            shoe_->PutOnTop(std::make_unique<WendrakeCCard>(it->first, it->second, false));
    }
    // A shoe of exactly `size` cards (the rest dealt away).
    void ShortenShoe(int size) {
        while (shoe_->GetSize() > size)
            shoe_->DrawCard();
    }
    void SetPlayerChips(int32_t chips) {
        seats_[0].chips = chips;
        warSeats_[0].chips = chips;
    }
    WendrakeBlackJackPlayer& Seat(int seat) { return seats_[seat]; }
    WendrakeWarPlayer& WarSeat(int seat) { return warSeats_[seat]; }

    void ReleaseAt(float x, float y) {
        SetMousePosition(x, y);
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        OnBonusInput(e);
    }
    void ReleaseAt(const VarnixRect& r) { ReleaseAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f); }
    void Click(int button) { ReleaseAt(ButtonRect(button)); }
    // A click on no button, number or rules button.
    void ClickAnywhere() { ReleaseAt(0.05f, 0.05f); }
    void ClickRules() { ReleaseAt(RulesButtonRect); }
    void ClickKeno(int number) { ReleaseAt(KenoCellRect(number)); }
    // The mouse left resting over a button (hover and the fade's end need frames).
    void HoverOver(int button) {
        const VarnixRect r = ButtonRect(button);
        SetMousePosition(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
    // One finished game of `total` credits into the session record.
    void RecordRound(int game, int64_t total) {
        bonusGame_ = game;
        bonusGameTotal_ = total;
        roundRecorded_ = 0;
        RecordBonusGameRound();
        bonusGameTotal_ = 0;
    }
    // Every texture the machine keeps a name of: the reels' and the table games'.
    std::vector<std::string> KeptTextures() const {
        std::vector<std::string> names = {reelPlate_, buttonFrame_, buttonFrameHover_, clickToContinue_, betPop_,
                                          congratulationsPop_, nextMovePop_, notEnoughCreditsPop_, pick20Pop_,
                                          kenoDrawNumbers_, kenoWinNumbers_, kenoMarker_, kenoPayImage_, cardBack_};
        for (int i = 0; i < VideoSlotWendrakeTables::SymbolCount; ++i)
            names.push_back(textureNames_[i]);
        for (int i = 0; i < 3; ++i) {
            names.push_back(textureNames_[TexPayChartFirst + i]);
            names.push_back(backgroundImages_[i]);
            names.push_back(welcomeImages_[i]);
            names.push_back(rulesImages_[i]);
        }
        names.push_back(textureNames_[TexOverlayFirst]);
        names.push_back(textureNames_[TexOverlayFirst + 1]);
        for (int b = 0; b < ButtonCount; ++b) {
            names.push_back(buttonImages_[b]);
            names.push_back(greyButtonImages_[b]);
        }
        for (const std::string& n : resultImages_)
            names.push_back(n);
        for (const std::string& n : chipImages_)
            names.push_back(n);
        for (const auto& rank : cardFaces_)
            for (const std::string& n : rank)
                names.push_back(n);
        return names;
    }
    const VarnixUserInputHandler* BonusPanel() const { return bonusInput_; }
    bool TriggerSoundPlaying(int k) const { return triggerSounds_[k] && triggerSounds_[k]->IsPlaying(); }
    void StopTriggerSounds() {
        for (auto& sound : triggerSounds_)
            if (sound) sound->Stop();
    }
    bool FadeFinished() const { return FadeDone(); }
    int64_t Stake() const { return bonusGame_ == 2 ? warSeats_[0].chips : seats_[0].chips; }
};

// Card ranks by name, as WendrakeCCard numbers them: 1 ("2") .. 9 ("10"), 10 jack, 11 queen, 12 king, 13 ace.
constexpr int Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6, Eight = 7, Nine = 8, Ten = 9, Jack = 10,
              Queen = 11, King = 12, Ace = 13;
