/*
 * Lends tests the resources a loaded machine holds and lets them put it into a chosen state
 * without playing up to it. The getters hand out raw pointers borrowed from the machine's smart
 * pointers: they are null where nothing has been made and must not be used once the machine has
 * been deleted. Most setters write the members directly, so no game logic runs and related members
 * keep their old values. To get a phase of a given age, call SetPhase first and SetTimeInState
 * second, because SetPhase restarts the timer.
 */
#pragma once
// The Ravolet machine with the hands the tests of its loading, sounds and drawing need: what the
// loader made (fonts, text areas, textures, movies, input panels), the reel-stop cues, the win list,
// the phase and the scatter pick's outcome as the drawing reads them.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// Adds no data of its own and inherits the constructors, so it is built exactly as RavoletProbe
// is.
class RavoletPresentationProbe : public RavoletProbe {
public:
    using RavoletProbe::RavoletProbe;

    // --- what the loader made ---------------------------------------------------------------------
    std::vector<const VarnixBitmapFont*> Fonts() const {
        // The order is fixed and empty slots stay in as null, so a test can tell by index which
        // font was not made.
        return {awardFont_.get(), awardFontGrey_.get(), redFont_.get(), greyFont_.get()};
    }
    const VarnixBitmapFont* AwardFont() const { return awardFont_.get(); }
    const VarnixBitmapFont* AwardFontGrey() const { return awardFontGrey_.get(); }
    const VarnixBitmapFont* RedFont() const { return redFont_.get(); }
    // Every text area with the font it was made with (null: none expected).
    std::vector<std::pair<const VarnixTextArea*, const VarnixBitmapFont*>> TextAreas() const {
        // The font in each pair is the expected one, written down here and not asked of the text
        // area. If the loader gives a text another font, its entry here must change too.
        std::vector<std::pair<const VarnixTextArea*, const VarnixBitmapFont*>> all;
        for (const auto& t : prizeTexts_)
            all.emplace_back(t.get(), awardFont_.get());
        for (const auto& t : windowTexts_)
            all.emplace_back(t.get(), redFont_.get());
        // The loop runs over addresses because a braced list would otherwise have to copy the
        // smart pointers; hence the arrow before get().
        for (const auto* t : {&escapeCounterText_, &leftMeterText_, &rightMeterText_, &firstAwardText_,
                              &secondAwardText_, &awardTotalText_, &markedCellText_})
            all.emplace_back(t->get(), redFont_.get());
        all.emplace_back(freeSpinTotalText_.get(), awardFont_.get());
        return all;
    }
    const VarnixTextArea* LeftMeterText() const { return leftMeterText_.get(); }
    const VarnixTextArea* RightMeterText() const { return rightMeterText_.get(); }
    const VarnixTextArea* MarkedCellText() const { return markedCellText_.get(); }
    // The reel counts from 0 here, while the cue getters below count from 1.
    const VarnixTextArea* PrizeText(int reel) const { return prizeTexts_[reel].get(); }
    // This text is not among the pairs TextAreas returns, so a test has to check it separately.
    const VarnixTextArea* StatusText() const { return statusText_.get(); }
    // Every feature texture name the loader keeps.
    std::vector<std::string> FeatureTextures() const {
        // The names are copied, so a list taken before loading does not pick up names set later.
        std::vector<std::string> all = {pickOneImage_,   prizeTagImage_,     towerCFrontImage_, escapedTagImage_,
                                        darkenerImage_,  towerCEndImage_,    emptyCellImage_,   freeSpinPopImage_,
                                        bustedImage_,    instructionsImage_, hoverImage_,       awardPopImage_,
                                        spotShadowImage_};
        for (const auto* group : {&windowImages_[0], &windowImages_[1], &windowImages_[2]})
            all.push_back(*group);
        for (const std::string& n : barsImages_)
            all.push_back(n);
        for (const std::string& n : pictureImages_)
            all.push_back(n);
        for (const std::string& n : leftEdgeImages_)
            all.push_back(n);
        for (const std::string& n : rightEdgeImages_)
            all.push_back(n);
        for (const std::string& n : spotlightImages_)
            all.push_back(n);
        for (const std::string& n : labelImages_)
            all.push_back(n);
        return all;
    }
    const std::string& EmptyCellImage() const { return emptyCellImage_; }
    const std::string& DarkenerImage() const { return darkenerImage_; }
    const std::string& PrizeTagImage() const { return prizeTagImage_; }
    // Every movie the machine holds, the features' two included.
    std::vector<const VarnixBinkVideo*> Movies() const {
        // Movies that are not held stay in the list as null, so callers must test each pointer
        // before using it.
        std::vector<const VarnixBinkVideo*> all = {
            prisonerDiveMovie_.get(),    escapedPrisonerMovie_.get(),  bonusMeterMovie_.get(),
            copJumpOutMovie_.get(),      copTurnLeftMovie_.get(),      copTurnRightMovie_.get(),
            prisonerJumpOutMovie_.get(), prisonerTurnLeftMovie_.get(), prisonerTurnRightMovie_.get(),
            prisonerRunLeftMovie_.get(), prisonerRunRightMovie_.get(), copCarMovie_.get()};
        for (const auto& m : copRunLeftMovies_)
            all.push_back(m.get());
        for (const auto& m : copRunRightMovies_)
            all.push_back(m.get());
        return all;
    }
    const VarnixBinkVideo* CopRunLeft(int i) const { return copRunLeftMovies_[i].get(); }
    const VarnixBinkVideo* CopRunRight(int i) const { return copRunRightMovies_[i].get(); }
    const SpriteAnimation& Animation(int i) const { return animations_[i]; }
    // The three input panels: the bonus-game, in-game bonus and extra-feature groups.
    std::array<const VarnixInputListener*, 3> Panels() const {
        return {bonusGameInput_.get(), inGameBonusInput_.get(), extraFeatureInput_.get()};
    }
    VarnixRect BonusMeterRect(int i) const { return bonusMeterRects_[i]; }

