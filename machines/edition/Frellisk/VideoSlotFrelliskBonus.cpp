// VideoSlotFrellisk: the note-matching bonus game (composing the song, the duet, the prizes and the
// end) and its assets.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotFrelliskTables;

namespace {

// Turns a horizontal pixel of the 1024 by 768 layout into the fraction of the screen that sprites
// and the mouse use: 512 becomes 0.5. Every layout constant below is given in those pixels.
constexpr float Px(float x) {
    return x / 1024.0f;
}
// The vertical counterpart with its own divisor: 384 becomes 0.5. Mixing up the two helpers would
// shift things by a third.
constexpr float Py(float y) {
    return y / 768.0f;
}

// One width per digit from '0' to '9', so the order is fixed by the characters. Digits are enough
// because the texts in this font are plain std::to_string amounts, without separators or currency.
constexpr int BonusFontWidths[10] = {33, 11, 34, 30, 36, 27, 25, 31, 26, 26};
constexpr VarnixPoint MalePoint{Px(197.0f), Py(318.0f)};
constexpr VarnixPoint FemalePoint{Px(772.0f), Py(298.0f)};
constexpr VarnixPoint PromptPoint{Px(511.0f), Py(160.5f)};
constexpr VarnixPoint ThenClickPoint{Px(507.5f), Py(397.0f)};
constexpr VarnixPoint GoPoint{Px(503.5f), Py(445.5f)};
constexpr VarnixPoint CreditMeterPoint{Px(509.5f), Py(450.0f)};
constexpr VarnixPoint CreditTextCentre{Px(509.5f), Py(462.0f)};
constexpr VarnixPoint Match12Point{Px(516.0f), Py(23.0f)};
constexpr VarnixPoint HeartCounterPoint{Px(512.0f), Py(160.0f)};
constexpr VarnixPoint HeartFlightStart{Px(435.0f), Py(203.0f)};
constexpr VarnixPoint BurstPoint{Px(510.0f), Py(260.0f)};
constexpr VarnixPoint ClickAnywherePoint{Px(510.0f), Py(520.5f)};
// The position indicator covers 807 pixels between these points in 8000 ms, the time of 16 notes
// at 500 ms each. Which note lights up follows from its x, so moving either end changes when
// columns are lit or revealed.
constexpr VarnixPoint IndicatorStart{Px(136.5f), Py(684.0f)};
constexpr VarnixPoint IndicatorEnd{Px(943.5f), Py(684.0f)};
// The three rectangles are left, top, width and height in layout pixels, unlike the points above,
// which are already fractions. InRect, MakeCreditText and the drawing code convert them on use.
constexpr float RandomizeRect[4] = {371.0f, 308.0f, 276.0f, 72.0f};
constexpr float GoRect[4] = {427.0f, 413.0f, 152.0f, 67.0f};
constexpr float CreditRect[4] = {421.0f, 435.0f, 177.0f, 54.0f};

// Bonus texture slots (bonusTextures_).
enum BonusTexture : int {
    // The values index both bonusTextures_ and BonusTextureFiles, so a new entry needs its file
    // name at the same position in that table and a place in one of the loading steps 80 to 90.
    TexBack = 0,
    TexCredits,
    TexPrompt,
    TexGo,
    TexGoHover,
    TexMatch12,
    TexNoteF,
    TexNote,
    TexIndicatorF,
    TexIndicatorM,
    TexRandomize,
    TexRandomizeHover,
    TexThenClick,
    TexNoteSpots,
};
// Kept in the order of BonusTexture. Loading step 75 puts the image folder in front of each name
// and stores the result in bonusTextures_ under the same index.
constexpr const char* BonusTextureFiles[14] = {
    "BonusBack.jpg",
    "BonusCredits.png",
    "BonusPrompt.png",
    "go.png",
    "goMO.png",
    "Match12.png",
    "NoteF.png",
    "Note.png",
    "PositionIndicatorF.png",
    "PositionIndicatorM.png",
    "Randomize.jpg",
    "RandomizeMO.jpg",
    "thenclick.png",
    "NoteSpots.png",
};

// Indexes of wolfMovies_. The wag movies loop while a wolf waits; the howl movies run once, and
// their end is one of the conditions for leaving a singing state.
enum WolfMovie : int { MaleWag = 0, MaleHowl = 1, FemaleWag = 2, FemaleHowl = 3 };

// Takes a whole layout rectangle and converts it here, so callers pass pixels, not fractions.
bool InRect(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, Px(rect[0]), Py(rect[1]), Px(rect[2]), Py(rect[3]));
}

// The same test for the cells of the tray and the grid, whose corner is looked up per column and
// row. The arguments are layout pixels here too.
bool InRect(float x, float y, float w, float h) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, Px(x), Py(y), Px(w), Py(h));
}

// Sprites are positioned by their centre, hence the half width and half height added to the cell's
// corner. NoteRaise is subtracted, which lifts the image above the middle of its cell.
VarnixPoint TrayPoint(int column) {
    return VarnixPoint{Px(T::ColumnX[column] + T::NoteWidth / 2.0f),
                       Py(T::TrayY + T::NoteHeight / 2.0f - T::NoteRaise)};
}

// The clamp lets a row of -1 (not placed yet) read as the top row instead of indexing before the
// table. The raise matches TrayPoint, so a note keeps its offset when it moves from tray to grid.
VarnixPoint GridPoint(int column, int row) {
    const int r = std::clamp(row, 0, T::PitchRows - 1);
    return VarnixPoint{Px(T::ColumnX[column] + T::NoteWidth / 2.0f),
                       Py(T::GridRowY[r] + T::NoteHeight / 2.0f - T::NoteRaise)};
}

// The true middle of the cell, without the raise. Credit values start here, while the note images
// use GridPoint.
VarnixPoint GridCentre(int column, int row) {
    const int r = std::clamp(row, 0, T::PitchRows - 1);
    return VarnixPoint{Px(T::ColumnX[column] + T::NoteWidth / 2.0f), Py(T::GridRowY[r] + T::NoteHeight / 2.0f)};
}

// The 16 pixels added to the column's left edge are the same offset the singing states compare
// with the indicator, so a column reacts as the indicator passes its spot.
VarnixPoint SpotPoint(int column) {
    return VarnixPoint{Px(T::ColumnX[column] + 16.0f), Py(T::SpotY)};
}

// Goes back to the first frame before playing or stopping, since a movie that has run to its end
// would otherwise carry on from there. A null pointer is accepted, so callers need no check.
void Rewind(const std::unique_ptr<VarnixBinkVideo>& movie, bool play, bool loop) {
    if (!movie) return;
    movie->ShowFrame(0);
    if (play)
        movie->Play(loop);
    else
        movie->Stop();
}

// The credit meter and each flying credit value are built alike, centred in the meter's rectangle;
// a flying value is then placed by the sprite that shows it. The text area keeps the raw font
// pointer, so the font must outlive it.
std::unique_ptr<VarnixTextArea> MakeCreditText(VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(Px(CreditRect[0]), Py(CreditRect[1]), Px(CreditRect[2]), Py(CreditRect[3]));
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText("");
    return text;
}

// The volume is set to 0 first so that the loop does not start with a burst of its previous level
// before the fade takes hold.
void FadeIn(VarnixSample* sample, int ms) {
    if (!sample) return;
    sample->SetVolume(0);
    sample->FadeIn(ms, 100, FadeInPlayLooped);
}

