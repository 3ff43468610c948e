/*
 * Fits the Gallivrin machine into the shared VideoSlotMachine engine: its tables, pictures,
 * movies, sounds, win evaluation and statistics. The constructor prepares tables and cell
 * positions, and LoadStep then fetches the art in slices. Wilds held during free spins are the
 * state that ties the rest together: IsCellHeld reads stickyWilds_, and line reading, scatter
 * counting and the reel-stop sounds ask it before they trust a reel symbol. Per-cell arrays are
 * flat, indexed by reel * 6 + row. Movies belong to the machine while cell textures merely point
 * at them, which fixes the order of release.
 */
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace T = VideoSlotGallivrinTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotGallivrin::SoundFolder) + name;
}

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotGallivrin::ImageFolder) + name;
}

// The caller owns the movie. Callers that open one file several times pass a different id for each
// copy.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& path, const std::string& id) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(path, id, true);
    return movie;
}

} // namespace

// ResetMachineState comes first because it sets the line count and strip length for the steps
// after it. Virtual calls made here reach this class's versions, not those of a class derived from
// it.
VideoSlotGallivrin::VideoSlotGallivrin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            const VarnixPoint at = CellCentre(r, row);
            // Six is the room for one reel in the flat arrays, so reel 2, row 3 is entry 15.
            // CellsPerReel must not exceed it, or the rows of one reel would run into the next.
            pickCells_[r * 6 + row].texture.SetPositionToPoint(at);
            stickyWilds_[r * 6 + row].texture.SetPositionToPoint(at);
            stickyWilds_[r * 6 + row].texture.SetAlpha(0.0f);
        }
    // Positions are fractions of a 1024 by 768 screen; the wind's 408 and 271 give about 0.40 and
    // 0.35. Both pictures start fully transparent.
    popUp_.SetPosition(T::PopUpCentres[0][0] / 1024.0f, T::PopUpCentres[0][1] / 768.0f);
    popUp_.SetAlpha(0.0f);
    wind_.SetPosition(408.0f / 1024.0f, 271.0f / 768.0f);
    wind_.SetAlpha(0.0f);
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotGallivrin::~VideoSlotGallivrin() = default;

