/*
 * Runs a five-reel slot machine on top of VideoSlotMachine: it fills in the tables, loads the
 * assets, evaluates the Scatters and chooses the sounds, and leaves much of the rest to the base
 * class and shared helpers. Loading goes in slices, with loadProgress_ choosing the work of each
 * LoadStep call and LoadBonusAssets taking over at 50. The wins gathered in wins_ feed
 * GetWinSoundName, whose variant PlayWinStinger then reuses. The reset and table methods mostly
 * call the base first and put this machine's values on top.
 */
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Didivizadev/DidivizadevOgreCandyParticles.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotDidivizadevTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotDidivizadev::SoundFolder) + name;
}

const char* const SpinMessages[SpinMessageCount] = {"Good Luck", "Didivizadev", "Good Luck", "Good Luck", "Good Luck",
                                                    "Good Luck", "Good Luck",   "Good Luck", "Good Luck", "Good Luck",
                                                    "Good Luck", "Good Luck",   "Good Luck"};

} // namespace

// The base constructor cannot reach this class's overrides, so the set-up runs here.
// ResetMachineState goes before the tables so that sizes such as stripLength_ and maxLines_ are in
// place.
VideoSlotDidivizadev::VideoSlotDidivizadev(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                           OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    if (sceneManager)
        candyParticles_ = std::make_unique<DidivizadevOgreCandyParticles>(sceneManager, ResourceGroup, ParticleFolder);
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// The layers hold plain pointers to movies that unique_ptr members own. Members are destroyed in
// reverse order of declaration, so a layer that did not let go first could be left pointing at a
// freed movie. ClearParticles runs while candyParticles_ still exists.
VideoSlotDidivizadev::~VideoSlotDidivizadev() {
    ClearParticles();
    ClearCelebrations();
    for (VarnixMovingTexture* layer : {&emptyHolder_, &overlay_})
        layer->SetBinkVideo(nullptr);
    for (PinataHitRecord& hit : hits_)
        hit.hitPicture.SetBinkVideo(nullptr);
    candyParticles_.reset();
}

// Runs the table positions through Norm once and keeps the results. LoadBonusAssets reads
// freeSpinTotalRect_ and overlayPoint_, so this has to come before loading.
void VideoSlotDidivizadev::InitBonusLayout() {
    layout_.extraAnimationPoints[0] = Norm(T::LogoPoint);
    for (int k = 0; k < T::PinataCount; ++k) {
        pinataHome_[k] = Norm(T::PinataHome[k]);
        pinataWhackPoint_[k] = Norm(T::PinataWhackPoint[k]);
    }
    whackButtonsPoint_ = Norm(T::WhackButtonsPoint);
    wackRect_ = Norm(T::WackRect);
    passRect_ = Norm(T::PassRect);
    overlayPoint_ = Norm(T::OverlayPoint);
    freeSpinTotalRect_ = Norm(T::FreeSpinTotalRect);
}

std::string VideoSlotDidivizadev::GetSpinMessage() {
    return PickSpinMessage(SpinMessages);
}

void VideoSlotDidivizadev::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    stripLength_ = T::StripLength;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    featureStep_ = StepIdle;
    // -1 matches none of the variants 0 to 2, so GetWinSoundName accepts its first draw.
    winSoundVariant_ = -1;
    scatterLandingCount_ = 0;
    pinataBusy_ = 0;
    landingWilds_.clear();
    ClearCelebrations();
    overlay_.SetAlpha(0.0f);
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotDidivizadev::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Does one slice of loading per call: the base below 25, the symbols, pay glasses and movies from
// 25 to 45, the bonus game from 50. The slices here add 5 each, so a case value that is not a
// multiple of 5 would be skipped.
void VideoSlotDidivizadev::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    const std::string gfx = "Didivizadev/Gfx/";
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // One pay glass per payline; the first ones are the pay-chart pages (the paylines keep the
        // engine's line pictures).
        payglassNames_.clear();
        for (int line = 0; line < maxLines_; ++line) {
            payglassNames_.push_back(gfx + "Payglass/Payglass" + FormatTwoDigits(line + 1) + ".jpg");
            LoadNamedTexture(payglassNames_.back());
        }
        // Pages that would reach TexPlayerBox are dropped instead of overwriting it.
        // payglassNames_ has maxLines_ entries and must hold at least as many as the pages copied
        // here.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            textureNames_[TexPayChartFirst + page] = payglassNames_[static_cast<size_t>(page)];
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // Four symbols per step: 30 gives first = 0, 35 gives 4 and 40 gives 8, where std::min
        // ends the range at SymbolCount. More than twelve symbols would need another step.
        const int first = (loadProgress_ - 30) / 5 * 4;
        for (int s = first; s < std::min(first + 4, static_cast<int>(T::SymbolCount)); ++s)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     std::string("DIDIVIZADEV_SYMBOL_") + T::SymbolMovieTags[s] + "_Bink", false,
                                     SpriteAnimationLoop, 0, 1000, -1);
        break;
    }
    case 45:
        animations_[SymbolCount].LoadVideo(std::string(FileFolder) + "Gfx/LogoAnim/Logo.bik", "DIDIVIZADEV_Logo_Bink",
                                           false, SpriteAnimationLoop, 0, 1000, -1);
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// The order of the steps matters: the fonts of 55 exist before the text areas that use them, and
// Total.png is loaded at 85 before overlay_ takes it at 90. Step 95 comes last, when the movies,
// texts and pictures are there.
void VideoSlotDidivizadev::LoadBonusAssets() {
    const std::string bonus = "Didivizadev/Gfx/Bonus/";
    const std::string symbols = "Didivizadev/Gfx/Symbols/";
    // Notes the name as well as loading it, because UnloadBonusTextures frees what is on this
    // list.
    auto keep = [this](const std::string& name) {
        bonusTextureNames_.push_back(name);
        LoadNamedTexture(name);
    };
    switch (loadProgress_) {
    case 50: {
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName("BonusRoundInputPanel");
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        // The same file is opened once per cell under its own texture name, so that bonus symbols
        // on several reels can play it at different times. PlayReelStopSound finds the movie at
        // reel * CellsPerReel + row.
        for (int cell = 0; cell < GridCells; ++cell) {
            cellLandingMovies_[cell] = std::make_unique<VarnixBinkVideo>();
            cellLandingMovies_[cell]->Open(CellLandingMovie, "BonusLANDBINK" + std::to_string(cell), true);
        }
        break;
    }
    case 55: {
        static const int Widths[11] = {27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27};
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(AwardFontImage, 11, 11, '0', Widths);
        greyFont_ = std::make_unique<VarnixBitmapFont>();
        greyFont_->LoadFromImage(GreyFontImage, 11, 11, '0', Widths);
        freeSpinTotalText_ = std::make_unique<VarnixTextArea>();
        freeSpinTotalText_->Create(freeSpinTotalRect_.x, freeSpinTotalRect_.y, freeSpinTotalRect_.width,
                                   freeSpinTotalRect_.height);
        freeSpinTotalText_->SetFont(awardFont_.get());
        freeSpinTotalText_->SetAlignment(18);
        freeSpinTotalText_->SetText(std::string());
        for (int reel = 0; reel < MaxReels; ++reel) {
            for (int row = 0; row < CellsPerReel; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                auto text = std::make_unique<VarnixTextArea>();
                // Takes half the cell's height. The text is stored at reel * CellsPerReel + row,
                // the numbering the landing movies use.
                text->Create(rect.x, rect.y, rect.width, rect.height / 2.0f);
                text->SetFont(greyFont_.get());
                text->SetAlignment(18);
                text->SetText(std::string());
                cellValueTexts_[reel * CellsPerReel + row] = std::move(text);
            }
        }
        break;
    }
    case 60:
        celebrationMovie_ = std::make_unique<VarnixBinkVideo>();
        celebrationMovie_->Open(std::string(FileFolder) + "Gfx/Celebration.bik", "DIDIVIZADEVCelebrationBink", true);
        emptyMovie_ = std::make_unique<VarnixBinkVideo>();
        emptyMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/Empty.bik", "DIDIVIZADEVEmptyBink", true);
        break;
    case 65: {
        static const char* const Sizes[3] = {"Small", "Med", "Large"};
        static const char* const Files[3] = {"sml", "mid", "lrg"};
        // Three movies per pinata at k * 3 + size. For k = 1 and size = 1 that is slot 4, with the
        // file PinataWackBmid.bik and the texture DidivizadevPinataBMedBink; file and texture
        // spell the size differently.
        for (int k = 0; k < T::PinataCount; ++k) {
            const std::string letter(1, static_cast<char>('A' + k));
            for (int size = 0; size < 3; ++size) {
                auto movie = std::make_unique<VarnixBinkVideo>();
                movie->Open(std::string(FileFolder) + "Gfx/Bonus/PinataWack" + letter + Files[size] + ".bik",
                            "DidivizadevPinata" + letter + Sizes[size] + "Bink", true);
                hitMovies_[k * 3 + size] = std::move(movie);
            }
        }
        break;
    }
    case 70:
        // Starts the list over, so loading twice does not double the names. Steps that use keep
        // must come after this one, or their names would be lost and their textures not unloaded.
        bonusTextureNames_.clear();
        for (int frame = 0; frame < 10; ++frame)
            keep(symbols + "CandyAward_" + FormatTwoDigits(frame) + ".png");
        break;
    case 75:
        keep(symbols + "Scatter_PickOne.png");
        keep(symbols + "Scatter_PickOneMO.png");
        keep(bonus + "Pass_MO.jpg");
        break;
    case 80:
        for (int k = 0; k < T::PinataCount; ++k)
            for (int i = 0; i < T::PinataPictures; ++i)
                keep(PinataPicture(k, i));
        break;
    case 85:
        for (const char* name :
             {"Total.png", "Wack_MO.jpg", "WackorPass.png", "Pinata_backdrop.png", "Instructions.png"})
            keep(bonus + name);
        break;
    case 90:
        keep(symbols + "Bonus_PickOne.png");
        keep(symbols + "Bonus_PickOneMO.png");
        overlay_.SetTexture(bonus + "Total.png");
        overlay_.SetAlpha(0.0f);
        overlay_.SetPositionToPoint(overlayPoint_);
        keep(symbols + "Scatter_WildAwardGrey.png");
        keep(symbols + "Scatter_WildAward.png");
        break;
    case 95:
        ResetPinatas();
        SetUpBonusSymbolGrid();
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotDidivizadev::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [this](int slot, const std::string& path) {
        sounds_[slot] = std::make_unique<VarnixSample>();
        sounds_[slot]->OpenStreamString(path, SoundGroupEffects);
    };
    // File names count from 1, slots from 0: DidivizadevBonusTrig1.ogg lands in
    // SoundBonusTrigFirst. The other numbered sounds are shifted the same way.
    for (int n = 0; n < 3; ++n)
        open(SoundBonusTrigFirst + n, Sound("DidivizadevBonusTrig" + std::to_string(n + 1) + ".ogg"));
    open(SoundHitSmall, Sound("DidivizadevPinataHitSmall.ogg"));
    open(SoundHitSmall + 1, Sound("DidivizadevPinataHitMed.ogg"));
    open(SoundHitSmall + 2, Sound("DidivizadevPinataHitLarge.ogg"));
    open(SoundCelebration, Sound("DidivizadevCelebration.ogg"));
    for (int n = 0; n < 4; ++n)
        open(SoundCandyFlyFirst + n, Sound("DidivizadevCandyFly" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 5; ++n)
        open(SoundFillFirst + n, Sound("DidivizadevFillPinata" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 3; ++n)
        open(SoundScatterTrigFirst + n, Sound("DidivizadevScatterTrig" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 5; ++n)
        open(SoundWildLandFirst + n, Sound("DidivizadevWildLand" + std::to_string(n + 1) + ".ogg"));
    open(SoundMouseOver, "../../Shared/Sounds/MouseOver.ogg");
    open(SoundButtonPress, "../../Shared/Sounds/ButtonPress.ogg");
    // Opened without the lambda because it belongs to the music group, and open puts its samples
    // in the effects group.
    sounds_[SoundPickemLoop] = std::make_unique<VarnixSample>();
    sounds_[SoundPickemLoop]->OpenStreamString(Sound("DidivizadevScatterPickemLoop.ogg"), SoundGroupMusic);
}

// Frees the pinata movies along with the samples. The hit pictures let go of them first, or they
// would keep pointers to freed movies.
void VideoSlotDidivizadev::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : sounds_)
        sample.reset();
    for (PinataHitRecord& hit : hits_)
        hit.hitPicture.SetBinkVideo(nullptr);
    for (auto& movie : hitMovies_)
        movie.reset();
}

// Whatever points at a movie or text area is cut loose before that object is reset: the candy
// cells before cellValueTexts_, emptyHolder_ before emptyMovie_, the celebrations before
// celebrationMovie_.
void VideoSlotDidivizadev::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    ClearCelebrations();
    for (CandyPickCell& cell : candyCells_)
        cell.pictureC.SetTextArea(nullptr);
    emptyHolder_.SetBinkVideo(nullptr);
    freeSpinTotalText_.reset();
    awardFont_.reset();
    greyFont_.reset();
    celebrationMovie_.reset();
    emptyMovie_.reset();
    for (auto& movie : cellLandingMovies_)
        movie.reset();
    for (auto& text : cellValueTexts_)
        text.reset();
}

void VideoSlotDidivizadev::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotDidivizadev::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const std::string& name : bonusTextureNames_)
        draw->UnloadTexture(name);
    for (const std::string& name : payglassNames_)
        draw->UnloadTexture(name);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotDidivizadev::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// moneyWorld_ is read at the call, so strips already loaded do not follow a later change of world.