// Fades from the present volume, so a sample still fading in does not jump up first. One that is
// not playing is left alone.
void FadeOut(VarnixSample* sample, int ms) {
    if (sample && sample->IsPlaying()) sample->FadeOut(ms, sample->GetVolume(), FadeEndStop);
}

} // namespace

// A null movie, one that is not open and one that has ended all count as not playing. The update
// methods rely on this: a heart whose movie did not open counts as landed at once, so the bonus
// cannot wait for it forever.
bool VideoSlotFrellisk::Playing(const std::unique_ptr<VarnixBinkVideo>& movie) {
    return movie && movie->IsOpen() && movie->IsPlaying();
}

// The result of Open is not looked at here, and the returned pointer is never null. Callers may
// call the movie directly and use Playing to learn whether it runs.
std::unique_ptr<VarnixBinkVideo> VideoSlotFrellisk::OpenMovie(const std::string& file, const std::string& id) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(FileFolder) + file, id, true);
    return movie;
}

// --- assets ----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::LoadBonusAssets() {
    // One step of the loading per call, chosen by loadProgress_, so the work is spread over
    // several calls. Steps 50 to 60 build the controls and movies, 75 fills in the texture names,
    // and 80 to 95 load them; 75 has to come first because empty names are skipped.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 50: {
        // A panel from an earlier load is removed from the children before its replacement is
        // made, so two panels never send clicks to the same callback.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetName("BonusRoundInputPanel");
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        // AddChild receives the raw pointer and bonusGameInput_ takes the ownership. The order
        // matters: after the move the local pointer is null.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage("Slots/Quessaly/Frellisk/Fonts/BonusCreditsFont.png", 10, 10, '0', BonusFontWidths);
        // Comes after the font is loaded, because the text area is handed the font's pointer.
        creditText_ = MakeCreditText(bonusFont_.get());
        particleBurst_ = OpenMovie("Gfx/Bonus/ParticleBurst.bik", "FRELLISKParticleBurstBink");
        break;
    }
    case 55:
        wolfMovies_[MaleWag] = OpenMovie("Gfx/Bonus/MaleWag.bik", "FRELLISKMaleWagBink");
        wolfMovies_[MaleHowl] = OpenMovie("Gfx/Bonus/MaleHowl.bik", "FRELLISKMaleHowlBink");
        wolfMovies_[FemaleWag] = OpenMovie("Gfx/Bonus/FemWag.bik", "FRELLISKFemWagBink");
        wolfMovies_[FemaleHowl] = OpenMovie("Gfx/Bonus/FemHowl.bik", "FRELLISKFemHowlBink");
        break;
    case 60:
        // File numbers run from 1 to 12 and indexes from 0 to 11: HeartCount05.bik ends up in
        // heartCountMovies_[4], the movie shown when the fifth heart lands.
        for (int n = 1; n <= 12; ++n) {
            char file[64];
            std::snprintf(file, sizeof(file), "Gfx/Bonus/HeartCount%02d.bik", n);
            heartCountMovies_[n - 1] = OpenMovie(file, "FRELLISKHeartCountBink" + std::to_string(n));
        }
        break;
    case 75:
        for (int i = 0; i < 14; ++i)
            bonusTextures_[i] = gfx + "Bonus/" + BonusTextureFiles[i];
        for (int n = 0; n < FreeSpinCounterImages; ++n)
            freeSpinTextures_[n] = gfx + "BonusFreeSpin/FreeSpins" + std::to_string(n) + ".png";
        extraTextures_[0] = gfx + "BonusFreeSpin/WildFemale.png";
        extraTextures_[1] = gfx + "Symbols/NoteEnd.png";
        extraTextures_[2] = gfx + "Symbols/NoteMoveBack.png";
        extraTextures_[3] = gfx + "Bonus/clickanywhere.png";
        break;
    case 80:
        for (int i : {TexBack, TexCredits, TexPrompt, TexGo, TexGoHover})
            load(bonusTextures_[i]);
        break;
    case 85:
        for (int i : {TexMatch12, TexNoteF, TexNote, TexIndicatorF, TexIndicatorM})
            load(bonusTextures_[i]);
        break;
    case 90:
        for (int i : {TexRandomize, TexRandomizeHover, TexThenClick, TexNoteSpots})
            load(bonusTextures_[i]);
        break;
    case 95:
        for (const std::string& name : freeSpinTextures_)
            load(name);
        for (const std::string& name : extraTextures_)
            load(name);
        break;
    default:
        break;
    }
    // Runs for values without a case as well, so the loading moves on by 5 whether or not there
    // was anything to do here.
    loadProgress_ += 5;
}

// Takes the controls down in dependency order: the sprites drop their raw pointers, the base class
// removes its own controls, and then the movies, text areas and font they pointed to are freed.
void VideoSlotFrellisk::DestroyControls() {
    // The records that show the movies let go of them first.
    for (FrelliskNoteFlight& note : collectedNotes_)
        note.sprite.SetBinkVideo(nullptr);
    for (FrelliskHeartOverlay& heart : heartOverlays_)
        heart.sprite.SetBinkVideo(nullptr);
    for (FrelliskMatchedNote& match : matchedNotes_)
        match.sprite.SetBinkVideo(nullptr);
    for (FrelliskHeartFlight& flight : heartFlights_)
        flight.sprite.SetBinkVideo(nullptr);
    for (FrelliskCreditFloat& value : creditFloats_)
        value.sprite.SetTextArea(nullptr);
    // This sprite shows one of the heartCountMovies_, which are reset at the end of this method.
    heartCounter_.SetBinkVideo(nullptr);
    VideoSlotMachine::DestroyControls();
    // The credit values hold text areas that use bonusFont_, so they go before the font, and so
    // does creditText_.
    creditFloats_.clear();
    matchedNotes_.clear();
    heartFlights_.clear();
    creditText_.reset();
    bonusFont_.reset();
    particleBurst_.reset();
    for (auto& movie : wolfMovies_)
        movie.reset();
    for (auto& movie : heartCountMovies_)
        movie.reset();
}

// Without a draw manager there is nothing to unload from. Names are still empty if loading stopped
// before step 75, so the lambda passes over them.
void VideoSlotFrellisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    for (const std::string& name : bonusTextures_)
        unload(name);
    for (const std::string& name : freeSpinTextures_)
        unload(name);
    for (const std::string& name : extraTextures_)
        unload(name);
}

// --- start -----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the pointer given to SetCallback in loading step 50, passed there as this
    // class, so the cast back is exact.
    static_cast<VideoSlotFrellisk*>(context)->OnBonusInput(event);
}