// Indexes outside the grid are pulled to the nearest edge cell, so a caller gets a usable point
// even for reel -1.
VarnixPoint VideoSlotGallivrin::CellCentre(int reel, int row) const {
    return layout_.cellCentres[std::clamp(reel, 0, MaxReels - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// --- the statistics page ------------------------------------------------------------------------------

void VideoSlotGallivrin::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The record is raw bytes: the common slot statistics at the start and two feature blocks at
    // offsets of their own. A null record or line list adds nothing.
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    const auto* bytes = static_cast<const uint8_t*>(record);
    struct Labels {
        int offset;
        const char* rounds;
        const char* average;
        const char* largest;
        const char* total;
    };
    const Labels blocks[2] = {
        {T::OffsetHuffAndPuffBlock, "Huff and Puff Rounds", "Average Huff and Puff Win", "Largest Huff and Puff Win",
         "Total Huff and Puff Winnings"},
        {T::OffsetFreeSpinBlock, "Free Spin Rounds", "Average Free Spins Win", "Largest Free Spins Win",
         "Total Free Spins Winnings"},
    };
    for (const Labels& labels : blocks) {
        const FeatureStatsRecord block =
            FeatureStatsRecord::FromBytes(bytes + labels.offset, FeatureBlockLayout::Video);
        char text[256];
        lines->Add(" ", colour);
        std::snprintf(text, sizeof text, "%s:\t%d", labels.rounds, block.rounds);
        lines->Add(text, colour);
        // The average is a whole-number division, so 1000 won in 3 rounds shows 333. With no
        // rounds the line shows 0, which avoids dividing by zero.
        if (block.rounds >= 1)
            std::snprintf(text, sizeof text, "%s:\t%" PRId64, labels.average, block.totalWon / block.rounds);
        else
            std::snprintf(text, sizeof text, "%s:\t0", labels.average);
        lines->Add(text, colour);
        std::snprintf(text, sizeof text, "%s:\t%" PRId64, labels.largest, block.largestWin);
        lines->Add(text, colour);
        std::snprintf(text, sizeof text, "%s:\t%" PRId64, labels.total, block.totalWon);
        lines->Add(text, colour);
    }
}

// --- tables and symbols -----------------------------------------------------------------------------------

std::string VideoSlotGallivrin::GetSpinMessage() {
    // The list fills the SpinMessageCount places in full. An entry left out would be a null
    // pointer that PickSpinMessage could choose.
    static const char* const messages[SpinMessageCount] = {"Good Luck", "Gallivrin", "I'll Huff and I'll Puff!",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck", "Good Luck", "Good Luck",
                                                           "Good Luck"};
    return PickSpinMessage(messages);
}

// The base class resets first, so that the values of this machine are the ones that remain. The -1
// in lastCounterLoop_ lies outside the range of loop indexes.
void VideoSlotGallivrin::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    featureStep_ = FeatureStepNone;
    lastCounterLoop_ = -1;
    resultByte_ = 0;
}

void VideoSlotGallivrin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotGallivrin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The first index is the money world, 1 for the Dream World and 0 otherwise. The strips are
    // copied, so a change of world shows on the reels after they are loaded again.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// The free-spin strips overwrite the same reel strips that LoadReelStrips fills, so the base-game
// set has to be loaded again after the round.
void VideoSlotGallivrin::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotGallivrin::GetForcedStop(int reel) {
    return GallivrinForcedStop(forcedOutcome_, reel, StripLength());
}

// --- evaluation ---------------------------------------------------------------------------------------------

bool VideoSlotGallivrin::IsCellHeld(int reel, int row) const {
    // The range test comes before the index is formed, so a bad reel or row is simply not held. A
    // wild in the Leaving state no longer counts, and outside free spins nothing does, whatever
    // stickyWilds_ still contains.
    if (!inFreeSpins_ || reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel) return false;
    return stickyWilds_[reel * 6 + row].state == GallivrinStickyWild::Held;
}

// A held cell reads as a wild whatever symbol the reel stopped on beneath it. Reel and row must be
// valid here, because a cell that is not held is looked up without a range check.
int VideoSlotGallivrin::EffectiveSymbol(int reel, int row) const {
    return IsCellHeld(reel, row) ? T::SymbolWild : liveReels_[reel].cells[row].symbol;
}

// Line evaluation sees held wilds through this answer, so the reel cells themselves need not be
// changed.
int32_t VideoSlotGallivrin::GetLineCellSymbol(int reel, int row) {
    return EffectiveSymbol(reel, row);
}

void VideoSlotGallivrin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

void VideoSlotGallivrin::EvaluateScatters() {
    int count = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (!IsCellHeld(r, row) && liveReels_[r].cells[row].symbol == T::SymbolScatter) ++count;
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    // The pay is per total bet: 40 lines at 2 credits make 80, and a table value of 5 would pay
    // 400. More than five scatters pay as five. The product is made in 64 bits and cut to the win
    // range when it is stored.
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][std::clamp(count, 1, 5) - 1]) * totalBet;
    if (amount > 0) {
        // The scatter achievements belong to the base game: 20 for exactly four, 21 for five or
        // more.
        if (!inFreeSpins_ && count == 4) AwardAchievement(20);
        if (!inFreeSpins_ && count >= 5) AwardAchievement(21);
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        // A scatter win belongs to no payline, hence -1.
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The Mystery in free spins pays 10 total bets (not under a held wild). It is made here, with
    // the spin's own wins, so that every way a free spin is settled pays it.
    if (inFreeSpins_) {
        const int row = FindSymbolRow(T::ReelCount - 1, T::SymbolMystery);
        // The row must be in view, since the search may also answer with one outside rows 1 to
        // rows_.
        if (row >= 1 && row <= rows_ && !IsCellHeld(T::ReelCount - 1, row)) {
            WinRecord win = MakeFeatureWin(T::SymbolMystery);
            win.amount = ClampToWinAmount(totalBet * T::MysteryFreeSpinTotalBets);
            win.text = "Mystery Symbol Pays:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
            AddWin(win);
        }
    }
}

// --- loading and release ---------------------------------------------------------------------------------------

