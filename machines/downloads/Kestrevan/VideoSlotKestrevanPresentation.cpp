// VideoSlotKestrevan: staged loading and release, the sound names, the Zodiac reel-stop sounds, the
// win sound and the win stinger, the wild multiplier overlays and the drawing of the meters, the
// letters, the increments, the sign selection and the pay chart's sign.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotKestrevanTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;
// The digits of the meters and increments: 14 glyphs from ",", "-", "." and "/" without width.
constexpr int JackpotFontWidths[14] = {7, 0, 0, 0, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18};

// Builds a text area for one of the number meters, with rect passed to Create as its four values.
// The font is passed as a raw pointer while jackpotFont_ keeps ownership, so it has to exist
// before this call and outlive the returned area. The text starts empty because DrawReelPlate
// fills it just before each draw.
std::unique_ptr<VarnixTextArea> MakeMeterText(const float (&rect)[4], VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(rect[0], rect[1], rect[2], rect[3]);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

} // namespace

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotKestrevan::LoadStep() {
    // One call does one stage. Progress below 25 belongs to the base class, 25 to 70 to the switch
    // below, and from 75 on AdvanceEmptyLoadSteps takes over. The switch stages lie 5 apart, so a
    // new stage needs a multiple of 5 as its case value or the counter steps past it.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 75) {
        AdvanceEmptyLoadSteps();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Loads a texture and remembers its name so that UnloadTextures can release it later. Textures
    // loaded directly through draw are kept in reelPlate_ or textureNames_ instead and are not
    // covered by that list.
    auto load = [this, draw](const std::string& name) {
        if (name.empty()) return;
        if (draw) draw->LoadTexture(name, TextureGroup);
        loadedTextures_.push_back(name);
    };
    // The symbol must have a movie: SymbolMovies holds nullptr for the wild and Constellation, and
    // joining a null pointer to a std::string is undefined. The two loops that call this cover
    // symbols 0 to 3 and 4 to 8 and so stay clear of both.
    auto symbolMovie = [this](int s) {
        animations_[s].LoadVideo(std::string(T::MovieFolder) + T::SymbolMovies[s] + ".bik", T::SymbolMovieTextures[s],
                                 true, SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        for (const std::string& sign : signTextureNames_)
            load(sign);
        reelPlate_ = Gfx("Reelplate.jpg");
        if (draw) draw->LoadTexture(reelPlate_, TextureGroup);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The wild has no picture of its own; it takes the texture of the chosen sign. The
            // test also keeps the null entry in SymbolImages from reaching the string
            // concatenation.
            textureNames_[TexSymbolFirst + s] = s == T::SymbolWild
                                                    ? signTextureNames_[chosenSign_]
                                                    : Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            if (draw) draw->LoadTexture(textureNames_[TexSymbolFirst + s], TextureGroup);
        }
        // The second condition stops the pages before the TexPlayerBox slot, so a large page count
        // cannot overwrite the names stored after the pay chart. File numbers start at 1: page 0
        // loads picture 1.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + FormatTwoDigits(page + 1) + ".jpg");
            if (draw) draw->LoadTexture(textureNames_[TexPayChartFirst + page], TextureGroup);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        if (draw) draw->LoadTexture(textureNames_[TexOverlayFirst], TextureGroup);
        if (draw) draw->LoadTexture(textureNames_[TexOverlayFirst + 1], TextureGroup);
        break;
    case 30:
        for (int s = T::SymbolEarth; s <= T::SymbolMercury; ++s)
            symbolMovie(s);
        break;
    case 35:
        for (int s = T::SymbolMoon; s <= T::SymbolZodiac; ++s)
            symbolMovie(s);
        break;
    case 40:
        // The multiplier movies are held apart from animations_ because one movie is shared by
        // several overlay cells. UpdateSymbolAnimations picks between them.
        wild2XMovie_ = std::make_unique<VarnixBinkVideo>();
        wild2XMovie_->Open(std::string(T::MovieFolder) + "Wild2X.bik", "KESTREVAN_SYMBOL_WILD2X_Bink", true);
        wild4XMovie_ = std::make_unique<VarnixBinkVideo>();
        wild4XMovie_->Open(std::string(T::MovieFolder) + "Wild4X.bik", "KESTREVAN_SYMBOL_WILD4X_Bink", true);
        break;
    case 45:
        load(Gfx("KestrevanInfo.jpg"));
        for (const char* letter : T::LetterImages)
            load(Gfx(std::string("Symbols/") + letter + ".png"));
        break;
    case 50: {
        // AddChild receives a raw pointer while the returned unique_ptr keeps ownership. Moving
        // that pointer into the member does not move the panel itself, so the registered address
        // stays valid. Input starts disabled and must be switched on before the panel can react.
        auto makePanel = [this](const char* name) {
            auto panel = std::make_unique<VarnixUserInputHandler>();
            panel->SetCallback(this, PickWildPanelCallback);
            panel->SetInputEnabled(false);
            panel->SetName(name);
            AddChild(panel.get());
            return panel;
        };
        inGameBonusInput_ = makePanel("OnReelsBonusInputPanel");
        pickWildPanel_ = makePanel("PickWildInputPanel");
        pickWildButton_ = std::make_unique<VarnixButton>();
        // The button covers signButtonRect_, the same rectangle into which DrawReelPlate paints
        // the wild's texture, so the picture and the clickable area stay together.
        pickWildButton_->Setup("ActivatePickWildButton", signButtonRect_, signButtonRect_, std::string(), std::string(),
                               std::string(), std::string());
        pickWildButton_->SetCallback(this, PickWildButtonCallback);
        AddChild(pickWildButton_.get());
        break;
    }
    case 55:
        // The font has to come first: the two meters here and the jackpot text at stage 65 take
        // its raw pointer. With the widths above, a text such as "1,250" adds up to 18 + 7 + 3 *
        // 18 = 79.
        jackpotFont_ = std::make_unique<VarnixBitmapFont>();
        jackpotFont_->LoadFromImage(std::string(T::FontFolder) + "ZodiacJPFont18x36.png", 14, 14, ',',
                                    JackpotFontWidths);
        freeSpinsLeftText_ = MakeMeterText(T::FreeSpinsLeftRect, jackpotFont_.get());
        freeSpinMultiplierText_ = MakeMeterText(T::FreeSpinMultiplierRect, jackpotFont_.get());
        break;
    case 60:
        load(Gfx("FreeSpinMeter.jpg"));
        break;
    case 65:
        zodiacJackpotText_ = MakeMeterText(T::ZodiacJackpotRect, jackpotFont_.get());
        break;
    case 70:
        load(Gfx("SignSelection_MO.png"));
        break;
    default:
        break;
    }
    // Reached by the switch stages alone; the early returns above leave the counter to the
    // functions they call. The cap keeps progress from passing 100.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotKestrevan::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // File numbers are one higher than the index, so slot 0 holds the sound numbered 1.
    // PlayReelStopSound relies on this order for its sequence.
    for (int n = 0; n < T::ZodiacTriggerSoundCount; ++n) {
        zodiacTriggerSamples_[n] = std::make_unique<VarnixSample>();
        zodiacTriggerSamples_[n]->OpenStreamString(Sound("KestrevanZodiacTrig" + std::to_string(n + 1) + ".ogg"),
                                                   SoundGroupEffects);
    }
    for (int k = 0; k < T::LetterCount; ++k) {
        letterAwardSamples_[k] = std::make_unique<VarnixSample>();
        letterAwardSamples_[k]->OpenStreamString(Sound(T::LetterSounds[k]), SoundGroupEffects);
    }
}

