// The prize vault's catalogue and board (Create) and the sixteen loading stages, one a frame.
#include "progress/PrizeVaultClass.h"

#include "app/PlayerRoster.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixTextArea.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/PrizeVaultCardGamePrize.h"
#include "progress/PrizeVaultTransition.h"

namespace T = PrizeVaultTables;

namespace {

constexpr int AlignCentre = TextAlignCentre | TextAlignMiddle; // 18
constexpr int AlignLeft = TextAlignLeft | TextAlignMiddle;     // 17
// Group name passed with every texture that LoadPicture asks the draw manager for.
constexpr const char* Group = "General";

// Scales 0 to 255 channels to the 0 to 1 range with full opacity, so 51 becomes 0.2. Nothing is
// clamped here, so keep the arguments within 0 to 255.
VarnixColour Rgb(int r, int g, int b) {
    return VarnixColour(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                        1.0f);
}

// Takes a point in layout pixels and converts it, so never pass a point that already went through
// PixelToScreen. The stages mostly pass alpha 0, which leaves a picture in place but invisible
// until later code raises its alpha.
void PlaceAt(VarnixMovingTexture& picture, VarnixPoint pixels, float alpha) {
    picture.SetPositionToPoint(PixelToScreen(pixels));
    picture.SetAlpha(alpha);
}

// Both points must be in the same unit. The caller here adds two pixel points and converts the sum
// afterwards.
VarnixPoint Offset(VarnixPoint p, VarnixPoint by) {
    return VarnixPoint{p.x + by.x, p.y + by.y};
}

} // namespace

// --- Create: the catalogue and the board ---------------------------------------------------------------

void PrizeVaultClass::Create() {
    // The catalogue is filled before EvaluatePrizeStates so that the prize records already hold
    // their existence flag, price and requirements. FillBoard has to run before stage 35, which
    // places the game piece on a square's centre.
    VarnixGameClass::Create();
    transition_->Load(this);
    FillCatalogue();
    scrollTop_.SetPositionToPoint(PixelToScreen(T::ScrollClosedPoint));
    EvaluatePrizeStates();
    FillBoard();
}

// Walks every slot of prizes_, but the table only describes the first ExistingPrizeCount of them.
// Later loops therefore have to test exists before they touch a record.
void PrizeVaultClass::FillCatalogue() {
    for (int p = 0; p < PrizeCount; ++p) {
        PrizeRecord& prize = prizes_[static_cast<size_t>(p)];
        // This test also keeps the index inside T::Catalogue. The other fields of a non-existing
        // prize are left as they were.
        if (p >= T::ExistingPrizeCount) {
            prize.exists = false;
            continue;
        }
        const T::PrizeCatalogueEntry& entry = T::Catalogue[p];
        prize.exists = true;
        // With an empty name, the LoadPicture call for it in stage 20 does nothing, unless the
        // name has been filled in by then.
        prize.name.clear();
        prize.image = T::PrizeImageName(entry);
        prize.nameTag = T::PrizeNameTagName(entry);
        prize.sound = T::PrizeSoundPath(entry);
        prize.price = entry.price;
        prize.kind = entry.kind;
        prize.requiredAchievements = entry.requiredAchievements;
        // Stored in screen units. Stage 20 asks for the pixel rectangle again because it adds
        // pixel offsets to it.
        prize.slotRect = PixelRectToScreen(T::PrizeSlotRectPixels(p));
    }
}

// Fills only the kind and the centre, the latter already in screen units. Amounts come from
// SetSquareAmounts and the texts from stage 50.
void PrizeVaultClass::FillBoard() {
    for (int s = 0; s < SquareCount; ++s) {
        BoardSquare& square = squares_[static_cast<size_t>(s)];
        square.kind = T::Squares[s].kind;
        square.centre = PixelToScreen(VarnixPoint{T::Squares[s].x, T::Squares[s].y});
    }
}

// Works before and after stage 50. Early on there is no text object yet, so only the number is
// stored and stage 50 writes it out; later the visible text is updated as well. An amount of 0
// shows as blank, not as "0".
void PrizeVaultClass::SetSquareAmounts() {
    for (int s = 0; s < SquareCount; ++s) {
        BoardSquare& square = squares_[static_cast<size_t>(s)];
        square.amount = T::SquareAmount(s);
        if (square.amountText) square.amountText->SetText(square.amount != 0 ? std::to_string(square.amount) : "");
    }
}

// --- helpers -------------------------------------------------------------------------------------------

void PrizeVaultClass::LoadPicture(const std::string& name) {
    // Empty names are dropped here, so callers may pass optional pictures without testing them.
    // Other names are recorded in loadedPictures_ even when there is no draw manager, and a name
    // passed twice is recorded twice.
    if (name.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, Group);
    loadedPictures_.push_back(name);
}

// Keeps the name in a member for later use as well as loading the picture. The slot is overwritten
// even when the name is empty, in which case nothing is loaded.
void PrizeVaultClass::StoreAndLoad(std::string& slot, const std::string& name) {
    slot = name;
    LoadPicture(name);
}

