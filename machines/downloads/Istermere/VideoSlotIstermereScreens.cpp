// VideoSlotIstermere's feature screens on the engine's screens: the cauldron round (screen 3), the
// ingredient gathering, the longevity skulls and the voodoo reels (screen 2), the potions' free spins
// (the wealth cycle holding the reels, the voodoo reels' motion) and leaving in a feature's middle.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/MouseCursor.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotIstermereTables;

namespace {

// Turns a point in the 1024 by 768 layout into fractions of the screen, so (512, 384) becomes
// (0.5, 0.5).
VarnixPoint IstermerePixel(const float (&p)[2]) {
    return VarnixPoint{p[0] / 1024.0f, p[1] / 768.0f};
}

// The rectangle holds left, top, width and height in layout pixels. All four are scaled to
// fractions, the unit in which the mouse position is compared.
bool IstermereMouseIn(const float (&r)[4]) {
    const VarnixPoint m = GetMousePosition();
    return IsPointInRect(m.x, m.y, r[0] / 1024.0f, r[1] / 768.0f, r[2] / 1024.0f, r[3] / 768.0f);
}

// For a rectangle {100, 200, 50, 40} the centre is pixel (125, 220), returned as 125/1024 and
// 220/768.
VarnixPoint IstermereRectCentre(const float (&r)[4]) {
    return VarnixPoint{(r[0] + r[2] / 2.0f) / 1024.0f, (r[1] + r[3] / 2.0f) / 768.0f};
}

// Rewinds before playing, so a movie used in an earlier round starts from its first frame. Null is
// accepted, which lets callers pass movies that did not load.
void StartMovieAt(VarnixBinkVideo* movie, bool loop) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(loop);
}

// A movie that is missing or no longer plays has ended.
bool MovieEnded(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsPlaying();
}

} // namespace

// The context comes back through a void pointer, so it must have been registered as a
// VideoSlotIstermere pointer. A pointer to one of its bases could have another address and the
// cast would not correct it.
void VideoSlotIstermere::FeatureInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotIstermere*>(context)->OnFeatureInput(event);
}

// Matches a file name to its sample by position, relying on LoadSounds having filled
// featureSamples_ in the same order. The second bound makes the result null while the samples are
// not loaded or after ReleaseSounds, so callers must test it.
VarnixSample* VideoSlotIstermere::FeatureSample(const std::string& file) const {
    static const std::vector<std::string> files = FeatureSampleFiles();
    for (size_t i = 0; i < files.size() && i < featureSamples_.size(); ++i)
        if (files[i] == file) return featureSamples_[i].get();
    return nullptr;
}

void VideoSlotIstermere::PlayFeatureSample(const std::string& file, int volume) {
    if (VarnixSample* sample = FeatureSample(file)) sample->Play(volume);
}

// --- the cauldron round ----------------------------------------------------------------------------------

void VideoSlotIstermere::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    blinkOn_ = false;
    blinkTime_ = timeGetTime();
    hoveredIngredient_ = -1;
    // Cleared before the insta-spin branch below, because PlayCauldronAtOnce would add an award
    // left pending from an earlier round.
    awardPending_ = false;
    StartCauldron();
    StartMovieAt(cauldronMovie_.get(), true);
    StartMovieAt(vapoursMovie_.get(), true);
    brewing_.SetBinkVideo(vapoursMovie_.get());
    brewing_.SetPositionToPoint(IstermerePixel(T::BrewingPoint));
    // The vapours movie already loops here but stays invisible until the last award is collected,
    // when UpdateBonusGameScreen fades it in.
    brewing_.SetAlpha(0.0f);
    if (developerMode_) Platform::LogLine("Dev Mode: Istermere cauldron opened");
    // This branch returns before the popup and the music start. EndCauldronRound has then already
    // run, so nothing after it may set a stage again.
    if (developerMode_ && instaSpin_) {
        PlayCauldronAtOnce();
        return;
    }
    featureStage_ = StageCauldronIntro;
    popup_.SetTexture(Gfx("Bonus/BonusStartPopup.png"));
    popup_.SetPositionToPoint(IstermerePixel(T::StartPopupPoint));
    popup_.SetAlpha(1.0f);
    cauldronHovered_ = false;
    for (const char* music : {"Bonus/IMRPickemAmb.ogg", "Bonus/IMRPickemMusic.ogg"})
        if (VarnixSample* sample = FeatureSample(music)) sample->FadeIn(1000, 100, FadeInPlayLooped);
}

// Finishes the round from whatever stage it has reached, without waiting for input or animations.
// It is called when the round opens or updates under insta-spin, and by PlayOwedFeatureAtOnce.
void VideoSlotIstermere::PlayCauldronAtOnce() {
    // An award drawn for a chosen ingredient is added once; the picks left are made as drops.
    if (awardPending_) {
        // StageCollectAward adds the award under the same flag. Whichever of the two runs first
        // clears it, so the award cannot be counted twice.
        awardPending_ = false;
        if (lastAward_[0] == 0)
            bonusFreeSpins_ += lastAward_[1];
        else
            bonusMultiplier_ += lastAward_[1];
    }
    // The body is empty because DropIngredient does the work itself. Its return value tells
    // whether to go on.
    while (DropIngredient()) {
    }
    EndCauldronRound();
}

