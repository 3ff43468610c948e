// VideoSlotTrevilion: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its samples and engine sound names, the counter sounds, and their release.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotTrevilionTables;

namespace {

constexpr const char* TextureGroup = "General";
// One width for each glyph. The array length must match the glyph count given to MakeFont, 11 here
// and 10 for the final fonts, since a bare pointer carries no length.
constexpr int BasketballFontWidths[11] = {41, 29, 39, 39, 42, 39, 41, 39, 40, 41, 46};
// Shared by three fonts: both soccer final fonts and the hockey final font. A width changed for
// one image changes the spacing of all three.
constexpr int FinalFontWidths[10] = {91, 64, 84, 84, 91, 85, 90, 84, 90, 90};
constexpr int HockeyFontWidths[11] = {45, 33, 43, 44, 46, 42, 46, 43, 45, 46, 51};
// Symbols with a movie of their own, and the movie's texture name.
constexpr struct {
    // Indexes both animations_ and SymbolNames. The entries need not follow the id order, because
    // LoadStep takes them by their position in this table.
    int symbol;
    const char* texture;
} SymbolMovies[] = {{0, "Trevilion_SYMBOL_A_Bink"}, {1, "Trevilion_SYMBOL_B_Bink"}, {4, "Trevilion_SYMBOL_C_Bink"},
                    {9, "Trevilion_SYMBOL_D_Bink"}, {5, "Trevilion_SYMBOL_E_Bink"}, {7, "Trevilion_SYMBOL_F_Bink"},
                    {8, "Trevilion_SYMBOL_G_Bink"}};

// Takes the rectangle in pixels of a 1024 by 768 screen and hands it on as fractions: x 512
// becomes 0.5. The font is passed as a raw pointer and stays the caller's, so it has to be loaded
// before the label is made and released after it. The text starts empty.
std::unique_ptr<VarnixTextArea> MakeLabel(float px, float py, float pw, float ph, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(px / 1024.0f, py / 768.0f, pw / 1024.0f, ph / 768.0f);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// Loads a font image whose glyphs start at the character '0'. widths must point to at least as
// many entries as glyphs says.
std::unique_ptr<VarnixBitmapFont> MakeFont(const std::string& file, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(T::FontFolder) + file, glyphs, glyphs, '0', widths);
    return font;
}

// Opens a movie under a texture name of its own. The caller owns the result, and resetting that
// pointer is how UnloadMachineAssets lets the movie go.
std::unique_ptr<VarnixBinkVideo> MakeMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::MovieFolder) + file, texture, true);
    return movie;
}

} // namespace

// Does one stage and returns, choosing it by the exact value of loadProgress_. Below 25 the base
// class loads its part; 25, 30, 35 and 40 are handled here; from 45 on LoadMachineAssetsStep takes
// over. A stage added or moved must leave loadProgress_ on a value that the next stage tests for.
void VideoSlotTrevilion::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 100) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The slot gets its full name even when there is no draw manager; just the texture load is
    // skipped then.
    auto load = [&](std::string& slot, const std::string& name) {
        slot = Gfx(name);
        if (draw) draw->LoadTexture(slot, TextureGroup);
    };
    int next = loadProgress_ + 5;
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        // The soccer goal's picture is a .jpg and the other twelve symbols are .png, so the
        // extension is chosen by symbol.
        for (int s = 0; s < T::SymbolTotal; ++s)
            load(textureNames_[TexSymbolFirst + s],
                 std::string("Symbols/") + T::SymbolNames[s] + (s == T::SymbolSoccerGoal ? ".jpg" : ".png"));
        // Pages are counted from 0 in textureNames_ but from 1 in the file names: slot 0 holds
        // Payglass1.jpg.
        for (int k = 0; k < payChartPages_; ++k)
            load(textureNames_[TexPayChartFirst + k], "Payglass/Payglass" + std::to_string(k + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
    case 35:
    case 40: {
        // Splits the seven SymbolMovies entries over three stages: 30 gives first 0, 35 gives 2
        // and 40 gives 4. The last stage takes three entries (4, 5, 6), so an entry added to the
        // table also needs a larger count here.
        const int first = (loadProgress_ - 30) / 5 * 2;
        const int count = loadProgress_ == 40 ? 3 : 2;
        // The symbols' movies are their win animations.
        for (int m = first; m < first + count; ++m) {
            const int symbol = SymbolMovies[m].symbol;
            animations_[symbol].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + T::SymbolNames[symbol] + ".bik",
                                          SymbolMovies[m].texture, true, SpriteAnimationLoop, 0, 1000, 0);
        }
        next = loadProgress_ == 40 ? 45 : loadProgress_ + 5;
        break;
    }
    default:
        // LoadMachineAssetsStep moves loadProgress_ on by itself, so this returns before the
        // assignment below could overwrite it with next.
        LoadMachineAssetsStep();
        return;
    }
    loadProgress_ = next;
}