// Builds a button from a table entry and wires it to GUIEventCallback and the shared sounds. The
// caller receives ownership and must keep the button alive, since palettes and members are given
// plain pointers to it. States are not set here, so each caller decides them.
std::unique_ptr<VarnixButton> PrizeVaultClass::MakeButton(const T::ButtonEntry& entry, const std::string& disabled) {
    auto button = std::make_unique<VarnixButton>();
    const VarnixRect draw = PixelRectToScreen(entry.draw);
    // A hit rectangle of zero width in the table means that the clickable area is the same as the
    // drawn one.
    const VarnixRect hit = entry.hit.width > 0.0f ? PixelRectToScreen(entry.hit) : draw;
    // The on-click picture is always the mouse-over picture.
    button->Setup(entry.name, draw, hit, entry.normal, entry.mouseOver, entry.mouseOver, disabled);
    button->SetCallback(this, &PrizeVaultClass::GUIEventCallback);
    // The button receives plain pointers while the sounds stay owned by this class. The order is
    // press, release, hover, which differs from the card game constructor in stage 75.
    button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
    return button;
}

// The rectangle is in layout pixels and is converted here. The font argument is an index into
// fonts_, so stage 0 must have run; before that the text would be given a null font.
std::unique_ptr<VarnixTextArea> PrizeVaultClass::MakeText(const VarnixRect& pixels, int font, int alignment) {
    auto text = std::make_unique<VarnixTextArea>();
    const VarnixRect r = PixelRectToScreen(pixels);
    text->Create(r.x, r.y, r.width, r.height);
    text->SetFont(fonts_[static_cast<size_t>(font)].get());
    text->SetAlignment(alignment);
    return text;
}

// --- the stages ----------------------------------------------------------------------------------------

void PrizeVaultClass::LoadStep() {
    // Each call runs the one stage whose label equals loadProgress_ and then stores the next
    // label. The labels have gaps (0, 1, 5, 10, 20 and so on), so a new stage needs its own case
    // and the stage before it must name that label; a value without a case stops the loading for
    // good. Stage order matters: fonts come before texts, stage 10 makes the board palette that
    // stages 30 and 80 add to, and stage 90 uses the card pictures from stage 35.
    switch (loadProgress_) {
    case 0:
        LoadStage0Fonts();
        loadProgress_ = 1;
        break;
    case 1:
        LoadStage1Movies();
        loadProgress_ = 5;
        break;
    case 5:
        LoadStage5Texts();
        loadProgress_ = 10;
        break;
    case 10:
        LoadStage10Board();
        loadProgress_ = 20;
        break;
    case 20:
        LoadStage20Rooms();
        loadProgress_ = 25;
        break;
    case 25:
        LoadStage25Dialogs();
        loadProgress_ = 30;
        break;
    case 30:
        LoadStage30MiniGameControls();
        loadProgress_ = 35;
        break;
    case 35:
        LoadStage35Pieces();
        loadProgress_ = 40;
        break;
    case 40:
        LoadStage40MapPieces();
        loadProgress_ = 50;
        break;
    case 50:
        LoadStage50Squares();
        loadProgress_ = 55;
        break;
    case 55:
        LoadStage55Pages();
        loadProgress_ = 60;
        break;
    case 60:
        LoadStage60Viewer();
        loadProgress_ = 70;
        break;
    case 70:
        LoadStage70Popups();
        loadProgress_ = 75;
        break;
    case 75:
        LoadStage75CardGame();
        loadProgress_ = 80;
        break;
    case 80:
        LoadStage80Scroll();
        loadProgress_ = 90;
        break;
    case 90:
        LoadStage90Visit();
        // LoadDone has no case of its own, so further calls fall through to the default and change
        // nothing.
        loadProgress_ = LoadDone;
        break;
    default:
        break; // any other value (100 included) does nothing
    }
}

void PrizeVaultClass::LoadStage0Fonts() {
    for (int f = 0; f < T::FontCount; ++f) {
        auto font = std::make_unique<VarnixBitmapFont>();
        const T::FontEntry& entry = T::Fonts[f];
        // Entries with a digit width table are loaded straight from an image; the others are
        // described by an ini file.
        if (entry.digitWidths)
            font->LoadFromImage(entry.file, 10, 10, '0', entry.digitWidths);
        else
            font->LoadIniFile(entry.file);
        // The position in T::Fonts is the font's index everywhere else, so the table order must
        // match the T::Font constants handed to MakeText.
        fonts_[static_cast<size_t>(f)] = std::move(font);
    }
    // Cards read from the record were made before the fonts.
    for (auto& card : heldCards_)
        card->text->SetFont(fonts_[T::FontCard].get());
}