void VideoSlotDidivizadev::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld);
}

// Puts the same strip on the machine's reels and overwrites the base game's strips in reelStrips_;
// LoadReelStrips has to run again to bring those back.
void VideoSlotDidivizadev::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int stop = 0; stop < T::StripLength; ++stop)
            reelStrips_[reel][stop] = T::FreeSpinStrip[stop];
}

int VideoSlotDidivizadev::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotDidivizadev::GetLineCellSymbol(int reel, int row) {
    // During free spins a cell that IsWildCell reports counts as a Wild whatever symbol its reel
    // stopped on; otherwise the base decides.
    return inFreeSpins_ && IsWildCell(reel, row) ? T::SymbolWild : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotDidivizadev::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The shared line walk: leading wilds stand in or pay on their own, the better pay wins, and
    // four or five of a kind outside free spins earn the symbol's achievement.
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

// Pays Scatters by their number, wherever they lie. The pay multiplies the whole bet: a table
// entry of 4 with 25 lines at 2 credits gives 4 * 25 * 2 = 200. A count that pays nothing returns
// early and so earns no achievement.
void VideoSlotDidivizadev::EvaluateScatters() {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::Rows; ++row)
            if (IsScatter(liveReels_[reel].cells[row].symbol)) ++count;
    // Keeps the index within five columns: no Scatter reads the column of one, six or more the
    // column of five.
    const int index = std::min(std::max(count - 1, 0), 4);
    // The cast comes before the first multiplication, so the whole product is worked out in 64
    // bits.
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (!inFreeSpins_) {
        if (count == 4) AwardAchievement(T::ScatterAchievementFour);
        if (count == 5) AwardAchievement(T::ScatterAchievementFive);
    }
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// --- sounds ---------------------------------------------------------------------------------------------

void VideoSlotDidivizadev::PlayOwn(int sound, int volume) {
    // Ignores an index out of range or a slot without a sample, so it can be called before
    // LoadSounds and after ReleaseSounds.
    if (sound >= 0 && sound < DidivizadevSoundCount && sounds_[sound]) sounds_[sound]->Play(volume);
}

std::string VideoSlotDidivizadev::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("DidivizadevIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("DidivizadevLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("DidivizadevReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotDidivizadev::GetReelSpinLoopName() {
    return Sound("DidivizadevStoryboard.ogg");
}

std::string VideoSlotDidivizadev::GetFreeSpinMusicName() {
    return Sound("DidivizadevSpinMusic.ogg");
}

std::string VideoSlotDidivizadev::GetTriggerSoundName() {
    return Sound("DidivizadevReelSlowDown.ogg");
}

std::string VideoSlotDidivizadev::GetWildWinSoundName() {
    return Sound("DidivizadevWild.ogg");
}

std::string VideoSlotDidivizadev::GetFeatureSymbolSoundName(int symbol) {
    if (IsFreeSpinSymbol(symbol)) return Sound("DidivizadevBonus.ogg");
    if (IsInGameBonusSymbol(symbol)) return Sound("DidivizadevScatterActivate.ogg");
    return std::string();
}

// Names the sound of the spin's biggest win that has one. It belongs before PlayWinStinger: the
// variant is drawn even when an empty string comes back, and the counter loop takes its number
// from it.
std::string VideoSlotDidivizadev::GetWinSoundName() {
    int variant = 0;
    // Draws again while the result repeats the last variant, so no number comes twice running.
    do {
        variant = static_cast<int>(RandomUInt32() % 3u);
    } while (variant == winSoundVariant_);
    winSoundVariant_ = variant;
    const std::string v = std::to_string(variant + 1);
    // Indexed by symbol id. Ids 3, 6 and 9 have three recordings; id 0 has none and is passed over
    // when it wins on a line.
    const std::string names[T::SymbolCount] = {"",
                                               "DidivizadevCactus.ogg",
                                               "DidivizadevCandyCircle.ogg",
                                               "DidivizadevCandyPop" + v + ".ogg",
                                               "DidivizadevCandySquare.ogg",
                                               "DidivizadevFireworks.ogg",
                                               "DidivizadevKazoo" + v + ".ogg",
                                               "DidivizadevScatter.ogg",
                                               "DidivizadevShaker.ogg",
                                               "DidivizadevSombrero" + v + ".ogg",
                                               "DidivizadevWild.ogg"};
    if (inFreeSpins_) return std::string();
    const int64_t totalBet = TotalBetCredits();
    // From 25 times the bet on, the win is left to PlayWinStinger's bigger sounds. The division
    // drops the remainder: with a bet of 50, a win of 1249 gives 24 and still gets a symbol sound,
    // 1250 gives 25 and does not.
    if (totalBet > 0 && pendingWin_ / totalBet > 24) return std::string();
    int best = -1;
    int64_t bestAmount = 0;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount) continue;
        const bool candidate = (win.kind == WinKindPayline && !names[symbol].empty()) ||
                               (win.kind == WinKindScatterAnywhere && IsScatter(symbol));
        if (!candidate) continue;
        // Strictly greater, so of equal wins the first in wins_ is kept.
        if (best < 0 || win.amount > bestAmount) {
            best = symbol;
            bestAmount = win.amount;
        }
    }
    if (best < 0) return std::string();
    // The Wild's file is also the one GetWildWinSoundName gives, so wildWin_ is cleared once it is
    // chosen here.
    if (IsWild(best)) wildWin_ = 0;
    return Sound(names[best]);
}