// Runs one stage from 45 to 97. The Stages table says which progress value follows, the switch
// says what is loaded, and the two must list the same values. Later stages lean on earlier ones:
// the shoot buttons of 80 join the panel made at 77.
void VideoSlotTrevilion::LoadMachineAssetsStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto loadTexture = [&](const std::string& name) {
        // Every name is noted here so that UnloadMachineAssets can hand it back; a bonus texture
        // loaded by another route would not be released there.
        bonusTextures_.push_back(name);
        if (draw) draw->LoadTexture(name, TextureGroup);
    };
    // Fills the 14 consecutive slots of each symbol given. Slot s * 14 + f holds frame f of symbol
    // s, so symbol 3, frame 5 is slot 47, and the 13 symbols need 182 slots in all.
    auto dropFrames = [&](std::initializer_list<int> symbols) {
        for (int s : symbols)
            for (int f = 0; f < T::DropFrames; ++f) {
                // BowlingBall's frames stop at 06.
                const int file = s == T::SymbolBowlingBall ? std::min(f, 6) : f;
                // For BowlingBall the clamped file number makes slots 34 to 41 (frames 6 to 13)
                // name the same texture, so the drop holds its last picture while the other
                // symbols go on.
                const std::string name = Gfx(std::string("Symbols/") + T::SymbolNames[s] + "Drop/" + T::SymbolNames[s] +
                                             "Drop." + FormatTwoDigits(file) + ".png");
                dropFrameTextureNames_[s * T::DropFrames + f] = name;
                if (draw) draw->LoadTexture(name, TextureGroup);
            }
    };
    // One step of the progress: the value a stage runs at and the value it leaves behind. The
    // steps are uneven, 2, 3 or 5.
    struct Stage {
        int at;
        int next;
    };
    static constexpr Stage Stages[] = {{45, 47}, {47, 50}, {50, 55}, {55, 57}, {57, 60}, {60, 65},
                                       {65, 67}, {67, 70}, {70, 75}, {75, 77}, {77, 80}, {80, 85},
                                       {85, 87}, {87, 90}, {90, 95}, {95, 97}, {97, 100}};
    // A progress value found in no entry goes straight to 100, which ends the loading instead of
    // repeating the same call for ever.
    int next = 100;
    for (const Stage& stage : Stages)
        if (stage.at == loadProgress_) next = stage.next;
    const std::string bball = Gfx("BonusBasketball/");
    const std::string soccer = Gfx("BonusSoccer/");
    const std::string hockey = Gfx("BonusHockey/");
    switch (loadProgress_) {
    // Stages 45 to 75 cover symbols 0 to 12 once each, one or two symbols at a time, so a single
    // frame loads at most 28 drop textures.
    case 45:
        dropFrames({0, 1});
        break;
    case 47:
        dropFrames({2, 3});
        break;
    case 50:
        dropFrames({4});
        break;
    case 55:
        dropFrames({5});
        break;
    case 57:
        dropFrames({6});
        break;
    case 60:
        dropFrames({7, 8});
        break;
    case 65:
        dropFrames({9});
        break;
    case 67:
        dropFrames({10});
        break;
    case 70:
        dropFrames({11});
        break;
    case 75:
        dropFrames({12});
        break;
    case 77: {
        // The panel of an earlier load is dropped first, so that the new one replaces it.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Loading must not open the bonus to the player, so the panel starts with its input off;
        // the shoot buttons of stage 80 start disabled and inactive for the same reason.
        handler->SetInputEnabled(false);
        handler->SetName("OnReelsBonusRoundInputPanel");
        // Has to come before the move below, which leaves handler null. The object itself stays at
        // the same address, so the pointer registered here remains good.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        // The font comes before the labels because they are given its raw pointer.
        bballFont_ = MakeFont("BasketballFont.png", 11, BasketballFontWidths);
        for (int k = 0; k < 5; ++k)
            bballMultiplierLabels_[k] = MakeLabel(BBallLabelRects[k][0], BBallLabelRects[k][1], BBallLabelRects[k][2],
                                                  BBallLabelRects[k][3], bballFont_.get());
        // The index carries the outcome: 0 and 1 are the two made shots, 2 is the miss.
        bballShotMovies_[0] = MakeMovie("BonusBasketball/BasketballMake1.bik", "BBallMade1");
        bballShotMovies_[1] = MakeMovie("BonusBasketball/BasketballMake2.bik", "BBallMade2");
        bballShotMovies_[2] = MakeMovie("BonusBasketball/BasketballMiss.bik", "BBallMiss");
        break;
    }
    case 80:
        for (int k = 0; k < 5; ++k) {
            auto button = std::make_unique<VarnixButton>();
            const std::string looks[3] = {bball + "ClickToShoot.png", bball + "ClickToShootMO.png",
                                          bball + "ClickToShootOC.png"};
            // The three looks are loaded and noted once for each of the five buttons, so the
            // unloading later asks for each of them five times as well, one unload for each load.
            for (const std::string& look : looks)
                loadTexture(look);
            VarnixRect rect;
            GetCellRect(rect, k, 2);
            button->Setup("BBallShootButton" + std::to_string(k), rect, rect, looks[0], looks[1], looks[2],
                          std::string());
            button->SetCallback(this, BBallShootButtonCallback);
            // Passes the pointer that mouseOverSample_ holds at this moment. LoadSounds has to run
            // before this stage, or the button is given null.
            button->SetSounds(nullptr, nullptr, mouseOverSample_.get());
            button->SetHotKey(2 + k); // the number keys 1..5
            button->SetInputEnabled(false);
            button->SetActive(false);
            // The panel gets a raw pointer while bballShootButtons_ keeps the ownership. That is
            // why a button is taken out of the panel before it is reset.
            if (inGameBonusInput_) inGameBonusInput_->AddChild(button.get());
            bballShootButtons_[k] = std::move(button);
        }
        loadTexture(bball + "TotalBet.png");
        break;
    case 85:
        // Both versions use the same widths, so a label can change between them without its digits
        // shifting. The labels made below start with the first one.
        soccerFinalFont_ = MakeFont("SoccerFinalFont.png", 10, FinalFontWidths);
        soccerFinalFontGrey_ = MakeFont("SoccerFinalFontGrey.png", 10, FinalFontWidths);
        soccerTotalLabel_ = MakeLabel(325.0f, 308.0f, 374.0f, 122.0f, soccerFinalFont_.get());
        for (int k = 0; k < 5; ++k)
            soccerPrizeLabels_[k] =
                MakeLabel(SoccerPrizeLabelRects[k][0], SoccerPrizeLabelRects[k][1], SoccerPrizeLabelRects[k][2],
                          SoccerPrizeLabelRects[k][3], soccerFinalFont_.get());
        // Files count from 1 and texture names from 0: Target1Hit.bik plays into
        // SoccerTargetHitBink0.
        for (int j = 0; j < 5; ++j)
            soccerHitMovies_[j] = MakeMovie("BonusSoccer/Target" + std::to_string(j + 1) + "Hit.bik",
                                            "SoccerTargetHitBink" + std::to_string(j));
        break;
    case 87:
        for (int k = 0; k < 2; ++k)
            soccerMissMovies_[k] = MakeMovie("BonusSoccer/TargetMiss" + std::to_string(k + 1) + ".bik",
                                             "SoccerTargetMissBink" + std::to_string(k));
        for (const char* name : {"BallStart.png", "PickaTarget.png", "PicksRemaining.png", "SoccerBonusBack.jpg"})
            loadTexture(soccer + name);
        // Three pictures for each of the five targets, 15 textures in all.
        for (int n = 1; n <= 5; ++n)
            for (const char* suffix : {".png", "Down.png", "MO.png"})
                loadTexture(soccer + "Target" + std::to_string(n) + suffix);
        loadTexture(soccer + "TotalBonus.png");
        break;
    case 90:
        hockeyFont_ = MakeFont("HockeyFont.png", 11, HockeyFontWidths);
        hockeyFinalFont_ = MakeFont("HockeyFinalFont.png", 10, FinalFontWidths);
        // All the prize labels share one rectangle, centred on x 512 (379.5 plus half of 265), the
        // middle of the 1024 wide layout. The total label below is centred on the same x.
        for (auto& label : hockeyPrizeLabels_)
            label = MakeLabel(379.5f, 232.0f, 265.0f, 62.0f, hockeyFont_.get());
        hockeyTotalLabel_ = MakeLabel(284.5f, 194.0f, 455.0f, 122.0f, hockeyFinalFont_.get());
        break;
    case 95: {
        // Numbers the movies straight through pucks and variants, p * 2 + v: Puck3Make2.bik (p 2,
        // v 1) becomes HockeyMakeBink5.
        int number = 0;
        for (int p = 0; p < 5; ++p)
            for (int v = 0; v < 2; ++v)
                hockeyScoreMovies_[p][v] =
                    MakeMovie("BonusHockey/Puck" + std::to_string(p + 1) + "Make" + std::to_string(v + 1) + ".bik",
                              "HockeyMakeBink" + std::to_string(number++));
        hockeyGoalMovie_ = MakeMovie("BonusHockey/Score.bik", "HockeyScoreBink");
        break;
    }
    case 97: {
        // Numbered from 0 again as the score movies were; the HockeyMissBink prefix keeps the
        // texture names apart.
        int number = 0;
        for (int p = 0; p < 5; ++p)
            for (int v = 0; v < 2; ++v)
                hockeyMissMovies_[p][v] =
                    MakeMovie("BonusHockey/Puck" + std::to_string(p + 1) + "Miss" + std::to_string(v + 1) + ".bik",
                              "HockeyMissBink" + std::to_string(number++));
        for (const char* name : {"ChooseAnother.png", "ChoosePuck.png", "HockeyBonusBack.jpg", "MakeFinalPuck.png",
                                 "Miss.png", "TotalBonus.png", "credits.png"})
            loadTexture(hockey + name);
        break;
    }
    default:
        break;
    }
    // At stage 97 this writes 100, after which LoadStep returns at once.
    loadProgress_ = next;
}