// Brings every part of the bonus back to its opening state, so nothing from an earlier bonus shows
// or counts. The insta-spin is checked last because PlayBonusAtOnce runs through to EndBonusGame,
// and any reset made after it would overwrite the result.
void VideoSlotFrellisk::StartBonusGame() {
    ClearCollectedNotes();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // Credit values add to this total as they arrive, so it has to start from zero for each bonus.
    bonusGameTotal_ = 0;
    Rewind(particleBurst_, false, false);
    // Both backgrounds are opened anew for each bonus; the assignment frees the samples of the one
    // before.
    maleBackground_ = std::make_unique<VarnixSample>();
    maleBackground_->OpenStreamString(std::string(BonusSoundFolder) + "FrelliskMaleBackground.ogg", SoundGroupEffects);
    femaleBackground_ = std::make_unique<VarnixSample>();
    femaleBackground_->OpenStreamString(std::string(BonusSoundFolder) + "FrelliskFemaleBackground.ogg",
                                        SoundGroupEffects);
    bonusState_ = BonusComposing;
    gridPickActive_ = 0;
    heldColumn_ = -1;
    // Tells PlayRestOfDuetAtOnce that an answer is still to be drawn. Left true from an earlier
    // bonus, it would keep the rows of -1 that ResetBonusNotes sets, and no column could match.
    femaleSongDrawn_ = false;
    ResetBonusNotes();
    // The sprites let go of their movies before clear() destroys both. The hearts and the credit
    // values below follow the same order.
    for (FrelliskMatchedNote& match : matchedNotes_)
        match.sprite.SetBinkVideo(nullptr);
    matchedNotes_.clear();
    for (FrelliskHeartFlight& flight : heartFlights_)
        flight.sprite.SetBinkVideo(nullptr);
    heartFlights_.clear();
    for (FrelliskCreditFloat& value : creditFloats_)
        value.sprite.SetTextArea(nullptr);
    creditFloats_.clear();
    ResetHeartCounter();
    ShowTrayNote(0);
    maleMovie_ = femaleMovie_ = 0;
    Rewind(wolfMovies_[MaleWag], true, true);
    Rewind(wolfMovies_[FemaleWag], true, true);
    // Starts invisible, and FinishBonusGame refuses the end click until it is fully opaque.
    clickAnywhere_.SetPositionToPoint(ClickAnywherePoint);
    clickAnywhere_.SetTexture(extraTextures_[3]);
    clickAnywhere_.SetAlpha(0.0f);
    prompt_.SetPositionToPoint(PromptPoint);
    prompt_.SetTexture(bonusTextures_[TexPrompt]);
    prompt_.SetAlpha(1.0f);
    creditMeterSprite_.SetPositionToPoint(CreditMeterPoint);
    creditMeterSprite_.SetTexture(bonusTextures_[TexCredits]);
    creditMeterSprite_.SetAlpha(0.0f);
    thenClick_.SetPositionToPoint(ThenClickPoint);
    thenClick_.SetTexture(bonusTextures_[TexThenClick]);
    thenClick_.SetAlpha(0.0f);
    match12_.SetPositionToPoint(Match12Point);
    match12_.SetTexture(bonusTextures_[TexMatch12]);
    match12_.SetAlpha(0.0f);
    // Only hidden here; its image and position are set when Go is clicked.
    indicator_.SetAlpha(0.0f);
    pitchTween_.SetPosition(0.0f, 0.0f);
    randomizeHover_ = goHover_ = 0;
    FadeIn(nightAmbience_.get(), 1000);
    if (developerMode_) Platform::LogLine("Dev Mode: Frellisk bonus opened");
    // Decided at once: 15 total bets, and the free spins with their chance.
    if (Insta()) PlayBonusAtOnce(false);
}

// --- notes -----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::ResetBonusNotes() {
    for (int c = 0; c < T::Columns; ++c) {
        FrelliskBonusNote& note = maleSong_[c];
        // A row of -1 means the note has never been placed. PlayBonusAtOnce reads a row of 0 or
        // more as the sign that composing has begun, so this value must not be replaced by a valid
        // row.
        note.row = -1;
        // With no row hovered yet, a note released before reaching the grid goes back to the tray.
        note.hoverRow = -1;
        note.sprite.SetTexture(bonusTextures_[TexNote]);
        note.sprite.SetPositionToPoint(TrayPoint(c));
        note.sprite.SetScale(1.0f);
        note.sprite.SetAlpha(0.5f);
        note.state = FrelliskBonusNote::NoteInTray;
        note.sprite.FadeFromTo(0.5f, 1.0f, 250);
        note.spotSprite.SetTexture(bonusTextures_[TexNoteSpots]);
        note.spotSprite.SetPositionToPoint(SpotPoint(c));
        note.spotSprite.SetAlpha(0.5f);
        FrelliskBonusNote& female = femaleSong_[c];
        // RevealFemaleNote does nothing for a note that is already placed, so each one has to be
        // hidden again before a new duet.
        female.state = FrelliskBonusNote::NoteHidden;
        female.row = -1;
        female.sprite.SetAlpha(0.0f);
        female.spotSprite.SetTexture("");
        female.spotSprite.SetAlpha(0.0f);
    }
}

// Both fades start from the present alpha, so a note already partly faded in does not jump.
void VideoSlotFrellisk::ShowTrayNote(int column) {
    FrelliskBonusNote& note = maleSong_[column];
    note.state = FrelliskBonusNote::NoteInTray;
    note.sprite.FadeFromTo(note.sprite.GetAlpha(), 1.0f, 250);
    note.spotSprite.FadeFromTo(note.spotSprite.GetAlpha(), 1.0f, 250);
}

// Changes the state, position and size but leaves row alone, so a note lifted off the grid still
// knows its old row if it is released without a valid new one. The Held state is what DragHeldNote
// looks for on each update.
void VideoSlotFrellisk::PickUpNote(int column) {
    FrelliskBonusNote& note = maleSong_[column];
    note.state = FrelliskBonusNote::NoteHeld;
    const VarnixPoint mouse = GetMousePosition();
    note.sprite.SetPosition(mouse.x, mouse.y - Py(T::NoteRaise));
    note.sprite.SetScale(1.1f);
}

// Reached only for a note dragged straight from the tray, whose row is still -1, so there is no
// row to clear here.
void VideoSlotFrellisk::ReturnNoteToTray(int column) {
    FrelliskBonusNote& note = maleSong_[column];
    note.state = FrelliskBonusNote::NoteInTray;
    note.sprite.SetPositionToPoint(TrayPoint(column));
    note.sprite.SetScale(1.0f);
}

// Shared by clicks, drags, Randomize and playing at once. A column outside the grid is ignored, a
// row outside it is clamped, and a note already placed simply moves to the new row. silent
// suppresses the sound when many notes are set together.
void VideoSlotFrellisk::PlaceNote(int column, int row, bool silent) {
    if (column < 0 || column >= T::Columns) return;
    const int r = std::clamp(row, 0, T::PitchRows - 1);
    FrelliskBonusNote& note = maleSong_[column];
    note.state = FrelliskBonusNote::NotePlaced;
    note.row = r;
    note.sprite.SetPositionToPoint(GridPoint(column, r));
    note.sprite.SetAlpha(1.0f);
    note.sprite.SetScale(1.0f);
    note.sprite.FadeFromTo(note.sprite.GetAlpha(), 1.0f, 250);
    note.spotSprite.FadeFromTo(note.spotSprite.GetAlpha(), 1.0f, 250);
    if (!silent) PlayOwn(notePlaceSounds_[r].get());
    // Counted after this note has become Placed, so the sixteenth one itself makes the song ready
    // and brings in the Go prompt. Callers that set bonusState_ afterwards have to respect that
    // change.
    if (CountPlacedNotes() == T::Columns) {
        bonusState_ = BonusReadyToSing;
        thenClick_.FadeFromTo(thenClick_.GetAlpha(), 1.0f, 500);
    }
}

// A held note is not counted, even if it was lifted off the grid and still has a row.
int VideoSlotFrellisk::CountPlacedNotes() const {
    int n = 0;
    for (const FrelliskBonusNote& note : maleSong_)
        if (note.state == FrelliskBonusNote::NotePlaced) ++n;
    return n;
}

