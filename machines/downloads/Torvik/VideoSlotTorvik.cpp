/*
 * Runs the reel side of a slot machine whose bonus round is a quiz: it loads the tables, art and
 * sounds, records wins, picks sounds and finishes owed play when the player leaves. The
 * constructor prepares state, strips and pay table, and LoadStep then brings in art a slice at a
 * time as loadProgress_ climbs. Line, scatter and bonus checks add win records, and
 * GetWinSoundName later reads them to choose what is heard. spinsWon_ links the quiz to the free
 * spins, where a further bonus run adds that number again. freeSpinsFinishing_ stops the spin that
 * began the round from opening a second quiz.
 */
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "app/PlayerRoster.h"
#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstring>

namespace T = VideoSlotTorvikTables;

namespace {

constexpr uint32_t SymbolRotationMs = 1000;

// The movie identifiers of the symbols (Book and Math have no movie).
const char* const SymbolMovieNames[T::SymbolCount] = {"APPLE", "ATOM",  "BEAKER",     "BONUS", nullptr,   "COMPASS",
                                                      "EARTH", nullptr, "MICROSCOPE", "PRISM", "SCATTER", "WILD"};

} // namespace

VideoSlotTorvik::VideoSlotTorvik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : AskedQuestionRecord(host, sceneManager, keyboard, mouse) {
    // Virtual calls made here reach this class's own overrides, because the base constructor has
    // already finished; the base could not have reached them itself. The reset comes first so that
    // the later steps find the line count and strip length already set.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    LoadRecord();
    CreateAwardEffects(sceneManager);
}

// Defined here and not in the header because the unique_ptr members point to movie, font, text and
// sample classes that the header only forward-declares. Destroying them needs the full types
// included above.
VideoSlotTorvik::~VideoSlotTorvik() = default;

// The base reset runs first, so the values set below are the ones that stand. A lastCounterLoop_
// of -1 matches no loop index, which lets the first ordinary win take any loop it draws.
void VideoSlotTorvik::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = TorvikBonusIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    freeSpinsFinishing_ = false;
    spinsWon_ = T::StartingSpins;
}

// Sound("Wild") gives the sound folder followed by TorvikWild.ogg. BonusSound builds the name the
// same way but in the bonus folder, so a cue is passed without prefix or extension.
std::string VideoSlotTorvik::Sound(const std::string& cue) const {
    return std::string(SoundFolder) + SoundPrefix + cue + ".ogg";
}

std::string VideoSlotTorvik::BonusSound(const std::string& cue) const {
    return std::string(BonusSoundFolder) + SoundPrefix + cue + ".ogg";
}

