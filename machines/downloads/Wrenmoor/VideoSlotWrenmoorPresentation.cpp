// VideoSlotWrenmoor: staged loading and release, the sound names, the scatter landings, the win voices
// and the singers' symbol movies that move while they speak, the win stinger and the counter.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>

namespace T = VideoSlotWrenmoorTables;

namespace {

// Loads the machine's pictures, movies, fonts and sounds in small stages, hands the base machine
// its sound names, and ties the singers' symbol movies to the win sound. LoadStep does one stage
// per call, and later stages lean on earlier ones: the text areas take the fonts made just before
// them. GetWinSoundName does more than name a file, because it also picks the voice and stamps its
// start time. UpdateReelMotion reads that state afterwards to decide whether a singer's symbol may
// move and when the voice is over. The loading and release overrides run the base machine's part
// before their own.
constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;
constexpr int CentredBothWays = TextAlignCentre | TextAlignMiddle;

} // namespace

void VideoSlotWrenmoor::PlayOwn(VarnixSample* sample, const std::string& file, int volume) {
    // Recorded before the null check, so the log keeps the order of sounds even when no sample was
    // made.
    soundsPlayed_.Record(file);
    if (sample) sample->Play(volume);
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotWrenmoor::LoadStep() {
    // The base machine loads the steps below 25 and has to hand over at exactly 25. From there the
    // switch knows only multiples of 5 up to 95, and any other value falls to the default, which
    // returns without advancing.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Loads a texture and notes its name for UnloadTextures. The name is noted even without a draw
    // manager, and an empty name is noted but not loaded.
    auto load = [this, draw](const std::string& name) {
        ownTextures_.push_back(name);
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    const std::string movies = T::MovieFolder;
    // Symbol indices start at 0 while texture names start at 1: symbol 0 plays on "Symbol1Bink",
    // symbol 12 on "Symbol13Bink".
    auto symbolMovie = [this, &movies](int s) {
        animations_[s].LoadVideo(movies + "Symbols/" + T::SymbolImages[s] + ".bik",
                                 "Symbol" + std::to_string(s + 1) + "Bink", false, SpriteAnimationLoop, 0,
                                 SymbolMovieRotationMs, -1);
        animations_[s].SetHoldFrame(0);
    };
    auto openMovie = [&movies](const std::string& file, const std::string& texture, bool alpha) {
        auto movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(movies + "BonusRound/" + file, texture, alpha);
        return movie;
    };
    // The area is given a bare pointer to a font that signFonts_ owns, so the fonts must exist
    // before this runs and must outlive the area.
    auto textArea = [this](const float(&rect)[4], int font) {
        auto area = std::make_unique<VarnixTextArea>();
        area->Create(rect[0], rect[1], rect[2], rect[3]);
        area->SetAlignment(CentredBothWays);
        area->SetFont(signFonts_[font].get());
        area->SetText("");
        return area;
    };
    switch (loadProgress_) {
    case 25:
        // The textures of this step are kept in reelPlate_ and textureNames_, not in ownTextures_,
        // so the loop in this class's UnloadTextures does not cover them.
        reelPlate_ = Gfx("WrenmoorReelPlate.png");
        if (draw) draw->LoadTexture(reelPlate_, TextureGroup);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            if (draw) draw->LoadTexture(textureNames_[TexSymbolFirst + s], TextureGroup);
        }
        // The second bound keeps a long pay chart from writing over the texture slots that begin
        // at TexPlayerBox.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".png");
            if (draw) draw->LoadTexture(textureNames_[TexPayChartFirst + page], TextureGroup);
        }
        textureNames_[TexOverlayFirst] = Gfx("SkittlesL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("SkittlesR.png");
        if (draw) draw->LoadTexture(textureNames_[TexOverlayFirst], TextureGroup);
        if (draw) draw->LoadTexture(textureNames_[TexOverlayFirst + 1], TextureGroup);
        break;
    case 30:
        for (int s = 0; s <= 3; ++s)
            symbolMovie(s);
        break;
    case 35:
        for (int s = 4; s <= 7; ++s)
            symbolMovie(s);
        break;
    case 40:
        // Symbol 8 is passed over: the three movie steps cover 0 to 3, 4 to 7 and 9 to 12, so it
        // has only the still picture loaded at step 25.
        for (int s = 9; s <= 12; ++s)
            symbolMovie(s);
        break;
    case 45: {
        load(freeSpinPlateName_);
        // Any earlier panel is dropped before a new one takes its place. The child list gets a
        // bare pointer while bonusGameInput_ keeps ownership. The panel starts with input
        // disabled, so it has to be enabled before the sign bonus can take clicks through it.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 50:
        for (int f = 0; f < T::SignFontCount; ++f) {
            signFonts_[f] = std::make_unique<VarnixBitmapFont>();
            signFonts_[f]->LoadFromImage(std::string(T::FontFolder) + T::SignFontImages[f], T::SignFontGlyphs,
                                         T::SignFontGlyphs, '0', T::SignFontWidths);
        }
        break;
    case 55:
        // Must follow step 50, which makes the fonts. The prize and the total share one rectangle,
        // so drawing both at once would put one over the other.
        picksText_ = textArea(T::PicksCounterRect, T::PicksFont);
        multiplierText_ = textArea(T::MultiplierCounterRect, 0);
        prizeText_ = textArea(T::PrizeTextRect, 0);
        totalText_ = textArea(T::PrizeTextRect, 0);
        break;
    case 60:
        starTransitionMovie_ = openMovie("StarTransition.bik", "StarTransition", true);
        toFreeSpinsMovie_ = openMovie("TransitionMovies/ToFreeSpins.bik", "ToFreeSpins", true);
        toSecondScreenMovie_ = openMovie("TransitionMovies/To2ndScreen.bik", "To2ndScreen", true);
        break;
    case 65:
        mainLoopMovie_ = openMovie("WrenmoorMainLoop.bik", "WrenmoorMainLoop", false);
        break;
    case 70:
        // Both singers' arrays keep the same order (talking, yelling, bonus over), so a movie
        // index means the same for him and for her. Keep them in step when adding or moving a
        // movie.
        maleMovies_[0] = openMovie("CharacterBonusMovies/MaleTalking.bik", "MaleTalking", true);
        maleMovies_[1] = openMovie("CharacterBonusMovies/MaleYelling.bik", "MaleYelling", true);
        maleMovies_[2] = openMovie("CharacterBonusMovies/MaleBonusOver.bik", "MaleBonusOver", true);
        break;
    case 75:
        femaleMovies_[0] = openMovie("CharacterBonusMovies/FemaleTalking.bik", "FemaleTalking", true);
        femaleMovies_[1] = openMovie("CharacterBonusMovies/FemaleYelling.bik", "FemaleYelling", true);
        femaleMovies_[2] = openMovie("CharacterBonusMovies/FemaleBonusOver.bik", "FemaleBonusOver", true);
        break;
    case 80:
        // Signs count from 0 in the array and from 1 in the file and texture names: sign 0 opens
        // Sign1.bik on the texture "SingBink1". The texture name is spelled that way here, and
        // code that looks it up by name must match it.
        for (int n = 0; n < T::SignCount; ++n)
            signZoomMovies_[n] =
                openMovie("SignZooms/Sign" + std::to_string(n + 1) + ".bik", "SingBink" + std::to_string(n + 1), false);
        break;
    case 85:
        for (int n = 1; n <= T::SignCount; ++n)
            load(Gfx("BonusRound/MOs/" + std::to_string(n) + ".png"));
        break;
    case 90:
        for (int n = 1; n <= T::SignCount; ++n)
            load(Gfx("BonusRound/Greyouts/" + std::to_string(n) + ".png"));
        break;
    case 95:
        for (int n = 1; n <= T::SignCount; ++n)
            load(Gfx("BonusRound/SignEndFrames/Sign" + std::to_string(n) + ".png"));
        for (const char* name :
             {"BonusOverlay.png", "NamesOverlay.png", "BonusRoundComplete.png", "WrenmoorFontBacker.png"})
            load(Gfx(std::string("BonusRound/") + name));
        break;
    default:
        return; // loaded
    }
    // Each finished stage adds 5, so 25 becomes 30 and the last stage takes 95 to 100. At 100 the
    // switch falls to its default and further calls do nothing.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotWrenmoor::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), group);
        return sample;
    };
    for (int n = 0; n < T::ScatterLandSoundCount; ++n)
        sounds_.scatterLand[n] = open("WRMBonusTrig" + std::to_string(n + 1) + ".ogg");
    // Opened in the music volume group; the other files opened here use the effects group by
    // default.
    sounds_.pickemMusic = open("WRMPickemMusic.ogg", SoundGroupMusic);
    sounds_.anticipation = open("WRMTrigCresc.ogg");
    // The singers' voices open each part's file as it starts.
    sounds_.femaleVoice = std::make_unique<VarnixSample>();
    sounds_.maleVoice = std::make_unique<VarnixSample>();
    sounds_.starsToSpins = open("Bonus/WRMStarsToSpins.ogg");
    sounds_.starsToPickem = open("Bonus/WRMStarsToPickem.ogg");
    sounds_.starTransition = open("Bonus/WRMStarTransition.ogg");
    for (int n = 0; n < 3; ++n)
        sounds_.credits[n] = open("Bonus/WRMCredits" + std::to_string(n + 1) + ".ogg");
    sounds_.mouseOver = open("Bonus/WRMMouseOver.ogg");
    sounds_.signZoom = open("Bonus/WRMSignZoom.ogg");
    sounds_.raiseMultiplier = open("Bonus/WRMRaiseMultiplier.ogg");
    sounds_.addPick = open("Bonus/WRMAddPick.ogg");
}

void VideoSlotWrenmoor::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : sounds_.scatterLand)
        s.reset();
    for (auto& s : sounds_.credits)
        s.reset();
    // The list holds addresses because a unique_ptr cannot be copied into an initializer list.
    for (auto* s : {&sounds_.pickemMusic, &sounds_.anticipation, &sounds_.femaleVoice, &sounds_.maleVoice,
                    &sounds_.starsToSpins, &sounds_.starsToPickem, &sounds_.starTransition, &sounds_.mouseOver,
                    &sounds_.signZoom, &sounds_.raiseMultiplier, &sounds_.addPick})
        s->reset();
}