// Called on each update. Advances the note sprites, then snaps a held note to the grid in its own
// column; the mouse's x is ignored, since a note cannot change columns.
void VideoSlotFrellisk::DragHeldNote() {
    for (FrelliskBonusNote& note : maleSong_) {
        note.sprite.Update();
        note.spotSprite.Update();
    }
    for (int c = 0; c < T::Columns; ++c) {
        FrelliskBonusNote& note = maleSong_[c];
        if (note.state != FrelliskBonusNote::NoteHeld) continue;
        // The mouse position is a fraction, and the row table is in layout pixels: 0.5 becomes
        // 384.
        const float py = GetMousePosition().y * 768.0f;
        // Above the grid the note is shown on the top row but hoverRow keeps its last value, which
        // is why the release in OnBonusInput checks the mouse height itself.
        if (py < T::GridRowY[0]) {
            note.sprite.SetPositionToPoint(GridPoint(c, 0));
            continue;
        }
        int row = 0;
        // Searches from the bottom row up and takes the first whose top edge is at or above the
        // mouse. With the mouse between the tops of rows 2 and 3, rows 4 and 3 fail and row 2 is
        // chosen. This needs GridRowY to rise with the row; below the grid the bottom row is kept.
        for (int r = T::PitchRows - 1; r >= 0; --r)
            if (T::GridRowY[r] <= py) {
                row = r;
                break;
            }
        note.hoverRow = row;
        note.sprite.SetPositionToPoint(GridPoint(c, row));
    }
}

// --- input -----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::OnBonusInput(const GUIEvent& event) {
    // A press only picks notes up; all other actions happen on the release. BonusDraggingNote is
    // left out on purpose, so that releasing a dragged note over Randomize or a cell goes to the
    // drag branch further down.
    const bool composing = bonusState_ == BonusComposing || bonusState_ == BonusReadyToSing;
    if (event.eventCode == GUIEventLeftPressed) {
        // Only this state can have notes in the tray; once the song is ready all of them are on
        // the grid.
        if (bonusState_ == BonusComposing) {
            for (int c = 0; c < T::Columns; ++c) {
                if (maleSong_[c].state != FrelliskBonusNote::NoteInTray) continue;
                if (!InRect(T::ColumnX[c], T::TrayY, T::NoteWidth, T::NoteHeight)) continue;
                bonusState_ = BonusDraggingNote;
                heldColumn_ = c;
                PickUpNote(c);
                return;
            }
        }
        if (composing) {
            for (int c = 0; c < T::Columns; ++c) {
                const FrelliskBonusNote& note = maleSong_[c];
                if (note.state != FrelliskBonusNote::NotePlaced) continue;
                if (!InRect(T::ColumnX[c], T::GridRowY[std::clamp(note.row, 0, T::PitchRows - 1)], T::NoteWidth,
                            T::NoteHeight))
                    continue;
                // Moving a placed note leaves bonusState_ as it is. This flag alone routes the
                // release, so a complete song stays ready while one note is moved.
                gridPickActive_ = 1;
                heldColumn_ = c;
                PickUpNote(c);
                return;
            }
        }
        return;
    }
    if (event.eventCode != GUIEventLeftReleased) return;
    // Tested before everything else: composing is still true during such a move, so a release over
    // Randomize, Go or another cell would otherwise trigger that instead of putting the note down.
    if (gridPickActive_) {
        const int c = std::clamp(heldColumn_, 0, T::Columns - 1);
        FrelliskBonusNote& note = maleSong_[c];
        // Without a valid hovered row the note returns to the row it was lifted from.
        if (note.hoverRow >= 0 && note.hoverRow < T::PitchRows) note.row = note.hoverRow;
        note.state = FrelliskBonusNote::NotePlaced;
        note.sprite.SetPositionToPoint(GridPoint(c, note.row));
        note.sprite.SetScale(1.0f);
        PlayOwn(notePlaceSounds_[std::clamp(note.row, 0, T::PitchRows - 1)].get());
        gridPickActive_ = 0;
        return;
    }
    // Rewrites all columns, notes already placed included. The notes are placed silently so that a
    // single randomize sound is heard instead of sixteen; the remainder gives rows 0 to 4.
    if (composing && InRect(RandomizeRect)) {
        for (int c = 0; c < T::Columns; ++c)
            PlaceNote(c, static_cast<int>(RandomUInt32() % T::PitchRows), true);
        bonusState_ = BonusReadyToSing;
        thenClick_.FadeFromTo(thenClick_.GetAlpha(), 1.0f, 500);
        // A sound from a previous click is cut off so that quick clicks do not pile up.
        for (auto& sound : randomizeSounds_)
            if (sound) sound->Stop();
        PlayOwn(randomizeSounds_[RandomUInt32() % 3].get());
        return;
    }
    // Leaving the ready state closes the song to further changes. The duet itself starts in
    // UpdateBonusGameScreen once the prompts have faded for 500 ms.
    if (bonusState_ == BonusReadyToSing && InRect(GoRect)) {
        bonusState_ = BonusPromptsFading;
        indicator_.SetTexture(bonusTextures_[TexIndicatorM]);
        indicator_.SetPositionToPoint(IndicatorStart);
        indicator_.FadeFromTo(indicator_.GetAlpha(), 1.0f, 500);
        prompt_.FadeFromTo(prompt_.GetAlpha(), 0.0f, 500);
        thenClick_.FadeFromTo(thenClick_.GetAlpha(), 0.0f, 500);
        return;
    }
    // A click on a cell places that column's note there without a drag. The return after the loops
    // ends the handling for a click that hit no cell.
    if (composing) {
        for (int c = 0; c < T::Columns; ++c)
            for (int r = 0; r < T::PitchRows; ++r)
                if (InRect(T::ColumnX[c], T::GridRowY[r], T::NoteWidth, T::NoteHeight)) {
                    PlaceNote(c, r, false);
                    return;
                }
        return;
    }
    if (bonusState_ == BonusDraggingNote) {
        const int c = std::clamp(heldColumn_, 0, T::Columns - 1);
        const FrelliskBonusNote& note = maleSong_[c];
        const float py = GetMousePosition().y * 768.0f;
        // The mouse height is checked as well as hoverRow: a note dragged to row 3 and then back
        // above the grid still has hoverRow 3 but should go to the tray.
        if (py < T::GridRowY[0] || note.hoverRow < 0 || note.hoverRow >= T::PitchRows) {
            bonusState_ = BonusComposing;
            ReturnNoteToTray(c);
        } else {
            PlaceNote(c, note.hoverRow, false);
            // PlaceNote has set BonusReadyToSing if this was the last note, and going back to
            // composing unconditionally would hide Go again.
            if (CountPlacedNotes() < T::Columns) bonusState_ = BonusComposing;
        }
        return;
    }
    // Clicks while the wolves sing fall through to here and have no effect.
    if (bonusState_ == BonusFinished) FinishBonusGame();
}

// --- the duet --------------------------------------------------------------------------------------------

void VideoSlotFrellisk::GlideToNote(int note, bool male) {
    // The x of pitchTween_ carries a pitch in semitones, not a place on the screen. The first note
    // is approached slowly, in 750 ms; later ones take 200 ms, well inside the 500 ms each note
    // lasts.
    const int i = std::clamp(note, 0, T::Columns - 1);
    const int row = std::clamp(male ? maleSong_[i].row : femaleSong_[i].row, 0, T::PitchRows - 1);
    const float x = static_cast<float>(male ? T::PitchTableMale[row] : T::PitchTableFemale[row]);
    pitchTween_.MoveTo(x, 0.0f, i == 0 ? 750 : 200);
}