// Unlike the sound helpers, this adds no prefix and no extension: the caller passes the whole file
// name, such as A_MO.png.
std::string VideoSlotTorvik::BonusImage(const std::string& name) const {
    return std::string(ImageFolder) + "Bonus/" + name;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotTorvik::LoadStep() {
    // The early return skips the += 5 at the end of the method, so below 25 the base has to
    // advance loadProgress_ itself. The cases below match exact values, so the base must hand over
    // on a multiple of five.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // One symbol number indexes animations_, SymbolNames and SymbolMovieNames alike. It must not
    // be called for symbols 4 and 7, whose movie name is null, because appending a null pointer to
    // a std::string is undefined. The bonus symbol alone gets false for the flag after the texture
    // name.
    auto movie = [this](int symbol) {
        animations_[symbol].LoadVideo(std::string(MachineFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                      std::string("TORVIK_SYMBOL_") + SymbolMovieNames[symbol] + "_Bink",
                                      symbol != T::SymbolBonus, SpriteAnimationLoop, 0, SymbolRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        LoadReelArt(ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolImages[s]); }, "Page");
        break;
    case 30:
        movie(T::SymbolApple);
        movie(T::SymbolAtom);
        movie(T::SymbolBeaker);
        break;
    case 35:
        movie(T::SymbolBonus);
        animations_[T::SymbolBonus].SetLoopStartFrame(18);
        movie(T::SymbolCompass);
        break;
    case 40:
        movie(T::SymbolEarth);
        movie(T::SymbolMicroscope);
        break;
    case 45:
        movie(T::SymbolPrism);
        movie(T::SymbolScatter);
        movie(T::SymbolWild);
        break;
    case 50: {
        // The former panel is detached before a new one replaces it, so running this step twice
        // does not leave two panels among the children.
        DropChild(bonusGameInput_);
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetCallback(this, TorvikBonusInputCallback);
        panel->SetName("BonusRoundInputPanel");
        // Input starts disabled, so the panel takes no clicks until the quiz enables it.
        panel->SetInputEnabled(false);
        AddChild(panel.get());
        // AddChild was given only the raw pointer; ownership stays with this member. Moving the
        // unique_ptr does not move the panel itself, so the pointer given to AddChild remains
        // valid.
        bonusGameInput_ = std::move(panel);
        break;
    }
    case 55: {
        for (int n = 0; n < 8; ++n) {
            // Index n holds the picture for n + 1 questions: counterImages_[0] is 1of8.png and
            // counterImages_[7] is 8of8.png.
            counterImages_[n] = BonusImage(std::to_string(n + 1) + "of8.png");
            LoadNamedTexture(counterImages_[n]);
        }
        // The mouse-over picture of choice c sits at c + 4, so C is entry 2 and C_MO is entry 6.
        // Reordering the list would break that pairing.
        static const char* const buttons[8] = {"A.png",    "B.png",    "C.png",    "D.png",
                                               "A_MO.png", "B_MO.png", "C_MO.png", "D_MO.png"};
        for (int n = 0; n < 8; ++n) {
            answerButtonImages_[n] = BonusImage(buttons[n]);
            LoadNamedTexture(answerButtonImages_[n]);
        }
        break;
    }
    case 60:
        // Full names are kept in members because UnloadBonusTextures later releases the textures
        // by the same strings. A picture added here or in step 65 also needs a place in the list
        // there.
        bonusBackground_ = BonusImage("BonusBG.jpg");
        bonusComplete_ = BonusImage("BonusComplete.jpg");
        newQuestionLit_ = BonusImage("NewQuestionBTNLit.png");
        pictureIntroText_ = BonusImage("PicturePuzzlerDescText.png");
        for (const std::string* name : {&bonusBackground_, &bonusComplete_, &newQuestionLit_, &pictureIntroText_})
            LoadNamedTexture(*name);
        break;
    case 65:
        removeOneLit_ = BonusImage("Remove1BTNLit.png");
        removeTwoLit_ = BonusImage("Remove2BTNLit.png");
        welcomeText_ = BonusImage("WelcomeText.jpg");
        wrongButText_ = BonusImage("WrongButText.png");
        for (const std::string* name : {&removeOneLit_, &removeTwoLit_, &welcomeText_, &wrongButText_})
            LoadNamedTexture(*name);
        break;
    case 70: {
        auto open = [](const char* file, const char* texture, bool alpha) {
            auto video = std::make_unique<VarnixBinkVideo>();
            video->Open(std::string(MachineFolder) + "Gfx/Bonus/" + file, texture, alpha);
            return video;
        };
        rightMovie_ = open("CorrectAnswer.bik", "TORVIK_Correct_Bink", false);
        wrongMovie_ = open("WrongAnswer.bik", "TORVIK_Wrong_Bink", false);
        pictureIntroMovie_ = open("PicturePuzzlerIntro.bik", "TORVIK_PictPuzz_Bink", true);
        break;
    }
    case 75:
        // Both fonts must exist before step 80, where the text areas receive plain pointers to
        // them.
        winningsFont_ = std::make_unique<VarnixBitmapFont>();
        winningsFont_->LoadFromImage(WinningsFontImage, 10, 10, '0', T::WinningsFontWidths);
        questionFont_ = std::make_unique<VarnixBitmapFont>();
        questionFont_->LoadIniFile(QuestionFontFile);
        questionFont_->TrimEmptyRows(1, 0);
        break;
    case 80: {
        // The rectangles come from InitBonusLayout, called in the constructor, so they are ready
        // long before this step. The text area gets a borrowed font pointer and does not keep the
        // font alive through this class's unique_ptr.
        auto make = [](const VarnixRect& r, VarnixBitmapFont* font, int alignment, bool wrap) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(r.x, r.y, r.width, r.height);
            text->SetFont(font);
            text->SetAlignment(alignment);
            text->SetWordWrap(wrap);
            text->SetText("");
            return text;
        };
        spinsWonText_ = make(spinsWonRect_, winningsFont_.get(), TextAlignCentre | TextAlignMiddle, false);
        questionText_ = make(questionRect_, questionFont_.get(), TextAlignCentre | TextAlignMiddle, true);
        for (int c = 0; c < 4; ++c)
            answerTexts_[c] = make(answerRects_[c], questionFont_.get(), TextAlignLeft | TextAlignMiddle, true);
        break;
    }
    default:
        break;
    }
    // Values without a case, such as 85, fall to default and still count up, so loading goes on
    // past the last step of this machine.
    loadProgress_ += 5;
}