void VideoSlotWrenmoor::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The text areas go before the fonts, since each was given a bare pointer to one of them.
    picksText_.reset();
    multiplierText_.reset();
    prizeText_.reset();
    totalText_.reset();
    for (auto& f : signFonts_)
        f.reset();
    for (auto* m : {&starTransitionMovie_, &toFreeSpinsMovie_, &toSecondScreenMovie_, &mainLoopMovie_})
        m->reset();
    for (int n = 0; n < 3; ++n) {
        femaleMovies_[n].reset();
        maleMovies_[n].reset();
    }
    for (auto& m : signZoomMovies_)
        m.reset();
}

void VideoSlotWrenmoor::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    // Cleared even without a draw manager, so a later load starts from an empty list and no old
    // name is unloaded twice.
    ownTextures_.clear();
}

// --- sounds -----------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    // In free spins only the multiplier and pick symbols sound, and a reel showing both plays
    // both. The scatter count below is left for normal spins.
    if (inFreeSpins_) {
        if (CountSymbolOnReel(reel, T::SymbolMultiplier, false) > 0)
            PlayOwn(sounds_.raiseMultiplier.get(), "Bonus/WRMRaiseMultiplier.ogg");
        if (CountSymbolOnReel(reel, T::SymbolPick, false) > 0) PlayOwn(sounds_.addPick.get(), "Bonus/WRMAddPick.ogg");
        return;
    }
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) == 0) return;
    // Counts reels, not symbols: two scatters on one reel count once. With scatters on reels 0 and
    // 3, the stop of reel 3 finds 2 and sounds; with one on reel 3 alone it finds 1 and stays
    // silent, as the single reel left could not make three.
    int scatterReels = 0;
    for (int r = 0; r <= reel; ++r)
        scatterReels += CountSymbolOnReel(r, T::SymbolScatter, false) > 0 ? 1 : 0;
    // A scatter sounds while three can still come.
    if (reel <= 2 || (reel == 3 && scatterReels >= 2) || (reel == 4 && scatterReels >= 3)) {
        // Each landing plays the next sound of the set, and the clamp repeats the last one once
        // the count runs past the end.
        const int index = std::clamp<int32_t>(featureStopSoundCount_, 0, T::ScatterLandSoundCount - 1);
        PlayOwn(sounds_.scatterLand[index].get(), "WRMBonusTrig" + std::to_string(index + 1) + ".ogg");
        ++featureStopSoundCount_;
    }
}