void VideoSlotKestrevan::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : zodiacTriggerSamples_)
        sample.reset();
    for (auto& sample : letterAwardSamples_)
        sample.reset();
}

void VideoSlotKestrevan::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The overlays hold raw pointers to the two movies. Clearing them before the movies are
    // destroyed keeps an overlay from pointing at freed memory.
    for (auto& reel : wildOverlays_)
        for (VarnixMovingTexture& overlay : reel)
            overlay.SetBinkVideo(nullptr);
    wild2XMovie_.reset();
    wild4XMovie_.reset();
    DropChild(pickWildButton_);
    DropChild(pickWildPanel_);
    // The text areas go before the font because they hold its raw pointer.
    freeSpinsLeftText_.reset();
    freeSpinMultiplierText_.reset();
    zodiacJackpotText_.reset();
    jackpotFont_.reset();
}

void VideoSlotKestrevan::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : loadedTextures_)
            draw->UnloadTexture(name);
    // Clearing the list prevents a second unload of the same names and lets a later load start
    // from an empty list. It also happens when there is no draw manager.
    loadedTextures_.clear();
}

// --- sounds -----------------------------------------------------------------------------------------------

void VideoSlotKestrevan::PlayReelStopSound(int reel) {
    // Returning here or at the tests below leaves the counter as it was, so a silent reel does not
    // use up a sound. With Zodiacs on reels 1, 2 and 4, the counter goes 0, 1, 2 and sounds 1, 2
    // and 3 play.
    if (inFreeSpins_ || reel < 0 || reel >= MaxReels) return;
    if (CountSymbolOnReel(reel, T::SymbolZodiac, false) == 0) return;
    // Reel 5 sounds only after an earlier Zodiac; the sounds rise from the first to the fifth.
    if (reel == 4 && featureStopSoundCount_ < 1) return;
    if (featureStopSoundCount_ < 0 || featureStopSoundCount_ >= T::ZodiacTriggerSoundCount) return;
    if (zodiacTriggerSamples_[featureStopSoundCount_]) zodiacTriggerSamples_[featureStopSoundCount_]->Play(100);
    // The record holds the sound's number counted from 1, whereas the sample index counts from 0.
    // Both the record and the increment happen even when the sample is missing, which keeps the
    // sequence in step.
    zodiacSoundsPlayed_.Record(featureStopSoundCount_ + 1);
    ++featureStopSoundCount_;
}