void VideoSlotDidivizadev::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("DidivizadevStinger.ogg");
    creditCounter_.loopSoundName = Sound("DidivizadevCounterLoop1.ogg");
}

// Sets the counter's sounds by the win in whole total bets. With a bet of 50, 5000 gives 100 and
// the large set, 4999 gives 99 and the small set, 1249 gives 24 and the plain one.
void VideoSlotDidivizadev::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // Names the base version to pass over this class's override, so free spins do not get the
        // sounds set there.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    const int64_t ratio = pendingWin_ / totalBet;
    if (ratio >= 100) {
        creditCounter_.endSoundName = Sound("DidivizadevLargeJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("DidivizadevLargeJackLoop.ogg");
        creditCounter_.loopLength = 500.0;
    } else if (ratio >= 25) {
        creditCounter_.endSoundName = Sound("DidivizadevSmallJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("DidivizadevSmallJackLoop.ogg");
        creditCounter_.loopLength = 476.0;
    } else {
        creditCounter_.endSoundName = Sound("DidivizadevStinger.ogg");
        // Takes the number of the last variant drawn; before any draw that is -1, and std::max
        // turns it into loop 1.
        creditCounter_.loopSoundName =
            Sound("DidivizadevCounterLoop" + std::to_string(std::max(winSoundVariant_, 0) + 1) + ".ogg");
        creditCounter_.loopLength = 500.0;
    }
    creditCounter_.playEndSound = true;
    // The names have just changed, so the samples are opened anew before the counter sound starts.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

// Plays what a stopping reel adds. Bonus symbols sound on reels 0, 2 and 4, and only while the
// reels before them in that row of three have one too; such a sound replaces the Scatter's.
void VideoSlotDidivizadev::PlayReelStopSound(int reel) {
    const int bonus = T::SymbolBonus;
    auto landing = [this](int r, int row) {
        if (row < 0) return;
        VarnixBinkVideo* movie = cellLandingMovies_[r * CellsPerReel + row].get();
        if (!movie) return;
        movie->ShowFrame(0);
        movie->Play(false);
    };
    // Reels further right may still be turning, so row2 and row4 are used only from the stop of
    // their own reel on.
    const int row0 = FindSymbolRow(0, bonus);
    const int row2 = FindSymbolRow(2, bonus);
    const int row4 = FindSymbolRow(4, bonus);
    if (reel == 0 && row0 >= 0) {
        PlayOwn(SoundBonusTrigFirst);
        landing(0, row0);
        return;
    }
    if (reel == 2 && row2 >= 0 && row0 >= 0) {
        PlayOwn(SoundBonusTrigFirst + 1);
        landing(2, row2);
        return;
    }
    // Two bonus symbols are down and reel 4 can complete them: the trigger sound fades in and reel
    // 4 gets a delay of 3000, counted from now. There is no return, so a Scatter on reel 3 can
    // still sound.
    if (reel == 3 && row2 >= 0 && row0 >= 0) {
        if (VarnixSample* trigger = samples_[SampleTrigger].get()) trigger->FadeIn(250, 100, FadeInPlayOnce);
        stopDelay_[4] = 3000;
        stoppableSince_[4] = timeGetTime();
    }
    if (reel == 4) {
        if (VarnixSample* trigger = samples_[SampleTrigger].get())
            if (trigger->IsPlaying()) trigger->FadeOut(500, 100, FadeEndStop);
        if (row4 >= 0 && row2 >= 0 && row0 >= 0) {
            PlayOwn(SoundBonusTrigFirst + 2);
            landing(4, row4);
            return;
        }
    }
    if (inFreeSpins_) return;
    if (FindSymbolRow(reel, T::SymbolScatter) < 0) return;
    // Sounds while three Scatters can still be reached: on reels 0 to 2 freely, on reel 3 after at
    // least one, on reel 4 after at least two. A Scatter on a reel whose bonus sound returned
    // above is not counted.
    if (reel <= 2 || scatterLandingCount_ >= reel - 2) {
        PlayOwn(SoundScatterTrigFirst + static_cast<int>(RandomUInt32() % 3u));
        ++scatterLandingCount_;
    }
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotDidivizadev::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void VideoSlotDidivizadev::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotDidivizadev::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotDidivizadev::OnFreeSpinsEnded() {
    // Logged before the shared ending runs, so the line shows the round's total whatever that
    // ending does to freeSpinTotal_.
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev free spins paid " + std::to_string(freeSpinTotal_));
    EndFreeSpinsWithAchievements(T::BigFreeSpinRoundCredits);
}

void VideoSlotDidivizadev::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                          float a) {
    // The record has no type here and is passed on as it is, so its layout must be the one the
    // Kelvarro page builder reads.
    BuildKelvarroStatsPage(record, lines, r, g, b, a);
}