void PrizeVaultClass::LoadStage1Movies() {
    // Replaces whatever the slot held with a new movie. Any plain pointer to the old one, such as
    // those given to SetBinkVideo below, would then dangle.
    auto open = [](std::unique_ptr<VarnixBinkVideo>& movie, const char* path, const char* texture, bool alpha) {
        movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(path, texture, alpha);
    };
    open(finalMovie_, T::FinalMovie, T::FinalMovieTexture, false);
    open(finalIdleMovie_, T::FinalIdleMovie, T::FinalIdleMovieTexture, false);
    for (int l = 0; l < LocationCount; ++l)
        open(roomMovies_[static_cast<size_t>(l)], T::RoomMovies[l], T::RoomMovieTextures[l], false);
    // The picture only borrows the movie, so finalMovie_ has to outlive its use here.
    finalPrize_.SetBinkVideo(finalMovie_.get());
    PlaceAt(finalPrize_, T::ScreenCentre, 0.0f);
    congratsText_.SetTexture(T::CongratsText);
    PlaceAt(congratsText_, VarnixPoint{512.0f, 59.0f}, 0.0f);
    LoadPicture(T::CongratsText);
    clickToContinue_.SetTexture(T::ClickToContinueText);
    PlaceAt(clickToContinue_, VarnixPoint{512.0f, 721.5f}, 0.0f);
    LoadPicture(T::ClickToContinueText);
    // The first room's movie is only a starting value; stage 90 calls ShowLocation with the room
    // that the player's progress selects. Unlike the pictures above, this one's alpha is left
    // alone.
    roomBackground_.SetBinkVideo(roomMovies_[0].get());
    roomBackground_.SetPositionToPoint(PixelToScreen(T::ScreenCentre));
}

void PrizeVaultClass::LoadStage5Texts() {
    StoreAndLoad(questionMarkImage_, T::QuestionMark);
    StoreAndLoad(buyThisImage_, T::BuyThis);
    StoreAndLoad(dieRollsTagImage_, T::DieRollsTag);
    roomDiceText_ = MakeText(T::RoomDiceRect, T::FontDiceRolls, AlignCentre);
    miniGameDiceText_ = MakeText(T::MiniGameDiceRect, T::FontDiceRolls, AlignCentre);
    tombFeeText_ = MakeText(T::TombFeeRect, T::FontSmallVIP, AlignLeft);
    // The fee is printed as it is stored, without the division by 100 that the balance meters in
    // stage 35 use.
    tombFeeText_->SetText(std::to_string(tombFee_));
}

void PrizeVaultClass::LoadStage10Board() {
    StoreAndLoad(dashboardImage_, T::Dashboard);
    StoreAndLoad(navigationBarImage_, T::NavigationBar);
    LoadPicture(T::LockedOverlay);
    LoadPicture(T::LocationIndicator);
    StoreAndLoad(prizeLevelTagImage_, T::PrizeLevelTag);
    StoreAndLoad(goldPrizeLevelTagImage_, T::GoldPrizeLevelTag);
    boardPalette_ = std::make_unique<VarnixButtonPalette>();
    for (int l = 0; l < LocationCount; ++l) {
        // buttons_ owns each button and navigationButtons_ keeps a plain pointer to it. The
        // pointer stays valid when the vector grows, because only the owning pointers move, not
        // the buttons. The locked overlay serves as the disabled picture, which is why it is
        // loaded above.
        buttons_.push_back(MakeButton(T::NavigationButtons[l], T::LockedOverlay));
        navigationButtons_[static_cast<size_t>(l)] = buttons_.back().get();
    }
    buttons_.push_back(MakeButton(T::ExitButton));
    exitButton_ = buttons_.back().get();
    exitButton_->SetStates(true, true, true);
    boardPalette_->AddButton(exitButton_, false);
    for (VarnixButton* button : navigationButtons_)
        boardPalette_->AddButton(button, false);
    mainGroup_->AddChild(boardPalette_.get());
}