// --- sounds ----------------------------------------------------------------------------------------------

std::string VideoSlotTrevilion::GetSoundName(int type) {
    // Types other than 0 and 1 have no sound of their own here and get an empty name.
    switch (type) {
    case 0:
        return Sound("TrevilionIntro.ogg");
    case 1:
        return Sound("TrevilionLeverPull.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTrevilion::GetReelSpinLoopName() {
    return Sound("TrevilionStoryboard.ogg");
}

// The basketball hoop has its own sound; any other symbol passed in, the hockey and soccer goals
// included, gets the common one.
std::string VideoSlotTrevilion::GetFeatureSymbolSoundName(int symbol) {
    return Sound(symbol == T::SymbolBasketballHoop ? "TrevilionBasketballBonus.ogg" : "TrevilionBonus.ogg");
}

// Puts a new sample in the slot, destroying one already there, and opens it as a stream. A
// negative group means the effects volume. The file name is kept without its folder, under the
// sample's address, so that PlayWinStinger can record what it played.
void VideoSlotTrevilion::OpenOwn(std::unique_ptr<VarnixSample>& slot, const std::string& file, int group) {
    slot = std::make_unique<VarnixSample>();
    slot->OpenStreamString(Sound(file), group < 0 ? SoundGroupEffects : static_cast<SoundVolumeGroup>(group));
    ownSampleNames_[slot.get()] = file;
}

// Opens the base class's sounds, then the machine's own. Whatever is opened here also needs its
// reset in ReleaseSounds.
void VideoSlotTrevilion::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n)
        OpenOwn(hockeyTriggerSamples_[n], "TrevilionHockeyBonusTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 3; ++n)
        OpenOwn(soccerTriggerSamples_[n], "TrevilionSoccerBonusTrig" + std::to_string(n + 1) + ".ogg");
    OpenOwn(bballTriggerSample_, "TrevilionBasketballTrig.ogg");
    for (int s = 0; s < T::SymbolTotal; ++s)
        for (int v = 0; v < 3; ++v) {
            // Symbols 0 to 7 and the scatter have three landing sounds each. The wild and the
            // three bonus symbols open the reel stop sound for all three variants, so every slot
            // is filled and a landing can pick any variant.
            std::string file;
            if (s <= T::SymbolVolleyball)
                file = std::string("Trevilion") + T::SymbolNames[s] + "Land" + std::to_string(v + 1) + ".ogg";
            else if (s == T::SymbolScatter)
                file = "TrevilionScatterLand" + std::to_string(v + 1) + ".ogg";
            else
                file = "TrevilionReelStop.ogg";
            OpenOwn(symbolLandSamples_[s][v], file);
        }
    // The other seven symbols keep a null slot, which is why the code that starts and fades these
    // loops tests the pointer first.
    for (int s : {0, 1, 4, 5, 7, 8})
        OpenOwn(symbolWinLoopSamples_[s], std::string("Trevilion") + T::SymbolNames[s] + "Loop.ogg");
    // Music and the crowd ambience name their own volume groups; the calls without a group play as
    // effects.
    OpenOwn(bonusMusicSample_, "Bonus/TrevilionBonusMusic.ogg", SoundGroupMusic);
    OpenOwn(mouseOverSample_, "Bonus/TrevilionMouseOver.ogg");
    for (int n = 0; n < 2; ++n) {
        OpenOwn(crowdBooSamples_[n], "Bonus/TrevilionCrowdBoo" + std::to_string(n + 1) + ".ogg");
        OpenOwn(crowdCheerSamples_[n], "Bonus/TrevilionCrowdCheer" + std::to_string(n + 1) + ".ogg");
    }
    const std::string bball = "Bonus/BasketballBonus/";
    for (int n = 0; n < 2; ++n)
        OpenOwn(bballMakeSamples_[n], bball + "TrevilionMake" + std::to_string(n + 1) + ".ogg");
    OpenOwn(bballMissSample_, bball + "TrevilionMiss.ogg");
    for (int n = 0; n < 5; ++n)
        OpenOwn(bballMultSamples_[n], bball + "TrevilionMult" + std::to_string(n + 1) + ".ogg");
    const std::string hockey = "Bonus/HockeyBonus/";
    OpenOwn(hockeyCrowdSample_, hockey + "TrevilionHockeyCrowdAmb.ogg", SoundGroupAmbient);
    for (int n = 0; n < 3; ++n)
        OpenOwn(hockeyMissSamples_[n], hockey + "TrevilionMiss" + std::to_string(n + 1) + ".ogg");
    OpenOwn(hockeyScoreSample_, hockey + "TrevilionScore.ogg");
    for (int n = 0; n < 3; ++n)
        OpenOwn(hockeyShootSamples_[n], hockey + "TrevilionShootPuck" + std::to_string(n + 1) + ".ogg");
    const std::string soccer = "Bonus/SoccerBonus/";
    OpenOwn(soccerCrowdSample_, soccer + "TrevilionSoccerCrowdAmb.ogg", SoundGroupAmbient);
    OpenOwn(soccerCountUpSample_, soccer + "TrevilionCountUpLoop.ogg");
    for (int n = 0; n < 3; ++n) {
        OpenOwn(soccerCreditsSamples_[n], soccer + "TrevilionCredits" + std::to_string(n + 1) + ".ogg");
        OpenOwn(soccerHitTargetSamples_[n], soccer + "TrevilionHitTarget" + std::to_string(n + 1) + ".ogg");
        OpenOwn(soccerKickSamples_[n], soccer + "TrevilionKick" + std::to_string(n + 1) + ".ogg");
        OpenOwn(soccerMissSamples_[n], soccer + "TrevilionMiss" + std::to_string(n + 1) + ".ogg");
    }
}

void VideoSlotTrevilion::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The keys are the addresses of samples destroyed below. Kept entries would point at nothing,
    // and a later sample could be given the same address.
    ownSampleNames_.clear();
    for (auto& row : symbolLandSamples_)
        for (auto& sample : row)
            sample.reset();
    for (auto& sample : symbolWinLoopSamples_)
        sample.reset();
    for (auto& sample : hockeyTriggerSamples_)
        sample.reset();
    for (auto& sample : soccerTriggerSamples_)
        sample.reset();
    // Listed by address because a unique_ptr cannot be copied into a braced list.
    for (std::unique_ptr<VarnixSample>* sample :
         {&bballTriggerSample_, &bonusMusicSample_, &mouseOverSample_, &bballMissSample_, &hockeyCrowdSample_,
          &hockeyScoreSample_, &soccerCrowdSample_, &soccerCountUpSample_})
        sample->reset();
    for (auto& sample : crowdBooSamples_)
        sample.reset();
    for (auto& sample : crowdCheerSamples_)
        sample.reset();
    for (auto& sample : bballMakeSamples_)
        sample.reset();
    for (auto& sample : bballMultSamples_)
        sample.reset();
    // The list works because all six arrays have the same type, three samples each. An array of
    // another length, such as the five multiplier sounds, needs a loop of its own.
    for (auto* group : {&hockeyMissSamples_, &hockeyShootSamples_, &soccerCreditsSamples_, &soccerHitTargetSamples_,
                        &soccerKickSamples_, &soccerMissSamples_})
        for (auto& sample : *group)
            sample.reset();
}