// Dims the song before the male sings, so that LightMaleNote can bring each note up as the
// indicator passes it.
void VideoSlotFrellisk::DimAllNotes() {
    for (FrelliskBonusNote& note : maleSong_) {
        note.sprite.FadeFromTo(note.sprite.GetAlpha(), 0.5f, 250);
        note.spotSprite.FadeFromTo(note.spotSprite.GetAlpha(), 0.5f, 250);
    }
}

// Called again on each update for columns already passed. Starting from the present alpha keeps a
// lit note lit; a fixed starting value would throw it back to dim every time.
void VideoSlotFrellisk::LightMaleNote(int column) {
    FrelliskBonusNote& note = maleSong_[column];
    note.sprite.FadeFromTo(note.sprite.GetAlpha(), 1.0f, 200);
    note.spotSprite.FadeFromTo(note.spotSprite.GetAlpha(), 1.0f, 200);
}

// Draws the whole answer from the male rows, so the song must be complete first. Everything is
// hidden here; RevealFemaleNote later shows each note and pays the matches, so drawing a second
// time in the middle of the duet would let columns pay twice.
void VideoSlotFrellisk::GenerateFemaleSong() {
    femaleSongDrawn_ = true;
    for (int c = 0; c < T::Columns; ++c) {
        FrelliskBonusNote& female = femaleSong_[c];
        const int own = std::clamp(maleSong_[c].row, 0, T::PitchRows - 1);
        female.state = FrelliskBonusNote::NoteHidden;
        // The chance is in whole percent. A note that disagrees moves 1 to 4 rows on, wrapping at
        // 5, so it can never land on the male's row by accident: with row 3 the four draws give 4,
        // 0, 1 and 2, equally likely.
        if (RandomUInt32() % 100 < T::FemaleAgreeChance)
            female.row = own;
        else
            female.row = (own + 1 + static_cast<int>(RandomUInt32() & 3u)) % T::PitchRows;
        female.sprite.SetTexture(bonusTextures_[TexNoteF]);
        female.sprite.SetPositionToPoint(GridPoint(c, female.row));
        female.sprite.SetAlpha(0.0f);
        female.spotSprite.SetTexture("");
        female.spotSprite.SetAlpha(0.0f);
    }
}

// Widened to 64 bits before multiplying so that a large bet cannot overflow. With 40 lines at 5
// credits a column pays 200, and 400 inside the double range, whose both ends are included.
int64_t VideoSlotFrellisk::ColumnPrize(int column) const {
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    return column >= T::DoubleColumnFirst && column <= T::DoubleColumnLast ? 2 * totalBet : totalBet;
}

// Shows one note of the answer and, if it agrees with the male's, starts the match animation, the
// heart and the credit value.
void VideoSlotFrellisk::RevealFemaleNote(int column) {
    FrelliskBonusNote& female = femaleSong_[column];
    // The singing state calls this on each update for all columns passed so far; without this exit
    // a match would pay again each time.
    if (female.state == FrelliskBonusNote::NotePlaced) return;
    female.state = FrelliskBonusNote::NotePlaced;
    female.sprite.FadeFromTo(female.sprite.GetAlpha(), 1.0f, 250);
    if (female.row != maleSong_[column].row) return;
    AddMatchedNote(column);
    AddHeartFlight();
    const VarnixPoint at = GridCentre(column, female.row);
    // The prize is clamped to the range of a win amount, as a credit value holds 32 bits. It is
    // not in the bonus total yet; that happens when the value arrives.
    AddCreditFloat(at.x, at.y, ClampToWinAmount(ColumnPrize(column)));
}

// The entry stays in matchedNotes_ after its movie has ended, because the size of the list is the
// number of matches that decides the free spins.
void VideoSlotFrellisk::AddMatchedNote(int column) {
    FrelliskMatchedNote match;
    match.movie = OpenMovie("Gfx/Bonus/NoteMatch.bik", "FRELLISKMatchedNoteBink" + std::to_string(column));
    match.movie->ShowFrame(0);
    match.movie->Play(false);
    match.sprite.SetBinkVideo(match.movie.get());
    match.sprite.SetPositionToPoint(GridPoint(column, femaleSong_[column].row));
    match.sprite.SetAlpha(1.0f);
    // Moving the entry is fine for the sprite's raw pointer: the movie lives on the heap, and its
    // address does not change when the owning pointer moves.
    matchedNotes_.push_back(std::move(match));
    const size_t k = matchedNotes_.size();
    // The sound follows the count, not the column: the first match plays index 0, the second index
    // 1, wherever they are.
    if (k >= 1 && k <= 16) PlayOwn(noteMatchSounds_[k - 1].get());
    // Tested for equality, so the burst starts at the very match that wins the free spins and not
    // again for each later one.
    if (k == static_cast<size_t>(T::FreeSpinMatches)) Rewind(particleBurst_, true, false);
}

// The path of the heart is drawn inside one of three movies, picked at random, so the sprite stays
// at one point. The end of the movie counts as the landing and moves the heart counter on.
void VideoSlotFrellisk::AddHeartFlight() {
    const uint32_t k = RandomUInt32() % 3;
    FrelliskHeartFlight flight;
    flight.movie =
        OpenMovie("Gfx/Bonus/HeartMove" + std::to_string(k + 1) + ".bik", "FRELLISKHeartMoveBink" + std::to_string(k));
    flight.movie->ShowFrame(0);
    flight.movie->Play(false);
    flight.sprite.SetBinkVideo(flight.movie.get());
    flight.sprite.SetPositionToPoint(HeartFlightStart);
    flight.sprite.SetAlpha(1.0f);
    heartFlights_.push_back(std::move(flight));
}

// Starts a value at the matched cell. The amount reaches bonusGameTotal_ only at the end of its
// way, in UpdateCreditFloats, or when PlayRestOfDuetAtOnce collects it.
void VideoSlotFrellisk::AddCreditFloat(float x, float y, int32_t amount) {
    FrelliskCreditFloat value;
    value.amount = amount;
    value.text = MakeCreditText(bonusFont_.get());
    value.text->SetText(std::to_string(amount));
    value.sprite.SetTextArea(value.text.get());
    value.sprite.SetPosition(x, y);
    value.sprite.SetAlpha(0.0f);
    value.sprite.FadeFromTo(0.0f, 1.0f, 250);
    value.sprite.ScaleFromTo(0.0f, 0.5f, 500);
    value.state = FrelliskCreditFloat::Appearing;
    value.timer = timeGetTime();
    value.wait = 500;
    creditFloats_.push_back(std::move(value));
}

int VideoSlotFrellisk::UpdateMatchedNotes() {
    int running = 0;
    for (FrelliskMatchedNote& match : matchedNotes_) {
        match.sprite.Update();
        if (!match.movie) continue;
        match.movie->Update();
        if (Playing(match.movie)) {
            ++running;
            continue;
        }
        // The sprite lets go before the movie is freed. Later updates find a null movie and skip
        // the entry, which remains for the count.
        match.sprite.SetBinkVideo(nullptr);
        match.movie.reset();
        match.sprite.SetTexture("");
    }
    return running;
}