void PrizeVaultClass::LoadStage20Rooms() {
    // Creates one palette per room, so that a room's prize buttons are grouped apart from those of
    // the other rooms.
    for (auto& palette : roomPalettes_) {
        palette = std::make_unique<VarnixButtonPalette>();
        palette->SetInputEnabled(true);
        palette->SetVisible(true);
        mainGroup_->AddChild(palette.get());
    }
    for (int l = 0; l < LocationCount; ++l) {
        for (int i = 0; i < T::SlotsPerRoom; ++i) {
            // Rooms start ten records apart, so slot 3 of room 2 is record 23. SlotsPerRoom must
            // not exceed 10, or neighbouring rooms would share records.
            PrizeRecord& prize = prizes_[static_cast<size_t>(10 * l + i)];
            if (!prize.exists) continue;
            LoadPicture(prize.name);
            LoadPicture(prize.image);
            LoadPicture(prize.nameTag);
            const VarnixRect slot = T::PrizeSlotRectPixels(10 * l + i);
            // The number is the slot within the room, so the same button names recur in every room
            // and a name alone does not identify a prize. The string is a named local because the
            // table entry below only holds a pointer to its characters.
            const std::string name = "PrizeBase" + std::to_string(i);
            prize.button =
                MakeButton(T::ButtonEntry{name.c_str(), T::PrizeBaseRect, T::PrizeBaseRect, "", T::PrizeBaseMouseOver});
            // Prize buttons stay off while loading goes on; the end of stage 90 turns them on.
            prize.button->SetStates(false, false, false);
            // All prize buttons are made from one template rectangle and then moved. A slot at
            // pixel (100, 200) gives the centre (155, 249), which is passed twice so that the
            // drawn and the clickable area move together.
            const VarnixPoint centre = PixelToScreen(VarnixPoint{slot.x + 55.0f, slot.y + 49.0f});
            prize.button->SetCentres(centre.x, centre.y, centre.x, centre.y);
            // This button is owned by its prize record, not by buttons_.
            roomPalettes_[static_cast<size_t>(l)]->AddButton(prize.button.get(), false);

            prize.costText = MakeText(T::CostTextRect, T::FontPrizeCost, AlignCentre);
            // Despite its name, the text shows the number of achievements required, not the price.
            // A prize that requires none shows a blank.
            prize.costText->SetText(prize.requiredAchievements > 0 ? std::to_string(prize.requiredAchievements) : "");
            // The text is also moved from a shared rectangle: a slot at (100, 200) puts its centre
            // at (338, 256.5).
            const VarnixPoint textCentre = PixelToScreen(VarnixPoint{slot.x + 238.0f, slot.y + 56.5f});
            prize.costText->SetCentre(textCentre.x, textCentre.y);
        }
    }
}

void PrizeVaultClass::LoadStage25Dialogs() {
    shim_.SetTexture(T::Shim);
    LoadPicture(T::Shim);
    PlaceAt(shim_, T::ScreenCentre, 0.0f);

    dialogTextArea_ = MakeText(T::DialogTextRect, T::FontPrizeCost, AlignCentre);
    dialogTextArea_->SetText("");
    // The moving picture draws the text area, so the dialog text can be moved and faded like any
    // other picture. It takes over the area's own centre to line up with the layout rectangle.
    dialogText_.SetTextArea(dialogTextArea_.get());
    const VarnixPoint textCentre = dialogTextArea_->GetCentre();
    dialogText_.SetPosition(textCentre.x, textCentre.y);
    dialogText_.SetAlpha(0.0f);
    // The texture stays empty until a dialog has a prize to show; only place, scale and alpha are
    // fixed here.
    dialogPrize_.SetTexture("");
    PlaceAt(dialogPrize_, T::DialogPrizePoint, 0.0f);
    dialogPrize_.SetScale(T::ItemDialogScale);

    // The order of this list matters, because the four members below are picked by their distance
    // from the end of buttons_.
    for (const T::ButtonEntry* entry : {&T::CloseButton, &T::RedeemButton, &T::BuyItButton, &T::NopeButton}) {
        buttons_.push_back(MakeButton(*entry));
        buttons_.back()->SetStates(false, false, false);
        messagePalette_->AddButton(buttons_.back().get(), false);
    }
    // If buttons_ held 10 entries before the loop, it now holds 14, and close, redeem, buy and
    // nope are entries 10 to 13. Adding another button in between would shift all four.
    closeButton_ = buttons_[buttons_.size() - 4].get();
    redeemButton_ = buttons_[buttons_.size() - 3].get();
    buyItButton_ = buttons_[buttons_.size() - 2].get();
    nopeButton_ = buttons_[buttons_.size() - 1].get();

    offerPalette_ = std::make_unique<VarnixButtonPalette>();
    offerPalette_->SetInputEnabled(true);
    offerPalette_->SetVisible(true);
    offerPanel_->AddChild(offerPalette_.get());
    for (const T::ButtonEntry* entry : {&T::CheckItOutButton, &T::NoThanksButton, &T::SubmitButton}) {
        buttons_.push_back(MakeButton(*entry));
        // These start switched on, unlike the dialog buttons above. Their palette hangs under
        // offerPanel_ instead of the message palette.
        buttons_.back()->SetStates(true, true, true);
        offerPalette_->AddButton(buttons_.back().get(), false);
    }
    // The loop runs over the size of offerBoxes_, so T::OfferBoxRects needs at least that many
    // rectangles.
    for (size_t i = 0; i < offerBoxes_.size(); ++i) {
        auto box = std::make_unique<VarnixEditBox>(keyboard_);
        const VarnixRect r = PixelRectToScreen(T::OfferBoxRects[i]);
        box->Create(r.x, r.y, r.width, r.height, fonts_[T::FontSmallText].get(), T::OfferBoxMaxLength, EditInputText,
                    EditCursorBlink);
        box->SetTextColour(VarnixColour::White());
        // Enter in either box reports as the submit button (see OfferBoxCallback).
        box->SetCallback(this, &PrizeVaultClass::OfferBoxCallback);
        // Neither box should hold the keyboard before the player picks one.
        box->ReleaseFocus();
        box->SetInputEnabled(true);
        box->SetVisible(true);
        box->SetText("", true);
        // The panel gets a plain pointer before the box moves into offerBoxes_. That is valid
        // because moving the owner does not move the box itself.
        offerPanel_->AddChild(box.get());
        offerBoxes_[i] = std::move(box);
    }

    // The close and redeem plates share one point, so showing both at once would draw one over the
    // other.
    PlaceAt(closePlate_, T::DialogButtonPoint, 0.0f);
    closePlate_.SetTexture(T::ClosePlate);
    PlaceAt(redeemPlate_, T::DialogButtonPoint, 0.0f);
    redeemPlate_.SetTexture(T::RedeemPlate);
    PlaceAt(notEnoughPoints_, VarnixPoint{512.0f, 305.5f}, 0.0f);
    notEnoughPoints_.SetTexture(T::NotEnoughPoints);
    PlaceAt(offerBase_, T::ScreenCentre, 0.0f);
    offerBase_.SetTexture(T::OfferBase);
    // The yes and no pictures mirror each other, 151 pixels to either side of the middle at x =
    // 512.
    PlaceAt(yesPicture_, VarnixPoint{663.0f, 464.0f}, 0.0f);
    yesPicture_.SetTexture(T::YesPicture);
    PlaceAt(noPicture_, VarnixPoint{361.0f, 464.0f}, 0.0f);
    noPicture_.SetTexture(T::NoPicture);
    PlaceAt(buyPopup_, VarnixPoint{512.0f, 305.5f}, 0.0f);
    buyPopup_.SetTexture(T::PurchasePopup);
    for (const char* name :
         {T::ClosePlate, T::RedeemPlate, T::NotEnoughPoints, T::YesPicture, T::NoPicture, T::PurchasePopup})
        LoadPicture(name);
}

