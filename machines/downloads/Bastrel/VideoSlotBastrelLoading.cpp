// VideoSlotBastrel: the staged loading of the machine's own assets (progress 25 to 100) and their
// release.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotBastrelTables;

namespace {

// The digit fonts' glyphs from ',' (then '-', '.', '/', the digits, ':' and ';'), as wide as given.
constexpr int AwardFontWidths[16] = {4, 0, 0, 0, 20, 8, 20, 20, 20, 20, 20, 20, 20, 20, 0, 22};
// The table ends at '9': the digit d sits at index 4 + d, so '1' is entry 5 and 9 wide. The order
// of the entries must stay that of the character codes from ','.
constexpr int MeterFontWidths[14] = {7, 9, 14, 0, 11, 9, 11, 11, 12, 12, 11, 11, 11, 11};

// The caller owns the returned area, but the font is passed as a plain pointer and stays the
// machine's, so it has to outlive the area. The text starts empty and the position at the origin.
std::unique_ptr<VarnixTextArea> MakeText(VarnixBitmapFont* font, float height) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(0.0f, 0.0f, 0.25f, height);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// Without a draw manager the load is skipped silently; the caller has already kept or can rebuild
// the name.
void LoadNamed(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

} // namespace

// --- loading and release ------------------------------------------------------------------------------------

void VideoSlotBastrel::LoadStep() {
    // This return skips the increment at the end, so progress below 25 is left to the base class.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Each call does one stage and adds 5, which takes 15 calls from 25 to 100. The value sets the
    // order, not the place in the switch: 40 runs before 45 although it is written after it.
    switch (loadProgress_) {
    case 25:
        // The reel plate, the 15 symbols, the four pay-chart pages and the line-bet overlays.
        reelPlate_ = Gfx("MainReelPlate.png");
        LoadNamed(reelPlate_);
        // The offset from TexSymbolFirst is the symbol number, so the names must keep the order of
        // the tables: s = 2 loads "Symbols/BonusTrigger.png".
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolAssetNames[s] + ".png");
            LoadNamed(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 0 but their files from 1: page 0 is "Payglass/Payglass1.png".
        for (int page = 0; page < T::PayChartPages; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".png");
            LoadNamed(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        LoadNamed(textureNames_[TexOverlayFirst]);
        LoadNamed(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
        // The movies are split over two calls: stage 30 opens symbols 0 to 5 (Ace to Jack) and
        // stage 35 the rest from 6 (King). The file comes from SymbolAssetNames and the movie's
        // own name from SymbolMovieNames, so both tables need the same order.
        for (int s = loadProgress_ == 30 ? 0 : 6; s < (loadProgress_ == 30 ? 6 : T::SymbolCount); ++s)
            animations_[s].LoadVideo(std::string(T::FileFolder) + "Gfx/Symbols/" + T::SymbolAssetNames[s] + ".bik",
                                     std::string("BASTREL_SYMBOL_") + T::SymbolMovieNames[s] + "_Bink", false,
                                     SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 45:
        // Both fonts are made before the text areas because MakeText is handed their pointers.
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(std::string(T::FileFolder) + "Fonts/AwardFont26x32.png", 16, 16, ',',
                                  AwardFontWidths);
        meterFont_ = std::make_unique<VarnixBitmapFont>();
        meterFont_->LoadFromImage(std::string(T::FileFolder) + "Fonts/MeterFont14x20.png", 14, 14, ',',
                                  MeterFontWidths);
        fanMeterTextArea_ = MakeText(meterFont_.get(), 0.0417f);
        freeSpinsLeftText_ = MakeText(meterFont_.get(), 0.0417f);
        multiplierText_ = MakeText(meterFont_.get(), 0.0417f);
        awardWinText_ = MakeText(awardFont_.get(), 0.0833f);
        fansCountedText_ = MakeText(awardFont_.get(), 0.0833f);
        milestoneText_ = MakeText(awardFont_.get(), 0.0833f);
        break;
    case 40:
        LoadNamed(Gfx("Symbols/WildReelLockedOverlay.png"));
        break;
    case 50: {
        // The map's and the crowd count's clicks come through panels of the machine's own.
        DropChild(bonusGameInput_);
        auto bonus = std::make_unique<VarnixUserInputHandler>();
        bonus->SetCallback(this, BonusPanelCallback);
        // The panel starts disabled, so it takes no clicks until the feature that needs it turns
        // it on.
        bonus->SetInputEnabled(false);
        bonus->SetName("BonusRoundInputPanel");
        // AddChild gets a plain pointer while the unique_ptr moves on to the member, so the member
        // owns the panel. An older panel therefore goes through DropChild before the member is
        // overwritten.
        AddChild(bonus.get());
        bonusGameInput_ = std::move(bonus);
        DropChild(extraFeatureInput_);
        auto crowd = std::make_unique<VarnixUserInputHandler>();
        crowd->SetCallback(this, BonusPanelCallback);
        crowd->SetInputEnabled(false);
        crowd->SetName("PostPayoutBonusRoundInputPanel");
        AddChild(crowd.get());
        extraFeatureInput_ = std::move(crowd);
        transitionMovie_ = std::make_unique<VarnixBinkVideo>();
        transitionMovie_->Open(TransitionMoviePath(), "BASTREL_BinkTransition", true);
        mapBackgroundMovie_ = std::make_unique<VarnixBinkVideo>();
        mapBackgroundMovie_->Open(MapBackgroundMoviePath(), "BASTREL_BinkMapBackground", false);
        break;
    }
    // These stages differ just in the list that BonusImages returns for them. UnloadTextures asks
    // for the same lists, so what is loaded here is also what gets released.
    case 55:
    case 60:
    case 65:
    case 70:
    case 75:
    case 80:
    case 85:
    case 95:
        for (const std::string& name : BonusImages(loadProgress_))
            LoadNamed(name);
        // The map and the fan meter are set up last, when the text areas (stage 45), the panels
        // (stage 50) and the bonus pictures are in place.
        if (loadProgress_ == 95) {
            SetupTourMap();
            UpdateFanMeter();
        }
        break;
    case 90: {
        // BonusImages has no list for stage 90, so its pictures are named here.
        for (const char* image : {"DenominationWarning.png", "DenominationYesMo.png", "DenominationCancelMo.png"})
            LoadNamed(Gfx(image));
        auto warning = std::make_unique<VarnixUserInputHandler>();
        warning->SetCallback(this, WarningPanelCallback);
        warning->SetInputEnabled(false);
        warning->SetName("WarningPopupInputPanel");
        AddChild(warning.get());
        warningPanelInput_ = std::move(warning);
        break;
    }
    default:
        break;
    }
    // At 100 the switch falls to its default and the value stays, so further calls change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Builds the names afresh from the stage number and keeps no state, which lets loading and release
// share it. A stage without a list gives an empty vector.
std::vector<std::string> VideoSlotBastrel::BonusImages(int stage) {
    const std::string bonus = Gfx("BonusRound/");
    std::vector<std::string> names;
    switch (stage) {
    case 55:
        names = {bonus + "BonusCompleteAwardPopup.png", bonus + "GigInfo/GigInfoPopup.png"};
        for (int kind = 0; kind < T::GigKindCount; ++kind)
            names.push_back(GigKindImage(kind));
        for (int venue = 0; venue < T::VenueCount; ++venue)
            names.push_back(VenueImage(venue));
        return names;
    case 60:
    case 65:
    case 70:
    case 75:
        // The name tags of the bar's, the club's, the auditorium's and the arena's gigs.
        for (int gig = 0; gig < T::GigCount; ++gig) {
            // The stage gives the venue: 60, 65, 70 and 75 become 0, 1, 2 and 3. An empty name
            // means there is no tag for that gig at that venue, and it must not reach the loader.
            const std::string tag = NameTagImage((stage - 60) / 5, gig);
            if (!tag.empty()) names.push_back(tag);
        }
        return names;
    case 80:
        names = {bonus + "LightOverlays/DrumSoloOverlay.png"};
        // The first five highlights load here and number 5 waits for stage 85, which spreads the
        // work.
        for (int gig = 0; gig < 5; ++gig)
            names.push_back(GigHighlightImage(gig));
        for (int map = 0; map < T::MapCount; ++map)
            names.push_back(MapImage(map));
        return names;
    case 85:
        names = {GigHighlightImage(5)};
        // Level 0 is where a player starts, at a threshold of 0 fans, so the pictures begin with
        // level 1.
        for (int level = 1; level <= T::MaxFanLevel; ++level)
            names.push_back(MilestoneImage(level));
        return names;
    case 95:
        for (int venue = 0; venue < T::VenueCount; ++venue) {
            names.push_back(VenueReelPlate(venue));
            names.push_back(VenueOverlayImage(venue));
        }
        names.push_back(Gfx("FanMeterInner.png"));
        return names;
    default:
        return names;
    }
}

void VideoSlotBastrel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Stage 40 loads this picture without keeping its name in a member or in BonusImages, so it is
    // released by hand.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->UnloadTexture(Gfx("Symbols/WildReelLockedOverlay.png"));
    // Must list each stage for which LoadStep uses BonusImages; a stage added there and not here
    // would leave its textures loaded.
    for (int stage : {55, 60, 65, 70, 75, 80, 85, 95})
        for (const std::string& name : BonusImages(stage))
            if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

// The panel is taken out of the child list before it is destroyed, so that the list does not keep
// a dangling pointer.
void VideoSlotBastrel::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    if (warningPanelInput_) DropChild(warningPanelInput_);
    warningPanelInput_.reset();
    // The text areas go before the fonts, whose plain pointers they were given.
    for (std::unique_ptr<VarnixTextArea>* area : {&fanMeterTextArea_, &freeSpinsLeftText_, &multiplierText_,
                                                  &awardWinText_, &fansCountedText_, &milestoneText_})
        area->reset();
    awardFont_.reset();
    meterFont_.reset();
    transitionMovie_.reset();
    mapBackgroundMovie_.reset();
}

// Movies are opened by a path built from T::FileFolder, while the still pictures get their names
// from Gfx().
std::string VideoSlotBastrel::TransitionMoviePath() {
    return std::string(T::FileFolder) + "Gfx/CoinInAndTransitionMovie.bik";
}

std::string VideoSlotBastrel::MapBackgroundMoviePath() {
    return std::string(T::FileFolder) + "Gfx/BonusRound/MapStuff/LoopingMapBackground.bik";
}