// Draws the award at the moment an ingredient is taken, before it is dropped. The pick is counted
// off here, but the award reaches the totals only in StageCollectAward. In lastAward_ the first
// entry is 0 for free spins and anything else for the multiplier, and the second is the amount.
void VideoSlotIstermere::ChooseIngredientAward() {
    --picksLeft_;
    lastAward_ = DrawIngredientAward();
    awardPending_ = true;
    const int kind = lastAward_[0] == 0 ? 0 : 1;
    awardImage_.SetTexture(Gfx(kind == 0 ? "Bonus/CauldronFreeSpinsText.png" : "Bonus/CauldronMultiplierText.png"));
    awardImage_.SetPositionToPoint(IstermerePixel(T::AwardImagePoints[kind]));
    awardImage_.SetAlpha(0.0f);
    awardImage_.SetScale(1.0f);
    if (VarnixTextArea* text = GetTextArea(3)) {
        text->SetFont(fonts_[kind == 0 ? 1 : 2].get());
        const std::string value = std::to_string(lastAward_[1]);
        // The colon goes before a free spin amount and after a multiplier, so an amount of 3
        // becomes ":3" or "3:".
        text->SetText(kind == 0 ? ":" + value : value + ":");
        awardText_.SetTextArea(text);
    }
    awardText_.SetPositionToPoint(IstermereRectCentre(T::AwardTextRect));
    // Picture and text are prepared invisible. RevealIngredientAward fades them in once the
    // ingredient is dropped in the cauldron.
    awardText_.SetAlpha(0.0f);
    awardText_.SetScale(1.0f);
}

void VideoSlotIstermere::RevealIngredientAward() {
    // The sound files are numbered one below the amount and held to 1 to 5: an amount of 2 plays
    // file 1, 6 plays file 5, and both 1 and 10 are pulled back to the nearest end.
    const int n = std::clamp(lastAward_[1] - 1, 1, 5);
    PlayFeatureSample(std::string(lastAward_[0] == 0 ? "Bonus/IMRAddSpins" : "Bonus/IMRAddMult") + std::to_string(n) +
                      ".ogg");
    for (VarnixMovingTexture* image : {&awardImage_, &awardText_}) {
        image->SetScale(1.0f);
        image->FadeFromTo(0.0f, 1.0f, 750);
    }
}

// The single way out of the round, reached by the click after the potion movie and by
// PlayCauldronAtOnce. The stage is cleared first, so the insta-spin test in UpdateBonusGameScreen
// does not start the ending again.
void VideoSlotIstermere::EndCauldronRound() {
    featureStage_ = StageNone;
    for (const char* music : {"Bonus/IMRPickemAmb.ogg", "Bonus/IMRPickemMusic.ogg"})
        if (VarnixSample* sample = FeatureSample(music)) sample->FadeOut(1000, 100, FadeEndStop);
    // Insta-spin can end the round while an ingredient is still held as the cursor picture, so the
    // cursor is restored here as well as at the drop.
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
    FinishCauldron();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Istermere cauldron won " + std::to_string(bonusFreeSpins_) + " free spins at " +
                          std::to_string(bonusMultiplier_) + "x, potion " + std::to_string(potion_));
    ShowSessionStats();
    StartFreeSpinsFromBonusGame();
}

// Acts on the release of the left button, according to screen and stage. Stages without a branch
// ignore the click, which keeps a second click during a reveal or a flight from choosing again.
// The matching update methods make the moves that depend on time.
void VideoSlotIstermere::OnFeatureInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const uint32_t now = timeGetTime();
    if (screen_ == ScreenBonusGame) {
        switch (featureStage_) {
        case StageCauldronIntro:
            featureStage_ = StageChooseIngredient;
            if (developerMode_) Platform::LogLine("Dev Mode: Istermere choose an ingredient");
            blinkOn_ = false;
            blinkTime_ = now;
            // The stage has already changed, so an ingredient can be taken while the popup is
            // still fading.
            popup_.FadeFromTo(1.0f, 0.0f, 500);
            break;
        case StageChooseIngredient:
            for (int i = 0; i < T::IngredientKinds; ++i) {
                // The first rectangle that holds the pointer wins, so table order decides if two
                // overlap. A click outside all of them leaves the stage as it is.
                if (!IstermereMouseIn(T::IngredientRects[i])) continue;
                hoveredIngredient_ = i;
                featureStage_ = StageDropIngredient;
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Istermere ingredient " + std::to_string(i + 1) + " taken");
                blinkOn_ = false;
                blinkTime_ = now;
                ChooseIngredientAward();
                if (MouseCursor* cursor = GetMouseCursor()) {
                    cursor->SetTexture(
                        Gfx(std::string("Bonus/IngredientsIndividual/") + T::IngredientCursorImages[i] + ".png"));
                    cursor->SetSize(T::CursorSizes[i][0] / 1024.0f, T::CursorSizes[i][1] / 768.0f);
                }
                break;
            }
            break;
        case StageDropIngredient:
            // A click beside the cauldron changes nothing: the ingredient stays on the cursor and
            // its award stays pending.
            if (!IstermereMouseIn(T::CauldronRect)) break;
            featureStage_ = StageRevealAward;
            if (developerMode_) Platform::LogLine("Dev Mode: Istermere ingredient dropped");
            RevealIngredientAward();
            StartMovieAt(splashMovie_.get(), false);
            PlayFeatureSample("Bonus/IMRDropInCauldron.ogg");
            // The reveal is timed from here. UpdateBonusGameScreen sends the award to its counter
            // when RevealAwardMs has passed.
            stateTimer_ = now;
            if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
            break;
        case StagePotionMovie:
            // The round waits for this click and does not end by itself. Clicks are ignored while
            // the movie plays, and a missing movie counts as ended, so the player is not stuck.
            // The clamp keeps potion_ inside the four movies.
            if (MovieEnded(potionMovies_[std::clamp(potion_, 0, 3)].get())) EndCauldronRound();
            break;
        default:
            break;
        }
        return;
    }
    if (screen_ != ScreenInGameBonus) return;
    if (inGameBonusKind_ == T::BonusKindIngredients && featureStage_ == StageChooseScatter) {
        const VarnixPoint m = GetMousePosition();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                if (!IsScatter(liveReels_[reel].cells[row].symbol) ||
                    !IsPointInRect(m.x, m.y, rect.x, rect.y, rect.width, rect.height))
                    continue;
                const int32_t sample = PickScatter(reel, row);
                // A result of zero or less means the pick was not accepted. The stage then stays
                // open for another click. A positive result is the number of the award sound.
                if (sample <= 0) return;
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Istermere scatter " + std::to_string(reel + 1) + "-" +
                                      std::to_string(row) + " picked");
                featureStage_ = StageRevealScatter;
                // Rows in the reel cells run from 1 to 3, while cellImages_ has only the visible
                // rows, from 0 to 2.
                VarnixMovingTexture& image = cellImages_[reel][row - 1];
                // The picked cell changes from the "AddedDesat" picture set in StartInGameBonus to
                // the full one. The other cells keep theirs and are shown later, after this one.
                image.SetTexture(
                    Gfx("Scatter/+" + std::to_string(IngredientPicture(GetCellIngredients(reel, row))) + "Added.png"));
                image.FadeFromTo(0.0f, 1.0f, 750);
                image.SetScale(1.0f);
                PlayFeatureSample("IMRAwardIngredients" + std::to_string(sample) + ".ogg");
                stateTimer_ = now;
                return;
            }
        return;
    }
    if (inGameBonusKind_ == T::BonusKindLongevity && featureStage_ == StageChooseSkull) {
        const VarnixPoint m = GetMousePosition();
        for (int i = 0; i < 3; ++i) {
            const float w = T::SkullHitSize[0] / 1024.0f, h = T::SkullHitSize[1] / 768.0f;
            // The skull's x and y are its centre, so half the hit size is taken off to get the
            // corner. UpdateInGameBonusScreen uses the same box for hovering, and the two must
            // agree or a lit skull would not be the one clicked.
            if (!IsPointInRect(m.x, m.y, skullImages_[i].x - w / 2.0f, skullImages_[i].y - h / 2.0f, w, h)) continue;
            // While the skulls are on offer, chosenSkull_ also holds the hovered one. Leaving
            // StageChooseSkull on the next line freezes it as the choice, since the hover code
            // runs in that stage only.
            chosenSkull_ = i;
            featureStage_ = StageRevealSkull;
            if (developerMode_) Platform::LogLine("Dev Mode: Istermere skull " + std::to_string(i + 1) + " chosen");
            RevealSkull();
            return;
        }
    }
}

