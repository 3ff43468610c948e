// VideoSlotErrisketh: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), their release, and the drawing of the rampage's images and of the locker bonus.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotErriskethTables;

namespace {

// The index is lockerColours_ & 3, so all four entries must stay filled. Each name is also the
// start of the door and highlight file names: colour 2 leads to "GreyLocker".
const char* const DoorColourNames[T::DoorColours] = {"Blue", "Green", "Grey", "Red"};

// The caller owns the font, while the text areas made from it are only handed its raw pointer.
// That is why DestroyControls resets the texts before the fonts.
std::unique_ptr<VarnixBitmapFont> LoadBonusFont(const std::string& image) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotErrisketh::FileFolder) + "Fonts/" + image, T::FontGlyphs, T::FontGlyphs,
                        '0', T::BonusFontWidths);
    return font;
}

// An empty text area, centred both ways, of the bonus's text size.
std::unique_ptr<VarnixTextArea> MakeTextArea(VarnixBitmapFont* font) {
    // The rectangle is kept in pixels of the design basis, and the divisions turn it into
    // fractions of the screen, the unit in which positions are given throughout the drawing code.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(T::TextAreaRect[0] / PixelBasisWidth, T::TextAreaRect[1] / PixelBasisHeight,
                 T::TextAreaRect[2] / PixelBasisWidth, T::TextAreaRect[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// Each caller passes a texture name of its own, with the nerd's number at the end where there are
// several, so that two open movies do not share a texture. The movie is opened here but not
// started; the locker movies are started by StartBonusGame.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotErrisketh::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

// The frame must lie in 0 to DoorFrames - 1, the range that stage 75 loads. Colour 1 with frame 12
// names "BonusRound/Lockers/GreenLocker.12.png".
std::string DoorImage(int colour, int frame) {
    return VideoSlotErrisketh::Image("BonusRound/Lockers/" + std::string(DoorColourNames[colour]) + "Locker." +
                                    FormatTwoDigits(frame) + ".png");
}

// There is one lit door for each colour and no frame number, so it stands in for the door image
// whatever frame the door has reached.
std::string HighlightImage(int colour) {
    return VideoSlotErrisketh::Image("BonusRound/Lockers/" + std::string(DoorColourNames[colour]) + "LockerMO.png");
}

// Content numbers below NerdCount mean nerds and the prizes follow, while the files count from 1.
// With four nerds, content 4 is "1.png" and content 9 is "6.png". A nerd's number would give zero
// or less, so callers test for a nerd first.
std::string PrizeImage(int content) {
    return VideoSlotErrisketh::Image("BonusRound/LockerInsides/" + std::to_string(content - T::NerdCount + 1) + ".png");
}

// The nerd counts from 0 and the file names from 1: nerd 0 reads "Nerd1Dark.png" until he is
// rescued and "Nerd1Won.png" after.
std::string NerdStatusImage(int nerd, bool rescued) {
    return VideoSlotErrisketh::Image("BonusRound/Nerd" + std::to_string(nerd + 1) + (rescued ? "Won.png" : "Dark.png"));
}

// Frames run from 0 to DustFrames - 1; DrawNerdCells checks the upper end before it asks for a
// name.
std::string DustImage(int frame) {
    return VideoSlotErrisketh::Image("NerdFlyings/Dust." + FormatTwoDigits(frame) + ".png");
}

// The images each loading stage loads (65..90); the dust frames load when first drawn.
std::vector<std::string> StageImages(int stage) {
    // Both the loading (LoadBonusAssets) and the release (OwnTextureNames) take their names from
    // this list, so an image added to a stage is covered by both. A stage without a case gives an
    // empty list, which loads nothing.
    std::vector<std::string> names;
    switch (stage) {
    case 65:
        for (int k = 1; k <= T::NerdCount; ++k)
            names.push_back(VideoSlotErrisketh::Image("Symbols/Nerd" + std::to_string(k) + "Break.14.png"));
        for (int k = 1; k <= T::NerdCount; ++k)
            names.push_back(VideoSlotErrisketh::Image("NerdFlyings/Nerd" + std::to_string(k) + "Fly.png"));
        break;
    case 70:
        // The loop runs over content numbers, not file numbers, because PrizeImage takes off
        // NerdCount itself.
        for (int c = T::NerdCount; c < T::NerdCount + T::PrizePictureCount; ++c)
            names.push_back(PrizeImage(c));
        break;
    case 75:
        // StartBonusGame gives each locker a colour at random and a door can pass through all its
        // frames, so the whole set of colours and frames is needed.
        for (int colour = 0; colour < T::DoorColours; ++colour)
            for (int frame = 0; frame < T::DoorFrames; ++frame)
                names.push_back(DoorImage(colour, frame));
        break;
    case 80:
        for (const char* name : {"Background.jpg", "Checkmark.png", "ChooseALocker.png", "Directions.png",
                                 "EndBox1.png", "EndBox2.png"})
            names.push_back(VideoSlotErrisketh::Image(std::string("BonusRound/") + name));
        break;
    case 85:
        // Both pictures of a nerd are loaded, since DrawBonusGameScreen changes from the dark one
        // to the won one in the middle of a round.
        for (int k = 0; k < T::NerdCount; ++k) {
            names.push_back(NerdStatusImage(k, false));
            names.push_back(NerdStatusImage(k, true));
        }
        names.push_back(VideoSlotErrisketh::Image("BonusRound/PickALocker.png"));
        names.push_back(VideoSlotErrisketh::Image("BonusRound/PickAnotherLocker.png"));
        names.push_back(VideoSlotErrisketh::Image("Symbols/ErriskethComeBackToHisSymbol.00.png"));
        names.push_back(VideoSlotErrisketh::Image("Symbols/NerdWild.34.png"));
        names.push_back(VideoSlotErrisketh::Image("Symbols/BrickWall.jpg"));
        break;
    case 90:
        for (int colour = 0; colour < T::DoorColours; ++colour)
            names.push_back(HighlightImage(colour));
        break;
    default:
        break;
    }
    return names;
}

// Fetched anew for each draw rather than kept, so no pointer to the manager is held between calls.
Varnix2DDrawManager* Draw2D() {
    return GetVarnix2DDrawManager();
}

// The position is in fractions of the screen: the bonus background goes to 0.5, 0.5. Without a
// draw manager the call does nothing.
void DrawImageAt(const std::string& name, float x, float y, const Varnix2DDrawOptions* options = nullptr) {
    if (Varnix2DDrawManager* draw = Draw2D()) draw->DrawImage(name, x, y, options);
}

// The parameter is a reference to an array of exactly two floats, so the compiler turns down a
// point table of another shape.
void DrawImageAtPixels(const std::string& name, const float (&p)[2]) {
    DrawImageAt(name, p[0] / PixelBasisWidth, p[1] / PixelBasisHeight);
}

// A text area drawn centred on a point of the 1024 x 768 basis at a scale and alpha.
void DrawTextAt(VarnixTextArea* area, const float (&p)[2], float scale, float alpha) {
    if (!area) return;
    // The sprite lives for this one call and merely borrows the text area, so position, scale and
    // alpha have to be given each time and nothing carries over to the next frame.
    VarnixMovingTexture sprite;
    sprite.SetTextArea(area);
    sprite.SetPosition(p[0] / PixelBasisWidth, p[1] / PixelBasisHeight);
    sprite.SetScale(scale);
    sprite.SetAlpha(alpha);
    sprite.Draw();
}

} // namespace

// The names are worked out again instead of being recorded while loading. The reel art of stage 25
// is not among them; the dust frames are, although no loading stage loads them.
std::vector<std::string> VideoSlotErrisketh::OwnTextureNames() {
    std::vector<std::string> names;
    // This walks the stages 65, 70 and so on to 90. The bounds must cover every case of
    // StageImages: a stage added outside them could be loaded but would be missing from the
    // release.
    for (int stage = 65; stage <= 90; stage += 5)
        for (const std::string& name : StageImages(stage))
            names.push_back(name);
    for (int frame = 0; frame < T::DustFrames; ++frame)
        names.push_back(DustImage(frame));
    return names;
}

// One call does one stage. Below 25 the base class does the work and moves the progress on itself,
// since this method returns before its own addition. From 25 the reel art and symbol movies come
// first, then LoadBonusAssets, and each call adds 5. The stages 25 to 95 therefore take fifteen
// calls.
void VideoSlotErrisketh::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // A symbol's number picks its animation, its movie file and its texture name alike, so the
    // three tables must keep the same order. The list lets each stage open just a few movies,
    // which spreads the cost over several frames.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s],
                                     T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25: {
        const std::string art = std::string(ReelArtFolder) + "Gfx/";
        reelPlate_ = art + "ErriskethPlate.jpg";
        LoadNamedTexture(reelPlate_);
        // A symbol's texture sits at TexSymbolFirst plus its number, so the order of
        // T::SymbolImages decides which picture a symbol gets.
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = art + "Symbols/" + T::SymbolImages[s];
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 0 and files from 1: page 0 is "Payglass1.jpg".
        for (int page = 0; page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = art + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = art + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = art + "LineBetOverlayRIGHT.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        loadMovies({T::SymbolApple, T::SymbolBell, T::SymbolBus});
        break;
    case 35:
        loadMovies({T::SymbolDodgeball, T::SymbolLockers});
        break;
    case 40:
        loadMovies({T::SymbolPrincipal, T::SymbolScatter, T::SymbolSign, T::SymbolWild});
        break;
    default:
        // Stages from 45 on belong to the bonuses. At 100 this is reached as well, but finds an
        // empty list and loads nothing.
        LoadBonusAssets();
        break;
    }
    // The stages are matched by exact value, so the progress has to arrive at 25 exactly and move
    // in fives; a value such as 27 would pass by the cases. The test stops it at 100.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Works on the same loadProgress_ that LoadStep raises after this returns. The order of the stages
// matters: the fonts made at 45 are used by the locker texts at 95. Stages 65 to 90 have no case
// here and take their images from StageImages.
void VideoSlotErrisketh::LoadBonusAssets() {
    switch (loadProgress_) {
    case 45: {
        // The locker panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The object passed here comes back as the context of LockerInputCallback, which casts it
        // to this class again.
        handler->SetCallback(this, LockerInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // Added before the move below, because the moved-from handler no longer holds the pointer.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The plain font serves the running total, the end box and the credit tokens; the grey one
        // serves the values of lockers that were shown but not won.
        bonusFont_ = LoadBonusFont("BonusFont.png");
        bonusFontGrey_ = LoadBonusFont("BonusFontGrey.png");
        bonusTotalText_ = MakeTextArea(bonusFont_.get());
        endTotalText_ = MakeTextArea(bonusFont_.get());
        endMultiplierText_ = MakeTextArea(bonusFont_.get());
        endWinText_ = MakeTextArea(bonusFont_.get());
        break;
    }
    case 50:
        // The index is the content number of a nerd, so the drawing can use lockerContents_
        // directly to find the movie. Only the file and texture names count from 1.
        for (int k = 0; k < T::NerdCount; ++k)
            nerdInLockerVideos_[k] =
                OpenMovie("BonusRound/LockerInsides/Nerd" + std::to_string(k + 1) + "InsideLocker.bik",
                          "ERRISKETHNerdInLockerBink" + std::to_string(k + 1));
        break;
    case 55:
        // These movies belong to the reels' feature; the drawing of the locker bonus uses only
        // nerdInLockerVideos_.
        for (int k = 0; k < T::NerdCount; ++k)
            nerdGrabVideos_[k] = OpenMovie("Symbols/Nerd" + std::to_string(k + 1) + "Errisketh.bik",
                                           "ERRISKETHNerdErriskethedBink" + std::to_string(k + 1));
        comeBackVideo_ = OpenMovie("Symbols/ErriskethComeBackToHisSym.bik", "ERRISKETHComeBackToHisBink");
        headBackVideo_ = OpenMovie("Symbols/ErriskethGoBackWild.bik", "ERRISKETHHeadBackBink");
        leaveNerdVideo_ = OpenMovie("Symbols/ErriskethLeaveNerdToAnother.bik", "ERRISKETHLeaveNerdToAnotherBink");
        leaveSymbolVideo_ = OpenMovie("Symbols/ErriskethSym.bik", "ERRISKETHSymBink");
        break;
    case 60:
        // The image names are the machine's own functions of the folder; nothing to store.
        break;
    case 95:
        // Depends on the grey font of stage 45. The texts stay empty until StartBonusGame writes
        // the values dealt.
        for (int i = 0; i < T::LockerCount; ++i)
            lockerValueTexts_[i] = MakeTextArea(bonusFontGrey_.get());
        break;
    default:
        // Serves 65 to 90, one group of images a stage.
        for (const std::string& name : StageImages(loadProgress_))
            LoadNamedTexture(name);
        break;
    }
}

// Releases in the order of dependence: whatever points at a movie, text area or font is detached
// or destroyed before the thing it points at.
void VideoSlotErrisketh::DestroyControls() {
    // The engine's controls first: the locker panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The sprite only borrows its movie, and the movies are released at the end of this method, so
    // it must let go first.
    erriskethSprite_.SetBinkVideo(nullptr);
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel) {
            // Each cell owns its movie and its sprite points to it, so the pointer is cleared
            // before the movie is deleted.
            cell.sprite.SetBinkVideo(nullptr);
            cell.video.reset();
        }
    for (VarnixMovingTexture& sprite : lockerValueSprites_)
        sprite.SetTextArea(nullptr);
    // The tokens own text areas that were given bonusFont_, so they have to go before the font
    // does.
    ClearCreditTokens();
    bonusTotalText_.reset();
    endTotalText_.reset();
    endMultiplierText_.reset();
    endWinText_.reset();
    for (auto& text : lockerValueTexts_)
        text.reset();
    // No text area made by this class is left at this point, so nothing of its own still refers to
    // the fonts.
    bonusFont_.reset();
    bonusFontGrey_.reset();
    for (auto& movie : nerdInLockerVideos_)
        movie.reset();
    for (auto& movie : nerdGrabVideos_)
        movie.reset();
    comeBackVideo_.reset();
    headBackVideo_.reset();
    leaveNerdVideo_.reset();
    leaveSymbolVideo_.reset();
}

void VideoSlotErrisketh::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadOwnTextures();
}

// Goes through the full list whatever was really loaded, so it also passes names of dust frames
// that may never have been drawn.
void VideoSlotErrisketh::UnloadOwnTextures() {
    for (const std::string& name : OwnTextureNames())
        UnloadNamedTexture(name);
}

// --- drawing: the rampage ------------------------------------------------------------------------------

void VideoSlotErrisketh::DrawErriskethSprite() {
    if (screen_ == ScreenInGameBonus) {
        // Errisketh has left his place.
        const VarnixPoint home = CellCentre(0, homeRow_);
        // The wall covers his home cell on reel 0 and is drawn before the sprite, so he appears in
        // front of it whenever he stands there.
        DrawImageAt(Image("Symbols/BrickWall.jpg"), home.x, home.y);
    }
    erriskethSprite_.Draw();
}

// Three passes fix the depth: the nerds that are not flying, then the dust of the crashing ones,
// then the flying nerds. In a single pass a flying nerd could vanish behind a cell that comes
// later in the array.
void VideoSlotErrisketh::DrawNerdCells() {
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel)
            if (cell.state != ErriskethNerdCell::Flying) cell.sprite.Draw();
    // A cell can still be in Crashing with its frame count at DustFrames; the second test then
    // leaves the dust out instead of asking for an image past the last one.
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel)
            if (cell.state == ErriskethNerdCell::Crashing && cell.crashFrame < T::DustFrames)
                DrawImageAt(DustImage(cell.crashFrame), cell.sprite.x, cell.sprite.y);
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel)
            if (cell.state == ErriskethNerdCell::Flying) cell.sprite.Draw();
}