std::string VideoSlotWrenmoor::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("WRMIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("WRMLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("WRMReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("WRMSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("WRMLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotWrenmoor::GetReelSpinLoopName() {
    return Sound("WRMStoryboard.ogg");
}

std::string VideoSlotWrenmoor::GetWildWinSoundName() {
    return Sound("WRMWild.ogg");
}

std::string VideoSlotWrenmoor::GetFreeSpinMusicName() {
    return Sound("WRMSpinMusic.ogg");
}

std::string VideoSlotWrenmoor::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolScatter ? Sound("WRMBonus.ogg") : std::string();
}

// Picks the win sound and starts the voice that goes with it, so a call is not a plain query: it
// can draw random numbers, restart the voice timers and clear wildWin_. A doubled win takes the
// "2X" voice before any singer is considered. An empty name means that no line win here has a
// sound of its own.
std::string VideoSlotWrenmoor::GetWinSoundName() {
    const uint32_t now = Now();
    if (paysDoubled_ && SumWins() > 0) {
        doubleVoiceIndex_ = static_cast<int32_t>(RandomUInt32() % 5);
        doubleVoiceStartTime_ = now;
        doubleVoiceActive_ = 1;
        doubleVoiceDone_ = 0;
        return Sound("WRMDoduze2X" + std::to_string(doubleVoiceIndex_ + 1) + ".ogg");
    }
    // The largest line win (the first on ties) names the voice.
    const WinRecord* best = nullptr;
    int soundSymbol = -1;
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.symbols.empty()) continue;
        const int first = win.symbols[0];
        // A record that begins with a wild is voiced as the wild, whatever symbols follow it.
        const int symbol = IsWild(first) ? T::SymbolWild : first;
        // Symbols without a voice are skipped before amounts are compared, so they cannot silence
        // a smaller win that has one: a 50 on such a symbol and a 20 on SymbolFemale still let her
        // speak. The test needs the symbols from SymbolFemale to SymbolWrenmoor6 to stay one
        // unbroken range.
        if (symbol != T::SymbolWild && (symbol < T::SymbolFemale || symbol > T::SymbolWrenmoor6)) continue;
        if (!best || win.amount > best->amount) {
            best = &win;
            soundSymbol = symbol;
        }
    }
    if (!best || best->amount <= 0) return std::string();
    if (soundSymbol == T::SymbolWild) {
        // The wild's voice is this sound; the engine does not add its wild sound again.
        wildWin_ = 0;
        return Sound("WRMWild.ogg");
    }
    if (soundSymbol == T::SymbolFemale || soundSymbol == T::SymbolMale) {
        const bool female = soundSymbol == T::SymbolFemale;
        (female ? femaleVoiceActive_ : maleVoiceActive_) = 1;
        (female ? femaleVoiceDone_ : maleVoiceDone_) = 0;
        int32_t voice = 0;
        do {
            voice = static_cast<int32_t>(RandomUInt32() % 5);
        } while (voice == lastWinVoice_);
        lastWinVoice_ = voice;
        winVoiceStartTime_ = now;
        return Sound(std::string(female ? "WRMFemale" : "WRMMale") + std::to_string(voice + 1) + ".ogg");
    }
    // What remains of the range is numbered from SymbolWrenmoor1, which gives WRMWrenmoor1.ogg;
    // the next symbol gives WRMWrenmoor2.ogg.
    return Sound("WRMWrenmoor" + std::to_string(soundSymbol - T::SymbolWrenmoor1 + 1) + ".ogg");
}