void VideoSlotGallivrin::LoadOwnTexture(const std::string& name) {
    // The name is noted even without a draw manager, because UnloadTextures works from this list.
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// One call does one slice of the loading and moves loadProgress_ on by 5, so the caller can draw
// between calls. Below 25 the base class has its turn, and the early return leaves the counting to
// it.
void VideoSlotGallivrin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string symbols = std::string(FileFolder) + "Gfx/Symbols/Symbols/";
    auto symbolMovie = [this, &symbols](int s) {
        // Symbols without a movie id have no movie and keep their still picture.
        if (!T::SymbolMovieIds[s]) return;
        animations_[s].LoadVideo(symbols + T::SymbolNames[s] + ".bik", T::SymbolMovieIds[s], false, SpriteAnimationLoop,
                                 0, 1000, 0);
    };
    // A symbol has seven blow-away pictures, frames 0 to 6. The list is spread over steps 65 to
    // 80, so one step loads 21 or 28 of them.
    auto blowFrames = [this](std::initializer_list<int> list) {
        for (int s : list)
            for (int f = 0; f < 7; ++f)
                LoadOwnTexture(Gfx("Symbols/BlowAwaySymbols/") + T::SymbolNames[s] + "/" + T::SymbolNames[s] + "." +
                               FormatTwoDigits(f) + ".png");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("GallivrinPlate.jpg");
        LoadOwnTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx("Symbols/Symbols/") + T::SymbolNames[s] + ".00.png";
            LoadOwnTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The limit of 6 holds whatever payChartPages_ says; ResetMachineState sets it to 3, which
        // loads Payglass1 to Payglass3.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass") + std::to_string(page + 1) + ".jpg";
            LoadOwnTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        LoadOwnTexture(textureNames_[TexOverlayFirst]);
        LoadOwnTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovie(T::SymbolBrickPig);
        symbolMovie(T::SymbolMamaPig);
        break;
    case 35:
        symbolMovie(T::SymbolScatter);
        break;
    case 40:
        for (int s : {T::SymbolStickPig, T::SymbolStrawPig, T::SymbolWild, T::SymbolWolf})
            symbolMovie(s);
        break;
    case 45:
        pickMovie_ = OpenMovie(symbols + "Bonus.bik", "GallivrinPIckBonusBink");
        for (int t = 0; t < T::WildTypeCount; ++t)
            wildTypeMovies_[t] = OpenMovie(symbols + T::WildTypeMovieFiles[t], T::WildTypeMovieIds[t]);
        break;
    case 50: {
        // AddChild receives a bare pointer while extraFeatureInput_ keeps the ownership. A panel
        // from an earlier load must leave the child list before the assignment below destroys it.
        DropChild(extraFeatureInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetName("BonusRoundInputPanel");
        handler->SetCallback(this, [](void*, GUIEvent) {}); // the bonus takes no input
        handler->SetInputEnabled(false);
        AddChild(handler.get());
        extraFeatureInput_ = std::move(handler);
        for (int n = 15; n <= 18; ++n)
            LoadOwnTexture(Gfx("Symbols/PickABonusSymbol.") + std::to_string(n) + ".png");
        break;
    }
    case 55:
        for (int t = 0; t < T::WildTypeCount; ++t)
            LoadOwnTexture(T::InGameWildImages[t]);
        for (int t = 0; t < T::WildTypeCount; ++t)
            LoadOwnTexture(T::PopUpImages[t]);
        break;
    case 60:
        LoadOwnTexture(Gfx("Symbols/InGameWilds/WildStraw.00.png"));
        for (int n = 0; n <= 2; ++n)
            LoadOwnTexture(Gfx("Symbols/InGameWilds/WildStickBig") + std::to_string(n) + ".png");
        for (int n = 0; n <= 4; ++n)
            LoadOwnTexture(Gfx("Symbols/InGameWilds/WildBrickBig") + std::to_string(n) + ".png");
        break;
    case 65:
        blowFrames({T::SymbolBonus, T::SymbolBrickHouse, T::SymbolBrickPig});
        break;
    case 70:
        blowFrames({T::SymbolMamaPig, T::SymbolMystery, T::SymbolPhoto});
        break;
    case 75:
        blowFrames({T::SymbolScatter, T::SymbolStickHouse, T::SymbolStickPig});
        break;
    case 80:
        blowFrames({T::SymbolStrawHouse, T::SymbolStrawPig, T::SymbolWild, T::SymbolWolf});
        break;
    case 85:
        mysteryLandingMovie_ = OpenMovie(symbols + "Mystery.bik", "GALLIVRIN_SYMBOLMYSTERY_Bink");
        wolfMovie_ = OpenMovie(std::string(FileFolder) + "Gfx/BonusWolf.bik", "GALLIVRINBonusWolfBink");
        // Each grid cell gets its own copy of the movie under its own id, so landings on several
        // reels can play at the same time, at different frames.
        for (int k = 0; k < GridCells; ++k)
            bonusLandingMovies_[k] =
                OpenMovie(std::string(FileFolder) + "Gfx/Symbols/BonusLand.bik", "BonusLANDBINK" + std::to_string(k));
        break;
    case 90:
        for (int k = 0; k < GridCells; ++k)
            nailMovies_[k] =
                OpenMovie(std::string(FileFolder) + "Gfx/Nails.bik", "NailDownSymbolsBINK" + std::to_string(k));
        LoadOwnTexture(Gfx("Symbols/LockedSymbolFrame.png"));
        LoadOwnTexture(Gfx("BonusWind.png"));
        LoadOwnTexture(Gfx("SymbolNails.png"));
        break;
    case 95:
        for (const char* image : T::ParticleImages)
            LoadOwnTexture(Gfx("Symbols/BlowAwaySymbols/BlowAroundObjects/") + image);
        break;
    default:
        break;
    }
    // Progress also moves on for a value without a case, so a step with nothing to load cannot
    // stall the loading.
    loadProgress_ += 5;
}

void VideoSlotGallivrin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    for (int n = 0; n < 3; ++n)
        bonusTrigSounds_[n] = VarnixSample::OpenEffect(Sound("GallivrinBonusTrig" + std::to_string(n + 1) + ".ogg"));
    for (int t = 0; t < T::WildTypeCount; ++t)
        wildTypeSounds_[t] = VarnixSample::OpenEffect(Sound(T::WildTypeSounds[t]));
    blowSound_ = VarnixSample::OpenEffect(Sound("GallivrinBonusWolfBlows.ogg"));
    mysteryPaySound_ = VarnixSample::OpenEffect(Sound("GallivrinReel5Bonus10x.ogg"));
    landingSound_ = VarnixSample::OpenEffect(Sound("GallivrinReel5Bonus.ogg"));
    mysteryTrigSound_ = VarnixSample::OpenEffect(Sound("GallivrinReel5Trig.ogg"));
    flapLoop_ = VarnixSample::OpenEffect(Sound("GallivrinSymbolsFlapLoop.ogg"));
    for (int n = 0; n < 5; ++n)
        wildLandSounds_[n] = VarnixSample::OpenEffect(Sound("GallivrinWildLand" + std::to_string(n + 1) + ".ogg"));
    windAmbience_ = VarnixSample::OpenEffect(Sound("GallivrinWolfBlowAmb.ogg"));
    for (int n = 0; n < 3; ++n) {
        bricksLandSounds_[n] =
            VarnixSample::OpenEffect(Sound("GallivrinBricksWildLand" + std::to_string(n + 1) + ".ogg"));
        sticksLandSounds_[n] =
            VarnixSample::OpenEffect(Sound("GallivrinSticksWildLand" + std::to_string(n + 1) + ".ogg"));
    }
}