void VideoSlotErrisketh::DrawReelOverlay() {
    // The in-game bonus screen draws Errisketh and the nerds itself, at other depths, so drawing
    // them here too would show them twice.
    if (screen_ == ScreenInGameBonus) return;
    // The images the rampage left stay over the reels until they fade at the next spin.
    DrawErriskethSprite();
    DrawNerdCells();
}

void VideoSlotErrisketh::DrawInGameBonusScreen() {
    // The calls run from back to front, so their order decides what covers what.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawErriskethSprite();
    DrawSavedReels();
    // Adds nothing while screen_ is ScreenInGameBonus, because DrawReelOverlay returns at once
    // there.
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    // Drawn last so that flying nerds pass over the paylines, meters and panels.
    DrawNerdCells();
}

// --- drawing: the locker bonus ---------------------------------------------------------------------------

void VideoSlotErrisketh::DrawCreditTokens() {
    for (auto& token : creditTokens_)
        token->sprite.Draw();
}

void VideoSlotErrisketh::DrawBonusGameScreen() {
    // Painted from back to front: the lockers' contents, then the doors, then values and tokens,
    // then the prompt, and the end texts on top. A shut door hides its content only because it is
    // drawn after it.
    DrawImageAt(Image("BonusRound/Background.jpg"), 0.5f, 0.5f);
    // Written again on each draw, since bonusTotal_ grows whenever a credit token lands.
    if (bonusTotalText_) bonusTotalText_->SetText(std::to_string(bonusTotal_));
    DrawTextAt(bonusTotalText_.get(), T::BonusTotalPoint, 0.6f, 1.0f);
    // One check mark for each pick left, so 3 picks fill points 0 to 2. The bound of 4 is also the
    // most picks StartBonusGame deals.
    for (int j = 0; j < picksLeft_ && j < 4; ++j)
        DrawImageAtPixels(Image("BonusRound/Checkmark.png"), T::CheckmarkPoints[j]);
    for (int k = 0; k < T::NerdCount; ++k)
        DrawImageAtPixels(NerdStatusImage(k, nerdRescued_[k]), T::NerdStatusPoints[k]);
    for (int i = 0; i < T::LockerCount; ++i) {
        const float x = (T::LockerCentres[i][0] + T::LockerContentOffset[0]) / PixelBasisWidth;
        const float y = (T::LockerCentres[i][1] + T::LockerContentOffset[1]) / PixelBasisHeight;
        const int content = lockerContents_[i];
        // A content number below NerdCount is a nerd and is shown by his movie; any other is a
        // still picture.
        if (content < T::NerdCount) {
            if (nerdInLockerVideos_[content]) nerdInLockerVideos_[content]->Draw(x, y);
        } else {
            DrawImageAt(PrizeImage(content), x, y);
        }
    }
    for (int i = 0; i < T::LockerCount; ++i) {
        const float x = T::LockerCentres[i][0] / PixelBasisWidth;
        const float y = T::LockerCentres[i][1] / PixelBasisHeight;
        // The mask keeps the index inside the four door colours.
        const int colour = lockerColours_[i] & 3;
        // While picking, the locker under the mouse is lit steadily. With none under it, all
        // lockers still shut blink together. In the other states the doors show their own frame.
        const bool highlighted = featureState_ == LockerPicking &&
                                 (i == activeLocker_ || (!lockerOpened_[i] && activeLocker_ == -1 && blinkOn_));
        DrawImageAt(highlighted ? HighlightImage(colour) : DoorImage(colour, lockerFrames_[i]), x, y);
    }
    // Their scale is 0 from the deal until the reveal, so the values of lockers not yet revealed
    // do not show.
    for (VarnixMovingTexture& sprite : lockerValueSprites_)
        sprite.Draw();
    DrawCreditTokens();
    promptSprite_.Draw();
    if (featureState_ == LockerEndBox) {
        // The box is the prompt sprite, so using its alpha makes the texts fade in together with
        // it.
        const float alpha = promptSprite_.GetAlpha();
        // With all nerds rescued the box shows total, multiplier and win. Otherwise the multiplier
        // is 1 and the win alone is enough.
        if (CountRescuedNerds() == T::NerdCount) {
            DrawTextAt(endTotalText_.get(), T::EndTotalTextPoint, 0.6f, alpha);
            DrawTextAt(endMultiplierText_.get(), T::EndMultiplierTextPoint, 0.6f, alpha);
            DrawTextAt(endWinText_.get(), T::EndWinTextAllRescuedPoint, 0.6f, alpha);
        } else {
            DrawTextAt(endWinText_.get(), T::EndWinTextPoint, 0.6f, alpha);
        }
    }
    RegisterLockerControls();
}