void PrizeVaultClass::LoadStage30MiniGameControls() {
    StoreAndLoad(noRollsImage_, T::NoRollsOverlay);
    // There is one palette per mini game state, all with input disabled at first. The buttons are
    // added to the WaitRoll and InTomb palettes below.
    for (auto& palette : miniGamePalettes_) {
        palette = std::make_unique<VarnixButtonPalette>();
        palette->SetInputEnabled(false);
        palette->SetVisible(true);
        miniGamePanel_->AddChild(palette.get());
    }

    buttons_.push_back(MakeButton(T::ToMiniGameButton));
    toMiniGameButton_ = buttons_.back().get();
    buttons_.push_back(MakeButton(T::FreeAchievementsButton));
    freeAchievementsButton_ = buttons_.back().get();
    buttons_.push_back(MakeButton(T::ViewAchievementsButton));
    VarnixButton* viewAchievements = buttons_.back().get();
    // Without an achievement store the count stays 0 and the free achievements button is offered.
    // Without a roster the store is asked about player -1.
    int earnedHere = 0;
    if (AchievementStore* store = GetAchievementStore()) {
        PlayerRoster* roster = GetPlayerRoster();
        earnedHere = store->CountEarnedInGame(roster ? roster->GetCurrentPlayerId() : -1, GameIdPrizeVault);
    }
    // The offer closes once the player has earned FreeAchievementCount achievements in this game;
    // one fewer still leaves the button on.
    const bool offerOpen = earnedHere < FreeAchievementCount;
    freeAchievementsButton_->SetStates(offerOpen, offerOpen, offerOpen);
    toMiniGameButton_->SetStates(true, true, true);
    viewAchievements->SetStates(true, true, true);
    for (VarnixButton* button : {toMiniGameButton_, freeAchievementsButton_, viewAchievements})
        boardPalette_->AddButton(button, false);

    cloudsMovie_ = std::make_unique<VarnixBinkVideo>();
    cloudsMovie_->Open(T::CloudsMovie, T::CloudsMovieTexture, false);
    StoreAndLoad(foregroundImage_, T::Foreground);

    buttons_.push_back(MakeButton(T::LeaveMiniGameButton));
    VarnixButton* leave = buttons_.back().get();
    buttons_.push_back(MakeButton(T::LeaveTombButton));
    leaveTombButton_ = buttons_.back().get();
    buttons_.push_back(MakeButton(T::UseCardButton));
    useCardButton_ = buttons_.back().get();
    buttons_.push_back(MakeButton(T::RollDieButton));
    rollDieButton_ = buttons_.back().get();
    leave->SetStates(true, true, true);
    leaveTombButton_->SetStates(true, true, true);
    // Only the third flag depends on holding the card. The roll button below follows the same
    // pattern with the number of dice rolls left.
    useCardButton_->SetStates(true, true, holdsLeaveTombCard_);
    rollDieButton_->SetStates(true, true, GetDiceRolls() > 0);
    // The same leave button sits in both the WaitRoll and the InTomb palette, so a change to its
    // states shows in both.
    miniGamePalettes_[MiniGameWaitRoll]->AddButton(leave, false);
    miniGamePalettes_[MiniGameWaitRoll]->AddButton(rollDieButton_, false);
    miniGamePalettes_[MiniGameInTomb]->AddButton(leave, false);
    miniGamePalettes_[MiniGameInTomb]->AddButton(leaveTombButton_, false);
    miniGamePalettes_[MiniGameInTomb]->AddButton(useCardButton_, false);

    // Faces count from 1 but the array from 0, so the movie for face 3 is dieMovies_[2].
    for (int face = 1; face <= T::DieFaces; ++face) {
        auto movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(T::DieMoviePath(face), T::DieMovieTexture(face), true);
        dieMovies_[static_cast<size_t>(face - 1)] = std::move(movie);
    }
    diePicture_.SetTexture("");
    diePicture_.SetPositionToPoint(PixelToScreen(T::DiePoint));
}