// Sets the counter to the ordinary win sounds after the base's reset. PlayWinStinger starts from
// the same three values for its lowest tier, so a change to one belongs in the other.
void VideoSlotTrevilion::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 472.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("TrevilionStinger.ogg");
    creditCounter_.loopSoundName = Sound("TrevilionCounterLoop.ogg");
}

// Picks the count-up sounds by the ratio that PlayCounterStinger passes to the function below: 100
// and up is the large tier, 25 to 99 the small one, and less than 25 the ordinary one, the one
// tier in which the winning symbols' loops play too. The choice reaches the counter through
// creditCounter_.
void VideoSlotTrevilion::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsChooseTier;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const char* end = "TrevilionStinger.ogg";
        const char* loop = "TrevilionCounterLoop.ogg";
        double loopMs = 472.0;
        // The larger limit is tested first, as a ratio of 100 would also pass the test for 25.
        if (ratio >= 100) {
            end = "TrevilionLargeJackStinger.ogg";
            loop = "TrevilionLargeJackLoop.ogg";
            loopMs = 534.0;
        } else if (ratio >= 25) {
            end = "TrevilionSmallJackStinger.ogg";
            loop = "TrevilionSmallJackLoop.ogg";
            loopMs = 416.0;
        } else {
            // Each winning line's symbol loops with the count-up, the wild's too when a wild helped.
            const uint32_t now = timeGetTime();
            // A symbol without a loop sample is left alone, its state included. Otherwise the
            // state becomes 1, playing; StopCreditCounterSound turns that into 2, finishing, and
            // UpdateCreditCounterSound into 0 once the fade has begun.
            auto start = [&](int symbol) {
                VarnixSample* sample = symbolWinLoopSamples_[symbol].get();
                if (!sample) return;
                sample->PlayLooped(100);
                symbolLoopSounds_[symbol].state = 1;
                symbolLoopSounds_[symbol].start = now;
                ownSoundsPlayed_.Record(ownSampleNames_[sample]);
            };
            // The first symbol of a payline win stands for the line. Scatter and bonus records are
            // passed over, and the range test guards the array index in start.
            for (const WinRecord& win : wins_)
                if (win.kind == WinKindPayline && !win.symbols.empty() && win.symbols[0] >= 0 &&
                    win.symbols[0] < T::SymbolTotal)
                    start(win.symbols[0]);
            // The state test keeps the wild's loop from being started again when a line of wilds
            // has just started it.
            if (wildWin_ && symbolLoopSounds_[T::SymbolWild].state != 1) start(T::SymbolWild);
        }
        creditCounter_.loopLength = loopMs;
        creditCounter_.playEndSound = true;
        creditCounter_.endSoundName = Sound(end);
        creditCounter_.loopSoundName = Sound(loop);
    });
}