    // --- sounds -------------------------------------------------------------------------------------
    const VarnixSample* ScatterCue(int n) const { return scatterCues_[n - 1].get(); }
    // n counts from 1: FreeSpinCue(1) reads element 0. Nothing checks the range, so 0 would read
    // before the first element.
    const VarnixSample* FreeSpinCue(int n) const { return freeSpinCues_[n - 1].get(); }
    const VarnixSample* TowerCue(int n) const { return towerCues_[n - 1].get(); }
    // Pairs each sample with its file name, so a failed check can say which sound is concerned.
    std::vector<std::pair<std::string, const VarnixSample*>> FeatureSamples() const {
        std::vector<std::pair<std::string, const VarnixSample*>> all;
        for (const FeatureSample& s : featureSamples_)
            all.emplace_back(s.file, s.sample.get());
        return all;
    }
    void SetStopSoundCount(int count) { featureStopSoundCount_ = count; }
    // Replaces the whole list and does not append; the by-value parameter lets a caller move a
    // list in without a copy.
    void SetWins(std::vector<WinRecord> wins) { wins_ = std::move(wins); }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }

    // --- state the drawing reads --------------------------------------------------------------------
    void SetPhase(int phase) {
        phase_ = phase;
        // Without this restart the new phase would inherit the old one's elapsed time.
        stateTimer_ = timeGetTime();
    }
    // The state timer as if the phase had started `ms` ago.
    void SetTimeInState(uint32_t ms) { stateTimer_ = timeGetTime() - ms; }
    // Prizes are indexed by reel from 0: with reel 2 and prizes 10, 20, 30, 40, 50, the selection
    // is 2 and its prize 30. All five are written, since the reels not picked have prizes as well.
    void SetPickedScatter(int reel, std::array<int32_t, 5> prizes) {
        selection_ = reel;
        for (int r = 0; r < 5; ++r)
            scatterPrizes_[r] = prizes[static_cast<size_t>(r)];
    }
    // Covers 15 cells, with reels counted from 0 and rows from 1, as SetCellState is called here.
    void SetAllCellsShown() {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                SetCellState(r, row, CellShown);
    }
};

// The machine's stand-in asset manifest.
const std::string ManifestName = "machines/downloads/Ravolet/VideoSlotRavolet.assets";