void VideoSlotIstermere::UpdateBonusGameScreen() {
    // The developer's insta-spin plays a round on show out at once.
    if (developerMode_ && instaSpin_ && featureStage_ != StageNone) {
        PlayCauldronAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // These three movies and the four images below advance in every stage, as they can outlast the
    // stage that started them. The potion movie is advanced in its own stage.
    for (VarnixBinkVideo* movie : {cauldronMovie_.get(), vapoursMovie_.get(), splashMovie_.get()})
        if (movie) movie->Update();
    for (VarnixMovingTexture* image : {&brewing_, &popup_, &awardImage_, &awardText_})
        image->Update();
    auto blink = [this, now] {
        if (now - blinkTime_ > T::BlinkMs) {
            blinkOn_ = !blinkOn_;
            blinkTime_ = now;
        }
    };
    switch (featureStage_) {
    case StageChooseIngredient: {
        int hovered = -1;
        for (int i = 0; i < T::IngredientKinds && hovered < 0; ++i)
            if (IstermereMouseIn(T::IngredientRects[i])) hovered = i;
        if (hovered >= 0) {
            if (hovered != hoveredIngredient_) PlayFeatureSample("Bonus/IMRMouseOver.ogg");
            // Pointing at an ingredient keeps the blink off and its timer fresh, so blinking
            // resumes a full BlinkMs after the pointer leaves. The sound above plays only when the
            // hovered ingredient changes.
            blinkOn_ = false;
            blinkTime_ = now;
        } else {
            blink();
        }
        hoveredIngredient_ = hovered;
        break;
    }
    case StageDropIngredient: {
        const bool over = IstermereMouseIn(T::CauldronRect);
        if (over) {
            // The previous state is kept in cauldronHovered_, so the sound marks entering the
            // cauldron and does not repeat while the pointer rests there.
            if (!cauldronHovered_) PlayFeatureSample("Bonus/IMRMouseOver.ogg");
            blinkOn_ = false;
            blinkTime_ = now;
        } else {
            blink();
        }
        cauldronHovered_ = over;
        break;
    }
    case StageRevealAward:
        if (now - stateTimer_ > T::RevealAwardMs) {
            featureStage_ = StageCollectAward;
            const VarnixPoint to =
                IstermereRectCentre(lastAward_[0] == 0 ? T::SpinsCounterRect : T::MultiplierCounterRect);
            for (VarnixMovingTexture* image : {&awardImage_, &awardText_}) {
                // The award reaches its counter after 500 ms but shrinks for 800 ms. The next
                // stage waits for both picture and text to stop animating before the total
                // changes.
                image->MoveToPoint(to, 500);
                image->ScaleFromTo(image->GetScale(), 0.0f, 800);
            }
        }
        break;
    case StageCollectAward:
        if (awardImage_.IsAnimating() || awardText_.IsAnimating()) break;
        // The flag ensures one addition per award, shared with PlayCauldronAtOnce. The totals
        // change here, when the picture has vanished at the counter.
        if (awardPending_) {
            awardPending_ = false;
            if (lastAward_[0] == 0)
                bonusFreeSpins_ += lastAward_[1];
            else
                bonusMultiplier_ += lastAward_[1];
        }
        // picksLeft_ went down when the ingredient was taken, so zero here means the award just
        // added was the last.
        if (picksLeft_ <= 0) {
            featureStage_ = StageBrewPotion;
            PlayFeatureSample("Bonus/IMRCreatePotion.ogg");
            brewing_.FadeFromTo(0.0f, 1.0f, 500);
        } else {
            featureStage_ = StageChooseIngredient;
            hoveredIngredient_ = -1;
            blinkOn_ = false;
            blinkTime_ = now;
            if (developerMode_) Platform::LogLine("Dev Mode: Istermere choose an ingredient");
        }
        break;
    case StageBrewPotion:
        // The potion movie starts once, after the vapours have fully faded in. The stage change
        // that follows keeps it from being rewound on the next update.
        if (brewing_.IsAnimating()) break;
        featureStage_ = StagePotionMovie;
        StartMovieAt(potionMovies_[std::clamp(potion_, 0, 3)].get(), false);
        break;
    case StagePotionMovie:
        // No stage change happens here. The click handled in OnFeatureInput ends the round once
        // this movie has stopped.
        if (VarnixBinkVideo* movie = potionMovies_[std::clamp(potion_, 0, 3)].get()) movie->Update();
        break;
    default:
        break;
    }
}

// --- screen 2: the gathering, the skulls, the voodoo reels ----------------------------------------------

void VideoSlotIstermere::StartInGameBonus() {
    inGameBonusTotal_ = 0;
    const uint32_t now = timeGetTime();
    blinkOn_ = false;
    blinkTime_ = now;
    stateTimer_ = now;
    switch (inGameBonusKind_) {
    case T::BonusKindIngredients:
        // Unlike the two other kinds, this one has no insta-spin test here. The next call of
        // UpdateInGameBonusScreen finds the stage set and plays the gathering out.
        featureStage_ = StageChooseScatter;
        hoveredReel_ = hoveredRow_ = -1;
        StartGathering();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixMovingTexture& image = cellImages_[reel][row - 1];
                // The images are reused from one gathering to the next, so effects still running
                // from the last one must be stopped before position, alpha and scale are set.
                image.StopEffects();
                image.SetPositionToPoint(layout_.cellCentres[reel][row]);
                image.SetAlpha(0.0f);
                image.SetScale(1.0f);
                // A cell without ingredients keeps its old texture, which does not show because
                // its alpha was just set to 0.
                const int32_t value = GetCellIngredients(reel, row);
                if (value > 0)
                    image.SetTexture(Gfx("Scatter/+" + std::to_string(IngredientPicture(value)) + "AddedDesat.png"));
            }
        StartMovieAt(sparkleMovie_.get(), true);
        if (developerMode_) Platform::LogLine("Dev Mode: Istermere gathering opened");
        break;
    case T::BonusKindLongevity:
        featureStage_ = StageSkullsAppear;
        chosenSkull_ = -1;
        StartSkulls();
        if (developerMode_ && instaSpin_) {
            PlayInGameBonusAtOnce();
            return;
        }
        // The sounds are numbered 0 to 4 inside StartSkullPick, so -1 matches none of them and
        // leaves the first draw free.
        lastSkullSound_ = -1;
        StartSkullPick();
        break;
    case T::BonusKindVoodoo:
        featureStage_ = StageVoodooIntro;
        if (developerMode_ && instaSpin_) {
            PlayInGameBonusAtOnce();
            return;
        }
        for (int reel = 0; reel < 5; ++reel)
            if (wildReels_[static_cast<size_t>(reel)]) StartMovieAt(wildReelMovies_[reel].get(), true);
        StartMovieAt(voodooTextMovie_.get(), false);
        if (VarnixSample* loop = FeatureSample("Bonus/IMRReelWildLoop.ogg")) loop->FadeIn(500, 100, FadeInPlayLooped);
        break;
    default:
        // A kind without stages of its own closes the screen at once, as no update branch would
        // ever lead out of it.
        EndInGameBonusScreen();
        break;
    }
}

