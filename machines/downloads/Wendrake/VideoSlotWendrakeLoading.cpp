// VideoSlotWendrake: the staged loading (the reels' art at 25 .. 40, the bonus input at 45, the
// table games' art, movies, fonts and texts at 50 .. 95), the sounds, and their release.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

namespace T = VideoSlotWendrakeTables;

namespace {

// The index is the button number and the text is part of a file name: "Hit" gives bet_Hit.png and
// bet_GreyHit.png. The order must match ButtonControlNames in the drawing code.
const char* const ButtonNames[VideoSlotWendrake::ButtonCount] = {"All",       "DoubleDown", "Half",
                                                                 "Hit",       "Stand",      "Surrender",
                                                                 "TakeAward", "War",        "Split"};
// A hand's result code is this index plus one, so code 5 shows the Bust picture.
const char* const ResultNames[5] = {"Win", "Lose", "Push", "BJ", "Bust"};
// DrawChipStack uses one index for both the value and the picture, so this order must follow
// T::ChipValues.
const char* const ChipNames[T::ChipCount] = {"01", "05", "25", "100", "500", "1K", "5K", "25K", "100K", "500K", "1M"};
// A card's rank is this index plus one: rank 1 is the two and rank 13 the ace.
const char* const RankNames[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char* const SuitNames[4] = {"H", "C", "D", "S"};
// Indexed by the game number that bonusGame_ holds; backgrounds, welcome pages and rules pages all
// build their file names from it.
const char* const GameNames[T::GameCount] = {"Blackjack", "Keno", "War"};

// The digits of the two number fonts are all of one width.
constexpr int BigGreenWidths[10] = {48, 48, 48, 48, 48, 48, 48, 48, 48, 48};
constexpr int NumberWidths[10] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 24};

// The text areas of the table (normalised rectangles).
constexpr VarnixRect ChipsTextRect{0.02f, 0.88f, 0.2f, 0.0833333f};
constexpr VarnixRect AwardTextRect{0.35f, 0.47f, 0.3f, 0.0833333f};
constexpr VarnixRect BallNumberRect{0.8525f, 0.56f, 0.09f, 0.0416667f};
constexpr VarnixRect PicksLeftRect{0.05f, 0.66f, 0.12f, 0.0833333f};
constexpr VarnixRect RevealedRect{0.05f, 0.76f, 0.12f, 0.0833333f};
// Row i starts at PayTableY plus i row heights. With 20 picks there are 21 rows, from 0.08 down to
// about 0.52.
constexpr float PayTableX = 0.86f;
constexpr float PayTableY = 0.08f;
constexpr float PayRowHeight = 0.0208333f;

// The text area gets a plain pointer to the font, so the font must be made first and must outlive
// the area. The text starts empty and is filled in by the game.
std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& r, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r.x, r.y, r.width, r.height);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

// The caller always gets a sample object, and nothing about the opening is passed back, so a
// non-null pointer does not prove that the file was opened.
std::unique_ptr<VarnixSample> OpenSound(const std::string& path, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, group);
    return sample;
}

} // namespace