void PrizeVaultClass::LoadStage35Pieces() {
    LoadPicture(T::GamePiece);
    gamePiece_.SetTexture(T::GamePiece);
    // The square's centre is already in screen units, so it is not converted again. position_ must
    // be a valid square index by now.
    gamePiece_.SetPositionToPoint(squares_[static_cast<size_t>(position_)].centre);
    cardFlipMovie_ = std::make_unique<VarnixBinkVideo>();
    cardFlipMovie_->Open(T::CardFlipMovie, T::CardFlipMovieTexture, true);
    // The array is indexed by card kind, and stage 90 looks up each held card's picture that way.
    for (int k = 0; k < T::CardKindCount; ++k)
        StoreAndLoad(cardImages_[static_cast<size_t>(k)], T::CardImages[k]);

    // The payout starts blank and transparent with an amount of 0, so nothing shows until a payout
    // sets the text, the plate and the alpha.
    payoutText_ = MakeText(T::AmountTextRect, T::FontVIPSquare, AlignCentre);
    payoutText_->SetText("");
    payoutPicture_.SetTextArea(payoutText_.get());
    payoutPicture_.SetAlpha(0.0f);
    payoutPlate_.SetTexture("");
    payoutPlate_.SetAlpha(0.0f);
    payAmount_ = 0;

    realMeter_ = MakeText(T::RealWorldMeterRect, T::FontSmallVIP, AlignCentre);
    realMeter_->SetTextColour(Rgb(247, 0, 0));
    // Balances are kept in cents and shown in whole units, so 250000 shows as 2500. The flag
    // passed to GetBalance selects the dream world balance when true and the real one when false.
    realMeter_->SetText(std::to_string(GetBalance(false) / 100));
    dreamMeter_ = MakeText(T::DreamWorldMeterRect, T::FontSmallVIP, AlignCentre);
    dreamMeter_->SetTextColour(Rgb(0, 120, 232));
    dreamMeter_->SetText(std::to_string(GetBalance(true) / 100));
    vipMeter_ = MakeText(T::VIPMeterRect, T::FontSmallVIP, AlignCentre);
    vipMeter_->SetTextColour(Rgb(255, 178, 52));
    // VIP points are plain counts, so they are not divided by 100.
    vipMeter_->SetText(std::to_string(GetVIPPoints()));
}

void PrizeVaultClass::LoadStage40MapPieces() {
    messagePicture_.SetTexture("");
    PlaceAt(messagePicture_, T::MessagePoint, 0.0f);
    // These are loaded ahead of time for messagePicture_ and the map display; only the map pieces
    // tag also gets a member for its name.
    for (const char* name : {T::TombPopup, T::NotEnoughToLeaveTombPopup, T::CollectedPiecePopup,
                             T::CollectedAllPiecesPopup, T::MapPiecesTag})
        LoadPicture(name);
    mapPiecesTagImage_ = T::MapPiecesTag;
    // Each map location needs one dim map and MapPieceCount piece pictures. Piece numbers start at
    // 1, not 0.
    for (int l = 0; l < T::MapLocationCount; ++l) {
        LoadPicture(T::DimMaps[l]);
        for (int n = 1; n <= MapPieceCount; ++n)
            LoadPicture(T::MapPieceImage(l, n));
    }
    // Only the alpha is set here; the pieces are given no position or texture in this stage.
    for (VarnixMovingTexture& piece : mapPieces_)
        piece.SetAlpha(0.0f);
    mapPicture_.SetTexture("");
    PlaceAt(mapPicture_, T::MapPicturePoint, 0.0f);
}