void VideoSlotGallivrin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : sticksLandSounds_)
        s.reset();
    for (auto& s : bricksLandSounds_)
        s.reset();
    windAmbience_.reset();
    for (auto& s : wildLandSounds_)
        s.reset();
    // The list holds addresses, so that reset acts on the members themselves.
    for (auto* s : {&flapLoop_, &mysteryTrigSound_, &landingSound_, &mysteryPaySound_, &blowSound_})
        s->reset();
    for (auto& s : wildTypeSounds_)
        s.reset();
    for (auto& s : bonusTrigSounds_)
        s.reset();
    buttonPressSound_.reset();
    mouseOverSound_.reset();
    for (auto& s : hammerSounds_)
        s.reset();
    for (auto& s : flySounds_)
        s.reset();
}

void VideoSlotGallivrin::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The records that show the movies let go of them first.
    for (GallivrinPickCell& cell : pickCells_)
        cell.texture.SetBinkVideo(nullptr);
    for (GallivrinBlowCell& cell : blowCells_)
        cell.nail.SetBinkVideo(nullptr);
    landing_.SetBinkVideo(nullptr);
    pickMovie_.reset();
    for (auto& movie : wildTypeMovies_)
        movie.reset();
    mysteryLandingMovie_.reset();
    wolfMovie_.reset();
    for (auto& movie : bonusLandingMovies_)
        movie.reset();
    for (auto& movie : nailMovies_)
        movie.reset();
}