void VideoSlotErrisketh::RegisterLockerControls() {
    // Controls are needed only while the registry collects them, and they cannot be registered
    // without the handler that owns them.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_) || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The directions and the end box go on at a click anywhere; in between each locker still shut is
    // picked by a click on its door.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (featureState_) {
    case LockerDirections:
        // The name of the image now on the prompt sprite goes along with the control, so it
        // follows whatever prompt is shown.
        ControlRegistry::Register(owner, "Directions", wholeScreen, promptSprite_.GetTextureName());
        break;
    case LockerPicking:
        for (int i = 0; i < T::LockerCount; ++i) {
            // The same test as in OnLockerInput, so a locker that would ignore a click is not
            // offered as a control.
            if (lockerOpened_[i]) continue;
            const float(&r)[4] = T::LockerRects[i];
            const int colour = lockerColours_[i] & 3;
            // The rectangle is passed in pixels, unlike wholeScreen, which is in fractions. Both
            // images the door may show while picking are named, the plain and the lit one.
            ControlRegistry::RegisterPixels(owner, "Locker " + std::to_string(i + 1),
                                            VarnixRect{r[0], r[1], r[2], r[3]},
                                            {DoorImage(colour, lockerFrames_[i]), HighlightImage(colour)});
        }
        break;
    case LockerEndBox:
        ControlRegistry::Register(owner, "Collect", wholeScreen, promptSprite_.GetTextureName());
        break;
    // Nothing is registered while a door opens or the rest is revealed, because OnLockerInput
    // ignores clicks in those states.
    default:
        break;
    }
}