// Does not silence the symbol loops: it marks each playing one as finishing and notes how many
// whole passes it has made, so that UpdateCreditCounterSound can end it on a pass boundary. With a
// loop of 400 ms stopped after 1000 ms, loops is 2.
void VideoSlotTrevilion::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    const uint32_t now = timeGetTime();
    for (CounterSoundState& loop : symbolLoopSounds_) {
        if (loop.state != 1) continue;
        loop.state = 2;
        // A length of zero would divide by zero, so it counts as no passes. The unsigned
        // subtraction stays right when the millisecond clock wraps round.
        loop.loops = loop.loopMs > 0.0 ? static_cast<int32_t>(static_cast<double>(now - loop.start) / loop.loopMs) : 0;
    }
}

// Fades a finishing loop once the pass under way at the stop is complete. For 400 ms and 2 whole
// passes that is 1200 ms after the start. It has to be called repeatedly, since each call just
// compares the time.
void VideoSlotTrevilion::UpdateCreditCounterSound() {
    VideoSlotMachine::UpdateCreditCounterSound();
    const uint32_t now = timeGetTime();
    for (int s = 0; s < T::SymbolTotal; ++s) {
        CounterSoundState& loop = symbolLoopSounds_[s];
        if (loop.state != 2 || (loop.loops + 1) * loop.loopMs > static_cast<double>(now - loop.start)) continue;
        loop.state = 0;
        // The state outlives the sample when ReleaseSounds runs in between, so the pointer is
        // tested here.
        if (symbolWinLoopSamples_[s])
            symbolWinLoopSamples_[s]->FadeOut(static_cast<int>(loop.fadeMs), 100, FadeEndStop);
    }
}