void VideoSlotTorvik::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n) {
        // Index n holds cue n + 1, so BonusTrig1 is entry 0. PlayReelStopSound relies on this to
        // match entry 0 with the first reel.
        triggerSounds_[n] = std::make_unique<VarnixSample>();
        triggerSounds_[n]->OpenStreamString(Sound("BonusTrig" + std::to_string(n + 1)), SoundGroupEffects);
    }
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(BonusSound("BonusMusic"), SoundGroupMusic);
    // The order must follow the BonusSound enum, since the quiz picks samples by that number:
    // SoundUseToken is 2, and so is UseToken here.
    static const char* const cues[BonusSoundCount] = {"MouseOver", "Right", "UseToken", "Wrong"};
    for (int k = 0; k < BonusSoundCount; ++k) {
        bonusSounds_[k] = std::make_unique<VarnixSample>();
        bonusSounds_[k]->OpenStreamString(BonusSound(cues[k]), SoundGroupEffects);
    }
}

void VideoSlotTorvik::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    bonusMusic_.reset();
    for (auto& s : bonusSounds_)
        s.reset();
}

void VideoSlotTorvik::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    rightMovie_.reset();
    wrongMovie_.reset();
    pictureIntroMovie_.reset();
    // Text areas go before the fonts they point to; releasing the fonts first would leave them
    // holding dangling pointers.
    spinsWonText_.reset();
    questionText_.reset();
    for (auto& text : answerTexts_)
        text.reset();
    winningsFont_.reset();
    questionFont_.reset();
}

void VideoSlotTorvik::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotTorvik::UnloadBonusTextures() {
    for (const std::string& name : counterImages_)
        UnloadNamedTexture(name);
    for (const std::string& name : answerButtonImages_)
        UnloadNamedTexture(name);
    for (const std::string* name : {&bonusBackground_, &bonusComplete_, &newQuestionLit_, &pictureIntroText_,
                                    &removeOneLit_, &removeTwoLit_, &welcomeText_, &wrongButText_})
        UnloadNamedTexture(*name);
}

// A null sample is passed over silently, so calls made before LoadSounds or after ReleaseSounds do
// no harm.
void VideoSlotTorvik::PlayOwn(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTorvik::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTorvik::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Row 1 holds the dream world's strips and row 0 those used for any other value of
    // moneyWorld_. The strips therefore depend on the world at the time of the call and must be
    // loaded again when it changes.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotTorvik::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    const bool dream = moneyWorld_ == DreamWorld;
    // The full normal strips are copied first and single stops are then overwritten from the
    // change list. Reversing the two would wipe out the changes; copying afresh also keeps changes
    // from an earlier round or the other world from lingering.
    CopyReelStrips(T::Strips[dream ? 1 : 0]);
    const T::StripChange* changes = dream ? T::DreamWorldFreeSpinStrips : T::RealWorldFreeSpinStrips;
    const int count = dream ? T::DreamWorldFreeSpinChanges : T::RealWorldFreeSpinChanges;
    for (int k = 0; k < count; ++k)
        reelStrips_[changes[k].reel][changes[k].stop] = changes[k].symbol;
}