void PrizeVaultClass::LoadStage50Squares() {
    for (const char* name : {T::RealWorldBoardPrize, T::DreamWorldBoardPrize, T::VIPPointsBoardPrize,
                             T::TombTextOverlay, T::TombTrappedOverlay})
        LoadPicture(name);
    trapped_.SetTexture(T::TombTrappedOverlay);
    // The trapped overlay and the tomb label share one point and take opposite alphas, so exactly
    // one is visible: trapped while inTomb_ is set, the label otherwise. Code that changes inTomb_
    // has to swap both.
    PlaceAt(trapped_, T::TombOverlayPoint, inTomb_ ? 1.0f : 0.0f);
    tombLabel_.SetTexture(T::TombTextOverlay);
    PlaceAt(tombLabel_, T::TombOverlayPoint, inTomb_ ? 0.0f : 1.0f);
    for (int s = 0; s < SquareCount; ++s) {
        BoardSquare& square = squares_[static_cast<size_t>(s)];
        // Dream and real world squares have fonts of their own; every other kind falls back to the
        // VIP font.
        const int font = square.kind == SquareDreamWorld  ? T::FontDreamWorldSquare
                         : square.kind == SquareRealWorld ? T::FontRealWorldSquare
                                                          : T::FontVIPSquare;
        square.amountText = MakeText(T::AmountTextRect, font, AlignCentre);
        // Writes out an amount that SetSquareAmounts may have stored before this text existed,
        // with the same rule that 0 is blank.
        square.amountText->SetText(square.amount != 0 ? std::to_string(square.amount) : "");
        square.picture.SetTextArea(square.amountText.get());
        // Starts from the table's pixel point instead of square.centre, because the offset is in
        // pixels and has to be added before the conversion.
        square.picture.SetPositionToPoint(
            PixelToScreen(Offset(VarnixPoint{T::Squares[s].x, T::Squares[s].y}, T::SquareTextOffset)));
    }
}

void PrizeVaultClass::LoadStage55Pages() {
    // Instruction pages are all placed and loaded up front but stay transparent. Stage 90 raises
    // the alpha of the first vault page on a first visit.
    for (int i = 0; i < T::MiniGamePageCount; ++i) {
        VarnixMovingTexture& page = miniGamePages_[static_cast<size_t>(i)];
        page.SetTexture(T::MiniGamePages[i].image);
        PlaceAt(page, T::MiniGamePages[i].point, 0.0f);
        LoadPicture(T::MiniGamePages[i].image);
    }
    LoadPicture(T::NewLocationPopup);
    LoadPicture(T::LocationLockedPopup);
    for (int i = 0; i < T::VaultPageCount; ++i) {
        VarnixMovingTexture& page = vaultPages_[static_cast<size_t>(i)];
        page.SetTexture(T::VaultPages[i].image);
        PlaceAt(page, T::VaultPages[i].point, 0.0f);
        LoadPicture(T::VaultPages[i].image);
    }
}

void PrizeVaultClass::LoadStage60Viewer() {
    viewerFrame_.SetTexture(T::ViewerFrame);
    LoadPicture(T::ViewerFrame);
    PlaceAt(viewerFrame_, T::ScreenCentre, 0.0f);
    // The prize and its name tag have no texture yet, because they depend on which prize gets
    // viewed.
    viewerPrize_.SetTexture("");
    PlaceAt(viewerPrize_, T::ViewerPrizePoint, 0.0f);
    nameTag_.SetTexture("");
    PlaceAt(nameTag_, T::NameTagPoint, 0.0f);
    viewerPanel_ = std::make_unique<VarnixButtonPalette>();
    mainGroup_->AddChild(viewerPanel_.get());
    for (const T::ButtonEntry* entry : {&T::ViewerSoundButton, &T::ViewerCloseButton}) {
        buttons_.push_back(MakeButton(*entry));
        viewerPanel_->AddButton(buttons_.back().get(), false);
    }
}

void PrizeVaultClass::LoadStage70Popups() {
    LoadPicture(T::NotEnoughAchievementsPopup);
    // The size of kindPopups_ drives the loop, so T::PrizeKindPopups must have at least that many
    // entries.
    for (size_t k = 0; k < kindPopups_.size(); ++k) {
        kindPopups_[k] = T::PrizeKindPopups[k];
        LoadPicture(kindPopups_[k]);
    }
    achievementCounter_ = MakeText(T::AchievementCounterRect, T::FontPrizeCost, AlignCentre);
    achievementCounter_->SetText(std::to_string(achievementCount_));
    vipCounter_ = MakeText(T::VIPCounterRect, T::FontSmallVIP, AlignCentre);
    vipCounter_->SetTextColour(Rgb(255, 178, 52));
    // This counter goes through FormatMoney without a currency symbol, while vipMeter_ prints the
    // bare number, so the same points may be formatted differently in the two places.
    vipCounter_->SetText(FormatMoney(GetVIPPoints(), MoneyFormatUnitsNoSymbol));
}

void PrizeVaultClass::LoadStage75CardGame() {
    // The sounds are passed as hover, press, release here, not in the press, release, hover order
    // of SetSounds. They stay owned by this class.
    cardGame_ = std::make_unique<PrizeVaultCardGamePrize>(hoverSound_.get(), pressSound_.get(), releaseSound_.get());
    mainGroup_->AddChild(cardGame_.get());
}