// Settles the current bonus without its animations, for insta-spin and for leaving in the middle.
// EvaluateFreeSpinAtOnce also calls it when the bonus screen was not opened, so it works on the
// game state first and closes a screen only if there is one.
void VideoSlotIstermere::PlayInGameBonusAtOnce() {
    switch (inGameBonusKind_) {
    case T::BonusKindIngredients:
        // A scatter not yet picked: the one under the pointer, else the first in cell order.
        if (pickedReel_ < 0)
            for (int reel = 0; reel < 5 && pickedReel_ < 0; ++reel)
                for (int row = 1; row <= 3 && pickedReel_ < 0; ++row)
                    if (GetCellIngredients(reel, row) > 0) PickScatter(reel, row);
        CollectGathering();
        break;
    case T::BonusKindLongevity:
        // Each longevity symbol not done: the skull chosen among those on show, else the first; a
        // symbol whose skulls have not come out adds one value drawn for it alone.
        while (nextLongevityCell_ < longevityCells_.size()) {
            // This call has to move nextLongevityCell_ on, or the loop would not end. A choice
            // already made serves the current symbol only: it is reset below, so the symbols after
            // it use skull 0.
            AddSkullSpinsAtOnce(chosenSkull_ >= 0 ? chosenSkull_ : 0);
            chosenSkull_ = -1;
        }
        break;
    case T::BonusKindVoodoo:
        for (int reel = 0; reel < 5; ++reel) {
            if (!wildReels_[static_cast<size_t>(reel)]) continue;
            ReelState& state = liveReels_[reel];
            // The three visible cells get the result that the voodoo spin would have ended with.
            // Setting the reel idle with no scroll offset makes it rest squarely, even if it was
            // caught in the middle of its motion.
            for (int row = 1; row <= 3; ++row)
                state.cells[row].symbol = GetWildSymbol();
            state.motion = ReelIdle;
            state.scrollOffset = 0.0f;
        }
        if (VarnixSample* loop = FeatureSample("Bonus/IMRReelWildLoop.ogg")) loop->Stop();
        break;
    default:
        break;
    }
    // Cleared before the screen is closed, so an update that still sees insta-spin does not play
    // the bonus a second time.
    featureStage_ = StageNone;
    if (screen_ == ScreenInGameBonus) EndInGameBonusScreen();
}