// --- release ---------------------------------------------------------------------------------------------

void VideoSlotTrevilion::DestroyControls() {
    // The buttons leave the panel before the base class destroys its controls, while the panel can
    // still be reached. UnloadMachineAssets has the same loop, which then finds null pointers and
    // does nothing.
    for (auto& button : bballShootButtons_) {
        if (button && inGameBonusInput_) inGameBonusInput_->RemoveChild(button.get());
        button.reset();
    }
    VideoSlotMachine::DestroyControls();
    UnloadMachineAssets();
}

void VideoSlotTrevilion::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadMachineAssets();
}

// Releases what the stages from 45 on loaded. It is reached from both DestroyControls and
// UnloadTextures, and may run after a load that stopped part way, so each step has to cope with
// things that were never made.
void VideoSlotTrevilion::UnloadMachineAssets() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // Slots whose stage never ran are still empty and are skipped.
        for (std::string& name : dropFrameTextureNames_)
            if (!name.empty()) draw->UnloadTexture(name);
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    }
    // Cleared even without a draw manager, so that a second call does not unload these names again
    // and a new load starts with an empty list.
    bonusTextures_.clear();
    for (auto& button : bballShootButtons_) {
        if (button && inGameBonusInput_) inGameBonusInput_->RemoveChild(button.get());
        button.reset();
    }
    for (auto& label : bballMultiplierLabels_)
        label.reset();
    for (auto& label : soccerPrizeLabels_)
        label.reset();
    for (auto& label : hockeyPrizeLabels_)
        label.reset();
    soccerTotalLabel_.reset();
    hockeyTotalLabel_.reset();
    for (auto& movie : bballShotMovies_)
        movie.reset();
    for (auto& movie : soccerHitMovies_)
        movie.reset();
    for (auto& movie : soccerMissMovies_)
        movie.reset();
    for (auto& row : hockeyScoreMovies_)
        for (auto& movie : row)
            movie.reset();
    for (auto& row : hockeyMissMovies_)
        for (auto& movie : row)
            movie.reset();
    hockeyGoalMovie_.reset();
    // The fonts go last, after the labels that were given their raw pointers.
    bballFont_.reset();
    soccerFinalFont_.reset();
    soccerFinalFontGrey_.reset();
    hockeyFont_.reset();
    hockeyFinalFont_.reset();
}