void VideoSlotGallivrin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Textures are released in the reverse order of loading. A name noted twice was loaded twice
    // and is unloaded twice. Clearing the list makes a second call harmless and lets the next load
    // start afresh.
    if (draw)
        for (auto it = ownTextures_.rbegin(); it != ownTextures_.rend(); ++it)
            draw->UnloadTexture(*it);
    ownTextures_.clear();
}

// A null sample is passed over in silence, so callers can hand in a sound that is not loaded.
void VideoSlotGallivrin::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- sounds ---------------------------------------------------------------------------------------------------

void VideoSlotGallivrin::StartCellMovie(std::unique_ptr<VarnixBinkVideo> (&movies)[GridCells], int reel, int row) {
    // The row is clamped but the reel is not, so the reel must be valid; reel 4, row 2 is movie
    // 26. Going back to frame 0 lets a movie that has already run play again.
    const int k = reel * 6 + std::clamp(row, 0, 5);
    if (movies[k]) {
        movies[k]->ShowFrame(0);
        movies[k]->Play(false);
    }
}

void VideoSlotGallivrin::PlayReelStopSound(int reel) {
    // A Bonus symbol counts where no held wild covers it.
    auto bonusRow = [this](int r) {
        const int row = FindSymbolRow(r, T::SymbolBonus);
        return row >= 1 && row <= rows_ && !IsCellHeld(r, row) ? row : -1;
    };
    bool bonusCue = false;
    // The cue builds up over reels 0, 2 and 4 and sounds on a later reel only if the earlier ones
    // have their Bonus too. With one on reels 0 and 4 but none on 2, reel 0 plays the first cue
    // and the other two stay quiet.
    if (reel == 0 && bonusRow(0) > 0) {
        PlayOwn(bonusTrigSounds_[0].get());
        StartCellMovie(bonusLandingMovies_, 0, bonusRow(0));
        bonusCue = true;
    } else if (reel == 2 && bonusRow(0) > 0 && bonusRow(2) > 0) {
        PlayOwn(bonusTrigSounds_[1].get());
        StartCellMovie(bonusLandingMovies_, 2, bonusRow(2));
        bonusCue = true;
    } else if (reel == 4 && bonusRow(0) > 0 && bonusRow(2) > 0 && bonusRow(4) > 0) {
        PlayOwn(bonusTrigSounds_[2].get());
        StartCellMovie(bonusLandingMovies_, 4, bonusRow(4));
        bonusCue = true;
    }
    // The Mystery cue gives way to the third Bonus cue, so the last reel does not start both at
    // once.
    if (reel == 4 && !bonusCue) {
        const int row = FindSymbolRow(4, T::SymbolMystery);
        if (row >= 1 && row <= rows_ && !IsCellHeld(4, row)) {
            PlayOwn(mysteryTrigSound_.get());
            ++featureStopSoundCount_;
        }
    }
    if (inFreeSpins_ && CountSymbolOnReel(reel, T::SymbolWild, false) > 0) {
        const int row = FindSymbolRow(reel, T::SymbolWild);
        // The sound follows the wild type stored for the cell, so that must be set before the reel
        // stops. Sticks and bricks pick one of three sounds at random; other types use the sound
        // of their reel.
        const int type = stickyWilds_[reel * 6 + std::clamp(row, 0, 5)].wildType;
        if (type == T::WildTypeSticks)
            PlayOwn(sticksLandSounds_[RandomUInt32() % 3].get());
        else if (type == T::WildTypeBricks)
            PlayOwn(bricksLandSounds_[RandomUInt32() % 3].get());
        else
            PlayOwn(wildLandSounds_[std::clamp(reel, 0, 4)].get());
    }
}

std::string VideoSlotGallivrin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("GallivrinIntro.ogg");
    case 1:
        return Sound("GallivrinLeverPull.ogg");
    case 2:
        return Sound("GallivrinReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotGallivrin::GetReelSpinLoopName() {
    return Sound("GallivrinStoryboard.ogg");
}

std::string VideoSlotGallivrin::GetWildWinSoundName() {
    return Sound("GallivrinWild.ogg");
}

std::string VideoSlotGallivrin::GetFreeSpinMusicName() {
    return Sound("GallivrinBonusMusic.ogg");
}

std::string VideoSlotGallivrin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("GallivrinBonus.ogg") : std::string();
}