void VideoSlotWrenmoor::UpdateReelMotion() {
    // The singers' symbols move only while their voice speaks; "2X" always moves while it shows.
    const int femaleFrame = animations_[T::SymbolFemale].GetCurrentFrame();
    // Both frames are read before the base update, which may advance them, so that a silent
    // singer's symbol can be put back.
    const int maleFrame = animations_[T::SymbolMale].GetCurrentFrame();
    const uint32_t now = Now();
    VarnixSample* winSound = samples_[SampleWin].get();
    const bool winSoundPlays = winSound && winSound->IsPlaying();
    // A voice ends only when the win sound has stopped and its least time has passed. If the sound
    // stops after 1200 ms and the least time is 1500, the voice lasts to the first update at 1500
    // or later. Without a playable sound the time alone decides. The unsigned subtraction stays
    // right when the clock wraps.
    auto voiceEnds = [&](uint8_t active, uint8_t& done, uint32_t start, uint32_t leastMs, int symbol) {
        if (!active || done || winSoundPlays || now - start < leastMs) return;
        done = 1;
        if (animations_[symbol].GetFrameCount() > 0) animations_[symbol].SetFrame(0);
    };
    // Clamped because lastWinVoice_ is -1 until a singer has first spoken, which would index
    // before the start of the tables.
    const int voice = std::clamp<int32_t>(lastWinVoice_, 0, 4);
    voiceEnds(doubleVoiceActive_, doubleVoiceDone_, doubleVoiceStartTime_,
              T::DoubleVoiceMs[std::clamp<int32_t>(doubleVoiceIndex_, 0, 4)], T::SymbolTwoX);
    voiceEnds(femaleVoiceActive_, femaleVoiceDone_, winVoiceStartTime_, T::FemaleWinVoiceMs[voice], T::SymbolFemale);
    voiceEnds(maleVoiceActive_, maleVoiceDone_, winVoiceStartTime_, T::MaleWinVoiceMs[voice], T::SymbolMale);
    VideoSlotMachine::UpdateReelMotion();
    // Undoes the base step for a singer who is not speaking: if the base moved her from frame 12
    // to 13, she is set back to 12 and stands still. The frame count test leaves out a symbol
    // whose movie has no frames.
    if (!(femaleVoiceActive_ && !femaleVoiceDone_) && animations_[T::SymbolFemale].GetFrameCount() > 0)
        animations_[T::SymbolFemale].SetFrame(femaleFrame);
    if (!(maleVoiceActive_ && !maleVoiceDone_) && animations_[T::SymbolMale].GetFrameCount() > 0)
        animations_[T::SymbolMale].SetFrame(maleFrame);
}

void VideoSlotWrenmoor::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset so that it cannot replace them. Free spins use
    // ResetCreditCounterForFreeSpins, which calls the base reset directly and so passes over these
    // sounds.
    creditCounter_.loopLength = 517.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("WRMStinger.ogg");
    creditCounter_.loopSoundName = Sound("WRMCounterLoop.ogg");
}

void VideoSlotWrenmoor::PlayWinStinger() {
    VideoSlotMachine::PlayWinStinger();
    if (pendingWin_ <= 0 || !paysDoubled_) return;
    // Index 4 is reel 5, the only reel that carries "2X". The row is negative when the symbol is
    // not found, and then no cell is animated, though the record below is still added.
    const int row = FindSymbolRow(4, T::SymbolTwoX);
    if (row >= 0) SetCellState(4, row, CellAnimated);
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 1;
    record.symbols = {T::SymbolTwoX};
    // The record only puts the words in the win list: its amount is 0 because the doubling is
    // already in the pays. As it is not a payline record, GetWinSoundName skips it when looking
    // for a voice.
    record.amount = 0;
    record.text = "Pays Doubled";
    AddWin(record);
}