// Does one stage for each call and moves loadProgress_ on by 5, which spreads the loading over
// many calls. Later stages rely on earlier ones: the fonts of 70 and 75 must exist before the text
// areas that use them.
void VideoSlotWendrake::LoadStep() {
    // The engine's own stages keep their own count, so this returns without adding 5.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    // Stores the full path in the slot and then loads it. The path is also the texture's name, so
    // the drawing code and UnloadTextures find the picture through the same string.
    auto bonus = [&load](std::string& slot, const std::string& file) {
        slot = std::string(BonusFolder) + file;
        load(slot);
    };
    // Both ends are included: 0 to 3, 4 to 7 and 8 to 12 together cover 13 movies, split over
    // three stages.
    auto movies = [this](int first, int last) {
        for (int s = first; s <= last; ++s)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s],
                                     T::SymbolMovieNames[s], true, 1, 0, 1000, 0);
    };
    // The movie is returned whether or not it opened; the keno code asks IsOpen before it waits
    // for one.
    auto movie = [](const std::string& file, const std::string& texture) {
        auto video = std::make_unique<VarnixBinkVideo>();
        video->Open(std::string(FileFolder) + "Gfx/Bonus/" + file, texture, true);
        return video;
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 0 and their files from 1. At most six are loaded, even if
        // payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                gfx + "Payglass/Payglass" + FormatTwoDigits(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        movies(0, 3);
        break;
    case 35:
        movies(4, 7);
        break;
    case 40:
        movies(8, 12);
        break;
    case 45: {
        auto input = std::make_unique<VarnixUserInputHandler>();
        input->SetName("BonusRoundInputPanel");
        input->SetCallback(this, BonusInputCallback);
        // The handler starts switched off, so it takes no input until the bonus turns it on.
        input->SetInputEnabled(false);
        // The plain pointer must be taken before the move below, which leaves input empty. It does
        // not own the handler; bonusGameInput_ does.
        bonusInput_ = input.get();
        // The previous handler leaves the child list before the assignment replaces it; otherwise
        // the list could keep a pointer to a destroyed object.
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(input);
        AddChild(bonusGameInput_.get());
        break;
    }
    case 50:
        for (int g = 0; g < T::GameCount; ++g)
            bonus(backgroundImages_[g], std::string(GameNames[g]) + "BG.jpg");
        break;
    case 55:
        // Each button needs both pictures, because DrawButton swaps the bright one for the grey
        // one when the move is not allowed.
        for (int b = 0; b < ButtonCount; ++b) {
            bonus(buttonImages_[b], std::string("bet_") + ButtonNames[b] + ".png");
            bonus(greyButtonImages_[b], std::string("bet_Grey") + ButtonNames[b] + ".png");
        }
        bonus(buttonFrame_, "BetButton.png");
        bonus(buttonFrameHover_, "BetButton_MO.png");
        bonus(clickToContinue_, "ClickToContinue.png");
        break;
    case 60:
        bonus(betPop_, "BetPop.jpg");
        bonus(congratulationsPop_, "BetPop_Congratulations.jpg");
        bonus(nextMovePop_, "BetPop_NextMove.jpg");
        bonus(notEnoughCreditsPop_, "BetPop_NotEnoughCredits.jpg");
        bonus(pick20Pop_, "BetPop_Pick20.jpg");
        for (int g = 0; g < T::GameCount; ++g)
            bonus(rulesImages_[g], std::string("Rules_") + GameNames[g] + ".jpg");
        break;
    case 65:
        for (int g = 0; g < T::GameCount; ++g)
            bonus(welcomeImages_[g], std::string("Welcome_") + GameNames[g] + ".jpg");
        // These two pictures show the whole board, and DrawKeno cuts single cells out of them.
        bonus(kenoDrawNumbers_, "KenoDrawNumbers.jpg");
        bonus(kenoWinNumbers_, "KenoWinNumbers.jpg");
        bonus(kenoMarker_, "KenoMarker.png");
        bonus(kenoPayImage_, "KenoPay.png");
        break;
    case 70:
        kenoCage_ = movie("KenoCage.bik", "KenoCageBink");
        kenoBallDrop_ = movie("KenoBallDrop.bik", "KenoBallDropBink");
        // Played over a picked number when its ball comes up; kenoPayImage_ takes its place
        // afterwards.
        kenoReveal_ = movie("KenoPay.bik", "KenopayBink");
        bigGreenFont_ = std::make_unique<VarnixBitmapFont>();
        // The image holds ten characters starting at '0', so this font can show digits only. That
        // suits its text areas, which are given plain whole numbers.
        bigGreenFont_->LoadFromImage(std::string(FileFolder) + "Fonts/BigGreenFont64x64.png", 10, 10, '0',
                                     BigGreenWidths);
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(std::string(FileFolder) + "Fonts/ITCnumnbersFont32x32.png", 10, 10, '0',
                                   NumberWidths);
        break;
    case 75:
        chipsText_ = MakeText(ChipsTextRect, bigGreenFont_.get());
        awardText_ = MakeText(AwardTextRect, bigGreenFont_.get());
        // Made one stage ahead of the pay table, whose text areas take a pointer to it.
        smallFont_ = std::make_unique<VarnixBitmapFont>();
        smallFont_->LoadDescriptionFile(std::string(FileFolder) + "Fonts/FacetExtraBold16x16.fnt");
        break;
    case 80:
        ballNumberText_ = MakeText(BallNumberRect, numberFont_.get());
        picksLeftText_ = MakeText(PicksLeftRect, bigGreenFont_.get());
        revealedText_ = MakeText(RevealedRect, bigGreenFont_.get());
        // One row for each possible count of matches, zero included. Column 0 holds the count and
        // column 1 the prize.
        for (int i = 0; i <= T::KenoPicks; ++i) {
            const float y = PayTableY + PayRowHeight * static_cast<float>(i);
            kenoPayTexts_[i][0] = MakeText(VarnixRect{PayTableX, y, 0.03f, PayRowHeight}, smallFont_.get());
            kenoPayTexts_[i][0]->SetText(std::to_string(i));
            // Left empty here because the prize depends on the total bet; StartKeno writes it when
            // a game begins.
            kenoPayTexts_[i][1] = MakeText(VarnixRect{PayTableX + 0.03f, y, 0.1f, PayRowHeight}, smallFont_.get());
        }
        break;
    case 85:
        for (int r = 0; r < 5; ++r)
            bonus(resultImages_[r], std::string("HandResult_") + ResultNames[r] + ".png");
        break;
    case 90:
        for (int c = 0; c < T::ChipCount; ++c)
            bonus(chipImages_[c], std::string("Chips/Chip") + ChipNames[c] + ".png");
        break;
    case 95:
        bonus(cardBack_, "CardDeck/CardBack.png");
        // The table is filled rank first, then suit. Rank index 8 with suit index 3 loads
        // 10_S.png, which DrawCard shows for a card of rank 9 and suit 4.
        for (int rank = 0; rank < 13; ++rank)
            for (int suit = 0; suit < 4; ++suit)
                bonus(cardFaces_[rank][suit], std::string("CardDeck/") + RankNames[rank] + "_" + SuitNames[suit] + ".png");
        break;
    // A value without a stage loads nothing but still moves on, so the count cannot get stuck
    // here.
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotWendrake::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    const std::string sounds = SoundFolder;
    const std::string table = BonusSoundFolder;
    // Arrays count from 0 and the files from 1, so triggerSounds_[0] plays WendrakeBonusTrig1.ogg.
    for (int n = 0; n < 3; ++n)
        triggerSounds_[n] = OpenSound(sounds + "WendrakeBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    // The group decides which volume setting a sound follows: the ambience and the music have
    // their own, and the other sounds here count as effects.
    ambience_ = OpenSound(table + "CasinoAmbienceLoop.ogg", SoundGroupAmbient);
    bonusMusic_ = OpenSound(table + "WendrakeBonusMusic.ogg", SoundGroupMusic);
    buttonSound_ = OpenSound(table + "buttonpress2.ogg", SoundGroupEffects);
    loseHandSound_ = OpenSound(table + "WendrakeLoseHand.ogg", SoundGroupEffects);
    winHandSound_ = OpenSound(table + "WendrakeWinHand.ogg", SoundGroupEffects);
    chipClickSound_ = OpenSound(table + "chipclick.ogg", SoundGroupEffects);
    chipRakeSound_ = OpenSound(table + "chiprake.ogg", SoundGroupEffects);
    dealCardSound_ = OpenSound(table + "dealcard.ogg", SoundGroupEffects);
    clickSound_ = OpenSound(table + "mouseclick1.ogg", SoundGroupEffects);
    placeCardSound_ = OpenSound(table + "placecard.ogg", SoundGroupEffects);
    blackjackSound_ = OpenSound(table + "BlackJack/BlackJack.ogg", SoundGroupEffects);
    bustSound_ = OpenSound(table + "BlackJack/TooMuch.ogg", SoundGroupEffects);
    cageLoopSound_ = OpenSound(table + "Keno/BallCageLoop.ogg", SoundGroupEffects);
    // UpdateKeno picks one of these at random with a remainder of 5, so the two counts must change
    // together.
    for (int n = 0; n < 5; ++n)
        ballMatchSounds_[n] = OpenSound(table + "Keno/BallMatch" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    ballRollSound_ = OpenSound(table + "Keno/BallRoll.ogg", SoundGroupEffects);
    warLoseSound_ = OpenSound(table + "War/WarLose.ogg", SoundGroupEffects);
    warWinSound_ = OpenSound(table + "War/WarWin.ogg", SoundGroupEffects);
}

// Resetting an empty pointer does nothing, so this also works when some sounds were never opened.
void VideoSlotWendrake::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& s : ballMatchSounds_)
        s.reset();
    // The list holds addresses because the owning pointers cannot be copied. It includes
    // spokenTotal_, which LoadSounds does not open but which must be released with the rest.
    for (auto* s : {&ambience_, &bonusMusic_, &buttonSound_, &loseHandSound_, &winHandSound_, &chipClickSound_,
                    &chipRakeSound_, &dealCardSound_, &clickSound_, &placeCardSound_, &blackjackSound_, &bustSound_,
                    &cageLoopSound_, &ballRollSound_, &warLoseSound_, &warWinSound_, &spokenTotal_})
        s->reset();
}