// Offers three skulls for one longevity symbol. It runs again after each collected choice, and
// when nextLongevityCell_ has reached the end of longevityCells_ it closes the screen instead.
// With two symbols, indexes 0 and 1 get a pick and the call with index 2 ends the bonus. An empty
// list ends it on the first call.
void VideoSlotIstermere::StartSkullPick() {
    if (nextLongevityCell_ >= longevityCells_.size()) {
        featureStage_ = StageNone;
        EndInGameBonusScreen();
        return;
    }
    const std::array<int, 2> cell = longevityCells_[nextLongevityCell_];
    const VarnixPoint c = layout_.cellCentres[cell[0]][cell[1]];
    featureStage_ = StageSkullsAppear;
    int k = 0;
    // Draws again until the sound differs from the last one. After sound 2, for example, one of 0,
    // 1, 3 and 4 follows, and the file number is one higher.
    do {
        k = static_cast<int>(RandomUInt32() % 5);
    } while (k == lastSkullSound_);
    PlayFeatureSample("Bonus/OXLSkullAppear" + std::to_string(k + 1) + ".ogg");
    lastSkullSound_ = k;
    // Must come before the loop below, which writes skullSpins_ into the number texts. All three
    // values are therefore fixed before the player chooses.
    DrawSkulls();
    caption_.SetTexture(Gfx("LongevityPotion/ChooseSkullText.png"));
    caption_.SetPosition(c.x, c.y + T::CaptionDrop);
    caption_.SetAlpha(1.0f);
    caption_.SetScale(0.0f);
    caption_.ScaleFromTo(0.0f, 1.0f, 600);
    for (int i = 0; i < 3; ++i) {
        const float dx = T::SkullOffsets[i] / 1024.0f;
        skullImages_[i].StopEffects();
        skullImages_[i].SetTexture(Gfx(std::string("LongevityPotion/") + T::SkullNames[i] + ".png"));
        // The skulls start on the symbol's cell at scale 0 and spread to their offsets while
        // growing. Texts and numbers are placed at the final positions straight away, but stay
        // invisible until RevealSkull.
        skullImages_[i].SetPositionToPoint(c);
        skullImages_[i].SetScale(0.0f);
        skullImages_[i].SetAlpha(1.0f);
        skullImages_[i].MoveTo(c.x + dx, c.y, 600);
        skullImages_[i].ScaleFromTo(0.0f, 1.0f, 600);
        skullOverlays_[i].StopEffects();
        skullOverlays_[i].SetTexture(Gfx("LongevityPotion/FreeSpinsTextGray.png"));
        skullOverlays_[i].SetAlpha(0.0f);
        skullOverlays_[i].SetScale(1.0f);
        skullOverlays_[i].SetPosition(c.x + dx, c.y);
        // Text areas 5, 6 and 7 belong to skulls 0, 1 and 2. RevealSkull reaches the chosen one by
        // the same sum to change its font.
        if (VarnixTextArea* number = GetTextArea(5 + i)) {
            number->SetFont(fonts_[3].get());
            number->SetText(std::to_string(skullSpins_[static_cast<size_t>(i)]));
            skullNumbers_[i].SetTextArea(number);
        }
        skullNumbers_[i].StopEffects();
        skullNumbers_[i].SetPosition(c.x + dx, c.y - T::SkullNumberRise);
        skullNumbers_[i].SetAlpha(0.0f);
        skullNumbers_[i].SetScale(1.0f);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotIstermere::RevealSkull() {
    const int32_t v = skullSpins_[static_cast<size_t>(std::clamp(chosenSkull_, 0, 2))];
    // The file number is one above the value and stops at 5: a value of 2 plays file 3, while 4
    // and 7 both play file 5.
    PlayFeatureSample("Bonus/IMRAddSpins" + std::to_string(std::min(v, 4) + 1) + ".ogg");
    caption_.FadeFromTo(caption_.GetAlpha(), 0.0f, 500);
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == chosenSkull_;
        if (chosen) skullOverlays_[i].SetTexture(Gfx("LongevityPotion/FreeSpinsText.png"));
        if (chosen)
            if (VarnixTextArea* number = GetTextArea(5 + i)) number->SetFont(fonts_[4].get());
        // The chosen skull's value appears in 500 ms and the other two take 1500 ms, so the win is
        // readable first. The stage lasts until the slower pair has finished.
        skullOverlays_[i].FadeFromTo(0.0f, 1.0f, chosen ? 500 : 1500);
        skullNumbers_[i].FadeFromTo(0.0f, 1.0f, chosen ? 500 : 1500);
    }
    stateTimer_ = timeGetTime();
}

// Draws the skulls back into the cell they came from. It must run after PickSkull, which has
// already moved nextLongevityCell_ on, hence the minus 1. The index must be at least 1 here, since
// 0 minus 1 would wrap to a huge unsigned value.
void VideoSlotIstermere::CollapseSkulls() {
    if (longevityCells_.empty()) return;
    const std::array<int, 2> cell = longevityCells_[std::min(nextLongevityCell_, longevityCells_.size()) - 1];
    const VarnixPoint c = layout_.cellCentres[cell[0]][cell[1]];
    for (int i = 0; i < 3; ++i)
        for (VarnixMovingTexture* image : {&skullImages_[i], &skullOverlays_[i], &skullNumbers_[i]}) {
            image->MoveToPoint(c, 500);
            image->ScaleFromTo(image->GetScale(), 0.0f, 500);
        }
}

// Advances all the cell images as well as reporting on them, so it belongs once in each update.
// The loops do not stop at the first moving image, because the rest would then miss their step.
bool VideoSlotIstermere::AnyCellImageAnimating() {
    bool any = false;
    for (auto& reel : cellImages_)
        for (VarnixMovingTexture& image : reel) {
            image.Update();
            any = any || image.IsAnimating();
        }
    return any;
}

// Like AnyCellImageAnimating, this both advances and reports. The caption is advanced but left out
// of the answer, so its effects do not hold up a stage.
bool VideoSlotIstermere::AnySkullAnimating() {
    bool any = false;
    caption_.Update();
    for (int i = 0; i < 3; ++i)
        for (VarnixMovingTexture* image : {&skullImages_[i], &skullOverlays_[i], &skullNumbers_[i]}) {
            image->Update();
            any = any || image->IsAnimating();
        }
    return any;
}

// Runs the bonus in progress by kind and then by stage. Clicks from OnFeatureInput start the
// reveals, and this method carries them on to collection and to closing the screen.
void VideoSlotIstermere::UpdateInGameBonusScreen() {
    if (developerMode_ && instaSpin_ && featureStage_ != StageNone) {
        PlayInGameBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (inGameBonusKind_) {
    case T::BonusKindIngredients: {
        if (sparkleMovie_) sparkleMovie_->Update();
        const bool animating = AnyCellImageAnimating();
        switch (featureStage_) {
        case StageChooseScatter: {
            int reelOver = -1, rowOver = -1;
            const VarnixPoint m = GetMousePosition();
            for (int reel = 0; reel < 5 && reelOver < 0; ++reel)
                for (int row = 1; row <= 3 && reelOver < 0; ++row) {
                    VarnixRect rect{};
                    GetCellRect(rect, reel, row);
                    if (GetCellIngredients(reel, row) > 0 &&
                        IsPointInRect(m.x, m.y, rect.x, rect.y, rect.width, rect.height)) {
                        reelOver = reel;
                        rowOver = row;
                    }
                }
            if (reelOver >= 0) {
                // The sound plays on entering another cell, not while resting on one.
                if (reelOver != hoveredReel_ || rowOver != hoveredRow_) PlayFeatureSample("Bonus/IMRMouseOver.ogg");
                blinkTime_ = now;
            } else {
                // The pointer has just left a cell, so the blink restarts from off with a full
                // interval ahead.
                if (hoveredReel_ >= 0) {
                    blinkOn_ = false;
                    blinkTime_ = now;
                } else if (now - blinkTime_ > T::BlinkMs) {
                    blinkOn_ = !blinkOn_;
                    blinkTime_ = now;
                }
            }
            hoveredReel_ = reelOver;
            hoveredRow_ = rowOver;
            break;
        }
        case StageRevealScatter:
            if (animating) {
                // While images move the timer is pushed forward, so RevealScatterMs is counted
                // from the end of the fade and not from the click. The later stages here and in
                // the skull pick use the same method.
                stateTimer_ = now;
                break;
            }
            if (now - stateTimer_ <= T::RevealScatterMs) break;
            featureStage_ = StageCollectScatter;
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row) {
                    if (GetCellIngredients(reel, row) <= 0) continue;
                    VarnixMovingTexture& image = cellImages_[reel][row - 1];
                    // The picked picture flies to the ingredient meter and shrinks away. The other
                    // cells fade in with their "AddedDesat" pictures, showing what they held.
                    if (reel == pickedReel_ && row == pickedRow_) {
                        image.MoveToPoint(IstermereRectCentre(T::IngredientMeterRect), 750);
                        image.ScaleFromTo(image.GetScale(), 0.0f, 1000);
                    } else {
                        image.FadeFromTo(0.0f, 1.0f, 750);
                    }
                }
            stateTimer_ = now;
            break;
        case StageCollectScatter:
            if (animating) {
                stateTimer_ = now;
                break;
            }
            // The ingredients are collected when the picture has reached the meter. The stage
            // changes right after, so this runs once on this path.
            CollectGathering();
            featureStage_ = StageScatterDone;
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row)
                    if (GetCellIngredients(reel, row) > 0) cellImages_[reel][row - 1].FadeFromTo(1.0f, 0.0f, 750);
            break;
        case StageScatterDone:
            if (animating) break;
            featureStage_ = StageNone;
            EndInGameBonusScreen();
            break;
        default:
            break;
        }
        break;
    }
    case T::BonusKindLongevity: {
        const bool animating = AnySkullAnimating();
        switch (featureStage_) {
        case StageSkullsAppear:
            if (animating) {
                // Choosing opens only after the skulls have come to rest for StageSettleMs,
                // because their hit boxes follow their positions.
                stateTimer_ = now;
            } else if (now - stateTimer_ > T::StageSettleMs) {
                featureStage_ = StageChooseSkull;
                chosenSkull_ = -1;
            }
            break;
        case StageChooseSkull: {
            const VarnixPoint m = GetMousePosition();
            int over = -1;
            for (int i = 0; i < 3 && over < 0; ++i) {
                const float w = T::SkullHitSize[0] / 1024.0f, h = T::SkullHitSize[1] / 768.0f;
                if (IsPointInRect(m.x, m.y, skullImages_[i].x - w / 2.0f, skullImages_[i].y - h / 2.0f, w, h)) over = i;
            }
            // Sets the textures of all three skulls at once. With lit true and only = 1, skull 1
            // gets the "MO" picture and the others the plain one. With only below 0, all three
            // light up together, which is the blink.
            auto show = [this](bool lit, int only) {
                for (int i = 0; i < 3; ++i)
                    skullImages_[i].SetTexture(Gfx(std::string("LongevityPotion/") + T::SkullNames[i] +
                                                   ((lit && (only < 0 || only == i)) ? "MO.png" : ".png")));
            };
            if (over >= 0) {
                if (over != chosenSkull_) {
                    blinkOn_ = false;
                    show(true, over);
                    PlayFeatureSample("Bonus/IMRMouseOver.ogg");
                }
                chosenSkull_ = over;
            } else {
                // A value of 0 or more here means the pointer was on a skull at the last update
                // and has just left it. The lit picture is put back and the blink starts over.
                if (chosenSkull_ >= 0) {
                    show(false, -1);
                    blinkOn_ = false;
                    blinkTime_ = now;
                } else if (now - blinkTime_ > T::BlinkMs) {
                    blinkOn_ = !blinkOn_;
                    blinkTime_ = now;
                    show(blinkOn_, -1);
                }
                chosenSkull_ = -1;
            }
            break;
        }
        case StageRevealSkull:
            if (animating) {
                stateTimer_ = now;
            } else if (now - stateTimer_ > T::StageSettleMs) {
                featureStage_ = StageCollectSkull;
                // PickSkull must come before CollapseSkulls, which looks one place back from the
                // advanced index. The clamp keeps the choice within the three skulls.
                PickSkull(std::clamp(chosenSkull_, 0, 2));
                chosenSkull_ = -1;
                CollapseSkulls();
                stateTimer_ = now;
            }
            break;
        case StageCollectSkull:
            if (animating) {
                stateTimer_ = now;
            } else if (now - stateTimer_ > T::StageSettleMs) {
                chosenSkull_ = -1;
                // Either opens the pick for the next longevity symbol or, when none is left,
                // closes the screen.
                StartSkullPick();
            }
            break;
        default:
            break;
        }
        break;
    }
    case T::BonusKindVoodoo: {
        // The wild reels turn while this screen is up, so their motion is driven from here.
        UpdateReelMotion();
        if (voodooTextMovie_) voodooTextMovie_->Update();
        for (int reel = 0; reel < 5; ++reel)
            if (wildReels_[static_cast<size_t>(reel)] && wildReelMovies_[reel]) wildReelMovies_[reel]->Update();
        if (featureStage_ == StageVoodooIntro) {
            // The reels wait for a set frame of the text movie. A movie that has stopped also lets
            // them go, so the stage cannot wait for a frame that will not come.
            if (!MovieReachedFrameOrStopped(voodooTextMovie_.get(), T::VoodooTextFrame)) break;
            featureStage_ = StageVoodooReels;
            for (int reel = 0; reel < 5; ++reel) {
                if (!wildReels_[static_cast<size_t>(reel)]) continue;
                // Each reel counts its spin from its own start.
                stopDelay_[reel] = T::VoodooSpinMs;
                // UpdateReelMotion reads this start time together with the delay above to decide
                // when wilds begin to enter the reel.
                stoppableSince_[reel] = now;
                ReelState& state = liveReels_[reel];
                state.motion = ReelSpinningUp;
                state.reverse = 1;
                state.speed = T::VoodooReelSpeed;
                state.decelerating = 0;
                state.targetPending = 0;
                state.lastUpdate = now;
            }
            stateTimer_ = now;
        } else if (featureStage_ == StageVoodooReels) {
            bool moving = false;
            for (int reel = 0; reel < 5; ++reel)
                moving = moving || liveReels_[reel].motion != ReelIdle;
            if (moving) {
                // The timer is held while any of the five reels moves, so the screen closes
                // StageSettleMs after the last one has come to rest.
                stateTimer_ = now;
            } else if (now - stateTimer_ > T::StageSettleMs) {
                featureStage_ = StageNone;
                if (VarnixSample* loop = FeatureSample("Bonus/IMRReelWildLoop.ogg")) {
                    loop->FadeOut(500, 100, FadeEndStop);
                }
                EndInGameBonusScreen();
            }
        }
        break;
    }
    default:
        break;
    }
}