int VideoSlotFrellisk::UpdateHeartFlights() {
    // Hearts that landed in the previous update are removed first, so each one moves the counter
    // exactly once.
    for (FrelliskHeartFlight& flight : heartFlights_)
        if (flight.done) flight.sprite.SetBinkVideo(nullptr);
    heartFlights_.erase(std::remove_if(heartFlights_.begin(), heartFlights_.end(),
                                       [](const FrelliskHeartFlight& f) { return f.done != 0; }),
                        heartFlights_.end());
    int running = 0;
    for (FrelliskHeartFlight& flight : heartFlights_) {
        flight.sprite.Update();
        if (flight.movie) flight.movie->Update();
        if (Playing(flight.movie)) {
            ++running;
            continue;
        }
        flight.done = 1;
        AdvanceHeartCounter();
    }
    return running;
}

// Moves each credit value through appearing, travelling to the meter and vanishing, and adds its
// amount at the end. FinishBonusGame waits for this list to be empty, so an entry must stay until
// its amount is in the total.
int VideoSlotFrellisk::UpdateCreditFloats() {
    for (FrelliskCreditFloat& value : creditFloats_)
        if (value.remove) value.sprite.SetTextArea(nullptr);
    creditFloats_.erase(std::remove_if(creditFloats_.begin(), creditFloats_.end(),
                                       [](const FrelliskCreditFloat& v) { return v.remove != 0; }),
                        creditFloats_.end());
    const uint32_t now = timeGetTime();
    int running = 0;
    for (FrelliskCreditFloat& value : creditFloats_) {
        value.sprite.Update();
        ++running;
        switch (value.state) {
        case FrelliskCreditFloat::Appearing:
            // The timer is pushed forward while the value still grows, so the 500 ms wait starts
            // after the 500 ms of scaling. The unsigned difference stays correct when the clock
            // wraps, and a negative wait is raised to 0 before the cast would make it huge.
            if (value.sprite.IsAnimating()) {
                value.timer = now;
            } else if (now - value.timer > static_cast<uint32_t>(std::max(value.wait, 0))) {
                value.state = FrelliskCreditFloat::Travelling;
                value.sprite.MoveToPointAtSpeed(CreditTextCentre, 0.75f);
            }
            break;
        case FrelliskCreditFloat::Travelling:
            if (!value.sprite.IsMoving()) {
                value.state = FrelliskCreditFloat::Vanishing;
                value.sprite.FadeFromTo(1.0f, 0.0f, 250);
                value.sprite.ScaleFromTo(1.0f, 0.0f, 250);
            }
            break;
        case FrelliskCreditFloat::Vanishing:
            if (!value.sprite.IsAnimating()) {
                value.state = FrelliskCreditFloat::Paid;
                // The meter and the final win both read this total, so the amount is added once,
                // together with the mark that removes the entry on the next update.
                bonusGameTotal_ += value.amount;
                value.remove = 1;
            }
            break;
        default:
            break;
        }
    }
    return running;
}

// A paid value can remain in the list until the next update, but its amount is already in
// bonusGameTotal_, so it is left out. Total plus this sum therefore gives the win so far.
int64_t VideoSlotFrellisk::CreditsInFlight() const {
    int64_t total = 0;
    for (const FrelliskCreditFloat& value : creditFloats_)
        if (value.state != FrelliskCreditFloat::Paid) total += value.amount;
    return total;
}

int VideoSlotFrellisk::UpdateHeartCounterMovies() {
    heartCounter_.Update();
    int running = 0;
    for (auto& movie : heartCountMovies_) {
        if (!movie) continue;
        movie->Update();
        if (Playing(movie)) ++running;
    }
    return running;
}

// Returns how many answer notes are still fading; the female's singing state does not end while
// this is above zero.
int VideoSlotFrellisk::UpdateFemaleNotes() {
    int running = 0;
    for (FrelliskBonusNote& female : femaleSong_) {
        female.sprite.Update();
        if (female.sprite.IsAnimating()) ++running;
    }
    return running;
}

// The first movie is attached but transparent, so no counter shows until a heart has landed.
void VideoSlotFrellisk::ResetHeartCounter() {
    heartCount_ = 0;
    heartCounter_.SetPositionToPoint(HeartCounterPoint);
    heartCounter_.SetBinkVideo(heartCountMovies_[0].get());
    heartCounter_.SetAlpha(0.0f);
}

// heartCount_ is the number landed before this one and so also the index of the movie to show: the
// fifth heart finds 4 and plays HeartCount05.bik. After the twelfth the last picture stays while
// the count goes on.
void VideoSlotFrellisk::AdvanceHeartCounter() {
    if (heartCount_ == 0) {
        heartCounter_.SetPositionToPoint(HeartCounterPoint);
        heartCounter_.SetBinkVideo(heartCountMovies_[0].get());
        heartCounter_.SetAlpha(1.0f);
        Rewind(heartCountMovies_[0], true, false);
    } else if (heartCount_ >= 1 && heartCount_ <= 11) {
        heartCounter_.SetBinkVideo(heartCountMovies_[heartCount_].get());
        Rewind(heartCountMovies_[heartCount_], true, false);
    }
    ++heartCount_;
}