// Names the sound of the best-paying win among the symbols that have one. A Wolf line of 200 is
// chosen even beside a line of 500 of a symbol without a sound. Free spins get no name here.
std::string VideoSlotGallivrin::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    auto named = [](int symbol) -> const char* {
        switch (symbol) {
        case T::SymbolMamaPig:
            return "GallivrinMamaPig.ogg";
        case T::SymbolScatter:
            return "GallivrinScatter.ogg";
        case T::SymbolWolf:
            return "GallivrinWolf.ogg";
        default:
            return nullptr;
        }
    };
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        const bool eligible = (win.kind == WinKindPayline && named(symbol)) ||
                              (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
        // The strict comparison keeps the earlier of two equal wins.
        if (eligible && (!best || win.amount > best->amount)) best = &win;
    }
    // named cannot give null here: a win is eligible only with a named symbol, and the scatter is
    // one of them.
    return best ? Sound(named(best->symbols[0])) : std::string();
}

void VideoSlotGallivrin::ResetCreditCounter() {
    // The base reset comes first, so that this machine's sounds and loop length are not
    // overwritten.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.endSoundName = Sound("GallivrinStinger.ogg");
    creditCounter_.loopSoundName = Sound("GallivrinCounterLoop1.ogg");
    creditCounter_.loopLength = 437.0;
    creditCounter_.playEndSound = true;
}

namespace {

const WinStingerSounds& StingerSounds() {
    // The set is built at the first call and kept, so later wins reuse the strings. The values are
    // given by position and must follow the field order of WinStingerSounds.
    static const WinStingerSounds sounds{Sound("GallivrinLargeJackLoop.ogg"),
                                         416.0,
                                         Sound("GallivrinLargeJackStinger.ogg"),
                                         Sound("GallivrinSmallJackLoop.ogg"),
                                         468.0,
                                         Sound("GallivrinSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("GallivrinCounterLoop"), 6),
                                         {Sound("GallivrinStinger.ogg")},
                                         437.0};
    return sounds;
}

} // namespace

void VideoSlotGallivrin::PlayWinStinger() {
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        // The callback chooses the sounds once the engine has worked out the ratio.
        // lastCounterLoop_ is a member, so it outlives a single win and lasts until
        // ResetMachineState sets it back to -1.
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

void VideoSlotGallivrin::NotifyMenuVisible() {
    // The menu is reported as shown on the reel screen and the extra-feature screen, and as hidden
    // on the others.
    const bool shown = screen_ == ScreenReels || screen_ == ScreenExtraFeature;
    PostGameEvent(GameEventShowMenu, shown ? 1 : 0, 0);
}

// --- statistics and money ----------------------------------------------------------------------------------------

void VideoSlotGallivrin::BeginStatsSession() {
    BeginTwoFeatureStatsSessionWithCounters();
}

void VideoSlotGallivrin::EndStatsSession(bool) {
    EndTwoFeatureStatsSessionWithTotals();
}

void VideoSlotGallivrin::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotGallivrin::OnFreeSpinsEnded() {
    EndFreeSpinsWithAchievements(T::BigFreeSpinRoundCredits);
    if (developerMode_) Platform::LogLine("Dev Mode: Gallivrin free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotGallivrin::NotifyBetPlaced() {
    // The huff-and-puff's evaluation takes no bet.
    if (ShouldCountSpin()) VideoSlotMachine::NotifyBetPlaced();
}

void VideoSlotGallivrin::NotifySpinPlayed() {
    // This uses the same test as NotifyBetPlaced, so the count of spins and the bets stay in step.
    if (ShouldCountSpin()) VideoSlotMachine::NotifySpinPlayed();
}

// True tells the caller that an owed feature was dealt with here. Free spins that are won but not
// begun are looked at first, then a huff-and-puff in progress.
bool VideoSlotGallivrin::PlayOwedFeatureAtOnce() {
    if (!inFreeSpins_ && phase_ == PhaseFreeSpinsTriggered) {
        // The free spins are won: they begin with the round's wild, and the engine plays them.
        BeginFreeSpinsAtOnce();
        return true;
    }
    // The phase alone is not enough: with no feature step set there is no bonus to finish, and the
    // base class decides instead.
    if (phase_ == featurePhases_.extraFeature && featureStep_ != FeatureStepNone) {
        PlayHuffAndPuffAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