// --- the potions' free spins ------------------------------------------------------------------------------

void VideoSlotIstermere::OnFreeSpinsTriggered() {
    Base::OnFreeSpinsTriggered();
    // Wild reels and wealth flags may be left from earlier free spins, so they are cleared before
    // the first new spin.
    wildReels_.fill(false);
    wealthArriving_ = wealthShown_ = wealthLeaving_ = false;
    wealthTime_ = timeGetTime();
    StartMovieAt(smokeMovie_.get(), true);
}

// Draws the next multiplier and starts its arrival. The value waits in drawnWealthMultiplier_ and
// comes into force in AdvanceWealthCycle, when the movie has brought it in.
void VideoSlotIstermere::StartWealthMultiplier() {
    drawnWealthMultiplier_ = DrawWealthMultiplier();
    PlayFeatureSample("Bonus/IMRWealthMult" + std::to_string(drawnWealthMultiplier_) + ".ogg");
    wealthArriving_ = true;
    wealthShown_ = wealthLeaving_ = false;
    wealthTime_ = timeGetTime();
    // Multipliers count from 1 and movies from 0, so a multiplier of 4 plays entry 3. The draw
    // must therefore give at least 1.
    StartMovieAt(wealthMovies_[drawnWealthMultiplier_ - 1].get(), false);
    // The developer's insta-spin lands the reels at once: the multiplier is in force at once.
    if (developerMode_ && instaSpin_) AdvanceWealthCycle();
}