void VideoSlotWendrake::DestroyControls() {
    // The engine drops its groups, the bonus input handler (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    // The handler has just been destroyed with its group, and this plain pointer would otherwise
    // still point at it.
    bonusInput_ = nullptr;
    kenoCage_.reset();
    kenoBallDrop_.reset();
    kenoReveal_.reset();
    // The text areas go before the fonts, since they hold plain pointers to them.
    for (auto& row : kenoPayTexts_)
        for (auto& text : row)
            text.reset();
    for (auto* text : {&chipsText_, &awardText_, &ballNumberText_, &picksLeftText_, &revealedText_})
        text->reset();
    // No text area made by MakeText is left by now, so nothing there still refers to these fonts.
    bigGreenFont_.reset();
    numberFont_.reset();
    smallFont_.reset();
}

// Mirrors stages 50 to 95 of LoadStep: a picture added there through bonus must be added here too,
// or its texture stays loaded. The names stay in their slots; only the textures go.
void VideoSlotWendrake::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Slots whose stage has not run may still be empty and are passed over, so unloading also
    // works after a partial load.
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    for (int g = 0; g < T::GameCount; ++g) {
        unload(backgroundImages_[g]);
        unload(welcomeImages_[g]);
        unload(rulesImages_[g]);
    }
    for (int b = 0; b < ButtonCount; ++b) {
        unload(buttonImages_[b]);
        unload(greyButtonImages_[b]);
    }
    // Pointers are listed so that the strings are not copied into the list.
    for (const std::string* name :
         {&buttonFrame_, &buttonFrameHover_, &clickToContinue_, &betPop_, &congratulationsPop_, &nextMovePop_,
          &notEnoughCreditsPop_, &pick20Pop_, &kenoDrawNumbers_, &kenoWinNumbers_, &kenoMarker_, &kenoPayImage_,
          &cardBack_})
        unload(*name);
    for (const std::string& name : resultImages_)
        unload(name);
    for (const std::string& name : chipImages_)
        unload(name);
    // Goes through all 13 ranks and their four suits, the same shape that stage 95 filled.
    for (auto& rank : cardFaces_)
        for (const std::string& name : rank)
            unload(name);
}