void PrizeVaultClass::LoadStage80Scroll() {
    // The last entry is deliberately usable as "no picture": LoadPicture skips the empty name.
    scrollReqImages_ = {T::ScrollReq1, T::ScrollReq2, ""};
    scrollTopOpenImage_ = T::ScrollTopOpen;
    scrollTopClosedImage_ = T::ScrollTopClosed;
    scrollBodyImage_ = T::ScrollBody;
    LoadPicture(scrollTopOpenImage_);
    LoadPicture(scrollTopClosedImage_);
    LoadPicture(scrollBodyImage_);
    for (const std::string& name : scrollReqImages_)
        LoadPicture(name);
    scrollTop_.SetTexture(scrollTopClosedImage_);
    scrollTop_.SetPositionToPoint(PixelToScreen(T::ScrollClosedPoint));
    for (const T::ButtonEntry& entry : T::ScrollOpenButtons) {
        buttons_.push_back(MakeButton(entry));
        buttons_.back()->SetStates(true, true, true);
        boardPalette_->AddButton(buttons_.back().get(), false);
    }
    buttons_.push_back(MakeButton(T::ScrollCloseButton));
    scrollCloseButton_ = buttons_.back().get();
    // The scroll starts closed, so its opening buttons are on and its close button is off. The
    // close button hangs directly under mainGroup_, not in the board palette.
    scrollCloseButton_->SetStates(false, false, false);
    mainGroup_->AddChild(scrollCloseButton_);
    // Dims the number on prizes the player has too few achievements for: with 12 earned, a prize
    // requiring 15 gets the dim font and one requiring 12 the normal font. This needs the cost
    // texts from stage 20.
    for (PrizeRecord& prize : prizes_) {
        if (!prize.exists || !prize.costText) continue;
        prize.costText->SetFont(
            fonts_[achievementCount_ >= prize.requiredAchievements ? T::FontPrizeCost : T::FontPrizeCostDim].get());
    }
}

void PrizeVaultClass::LoadStage90Visit() {
    // Once the final unlock has happened, both conditions count as met for good and are not worked
    // out again, so a lower balance later cannot undo them.
    if (finalUnlockDone_) {
        allRedeemed_ = true;
        balanceGoalMet_ = true;
    } else {
        allRedeemed_ = AreAllPrizesRedeemed();
        // The goal compares the dream and real balances added together, in cents.
        balanceGoalMet_ = GetBalance(true) + GetBalance(false) >= T::BalanceGoalCents;
    }

    // Picks the furthest room reached, testing from the last one back, because the conditions for
    // earlier rooms can remain true as well. A room is chosen when it is open and the room before
    // it has all its map pieces. With the Pyramids complete, the Oasis open but not complete, the
    // result is the Oasis.
    int room = LocationPyramids;
    if (GetMapPieces(LocationRuins) == MapPieceCount && IsLocationOpen(LocationTomb, false))
        room = LocationTomb;
    else if (GetMapPieces(LocationOasis) == MapPieceCount && IsLocationOpen(LocationRuins, false))
        room = LocationRuins;
    else if (GetMapPieces(LocationPyramids) == MapPieceCount && IsLocationOpen(LocationOasis, false))
        room = LocationOasis;
    ShowLocation(room);
    // Has to come before the first visit branch, which locks the input again while its page is up.
    SetInputLocked(false);

    // A first visit opens on the first vault page over the room, and returnView_ sends the player
    // back to the room afterwards. fresh_ is cleared before SaveProgress so that the saved state
    // no longer counts as a first visit.
    if (fresh_) {
        PlayEffect(T::VaultOpenSound);
        view_ = VaultViewMessage;
        returnView_ = VaultViewRoom;
        pageIndex_ = 0;
        vaultPages_[0].SetAlpha(1.0f);
        SetInputLocked(true);
        fresh_ = false;
        SaveProgress();
    } else {
        // The layout works out each card's target. Copying the target into the current position
        // below puts the cards straight into place instead of letting them travel there when the
        // vault opens.
        LayoutHeldCards();
        for (auto& card : heldCards_) {
            // Held cards get their picture only now, since stage 35 filled cardImages_. A card's
            // kind must be a valid index into it.
            card->image.SetTexture(cardImages_[static_cast<size_t>(card->kind)]);
            card->image.SetPosition(card->image.GetTargetX(), card->image.GetTargetY());
            card->textPicture.SetPosition(card->textPicture.GetTargetX(), card->textPicture.GetTargetY());
        }
    }
    // Turned on last, once every stage has run. Both tests are needed, because non-existing prizes
    // never got a button.
    for (PrizeRecord& prize : prizes_)
        if (prize.exists && prize.button) prize.button->SetStates(true, true, true);
    // GetInstance may return null, in which case there is no music player to hide and pause.
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
    Platform::LogLine("Prize vault: loaded, room " + std::to_string(location_) + ", square " +
                      std::to_string(position_) + ", " + std::to_string(GetDiceRolls()) + " dice rolls" +
                      (pageIndex_ == 0 ? ", first visit" : ""));
}