// The three flags make a cycle: arriving, shown, leaving, then a new draw through
// StartWealthMultiplier. While shown, nothing is advanced and the multiplier stays in force.
// Outside free spins, or with another potion, the call does nothing.
void VideoSlotIstermere::AdvanceWealthCycle() {
    if (!inFreeSpins_ || potion_ != T::PotionWealth) return;
    VarnixBinkVideo* movie = wealthMovies_[std::clamp(drawnWealthMultiplier_, 1, 10) - 1].get();
    const uint32_t now = timeGetTime();
    if (wealthArriving_) {
        if (MovieReachedFrameOrStopped(movie, T::WealthArrivedFrame) || (developerMode_ && instaSpin_)) {
            wealthArriving_ = false;
            wealthShown_ = true;
            wealthMultiplier_ = drawnWealthMultiplier_;
            // The movie is frozen on the arrival frame, so the multiplier stays on view during the
            // spin.
            if (movie) {
                movie->Stop();
                movie->ShowFrame(T::WealthArrivedFrame);
            }
        } else if (movie) {
            movie->Update();
        }
    } else if (wealthLeaving_) {
        if (movie && movie->IsPlaying()) {
            movie->Update();
        } else if (now - wealthTime_ > T::WealthWaitMs) {
            StartWealthMultiplier();
        }
    }
}

