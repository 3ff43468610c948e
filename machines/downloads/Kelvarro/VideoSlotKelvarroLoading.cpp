// VideoSlotKelvarro: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the sample bank, and their release.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace T = VideoSlotKelvarroTables;

namespace {

// The fonts: the clock's eleven glyphs from '0' (the digits, then ':'), the others' ten digits.
constexpr int ClockFontWidths[11] = {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 11};
// One width for each glyph, so the array length has to match the glyph count passed at stage 55.
// The four 30-pixel fonts share this table.
constexpr int StarFontWidths[10] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
constexpr int AwardFontWidths[10] = {52, 52, 52, 52, 52, 52, 52, 52, 52, 52};
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The glyphs run in character order from '0', which is why a count of 11 takes in ':' right after
// '9' while 10 stops at the digits. The widths array must hold at least that many entries.
std::unique_ptr<VarnixBitmapFont> LoadKelvarroFont(const std::string& file, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(T::FileFolder) + "Fonts/" + file, glyphs, glyphs, '0', widths);
    return font;
}

// The area gets a plain pointer to a font that the caller owns, so the font has to be loaded
// first. The text starts empty, leaving nothing to show until a value is set.
std::unique_ptr<VarnixTextArea> MakeKelvarroText(const float (&rect)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect[0], rect[1], rect[2], rect[3]);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The texture name is separate from the file name, so one file can be opened several times under
// different textures, as stage 65 does.
std::unique_ptr<VarnixBinkVideo> OpenKelvarroMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::FileFolder) + file, texture, true);
    return movie;
}

} // namespace

std::string VideoSlotKelvarro::Image(const std::string& name) const {
    return std::string(T::ImageFolder) + name;
}

// Movies, fonts and the firework frames lie under this folder; the other still images go through
// Image().
std::string VideoSlotKelvarro::File(const std::string& name) const {
    return std::string(T::FileFolder) + name;
}