std::string VideoSlotKestrevan::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("KestrevanIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("KestrevanLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("KestrevanReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotKestrevan::GetReelSpinLoopName() {
    return Sound("KestrevanStoryboard.ogg");
}

std::string VideoSlotKestrevan::GetWildWinSoundName() {
    return Sound("KestrevanWild2X.ogg");
}

std::string VideoSlotKestrevan::GetFreeSpinMusicName() {
    return Sound("KestrevanBonusMusic.ogg");
}

std::string VideoSlotKestrevan::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter decides which wins may be heard: a Constellation scatter, or a payline win whose
    // first symbol is the wild or one of the symbols 0 to 7. The Zodiac, number 8, is left out.
    // The empty test must come first because symbols[0] is read right after it.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        if (win.symbols.empty()) return false;
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolConstellation;
        return win.kind == WinKindPayline && (symbol == T::SymbolWild || (symbol >= 0 && symbol <= T::SymbolVenus));
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // The remainder plus 1 gives a number from 1 to 5; a random value of 12 leaves 2 and selects
    // scatter sound 3.
    if (symbol == T::SymbolConstellation)
        return Sound("KestrevanScatter" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    if (symbol == T::SymbolWild) return Sound("KestrevanWild2X.ogg");
    // After the two tests above, the filter leaves just the values 0 to 7, which are the valid
    // indexes of SymbolWinSounds. Widening the filter means extending that table as well.
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotKestrevan::ResetCreditCounter() {
    // The base reset runs first so that the values set below are the ones that remain. The 500 ms
    // loop length matches counterLoopMs in GetWinStingerSounds.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("KestrevanStinger.ogg");
    creditCounter_.loopSoundName = Sound("KestrevanCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotKestrevan::GetWinStingerSounds() const {
    // Built once, on the first call, and then kept for the rest of the program, so the returned
    // reference stays valid. The lambda captures nothing, so the names cannot depend on one
    // machine's state.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("KestrevanLargeJackLoop.ogg");
        s.largeLoopMs = 266.0;
        s.largeEnd = Sound("KestrevanLargeJackStinger.ogg");
        s.smallLoop = Sound("KestrevanSmallJackLoop.ogg");
        s.smallLoopMs = 391.0;
        s.smallEnd = Sound("KestrevanSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("KestrevanCounterLoop"), 4);
        s.counterEnds = {Sound("KestrevanStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}

// --- the wild multiplier overlays -------------------------------------------------------------------------

bool VideoSlotKestrevan::ShowsWinningWild(int reel, int row) const {
    // There is no range check: callers pass reels 0 to 4 and rows from 1 to rows_. Updating and
    // drawing share this test, so they agree on which cells carry a multiplier.
    const ReelCell& cell = liveReels_[reel].cells[row];
    return cell.symbol == T::SymbolWild && (cell.state == CellAnimated || cell.state == CellHighlighted);
}

void VideoSlotKestrevan::UpdateSymbolAnimations() {
    // The frame count test skips slots without a loaded movie. Rewinding puts the symbol movies
    // back at their start together.
    for (int a = 0; a < 40; ++a)
        if (a != T::SymbolConstellation && animations_[a].GetFrameCount() > 0) animations_[a].Rewind();
    // Free spins use the 4X movie, other spins the 2X one. Each winning wild gets the same movie
    // object, so the overlays show the same frame and a single Play call below is enough.
    VarnixBinkVideo* movie = inFreeSpins_ ? wild4XMovie_.get() : wild2XMovie_.get();
    bool any = false;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            VarnixMovingTexture& overlay = wildOverlays_[reel][row];
            const VarnixPoint at = CellCentre(reel, row);
            // The position is set before the win test, so cells without a winning wild are placed
            // too. Such cells may keep an earlier movie pointer; DrawReelOverlay checks the cell
            // again and does not draw them.
            overlay.SetPosition(at.x, at.y);
            if (!ShowsWinningWild(reel, row)) continue;
            overlay.SetBinkVideo(movie);
            overlay.SetAlpha(1.0f);
            any = true;
        }
    if (any && movie) movie->Play(true);
}

void VideoSlotKestrevan::UpdateReelFeature() {
    bool any = false;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            wildOverlays_[reel][row].Update();
            any = any || ShowsWinningWild(reel, row);
        }
    // The overlays are updated in each call, but the movies advance just while a winning wild is
    // showing. Both are updated, so no test for free spins is needed here.
    if (!any) return;
    if (wild2XMovie_) wild2XMovie_->Update();
    if (wild4XMovie_) wild4XMovie_->Update();
}

void VideoSlotKestrevan::DrawReelOverlay() {
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (ShowsWinningWild(reel, row) && wildOverlays_[reel][row].GetBinkVideo()) wildOverlays_[reel][row].Draw();
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotKestrevan::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    Varnix2DDrawOptions meter;
    meter.alpha = freeSpinMeter_.GetAlpha();
    Varnix2DDrawOptions jackpot;
    // The jackpot and the free-spin meter share one fade: at a meter alpha of 0.25 the jackpot is
    // drawn at 0.75, and at 1 it is gone.
    jackpot.alpha = 1.0f - meter.alpha;
    if (zodiacJackpotText_) {
        zodiacJackpotText_->SetText(FormatMoney64(zodiacJackpot_, MoneyFormatUnitsNoSymbol));
        zodiacJackpotText_->Draw(&jackpot);
    }
    // The meter picture goes over the jackpot text and under its own two numbers. Drawing it later
    // would cover those numbers.
    freeSpinMeter_.Draw();
    if (freeSpinsLeftText_) {
        freeSpinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
        freeSpinsLeftText_->Draw(&meter);
    }
    if (freeSpinMultiplierText_) {
        freeSpinMultiplierText_->SetText(std::to_string(freeSpinMultiplier_));
        freeSpinMultiplierText_->Draw(&meter);
    }
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageRect(textureNames_[T::SymbolWild], signButtonRect_.x, signButtonRect_.y, signButtonRect_.width,
                            signButtonRect_.height);
}

void VideoSlotKestrevan::DrawForeground() {
    DrawLetters();
    DrawJackpotIncrements();
}

void VideoSlotKestrevan::DrawLetters() {
    for (ZodiacLetterSlot& slot : letterSlots_)
        for (VarnixMovingTexture& copy : slot.textures)
            copy.Draw();
}

void VideoSlotKestrevan::DrawJackpotIncrements() {
    for (const auto& increment : jackpotIncrements_) {
        increment->texture.Draw();
        if (!increment->textArea) continue;
        const int count = static_cast<int>(increment->trail.size());
        for (int g = 0; g < count; ++g) {
            const VarnixPoint& at = increment->trail[static_cast<size_t>(g)];
            Varnix2DDrawOptions options;
            // Later trail entries are more opaque and lie on top. Each step adds 0.17: g = 0 gives
            // 1 - 5 * 0.17 = 0.15, g = 4 gives 0.83 and g = 5 gives 1. One text area is moved and
            // redrawn for the whole trail, so it ends at the last position.
            options.alpha = 1.0f - static_cast<float>(5 - g) * 0.2f * 0.85f;
            increment->textArea->SetPosition(at.x + T::IncrementTextRect[0], at.y + T::IncrementTextRect[1]);
            increment->textArea->Draw(&options);
        }
    }
}

void VideoSlotKestrevan::DrawPayChartScreen() {
    VideoSlotMachine::DrawPayChartScreen();
    // Sign positions are used for pages 0 and 1; later pages show just what the base class draws.
    // The test also guards the table index.
    if (payChartPage_ < 0 || payChartPage_ > 1) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(textureNames_[T::SymbolWild], T::PayChartSignPositions[payChartPage_][0],
                        T::PayChartSignPositions[payChartPage_][1]);
}

void VideoSlotKestrevan::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawReelOverlay();
    if (signSelectionOpen_) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        Varnix2DDrawOptions info;
        // One sign's alpha stands for the whole selection, so the info picture and the hover frame
        // fade together with the signs.
        info.alpha = signTextures_[0][1].GetAlpha();
        if (draw) draw->DrawImage(Gfx("KestrevanInfo.jpg"), T::SignInfoCentre[0], T::SignInfoCentre[1], &info);
        for (auto& reel : signTextures_)
            for (int row = 1; row <= rows_; ++row)
                reel[row].Draw();
        const VarnixPoint mouse = GetMousePosition();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // A value of SignCount or above marks a cell without a sign, which gets no hover
                // frame.
                if (signGrid_[reel][row] >= T::SignCount) continue;
                VarnixRect cell{};
                GetCellRect(cell, reel, row);
                // The left and top edges belong to the cell, the right and bottom ones do not. A
                // cell at x = 100 with width 50 takes 100 up to but not including 150, so a
                // pointer on the border between two neighbours marks one of them.
                if (mouse.x < cell.x || mouse.x >= cell.x + cell.width || mouse.y < cell.y ||
                    mouse.y >= cell.y + cell.height)
                    continue;
                const VarnixPoint at = CellCentre(reel, row);
                if (draw) draw->DrawImage(Gfx("SignSelection_MO.png"), at.x, at.y, &info);
            }
    }
    // From here on, drawing goes over the sign selection. Letters and jackpot increments come last
    // and so stay on top.
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
