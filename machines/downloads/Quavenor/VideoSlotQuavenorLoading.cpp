// VideoSlotQuavenor: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the two input panels, the fonts and text areas of both features, the sample bank, and their
// release.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotQuavenorTables;

namespace {

constexpr int InGameFontWidths[10] = {29, 24, 24, 26, 23, 25, 26, 24, 26, 25};
constexpr int BonusRoundFontWidths[10] = {31, 26, 26, 28, 26, 27, 28, 26, 28, 27};

std::string QuavenorGfx(const std::string& name) {
    return std::string(VideoSlotQuavenor::ImageFolder) + name;
}

std::string RoundGfx(const std::string& name) {
    return std::string(VideoSlotQuavenor::ImageFolder) + "BonusRound/" + name;
}

std::unique_ptr<VarnixBitmapFont> LoadQuavenorFont(const std::string& file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotQuavenor::FileFolder) + file, 10, 10, '0', widths);
    return font;
}

std::unique_ptr<VarnixTextArea> MakeQuavenorText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

void VideoSlotQuavenor::LoadImage(std::string& slot, const std::string& name) {
    slot = name;
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

void VideoSlotQuavenor::LoadFrames(std::vector<std::string>& frames, const std::string& prefix, int first, int count) {
    frames.assign(static_cast<size_t>(count), std::string());
    for (int i = 0; i < count; ++i)
        LoadImage(frames[static_cast<size_t>(i)], prefix + FormatTwoDigits(first + i) + ".png");
}

void VideoSlotQuavenor::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 45 && loadProgress_ < 100) {
        LoadBonusAssetsStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadFrames(
                QuavenorGfx("Symbols/" + std::string(T::SymbolNames[s]) + "/" + T::SymbolNames[s] + "."), 0, 2, ".png",
                T::SymbolFrames[s], 15.0f, 1, 0, 0, 0, 1000);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, QuavenorGfx("QuavenorSlotCase.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s) {
            const std::string name = T::SymbolNames[s];
            load(textureNames_[TexSymbolFirst + s], T::SymbolFrames[s] > 0
                                                        ? QuavenorGfx("Symbols/" + name + "/" + name + ".00.png")
                                                        : QuavenorGfx("Symbols/" + name + ".png"));
        }
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 QuavenorGfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], QuavenorGfx("LineBetOverlayLEFT.png"));
        load(textureNames_[TexOverlayFirst + 1], QuavenorGfx("LineBetOverlayRIGHT.png"));
        break;
    case 30:
        loadAnimations({T::SymbolAnnouncer, T::SymbolBadCockOne, T::SymbolBadCockTwo, T::SymbolGoodCock});
        break;
    case 35:
        loadAnimations({T::SymbolHen, T::SymbolTicket});
        break;
    case 40:
        loadAnimations({T::SymbolScatter, T::SymbolInGameTrigger, T::SymbolBonus, T::SymbolWild});
        break;
    default:
        return; // loaded
    }
    loadProgress_ += 5;
}