// Recording the name in ownTextures_ is what gets the texture released in UnloadMachineTextures.
// The list is not checked for duplicates, so a name loaded twice is also unloaded twice.
void VideoSlotKelvarro::LoadOwnTexture(std::string& slot, const std::string& name) {
    slot = name;
    ownTextures_.push_back(name);
    // Without a draw manager the slot and the list are still filled, but nothing is loaded.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Each call runs one stage and then adds 5, so stages 25 to 95 take fifteen calls and leave the
// progress at 100. The stage numbers must stay in steps of 5 without a gap: a value with no case
// falls to the default, which never advances.
void VideoSlotKelvarro::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // One symbol number picks the file, the texture name and the animation slot, so the three must
    // keep the same order. The nine movies are spread over stages 30, 35 and 40 to avoid opening
    // them all in one frame.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(File(std::string("Gfx/Symbols/") + T::SymbolMovieFiles[s]),
                                     T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, 1000, 0);
    };
    // The new handler starts disabled, so it takes no input until other code enables it. The child
    // list gets a raw pointer while the returned unique_ptr owns the handler, so it has to leave
    // the list before it is destroyed.
    auto makeInput = [this](const char* name, void (*callback)(void*, GUIEvent)) {
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, callback);
        handler->SetInputEnabled(false);
        handler->SetName(name);
        AddChild(handler.get());
        return handler;
    };
    // Takes the name of a texture that no member needs to remember; ownTextures_ still keeps it
    // for the release.
    std::string unused;
    switch (loadProgress_) {
    case 25: {
        // The reel art goes into the engine's slots, which the engine unloads.
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        // Unlike LoadOwnTexture, this leaves ownTextures_ alone; otherwise these textures would be
        // unloaded a second time by UnloadMachineTextures.
        auto engineSlot = [draw](std::string& slot, const std::string& name) {
            slot = name;
            if (draw) draw->LoadTexture(name, "General");
        };
        engineSlot(reelPlate_, Image("Reelplate.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            engineSlot(textureNames_[TexSymbolFirst + s], Image(std::string("Symbols/") + T::SymbolImages[s]));
        // Slots count from 0 and files from 1: page 0 puts Payglass1.jpg into TexPayChartFirst.
        for (int page = 0; page < T::PayChartPages; ++page)
            engineSlot(textureNames_[TexPayChartFirst + page],
                       Image("Payglass/Payglass" + std::to_string(page + 1) + ".jpg"));
        engineSlot(textureNames_[TexOverlayFirst], Image("LineBetOverlayL.png"));
        engineSlot(textureNames_[TexOverlayFirst + 1], Image("LineBetOverlayR.png"));
        break;
    }
    case 30:
        loadMovies({T::Symbol2010Banner, T::SymbolChampBucket, T::SymbolChampGlass, T::SymbolConeHat});
        break;
    case 35:
        loadMovies({T::SymbolDroppinBall, T::SymbolKiss, T::SymbolLogo, T::SymbolNoiseBlower});
        break;
    case 40:
        loadMovies({T::SymbolNoiseCrank});
        break;
    case 45:
        // The logo movie sits just past the symbols and the two teasers follow it, so animations_
        // needs at least SymbolCount + 3 entries.
        animations_[SymbolCount].LoadVideo(File("Gfx/LogoAnim.bik"), "Kobbet_logo_Bink", true, SpriteAnimationLoop, 0,
                                           1000, 0);
        for (int n = 1; n <= 2; ++n)
            animations_[SymbolCount + n].LoadFrames(Image("Teaser"), n, 1, ".png", 1, 0.25f, SpriteAnimationLoop, 0, 0,
                                                    0, 1000);
        break;
    case 50:
        // The two panels the engine keeps in its bonus-game and extra-feature slots (it enables them
        // by phase and deletes them with its controls), and the free-spin pop-up's own.
        DropChild(bonusGameInput_);
        // The old handler is dropped before the assignment, because replacing the pointer destroys
        // whatever it still held from an earlier load.
        bonusGameInput_ = makeInput(BonusInputName, BonusInputCallback);
        DropChild(extraFeatureInput_);
        extraFeatureInput_ = makeInput(OptionsInputName, OptionsInputCallback);
        DropChild(freeSpinsTriggeredInput_);
        freeSpinsTriggeredInput_ = makeInput(FreeSpinsInputName, FreeSpinsInputCallback);
        for (int face = 0; face < T::FaceCount; ++face)
            LoadOwnTexture(clockFaces_[face], Image("Symbols/ScatterClockAnim/ScatterClock." + FormatTwoDigits(face) + ".png"));
        break;
    case 55:
        // The fonts must come before stages 80 and 85, which hand their raw pointers to the text
        // areas; created earlier, the areas would get null fonts.
        clockFont_ = LoadKelvarroFont("21X32ClockFont.png", 11, ClockFontWidths);
        bonusAwardFont_ = LoadKelvarroFont("30X48BonusAwardFont.png", 10, StarFontWidths);
        bonusWinFont_ = LoadKelvarroFont("30X48BonusWinFont.png", 10, StarFontWidths);
        grayBonusAwardFont_ = LoadKelvarroFont("30X48GrayBonusAwardFont.png", 10, StarFontWidths);
        picksFont_ = LoadKelvarroFont("30X48PicksFont.png", 10, StarFontWidths);
        awardScreenFont_ = LoadKelvarroFont("52X78AwardScreenFont.png", 10, AwardFontWidths);
        break;
    case 60:
        LoadOwnTexture(clockImage_, Image("DigitalClock.png"));
        LoadOwnTexture(freeReelPlate_, Image("FreeGame/FreeReelPlate.jpg"));
        break;
    case 65:
        // Each cell has its own copy of the same movie with a numbered texture,
        // Kobbet_ScatterTimeReduce2X_Bink0 for the first, so that cells don't share one playback
        // position.
        for (int k = 0; k < T::CellCount; ++k)
            doublingMovies_[k] =
                OpenKelvarroMovie("Gfx/Symbols/ScatterTimeReduce2X.bik", "Kobbet_ScatterTimeReduce2X_Bink" + std::to_string(k));
        countdownMovie_ = OpenKelvarroMovie("Gfx/FreeGame/BonusCountDown.bik", "Kobbet_BonusCountDown_Bink");
        leftStreamersMovie_ = OpenKelvarroMovie("Gfx/FreeGame/LeftStreamers.bik", "Kobbet_LeftStreamers_Bink");
        rightStreamersMovie_ = OpenKelvarroMovie("Gfx/FreeGame/RightStreamers.bik", "Kobbet_RightStreamers_Bink");
        break;
    case 70:
        LoadOwnTexture(unused, Image("Bonus/AwardScreenPop.png"));
        // Only the name is set, and it stays out of ownTextures_; grayStarLoaded_ alone decides
        // whether UnloadMachineTextures releases this texture.
        grayStar_ = Image("Bonus/GrayStar.png"); // loaded when first shown
        grayStarLoaded_ = false;
        break;
    case 75:
        for (const char* name : {"BonusBKG.jpg", "FinishButton.png", "FinishButtonMO.png", "RestartButton.png",
                                 "RestartButtonMO.png", "BonusOptionsPop.png", "BonusNoPicks.png", "10MoreSpins.png"})
            LoadOwnTexture(unused, Image(std::string("Bonus/") + name));
        // Uses the same path as the last name in the loop above, so the texture is already loaded
        // when the notice takes it.
        tenSpinsNotice_.SetTexture(Image("Bonus/10MoreSpins.png"));
        break;
    case 80:
        clockText_ = MakeKelvarroText(T::ClockTextRect, clockFont_.get());
        break;
    case 85:
        picksText_ = MakeKelvarroText(T::PicksTextRect, picksFont_.get());
        bonusWinText_ = MakeKelvarroText(T::BonusWinTextRect, bonusWinFont_.get());
        awardText_ = MakeKelvarroText(T::AwardTextRect, awardScreenFont_.get());
        // These share the rectangle of bonusWinText_, so a change to T::BonusWinTextRect affects
        // both.
        for (auto& text : starTexts_)
            text = MakeKelvarroText(T::BonusWinTextRect, grayBonusAwardFont_.get());
        break;
    case 90:
        // The same index gives a star's swivel and spinner movies in one colour; the TWIRL in the
        // second texture name keeps the pair apart.
        for (int c = 0; c < T::ColourCount; ++c) {
            swivelMovies_[c] = OpenKelvarroMovie(std::string("Gfx/Bonus/StarSwivel") + T::ColourNames[c] + ".bik",
                                                 std::string("Kobbet_Star") + T::ColourTextures[c] + "_Bink");
            spinnerMovies_[c] = OpenKelvarroMovie(std::string("Gfx/Bonus/StarSpinner") + T::ColourNames[c] + ".bik",
                                                  std::string("Kobbet_StarTWIRL") + T::ColourTextures[c] + "_Bink");
        }
        LoadOwnTexture(clickPrompt_, Image("Bonus/TransClickToContinue.png"));
        break;
    case 95: {
        const char* stems[2] = {"BKGFireworksLAnim/BKGFireworksL_", "BKGFireworksRAnim/BKGFireworksR_"};
        // Side 0 holds the left frames and side 1 the right ones, matching the random 0 or 1 that
        // LaunchFireworks stores in a firework's side.
        for (int side = 0; side < 2; ++side)
            for (int f = 0; f < T::FireworkFrames; ++f)
                LoadOwnTexture(fireworkFrames_[side][f],
                               File(std::string("Gfx/") + stems[side] + FormatTwoDigits(f) + ".png"));
        // Every cell clock gets a start face.
        const uint32_t now = timeGetTime();
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 0; row < T::CellRows; ++row) {
                ScatterClockCell& cell = cells_[r][row];
                cell.firstRun = cell.doublingMovie = cell.secondRun = false;
                cell.seconds = 0;
                // Doubling the draw gives only even faces: a remainder of 3 starts the cell at
                // face 6. The highest is 2 * (StartFaceCount - 1), which must stay below
                // FaceCount. The remainder is taken while the number is unsigned, so the face
                // can't be negative.
                cell.face = 2 * static_cast<int32_t>(RandomUInt32() % T::StartFaceCount);
                // All cells share one time stamp, so their first steps are measured from the same
                // moment.
                cell.lastStepMs = now;
                ShowFace(cell);
                cell.faceTexture.SetPosition(layout_.cellCentres[r][row].x, layout_.cellCentres[r][row].y);
            }
        clocksRunning_ = false;
        doublingRunning_ = false;
        break;
    }
    // Returns before the addition below, so further calls change nothing once the progress is 100.
    default:
        return; // loaded
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotKelvarro::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Samples go to the effects volume group unless another is named; only the pick music asks for
    // the music group.
    auto open = [](const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(std::string(T::SoundFolder) + name, group);
        return sample;
    };
    // Five files for indexes 0 to 4, the range to which PlayReelStopSound clamps its count.
    for (int n = 0; n < 5; ++n)
        sounds_.scatterTrig[n] = open("KobbetScatterTrig" + std::to_string(n + 1) + ".ogg");
    sounds_.bonusCountDown = open("Bonus/KobbetBonusCountDown.ogg");
    sounds_.clockTickLoop = open("KobbetClockTickLoop.ogg");
    sounds_.mouseOver = open("Bonus/KobbetMouseOver.ogg");
    sounds_.pickMusic = open("Bonus/KobbetPickemMusic.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        sounds_.starCredits[n] = open("Bonus/KobbetStarCredits" + std::to_string(n + 1) + ".ogg");
    // Index n holds the file numbered n + 1, so Kobbet1.ogg is at index 0.
    for (int n = 0; n < T::CountdownStart; ++n)
        sounds_.countdown[n] = open("Bonus/Kobbet" + std::to_string(n + 1) + ".ogg");
    // Each entry opens its own stream of the same file, so one loop can start or fade without
    // touching another; the fireworks use entry 1.
    for (auto& loop : sounds_.crowdLoop)
        loop = open("KobbetBonusCrowdLoop.ogg");
    // The index is the firework's own slot: UpdateFireworks plays sample k for fireworks_[k].
    for (int n = 0; n < T::FireworkCount; ++n)
        sounds_.fireworks[n] = open("Bonus/KobbetFireworks" + std::to_string(n + 1) + ".ogg");
    sounds_.happyNewYear = open("KobbetHappyNewYear.ogg");
}

// Every sample opened in LoadSounds needs its reset here. The pointers become null, and PlayOwn
// tests for that, so a later cue records its file name but plays nothing.
void VideoSlotKelvarro::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : sounds_.scatterTrig)
        s.reset();
    for (auto& s : sounds_.starCredits)
        s.reset();
    for (auto& s : sounds_.countdown)
        s.reset();
    for (auto& s : sounds_.crowdLoop)
        s.reset();
    for (auto& s : sounds_.fireworks)
        s.reset();
    // The list holds addresses because a unique_ptr can't be copied into an initializer list.
    for (auto* s : {&sounds_.bonusCountDown, &sounds_.clockTickLoop, &sounds_.mouseOver, &sounds_.pickMusic,
                    &sounds_.happyNewYear})
        s->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotKelvarro::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // Nothing may keep drawing a movie or text area that goes.
    for (auto& reel : cells_)
        for (ScatterClockCell& cell : reel)
            cell.faceTexture.SetBinkVideo(nullptr);
    // The movies are detached here, ahead of the resets below, since these textures would
    // otherwise keep pointers to destroyed objects.
    for (VarnixMovingTexture* t : {&countdownPopUp_, &leftStreamers_, &rightStreamers_})
        t->SetBinkVideo(nullptr);
    for (Star& s : stars_) {
        s.star.SetBinkVideo(nullptr);
        s.prizeTexture.SetTextArea(nullptr);
    }
    for (auto* font : {&clockFont_, &bonusAwardFont_, &bonusWinFont_, &grayBonusAwardFont_, &picksFont_,
                       &awardScreenFont_})
        font->reset();
    for (auto& movie : doublingMovies_)
        movie.reset();
    countdownMovie_.reset();
    leftStreamersMovie_.reset();
    rightStreamersMovie_.reset();
    for (auto* text : {&clockText_, &picksText_, &bonusWinText_, &awardText_})
        text->reset();
    for (auto& text : starTexts_)
        text.reset();
    // Only the pop-up's handler is dropped here, because the other two belong to the engine's
    // slots and go with its controls.
    DropChild(freeSpinsTriggeredInput_);
    for (auto* bank : {&swivelMovies_, &spinnerMovies_})
        for (auto& movie : *bank)
            movie.reset();
}

void VideoSlotKelvarro::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadMachineTextures();
}

// Emptying the list and clearing the flag make a second call do nothing. Both happen even without
// a draw manager, when no texture is unloaded.
void VideoSlotKelvarro::UnloadMachineTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
        if (grayStarLoaded_) draw->UnloadTexture(grayStar_);
    }
    ownTextures_.clear();
    grayStarLoaded_ = false;
}