void VideoSlotIstermere::UpdateReelMotion() {
    // The reels keep spinning while a wealth multiplier arrives or leaves: no reel becomes stoppable.
    if (inFreeSpins_ && potion_ == T::PotionWealth && phase_ == PhaseSpinning) {
        AdvanceWealthCycle();
        // Tested after the cycle has advanced, so the reels are released in the same update in
        // which the multiplier arrives. Until then the start time keeps moving to now and no delay
        // can run out.
        if (wealthArriving_ || wealthLeaving_) {
            const uint32_t now = timeGetTime();
            for (int r = 0; r < MaxReels; ++r)
                stoppableSince_[r] = now;
        }
    }
    // Kept from before the engine's step, for two uses below: a changed stop shows that a symbol
    // has entered the reel, and the delay and start time are put back.
    int32_t stopsBefore[MaxReels] = {};
    uint32_t delays[MaxReels] = {};
    uint32_t since[MaxReels] = {};
    for (int r = 0; r < MaxReels; ++r) {
        stopsBefore[r] = liveReels_[r].stop;
        delays[r] = stopDelay_[r];
        since[r] = stoppableSince_[r];
    }
    VideoSlotMachine::UpdateReelMotion();
    if (featureStage_ != StageVoodooReels) return;
    // A voodoo reel spins up; once its own delay has passed since its start each symbol entering
    // below is the wild, and it settles as soon as the wild fills its window. Its delay is its own:
    // the engine's stop delays do not touch it.
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        if (!wildReels_[static_cast<size_t>(r)]) continue;
        ReelState& reel = liveReels_[r];
        // A wild reel that has come to rest no longer needs its movie. Stopping it again on later
        // updates changes nothing.
        if (reel.motion == ReelIdle) {
            if (wildReelMovies_[r]) wildReelMovies_[r]->Stop();
            continue;
        }
        if (reel.motion != ReelSpinningUp) continue;
        stopDelay_[r] = delays[r];
        stoppableSince_[r] = since[r];
        const bool delayOver = now - stoppableSince_[r] > stopDelay_[r];
        // The new symbol is in the cell just below the window: with rows_ at 3 that is cell 4. The
        // min keeps the index inside the reel. Replacing symbols before the delay is over would
        // end the spin too early.
        if (reel.stop != stopsBefore[r] && delayOver)
            reel.cells[std::min(rows_ + 1, CellsPerReel - 1)].symbol = GetWildSymbol();
        bool filled = true;
        for (int row = 1; row <= 3; ++row)
            filled = filled && reel.cells[row].symbol == GetWildSymbol();
        // The wilds move up from below one symbol at a time, so the reel turns on after its delay
        // until rows 1 to 3 all hold the wild. It then goes into the bounce, and the motion test
        // above leaves the rest to the engine.
        if (delayOver && filled) {
            PlaySound(SlotSoundReelStop, false);
            reel.motion = ReelBounceUpward;
            reel.bounceCount = 0;
            reel.lastUpdate = now;
        }
    }
}

// --- leaving ------------------------------------------------------------------------------------------------

void VideoSlotIstermere::EvaluateFreeSpinAtOnce() {
    // The spin's features as its screens would have played them, before it is evaluated.
    if (potion_ == T::PotionWealth && !wealthShown_) {
        // A multiplier already on its way was drawn and announced by its sound, so it is kept: one
        // arriving as 4 counts as 4. Otherwise a new one is drawn for this spin.
        if (!wealthArriving_) drawnWealthMultiplier_ = DrawWealthMultiplier();
        wealthMultiplier_ = drawnWealthMultiplier_;
        wealthArriving_ = wealthLeaving_ = false;
        wealthShown_ = true;
    }
    if (potion_ == T::PotionLongevity || potion_ == T::PotionVoodoo) {
        if (CheckInGameBonusTrigger()) {
            if (inGameBonusKind_ == T::BonusKindLongevity) {
                // The skulls are set up as the screen would have done, since PlayInGameBonusAtOnce
                // works through longevityCells_. With no choice made, it uses skull 0 for every
                // symbol.
                StartSkulls();
                chosenSkull_ = -1;
            }
            PlayInGameBonusAtOnce();
        }
    }
    // The base evaluation comes last, because the multiplier, the added spins and the wild cells
    // must be in place before the spin is valued.
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

// Plays out a feature whose screen is open and returns true if that moved the game to another
// phase or screen. If nothing moved, the base class gets its turn.
bool VideoSlotIstermere::PlayOwedFeatureAtOnce() {
    const int phase = phase_;
    const int screen = screen_;
    // Phase and screen must both match, so a feature whose phase is set while its screen is not
    // open is left to the base class.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame)
        PlayCauldronAtOnce();
    else if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus)
        PlayInGameBonusAtOnce();
    if (phase_ != phase || screen_ != screen) return true;
    return Base::PlayOwedFeatureAtOnce();
}