int VideoSlotTorvik::GetForcedStop(int reel) {
    return NorrevaleForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotTorvik::GetSpinMessage() {
    // The remainder is 0 to 12, so SpinMessages must hold at least 13 entries.
    return T::SpinMessages[RandomUInt32() % 13u];
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotTorvik::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotTorvik::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotTorvik::CheckBonusGameTrigger() {
    const bool inFreeSpins = inFreeSpins_ != 0;
    // After the last free spin the engine asks again on the spin that started them: nothing starts.
    if (freeSpinsFinishing_ && !inFreeSpins) return false;
    if (!inFreeSpins) return CheckLineBonusTrigger(*this);
    // The best line is found first and the run is then counted on that line alone, so a run of two
    // adds nothing and leaves the free-spin count as it was.
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    if (run < 3) return false;
    WinRecord added;
    added.kind = WinKindPayline;
    added.line = line;
    added.count = run;
    // The amount is zero because this record only announces extra spins; it must not add money to
    // the win.
    added.amount = 0;
    added.symbols = {GetFreeSpinSymbol()};
    added.text = "Spins Added:" + std::to_string(spinsWon_);
    AddWin(added);
    // With spinsWon_ at 6 and 4 free spins left, the count becomes 10. spinsWon_ itself is
    // unchanged, so another run later in the round adds the same 6 again.
    freeSpinsLeft_ += spinsWon_;
    if (developerMode_) Platform::LogLine("Dev Mode: Torvik spins added " + std::to_string(spinsWon_));
    return false;
}

WinRecord VideoSlotTorvik::MakeFeatureWin(int symbol) {
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = FindBestLine(symbol, false);
    // The total is clamped before the text is built, so the caption shows the same figure the
    // record carries, even when the running total exceeds what a win can hold.
    record.amount = ClampToWinAmount(freeSpinTotal_);
    record.count = CountLineRun(T::SymbolBonus, record.line, false);
    record.symbols = {T::SymbolBonus};
    record.text = "Free Spins Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotTorvik::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= 3) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) == 0) return;
    // The counter is both the next reel expected and the index of its sound. With a bonus on reel
    // 0 it plays entry 0 and becomes 1; if reel 1 has none it stays at 1, and reel 2 is silent
    // because 1 is not 2. The range check at the top keeps the index within the three samples.
    if (featureStopSoundCount_ != reel) return;
    if (!IsSymbolOnFullPayline(T::SymbolBonus)) return;
    PlayOwn(triggerSounds_[featureStopSoundCount_].get());
    ++featureStopSoundCount_;
}

std::string VideoSlotTorvik::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    // A type without a cue gives null, which must be caught here because Sound would build a
    // std::string from it. The caller gets an empty name instead.
    return cue ? Sound(cue) : std::string();
}

std::string VideoSlotTorvik::GetReelSpinLoopName() {
    return Sound("Storyboard");
}

std::string VideoSlotTorvik::GetWildWinSoundName() {
    return Sound("Wild");
}

std::string VideoSlotTorvik::GetFreeSpinMusicName() {
    return BonusSound("SpinMusic");
}

std::string VideoSlotTorvik::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("Bonus") : std::string();
}