// Runs once per frame: first all animations move on, then the state machine decides from their new
// positions whether the game goes a step further. Apart from the player's clicks, the states
// change here.
void VideoSlotFrellisk::UpdateBonusGameScreen() {
    if (Insta() && bonusState_ != BonusIdle) {
        // The insta-spin switched on in the middle of the game plays the rest at once.
        PlayBonusAtOnce(false);
        // The game has ended inside PlayBonusAtOnce and the state is idle, so nothing below may
        // run on it.
        return;
    }
    DragHeldNote();
    const int femaleAnimating = UpdateFemaleNotes();
    UpdateMatchedNotes();
    UpdateHeartFlights();
    UpdateHeartCounterMovies();
    UpdateCreditFloats();
    for (VarnixMovingTexture* sprite :
         {&prompt_, &creditMeterSprite_, &thenClick_, &indicator_, &match12_, &clickAnywhere_})
        sprite->Update();
    pitchTween_.Update();
    if (creditText_) creditText_->SetText(std::to_string(bonusGameTotal_));
    for (auto& movie : wolfMovies_)
        if (movie) movie->Update();
    if (particleBurst_) particleBurst_->Update();

    const uint32_t now = timeGetTime();
    // The tween glides between notes, so the loop's playback rate is set again on each frame;
    // without it the voice would stay on one pitch.
    auto followPitch = [this](VarnixSample* loop) {
        if (loop) loop->SetPlaybackRate(loop->RateForSemitones(pitchTween_.x));
    };
    auto indicatorX = [this]() { return indicator_.x * 1024.0f; };
    switch (bonusState_) {
    case BonusComposing:
    case BonusReadyToSing: {
        const bool overRandomize = InRect(RandomizeRect);
        // The previous hover value makes the sound play on entering the button and not on each
        // frame spent over it.
        if (overRandomize && !randomizeHover_) PlayOwn(mouseOverSound_.get());
        randomizeHover_ = overRandomize ? 1 : 0;
        if (bonusState_ == BonusReadyToSing && !overRandomize) {
            const bool overGo = InRect(GoRect);
            if (overGo && !goHover_) PlayOwn(mouseOverSound_.get());
            goHover_ = overGo ? 1 : 0;
        }
        break;
    }
    case BonusPromptsFading:
        // The wolf starts only when both prompts have gone.
        if (prompt_.IsAnimating() || thenClick_.IsAnimating()) break;
        bonusState_ = BonusMaleIntro;
        DimAllNotes();
        maleMovie_ = 1;
        Rewind(wolfMovies_[MaleHowl], true, false);
        // Starts 5 semitones below the first note, and GlideToNote then climbs to it while the
        // loop fades in, both over 750 ms. The rate is set before the fade so that the loop does
        // not begin at a pitch left over from earlier.
        pitchTween_.SetPosition(static_cast<float>(T::PitchTableMale[std::clamp(maleSong_[0].row, 0, 4)] - 5), 0.0f);
        followPitch(maleLoop_.get());
        FadeIn(maleBackground_.get(), 750);
        FadeIn(maleLoop_.get(), 750);
        noteIndex_ = 0;
        GlideToNote(0, true);
        stateTimer_ = now;
        break;
    case BonusMaleIntro:
        followPitch(maleLoop_.get());
        if (now - stateTimer_ <= 1000) break;
        bonusState_ = BonusMaleSinging;
        // Two clocks run side by side from here: the pitch steps every 500 ms and the indicator
        // travels for 8000 ms. The fifteen steps end at 7500 ms, which leaves the last note its
        // 500 ms. Changing one duration means changing the other.
        indicator_.MoveToPoint(IndicatorEnd, 8000);
        noteTimer_ = now;
        break;
    case BonusMaleSinging:
        followPitch(maleLoop_.get());
        if (noteIndex_ < 15 && now - noteTimer_ >= 500) {
            ++noteIndex_;
            GlideToNote(noteIndex_, true);
            noteTimer_ = now;
        }
        for (int c = 0; c < T::Columns; ++c)
            if (T::ColumnX[c] + 16.0f <= indicatorX()) LightMaleNote(c);
        // The last column is lit once the indicator stands still, even if its end point does not
        // reach that column's spot.
        if (!indicator_.IsMoving()) LightMaleNote(15);
        // Both the howl and the indicator must have finished. The timer is refreshed until then,
        // so the next state measures from the end of the song.
        if (Playing(wolfMovies_[MaleHowl]) || indicator_.IsMoving()) {
            stateTimer_ = now;
            break;
        }
        bonusState_ = BonusMaleDone;
        maleMovie_ = 0;
        Rewind(wolfMovies_[MaleWag], true, true);
        FadeOut(maleBackground_.get(), 4000);
        FadeOut(maleLoop_.get(), 4000);
        // The indicator returns to the left while its image changes to the female's; the meter and
        // the free-spin notice fade in over the same 1500 ms.
        indicator_.MoveToPoint(IndicatorStart, 1500);
        indicator_.CrossFadeTo(0.0f, 1.0f, 1500, bonusTextures_[TexIndicatorF]);
        creditMeterSprite_.FadeFromTo(creditMeterSprite_.GetAlpha(), 1.0f, 1500);
        match12_.FadeFromTo(match12_.GetAlpha(), 1.0f, 1500);
        break;
    case BonusMaleDone:
        // Refreshing the timer while it moves makes the 500 ms pause start at its arrival.
        if (indicator_.IsMoving()) {
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= 500) break;
        bonusState_ = BonusFemaleIntro;
        femaleMovie_ = 1;
        Rewind(wolfMovies_[FemaleHowl], true, false);
        // Drawn before the next line, which reads the first row of the answer for the starting
        // pitch.
        GenerateFemaleSong();
        pitchTween_.SetPosition(static_cast<float>(T::PitchTableFemale[std::clamp(femaleSong_[0].row, 0, 4)] - 5),
                                0.0f);
        followPitch(femaleLoop_.get());
        FadeIn(femaleBackground_.get(), 750);
        FadeIn(femaleLoop_.get(), 750);
        stateTimer_ = now;
        break;
    case BonusFemaleIntro:
        followPitch(femaleLoop_.get());
        if (now - stateTimer_ <= 1000) break;
        // The male's song left the index at 15; without the reset the female would hold one pitch
        // throughout.
        noteIndex_ = 0;
        GlideToNote(0, false);
        followPitch(femaleLoop_.get());
        bonusState_ = BonusFemaleSinging;
        indicator_.MoveToPoint(IndicatorEnd, 8000);
        noteTimer_ = now;
        break;
    case BonusFemaleSinging:
        followPitch(femaleLoop_.get());
        if (noteIndex_ < 15 && now - noteTimer_ >= 500) {
            ++noteIndex_;
            GlideToNote(noteIndex_, false);
            noteTimer_ = now;
        }
        for (int c = 0; c < T::Columns; ++c)
            if (T::ColumnX[c] + 16.0f <= indicatorX()) RevealFemaleNote(c);
        if (!indicator_.IsMoving()) RevealFemaleNote(15);
        // Credit values may still be flying when this state ends; FinishBonusGame is what waits
        // for them.
        if (indicator_.IsMoving() || Playing(wolfMovies_[FemaleHowl]) || femaleAnimating > 0) break;
        bonusState_ = BonusFinished;
        femaleMovie_ = 0;
        Rewind(wolfMovies_[FemaleWag], true, true);
        FadeOut(femaleBackground_.get(), 4000);
        FadeOut(femaleLoop_.get(), 4000);
        clickAnywhere_.FadeFromTo(clickAnywhere_.GetAlpha(), 1.0f, 750);
        indicator_.FadeFromTo(indicator_.GetAlpha(), 0.0f, 400);
        // The consolation of one total bet goes straight into the total, with no flying value.
        // Without a match there is no other amount it could overwrite.
        if (matchedNotes_.empty()) bonusGameTotal_ = TotalBetCredits();
        // Celebrates twelve or more matches once more at the end, unless the burst from the
        // twelfth match is still running.
        if (matchedNotes_.size() >= static_cast<size_t>(T::FreeSpinMatches) && !Playing(particleBurst_))
            Rewind(particleBurst_, true, false);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Frellisk duet sung, " + std::to_string(matchedNotes_.size()) + " matches");
        break;
    default:
        break;
    }
}

// --- the end ---------------------------------------------------------------------------------------------

void VideoSlotFrellisk::FinishBonusGame() {
    if (bonusState_ != BonusFinished) return;
    // The click counts once the prompt has faded in and every credit value has reached the meter.
    if (clickAnywhere_.IsAnimating() || clickAnywhere_.GetAlpha() < 1.0f) return;
    // An amount still on its way is not in bonusGameTotal_, and EndBonusGame builds the win from
    // that total alone.
    if (!creditFloats_.empty()) return;
    EndBonusGame(matchedNotes_.size() >= static_cast<size_t>(T::FreeSpinMatches), false);
}

// Completes the duet from any state. Notes not on the grid, a held one included, get a random row;
// columns already revealed return early from RevealFemaleNote and are not paid again. If the duet
// is already finished, only the values in flight are collected.
void VideoSlotFrellisk::PlayRestOfDuetAtOnce() {
    if (bonusState_ < BonusFinished) {
        for (int c = 0; c < T::Columns; ++c)
            if (maleSong_[c].state != FrelliskBonusNote::NotePlaced)
                PlaceNote(c, static_cast<int>(RandomUInt32() % T::PitchRows), true);
        // An answer drawn earlier is kept, because some of its notes may have been shown and paid
        // already.
        if (!femaleSongDrawn_) GenerateFemaleSong();
        for (int c = 0; c < T::Columns; ++c)
            RevealFemaleNote(c);
        if (matchedNotes_.empty()) bonusGameTotal_ = TotalBetCredits();
    }
    // Adds what the flying values still owe. With one match of 200 already paid and another of 200
    // in flight, the total goes from 200 to 400. Paid entries are skipped because their amount is
    // in the total.
    for (FrelliskCreditFloat& value : creditFloats_) {
        if (value.state != FrelliskCreditFloat::Paid) bonusGameTotal_ += value.amount;
        value.sprite.SetTextArea(nullptr);
    }
    creditFloats_.clear();
    bonusState_ = BonusFinished;
}