void VideoSlotQuavenor::LoadBonusAssetsStep() {
    int next = loadProgress_ + 5;
    switch (loadProgress_) {
    case 45: {
        // The bonus round's panel first, then the in-game bonus's, whose clicks change nothing.
        auto panel = [this](auto& slot, const char* name) {
            DropChild(slot);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, OnBonusPanelEventCallback);
            handler->SetInputEnabled(false);
            handler->SetName(name);
            AddChild(handler.get());
            slot = std::move(handler);
        };
        panel(bonusGameInput_, BonusInputName);
        panel(inGameBonusInput_, OnReelsInputName);
        break;
    }
    case 50:
        inGameFont_ = LoadQuavenorFont("InGameBonus/InGameFont.png", InGameFontWidths);
        for (auto& reel : cellTexts_)
            for (auto& text : reel)
                text = MakeQuavenorText(-195.0f / 1024.0f, -39.0f / 768.0f, 390.0f / 1024.0f, 78.0f / 768.0f,
                                        inGameFont_.get());
        LoadImage(chickenImage_, QuavenorGfx("InGameBonus/InGameChicken.png"));
        LoadFrames(dustFrames_, QuavenorGfx("InGameBonus/FightDust/FightDust."), 0, T::DustFrames);
        break;
    case 55:
        for (int cock = 0; cock < 2; ++cock) {
            const std::string name = cock == 0 ? "BadCockOne" : "BadCockTwo";
            std::vector<std::string> lose, win;
            LoadFrames(lose, QuavenorGfx("InGameBonus/" + name + "/Lose/" + name + "InGameLose."), 0, T::ResultFrames);
            LoadFrames(win, QuavenorGfx("InGameBonus/" + name + "/Win/" + name + "InGameWin."), 0, T::ResultFrames);
            resultFrames_[cock] = lose;
            resultFrames_[cock].insert(resultFrames_[cock].end(), win.begin(), win.end());
        }
        break;
    case 60:
        bonusFont_ = LoadQuavenorFont("BonusRound/BonusRoundFont.png", BonusRoundFontWidths);
        bonusFontGrey_ = LoadQuavenorFont("BonusRound/BonusRoundFontGrey.png", BonusRoundFontWidths);
        totalText_ = MakeQuavenorText(0.6425f, 0.01f, 0.4875f, 52.0f / 600.0f, bonusFont_.get());
        for (auto& text : popupTexts_)
            text = MakeQuavenorText(0.0f, 0.0f, 0.4875f, 52.0f / 600.0f, bonusFont_.get());
        break;
    case 65:
        LoadImage(round_.ring, RoundGfx("Ring.png"));
        LoadImage(round_.crowd, RoundGfx("Crowd.jpg"));
        LoadFrames(round_.cameraFlash, RoundGfx("CameraFlash/CameraFlash."), 1, 4);
        break;
    case 70:
        LoadFrames(round_.popcorn[0], RoundGfx("Popcorn/PopcornLeftToRight."), 0, 9);
        LoadFrames(round_.popcorn[1], RoundGfx("Popcorn/PopcornRightToLeft."), 0, 9);
        LoadFrames(round_.bonusDust, RoundGfx("BonusDust/BonusDust."), 0, 15);
        next = 72;
        break;
    case 72:
        LoadImage(round_.coinInstructions, RoundGfx("CoinStuff/CoinInstructions.png"));
        LoadImage(round_.tails, RoundGfx("CoinStuff/Tails.png"));
        LoadImage(round_.tailsBlink, RoundGfx("CoinStuff/TailsBlink.png"));
        LoadImage(round_.heads, RoundGfx("CoinStuff/Heads.png"));
        LoadImage(round_.headsBlink, RoundGfx("CoinStuff/HeadsBlink.png"));
        LoadFrames(round_.coinFlip, RoundGfx("CoinStuff/CoinFlip."), 0, 8);
        LoadImage(round_.orImage, RoundGfx("CoinStuff/OR.png"));
        LoadImage(round_.tailsStart, RoundGfx("CoinStuff/TailsStart.png"));
        LoadImage(round_.tailsOpponentStart, RoundGfx("CoinStuff/TailsOpponentStart.png"));
        LoadImage(round_.headsStart, RoundGfx("CoinStuff/HeadsStart.png"));
        LoadImage(round_.headsOpponentStart, RoundGfx("CoinStuff/HeadsOpponentStart.png"));
        next = 74;
        break;
    case 74:
        LoadImage(round_.goodMovesBox, RoundGfx("Moves/GoodMovesBox.jpg"));
        LoadImage(round_.goodMovesBoxBlink, RoundGfx("Moves/GoodMovesBoxBlink.jpg"));
        LoadImage(round_.badMovesBox, RoundGfx("Moves/BadMovesBox.jpg"));
        LoadImage(round_.badMovesBoxBlink, RoundGfx("Moves/BadMovesBoxBlink.jpg"));
        for (int m = 0; m < T::MoveCount; ++m)
            LoadImage(round_.moveGood[m], RoundGfx("Moves/" + std::string(T::MoveNames[m]) + "GoodMO.png"));
        for (int m = 0; m < T::MoveCount; ++m)
            LoadImage(round_.moveBad[m], RoundGfx("Moves/" + std::string(T::MoveNames[m]) + "BadMO.png"));
        for (int m = 0; m < T::MoveCount; ++m)
            LoadImage(round_.movePlain[m], RoundGfx("Moves/" + std::string(T::MoveNames[m]) + ".png"));
        next = 76;
        break;
    case 76:
        LoadImage(round_.goodHead, RoundGfx("GoodChickenHead.png"));
        LoadImage(round_.badHead, RoundGfx("BadChickenHead.png"));
        LoadImage(round_.lifeBox, RoundGfx("LifeBox.jpg"));
        LoadImage(round_.lifeBar, RoundGfx("LifeBar.jpg"));
        LoadImage(round_.congrats, RoundGfx("Congrats.png"));
        next = 78;
        break;
    case 78:
        LoadImage(round_.selectAMove, RoundGfx("SelectAMove.png"));
        LoadImage(round_.selectAMoveBlink, RoundGfx("SelectAMoveBlink.png"));
        LoadImage(round_.sorry, RoundGfx("Sorry.png"));
        LoadImage(round_.watchYourHealth, RoundGfx("WatchYourHealth.png"));
        round_.announces.assign(9, std::string());
        for (int n = 0; n < 9; ++n)
            LoadImage(round_.announces[static_cast<size_t>(n)],
                      RoundGfx("Announces/Announce" + std::to_string(n + 1) + ".png"));
        next = 80;
        break;
    case 80:
        LoadFrames(round_.attack[0][T::ChickenChoker], RoundGfx("GoodChicken/ChickenChoker/GoodChickenChoker."), 0, 14);
        LoadFrames(round_.attack[0][T::FacePunch], RoundGfx("GoodChicken/FacePunch/GoodChickenFacePunch."), 0, 13);
        next = 82;
        break;
    case 82:
        LoadFrames(round_.hit[0], RoundGfx("GoodChicken/FlyingChickenHit/FlyingChickenHit."), 0, 15);
        LoadFrames(round_.attack[0][T::HeadPeck], RoundGfx("GoodChicken/HeadPeck/GoodHeadPeck."), 0, 14);
        next = 84;
        break;
    case 84:
        LoadFrames(round_.idle[0], RoundGfx("GoodChicken/Idle/GoodCockBonusIdle."), 0, 9);
        LoadFrames(round_.attack[0][T::RoosterWhirl], RoundGfx("GoodChicken/RoosterWhirl/GoodRoosterWhirl."), 0, 8);
        next = 86;
        break;
    case 86:
        LoadFrames(round_.win[0], RoundGfx("GoodChicken/GoodChickenWin."), 0, 14);
        LoadImage(round_.goodBlur, RoundGfx("GoodChicken/GoodCockBlur.png"));
        next = 88;
        break;
    case 88: {
        // The good cock's flight images, and which shows in each phase of its path.
        const char* names[6] = {"GoodToRopesLeft.png", "GoodToRopesLeft.png",  "GoodInRopesLeft.png",
                                "GoodHitLeft.png",     "GoodInRopesRight.png", "GoodHitRight.png"};
        for (const char* file : {"GoodHitLeft.png", "GoodHitRight.png", "GoodInRopesLeft.png", "GoodInRopesRight.png",
                                 "GoodToRopesLeft.png"}) {
            std::string loaded;
            LoadImage(loaded, RoundGfx(std::string("GoodChicken/") + file));
        }
        for (int phase = 0; phase < 6; ++phase)
            round_.flight[0][phase] = RoundGfx(std::string("GoodChicken/") + names[phase]);
        next = 90;
        break;
    }
    case 90:
        LoadFrames(round_.attack[1][T::ChickenChoker], RoundGfx("BadChicken/ChickenChoker/BadChickenChoker."), 0, 14);
        LoadFrames(round_.attack[1][T::FacePunch], RoundGfx("BadChicken/FacePunch/BadChickenHeadPunch."), 0, 14);
        next = 92;
        break;
    case 92:
        LoadFrames(round_.hit[1], RoundGfx("BadChicken/FlyingChickenHit/FlyingChickenHit."), 0, 15);
        LoadFrames(round_.attack[1][T::HeadPeck], RoundGfx("BadChicken/HeadPeck/BadHeadPeck."), 0, 15);
        next = 94;
        break;
    case 94:
        LoadFrames(round_.idle[1], RoundGfx("BadChicken/ChickenIdle/BadCockBonusIdle."), 0, 8);
        LoadFrames(round_.attack[1][T::RoosterWhirl], RoundGfx("BadChicken/RoosterWhirl/BadRoosterWhirl."), 0, 8);
        next = 96;
        break;
    case 96:
        LoadFrames(round_.win[1], RoundGfx("BadChicken/BadChickenWin."), 0, 15);
        LoadImage(round_.badBlur, RoundGfx("BadChicken/BadCockBlur.png"));
        next = 98;
        break;
    case 98: {
        const char* names[6] = {"BadToRopesRight.png", "BadToRopesRight.png",  "BadOffRopesLEft.png",
                                "BadHitLEft.png",      "BadOffRopesRight.png", "BadHitRight.png"};
        for (const char* file : {"BadHitLEft.png", "BadHitRight.png", "BadOffRopesLEft.png", "BadOffRopesRight.png",
                                 "BadToRopesRight.png"}) {
            std::string loaded;
            LoadImage(loaded, RoundGfx(std::string("BadChicken/") + file));
        }
        for (int phase = 0; phase < 6; ++phase)
            round_.flight[1][phase] = RoundGfx(std::string("BadChicken/") + names[phase]);
        LoadImage(round_.cluck, RoundGfx("CluckToContinue.png"));
        LoadImage(round_.cluckBlink, RoundGfx("CluckToContinueBlink.png"));
        for (int k = 0; k < 3; ++k)
            LoadFrames(round_.bottles[k], RoundGfx("ThrownObjects/Bottle" + std::to_string(k + 1) + "."), 0, 6);
        LoadFrames(round_.corn, RoundGfx("ThrownObjects/Corn."), 0, 5);
        LoadFrames(round_.onFloor, RoundGfx("BadChicken/BadChickenWinOnFloor."), 0, 12);
        next = 100;
        break;
    }
    default:
        return;
    }
    loadProgress_ = next;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotQuavenor::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    const struct {
        int index;
        const char* file;
        SoundVolumeGroup group;
    } files[] = {
        {0, "QuavenorBonusTrig1.ogg", SoundGroupEffects},
        {1, "QuavenorBonusTrig2.ogg", SoundGroupEffects},
        {2, "QuavenorBonusTrig3.ogg", SoundGroupEffects},
        {3, "QuavenorBonusTrig4.ogg", SoundGroupEffects},
        {4, "QuavenorBonusTrig5.ogg", SoundGroupEffects},
        {5, "QuavenorInGameTrig.ogg", SoundGroupEffects},
        {22, "FightingBonus/QuavenorBoing.ogg", SoundGroupEffects},
        {6, "FightingBonus/QuavenorBonusMusic.ogg", SoundGroupMusic},
        {7, "FightingBonus/QuavenorCrowdAmb.ogg", SoundGroupAmbient},
        {8, "FightingBonus/QuavenorGoodCockIdleLoop.ogg", SoundGroupEffects},
        {9, "FightingBonus/QuavenorBadCockIdleLoop.ogg", SoundGroupEffects},
        {10, "FightingBonus/QuavenorBonusDustLoop.ogg", SoundGroupEffects},
        {11, "FightingBonus/QuavenorCredits1.ogg", SoundGroupEffects},
        {12, "FightingBonus/QuavenorCredits2.ogg", SoundGroupEffects},
        {13, "FightingBonus/QuavenorCredits3.ogg", SoundGroupEffects},
        {14, "FightingBonus/QuavenorCredits4.ogg", SoundGroupEffects},
        {15, "FightingBonus/QuavenorCredits5.ogg", SoundGroupEffects},
        {16, "FightingBonus/QuavenorCameraFlash1.ogg", SoundGroupEffects},
        {17, "FightingBonus/QuavenorCrowdSwell1.ogg", SoundGroupEffects},
        {18, "FightingBonus/QuavenorCrowdSwell2.ogg", SoundGroupEffects},
        {19, "FightingBonus/QuavenorCrowdSwell3.ogg", SoundGroupEffects},
        {20, "FightingBonus/QuavenorFlipCoin.ogg", SoundGroupEffects},
        {24, "FightingBonus/QuavenorWhirlLoop.ogg", SoundGroupEffects},
        {21, "QuavenorBirds.ogg", SoundGroupEffects},
        {29, "FightingBonus/QuavenorMouseOver.ogg", SoundGroupEffects},
        {23, "FightingBonus/QuavenorFightCrowdReaction.ogg", SoundGroupEffects},
    };
    for (const auto& f : files) {
        samples30_[f.index] = std::make_unique<VarnixSample>();
        samples30_[f.index]->OpenStreamString(std::string(SoundFolder) + f.file, f.group);
    }
    // The announcer and the fight sounds open their files as they play.
    for (int index = SampleAnnouncer; index <= SampleFighterMove; ++index)
        samples30_[index] = std::make_unique<VarnixSample>();
}

void VideoSlotQuavenor::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : samples30_)
        sample.reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotQuavenor::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (auto& reel : cellTexts_)
        for (auto& text : reel)
            text.reset();
    inGameFont_.reset();
    totalText_.reset();
    for (auto& text : popupTexts_)
        text.reset();
    bonusFont_.reset();
    bonusFontGrey_.reset();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    ownTextures_.clear();
}