std::string VideoSlotTorvik::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter admits only wins with a sound of their own, so the largest of those is chosen
    // even if a bigger win, such as one with Compass or Math, was left out. It reads symbols[0]
    // unchecked, so each record in wins_ must hold at least one symbol.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        switch (symbol) {
        case T::SymbolWild:
        case T::SymbolApple:
        case T::SymbolAtom:
        case T::SymbolBeaker:
        case T::SymbolEarth:
        case T::SymbolMicroscope:
        case T::SymbolPrism:
            return true;
        default:
            return false;
        }
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // Asking for the name has a side effect: once the wild's own sound is chosen, the pending wild
    // win is cleared. Call this only when the sound is really wanted.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolNames[symbol]);
}

void VideoSlotTorvik::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // These are starting values for an ordinary win; PlayWinStinger overwrites the loop and end
    // sound once it knows how large the win is.
    creditCounter_.loopLength = 408.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("Stinger");
    creditCounter_.loopSoundName = Sound("CounterLoop1");
}

void VideoSlotTorvik::PlayWinStinger() {
    // The engine's counter in free spins; the tier's samples opened fresh.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        // From a ratio of 25 up, both the small and large sets are filled in and ChooseWinStinger
        // picks between them by ratio. A ratio of 24 falls through to the ordinary loops below.
        if (ratio >= 25) {
            WinStingerSounds sounds;
            sounds.largeLoop = Sound("LargeJackLoop");
            sounds.largeLoopMs = 486.0;
            sounds.largeEnd = Sound("LargeJackStinger");
            sounds.smallLoop = Sound("SmallJackLoop");
            sounds.smallLoopMs = 451.0;
            sounds.smallEnd = Sound("SmallJackStinger");
            ChooseWinStinger(creditCounter_, ratio, sounds, lastCounterLoop_);
            return;
        }
        // Never the loop of the last normal win; a second draw may also give the fifth loop.
        int32_t k = static_cast<int32_t>(RandomUInt32() & 3u);
        // If the last loop was 2 and the first draw is 2 again, the draw is repeated over 0 to 4
        // until it differs; a 4 then gives CounterLoop5. The fifth loop is reachable only this
        // way, so it is heard less often than the others.
        while (k == lastCounterLoop_)
            k = static_cast<int32_t>(RandomUInt32() % 5u);
        // The index is stored counting from 0, while the file names count from 1.
        lastCounterLoop_ = k;
        creditCounter_.loopSoundName = Sound("CounterLoop" + std::to_string(k + 1));
        creditCounter_.loopLength = 408.0;
        creditCounter_.endSoundName = Sound("Stinger");
    });
}

// --- statistics ------------------------------------------------------------------------------------------

// TakeQuestionTable, LoadRecord, the session and its store, MergeStats and the world switch:
// AskedQuestionRecord.
static_assert(VideoSlotTorvik::QuestionRecordSize == T::StatsRecordSize &&
                  VideoSlotTorvik::QuestionTableStart == T::QuestionTableOffset,
              "game 212's record is the asked-question record");

void VideoSlotTorvik::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Torvik free spins paid " + std::to_string(freeSpinTotal_));
}

// --- leaving ---------------------------------------------------------------------------------------------------

bool VideoSlotTorvik::PlayOwedFeatureAtOnce() {
    // The quiz on screen is played out at once as the developer's insta-spin plays it (a random
    // choice for every question); its end hands the spins won to the engine, which plays them at
    // once. The engine opens a quiz whose trigger shows, or whose spin still turns, first.
    if (phase_ == featurePhases_.bonusGame && bonusState_ != TorvikBonusIdle) {
        PlayQuizAtOnce();
        return true;
    }
    // Also reached in the bonus phase while bonusState_ is still idle, so a quiz that has not
    // opened yet is left to the engine.
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

void VideoSlotTorvik::EvaluateFreeSpinAtOnce() {
    // The result can be dropped: while inFreeSpins_ is set the call returns false and works only
    // through the win record and freeSpinsLeft_. It runs before the base evaluation, so the
    // spins-added record comes ahead of any the base adds.
    CheckBonusGameTrigger();
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}