// Chooses between a flat result and playing the song to its end, then closes the bonus. A first
// note that is merely held still has row -1 and does not count as composed, so the flat result
// applies.
void VideoSlotFrellisk::PlayBonusAtOnce(bool leaving) {
    bool composed = bonusState_ > BonusReadyToSing;
    for (const FrelliskBonusNote& note : maleSong_)
        if (note.row >= 0) composed = true;
    bool freeSpins = false;
    if (composed) {
        PlayRestOfDuetAtOnce();
        freeSpins = matchedNotes_.size() >= static_cast<size_t>(T::FreeSpinMatches);
    } else {
        // Assigned, not added: nothing has been sung at this point, so the total is the flat
        // amount alone.
        bonusGameTotal_ = T::InstaBonusTotalBets * TotalBetCredits();
        freeSpins = RandomFraction() < T::InstaFreeSpinChance;
    }
    EndBonusGame(freeSpins, leaving);
}

// Turns the total into one win record and hands it on in exactly one of two ways: saved until
// after the free spins, or owed to the spin on the reels.
void VideoSlotFrellisk::EndBonusGame(bool freeSpins, bool leaving) {
    // Set first, so the insta-spin check in UpdateBonusGameScreen cannot play the same bonus a
    // second time.
    bonusState_ = BonusIdle;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.symbols = {T::SymbolNote};
    // Formats the clamped amount, not the raw total, so the text and the credits paid agree.
    record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    RecordBonusRoundWithAchievements(22, 23, T::BigBonusWinCredits, 24);
    FadeOut(nightAmbience_.get(), 1000);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Frellisk bonus ended " + std::to_string(bonusGameTotal_) +
                          (freeSpins ? " with free spins" : ""));
    if (freeSpins) {
        // Leaving as well: the free spins start as the click starts them (the engine's settling
        // then plays them at once from their trigger).
        savedBonusWinPending_ = 1;
        savedBonusWin_ = record;
        freeSpinsLeft_ = T::BonusFreeSpins;
        if (developerMode_) Platform::LogLine("Dev Mode: Frellisk free spins started");
        // The saved win and the number of spins are in place before this call, so the free spins
        // begin with both known.
        StartFreeSpinsFromBonusGame();
        return;
    }
    bonusOwed_ = 1;
    owedBonusWin_ = record;
    // When leaving, the change back to the reels is skipped, and the win waits in owedBonusWin_ to
    // be settled.
    if (!leaving) EndBonusScreen();
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotFrellisk::DrawBonusNotes() {
    // Each spot is drawn before its note so that the note lies on top.
    for (FrelliskBonusNote& note : maleSong_) {
        note.spotSprite.Draw();
        note.sprite.Draw();
    }
}

// Draws from back to front: background, wolves, meter and prompts, notes, then the match effects,
// the credit values and the closing prompt on top. The order of the calls is the layering.
void VideoSlotFrellisk::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(bonusTextures_[TexBack], 0.5f, 0.5f);
    if (auto& male = wolfMovies_[maleMovie_ ? MaleHowl : MaleWag]) male->DrawAtPoint(MalePoint);
    if (auto& female = wolfMovies_[femaleMovie_ ? FemaleHowl : FemaleWag]) female->DrawAtPoint(FemalePoint);
    creditMeterSprite_.Draw();
    if (creditText_) {
        Varnix2DDrawOptions options;
        // The number borrows the meter's alpha, so both appear together when the male has
        // finished.
        options.alpha = creditMeterSprite_.GetAlpha();
        creditText_->Draw(&options);
    }
    prompt_.Draw();
    // The range includes dragging, so the button does not flicker away while a note is held,
    // although it takes no click then.
    if (bonusState_ >= BonusComposing && bonusState_ <= BonusReadyToSing) {
        Varnix2DDrawOptions options;
        options.alpha = prompt_.GetAlpha();
        // The image is placed by its centre: 371 + 276 / 2 = 509 across and 308 + 72 / 2 = 344
        // down.
        draw->DrawImage(bonusTextures_[InRect(RandomizeRect) ? TexRandomizeHover : TexRandomize],
                        Px(RandomizeRect[0] + RandomizeRect[2] / 2.0f), Py(RandomizeRect[1] + RandomizeRect[3] / 2.0f),
                        &options);
    }
    thenClick_.Draw();
    if (bonusState_ == BonusReadyToSing) {
        Varnix2DDrawOptions options;
        options.alpha = thenClick_.GetAlpha();
        if (InRect(GoRect))
            draw->DrawImage(bonusTextures_[TexGoHover], Px(GoRect[0] + GoRect[2] / 2.0f),
                            Py(GoRect[1] + GoRect[3] / 2.0f), &options);
        else
            draw->DrawImage(bonusTextures_[TexGo], GoPoint.x, GoPoint.y, &options);
    }
    DrawBonusNotes();
    for (FrelliskBonusNote& female : femaleSong_)
        female.sprite.Draw();
    indicator_.Draw();
    for (FrelliskMatchedNote& match : matchedNotes_)
        match.sprite.Draw();
    for (FrelliskHeartFlight& flight : heartFlights_)
        flight.sprite.Draw();
    // Drawn only while it runs; otherwise the first frame, where StartBonusGame leaves it, would
    // stand on the screen.
    if (Playing(particleBurst_)) particleBurst_->DrawAtPoint(BurstPoint);
    heartCounter_.Draw();
    match12_.Draw();
    for (FrelliskCreditFloat& value : creditFloats_)
        value.sprite.Draw();
    clickAnywhere_.Draw();
    RegisterBonusControls();
}

void VideoSlotFrellisk::RegisterBonusControls() {
    // Does nothing in normal play; with the insta-spin on, the bonus ends without clicks, so there
    // are no controls to report.
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: while the song is composed, each place
    // of the staff (painted into the background) takes a note and Randomize writes them all; once
    // every note is placed, Go; the finished bonus goes on at a click anywhere.
    const bool composing = bonusState_ == BonusComposing || bonusState_ == BonusReadyToSing;
    if (composing) {
        // Registers 16 by 5 cells, 80 areas in all, named from 1: column 0, row 4 is "Note 1-5".
        // They must match the cells tested in OnBonusInput.
        for (int c = 0; c < T::Columns; ++c)
            for (int r = 0; r < T::PitchRows; ++r)
                ControlRegistry::RegisterPaintedPixels(
                    this, "Note " + std::to_string(c + 1) + "-" + std::to_string(r + 1),
                    VarnixRect{T::ColumnX[c], T::GridRowY[r], T::NoteWidth, T::NoteHeight}, {bonusTextures_[TexBack]});
        ControlRegistry::RegisterPixels(
            this, "Randomize", VarnixRect{RandomizeRect[0], RandomizeRect[1], RandomizeRect[2], RandomizeRect[3]},
            bonusTextures_[TexRandomize]);
    }
    if (bonusState_ == BonusReadyToSing)
        ControlRegistry::RegisterPixels(this, "Go", VarnixRect{GoRect[0], GoRect[1], GoRect[2], GoRect[3]},
                                        bonusTextures_[TexGo]);
    // The whole screen, given as fractions from 0 to 1, whereas the areas above are in layout
    // pixels.
    if (bonusState_ == BonusFinished)
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  clickAnywhere_.GetTextureName());
}
