// VideoSlotVorrandel: the staged loading (the reel art, the symbol animations, the panels, the swirl, the
// multiplier font and texts, the Hyper input and conversion frames), the sample bank, the sound choices,
// the swirl behind winning cells, and the release.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinSound.h"

#include <initializer_list>
#include <string>

namespace T = VideoSlotVorrandelTables;

namespace {

// Brings the machine's art and samples in, picks the sound for each event and lets everything go
// again. LoadStep does one stage per call and uses loadProgress_ to remember which comes next, so
// the art is spread over many calls. Each texture name is kept in a member as it is loaded, and
// UnloadTextures works from those names. The multiplier font is made at stage 50 and lent to the
// texts of stages 55 and 65, which fixes the order of loading and of release. One swirl_ animation
// serves all winning cells: UpdateReelsHook advances it and DrawUnderReelsHook draws it.
constexpr int MultiplierFontWidths[12] = {27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 21};
constexpr int VorrandelTextAlignment = TextAlignCentre | TextAlignMiddle; // 18

// The Hyper bonus takes no input: its handler's events are ignored.
void IgnoreHyperInput(void*, GUIEvent) {}

void LoadGeneralTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// An empty name marks a slot whose loading stage has not run, so the release also works after a
// load that stopped halfway.
void UnloadGeneralTexture(const std::string& name) {
    if (name.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

// The caller owns the text, but the font is only borrowed as a raw pointer, so it has to outlive
// the text.
std::unique_ptr<VarnixTextArea> MakeMultiplierText(const VarnixRect& rect, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(rect.x, rect.y, rect.width, rect.height);
    text->SetFont(font);
    text->SetAlignment(VorrandelTextAlignment);
    text->SetText("");
    return text;
}

} // namespace

// The base class owns the stages below 25. From there each call handles one value of loadProgress_
// and adds 5, so a stage placed between two others needs a multiple of 5 to be reached.
void VideoSlotVorrandel::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = ImageFolder;
    // The name is stored even when there is no draw manager to load it, because the slot is what
    // drawing and unloading refer to later.
    auto loadInto = [](std::string& slot, const std::string& name) {
        slot = name;
        LoadGeneralTexture(name);
    };
    auto loadAnimations = [this, &gfx](std::initializer_list<int> symbols) {
        for (int s : symbols) {
            // Indexed by symbol number, so the order must follow the VorrandelSymbol enum. The
            // nullptr entries are Gumball, Gummyworms and Ribbon, which have no animation here;
            // passing one of them to loadAnimations would add a null pointer to a string.
            static const char* const prefixes[T::SymbolCount] = {
                "Symbols/Candycorn/Corn", nullptr, "Symbols/Gumdrops/Gumdrops", nullptr, "Symbols/Hearts/Hearts",
                "Symbols/Jellybeans/Jellybeans", "Symbols/Mint/Mint", nullptr,
                "Symbols/Gumball/BonusTrigger/GumballBonus", "Symbols/Gummyworms/BonusTrigger/GummywormBonus",
                "Symbols/Ribbon/BonusTrigger/RibbonBonus", "Symbols/HyperSpin/HyperSpin_Trigger",
                "Symbols/Sucker/Sucker"};
            // Only the three bonus symbols have the longer run of 59. HyperTrigger is not one of
            // them, so it takes 29 like Candycorn.
            const int frames = T::IsBonusSymbol(s) ? 59 : 29;
            animations_[s].LoadFrames(gfx + prefixes[s], 1, 2, ".png", frames, 30.0f, 1, 0, 0, 0, 1000);
        }
    };
    switch (loadProgress_) {
    case 25:
        loadInto(reelPlate_, gfx + "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            loadInto(textureNames_[TexSymbolFirst + s], gfx + "Symbols/" + T::SymbolImages[s]);
        // Both limits apply, so a larger payChartPages_ cannot ask for more than the three pages.
        // Files count from 1: page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < T::PayChartPages; ++page)
            loadInto(textureNames_[TexPayChartFirst + page],
                     gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        loadInto(textureNames_[TexOverlayFirst], gfx + "LineBetOverlayL.png");
        loadInto(textureNames_[TexOverlayFirst + 1], gfx + "LineBetOverlayR.png");
        break;
    case 30:
        loadAnimations({T::Candycorn, T::Gumdrops});
        break;
    case 35:
        loadAnimations({T::Hearts, T::Jellybeans, T::Mint});
        break;
    case 40:
        loadAnimations({T::GumballBonus, T::GummywormBonus, T::RibbonBonus, T::HyperTrigger, T::Sucker});
        break;
    case 45: {
        // The order is that of the panel indices, since names[i] goes into panels_[i].
        static const char* const names[PanelCount] = {
            "CurrentWilds/CurrentWilds_Base.png", "CurrentWilds/Wild1.png", "CurrentWilds/Wild2.png",
            "CurrentWilds/Wild3.png",             "CurrentWilds/WatchWilds.png", "CurrentWilds/CurrentMult.png"};
        for (int i = 0; i < PanelCount; ++i)
            loadInto(panels_[i], gfx + names[i]);
        break;
    }
    case 50:
        swirl_.LoadFrames(gfx + "Symbols/Swirl/Swirl", 2, 2, ".png", 88, 30.0f, 1, 0, 0, 0, 1000);
        loadInto(freeSpinOverlay_, gfx + "FreeSpinOverlay.png");
        // The font must exist before stages 55 and 65, which hand its raw pointer to the texts
        // they create.
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        multiplierFont_->LoadFromImage(gfx + "MultiplierFont.png", 12, 12, '0', MultiplierFontWidths);
        break;
    case 55:
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 0; row < CellRows; ++row) {
                // A text row past the last reel cell borrows the centre of that last cell, which
                // keeps the index inside cellCentres.
                const int cell = row < ReelState::CellCount ? row : ReelState::CellCount - 1;
                const float x = layout_.cellCentres[r][cell].x;
                const float y = layout_.cellCentres[r][cell].y;
                // Positions are fractions of a 1024 by 768 screen. Starting 65 pixels left of the
                // centre with a width of 130 centres the box on the cell, and its top lies 20
                // pixels below the cell's centre.
                cellTexts_[r][row] = MakeMultiplierText(
                    VarnixRect{x - 65.0f / T::BasisWidth, y + 20.0f / T::BasisHeight, 130.0f / T::BasisWidth,
                               32.0f / T::BasisHeight},
                    multiplierFont_.get());
            }
        break;
    case 60: {
        // The former handler leaves the children first, because the move assignment below destroys
        // whatever inGameBonusInput_ still holds.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, IgnoreHyperInput);
        handler->SetInputEnabled(false);
        handler->SetName(HyperInputName);
        // The child is added by raw pointer before the move, as handler is null afterwards. The
        // object keeps its address, and inGameBonusInput_ is its owner.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        for (int i = 0; i < T::ConversionFrames; ++i)
            loadInto(conversionFrames_[i], gfx + "Symbols/HyperSpin/HyperSpin_Convert" + FormatTwoDigits(i) + ".png");
        break;
    }
    case 65:
        multiplierText_ = MakeMultiplierText(VarnixRect{782.0f / T::BasisWidth, 16.0f / T::BasisHeight,
                                                        117.0f / T::BasisWidth, 34.0f / T::BasisHeight},
                                             multiplierFont_.get());
        break;
    default:
        // Stages 70 to 95 load nothing and only advance the progress. At 100 the return skips the
        // addition, so further calls change nothing.
        if (loadProgress_ >= 70 && loadProgress_ <= 95) break;
        return; // loaded
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotVorrandel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [this](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        freeSpinTrig_[n] = open("VRLFreeSpinTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 2; ++n)
        hyperTrig_[n] = open("VRLHyperSpinTrig" + std::to_string(n + 1) + ".ogg");
    freeSpinMusic_ = open("Bonus/FreeSpinBonus/VRLFreeSpinBonusMusic.ogg");
    hyperMusic_ = open("Bonus/HyperSpinsBonus/VRLHyperSpinMusic.ogg");
    // Six samples share three files: n = 0 to 5 opens 1, 2, 3, 1, 2, 3, which gives each file two
    // samples of its own.
    for (int n = 0; n < 6; ++n)
        hyperTransition_[n] = open("Bonus/HyperSpinsBonus/VRLHyperSpinTransition" + std::to_string(n % 3 + 1) + ".ogg");
    for (int n = 0; n < T::AddMultSounds; ++n)
        addMult_[n] = open("Bonus/HyperSpinsBonus/VRLAddMult" + std::to_string(n + 1) + ".ogg");
    for (auto& sample : addFreeSpin_)
        sample = open("Bonus/FreeSpinBonus/VRLAddFreeSpin.ogg");
}

// The reset slots become null, which PlayOwn accepts: it still records the name but plays nothing.
void VideoSlotVorrandel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : freeSpinTrig_)
        sample.reset();
    for (auto& sample : hyperTrig_)
        sample.reset();
    freeSpinMusic_.reset();
    hyperMusic_.reset();
    for (auto& sample : hyperTransition_)
        sample.reset();
    for (auto& sample : addMult_)
        sample.reset();
    for (auto& sample : addFreeSpin_)
        sample.reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotVorrandel::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The texts go before multiplierFont_ because they hold a raw pointer to it.
    for (auto& reel : cellTexts_)
        for (auto& text : reel)
            text.reset();
    multiplierText_.reset();
    multiplierFont_.reset();
}

void VideoSlotVorrandel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (auto& name : panels_)
        UnloadGeneralTexture(name);
    UnloadGeneralTexture(freeSpinOverlay_);
    swirl_.Unload();
    for (auto& name : conversionFrames_)
        UnloadGeneralTexture(name);
}

// --- sounds ---------------------------------------------------------------------------------------------------

void VideoSlotVorrandel::PlayOwn(VarnixSample* sample, const std::string& file) {
    // The name is recorded before the null test, so the record shows what was asked for even if no
    // sample is loaded.
    lastPlayedSound_ = file;
    ++playedSoundCount_;
    playedSounds_.Record(file);
    if (sample) sample->Play(100);
}

std::string VideoSlotVorrandel::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("VRLIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("VRLLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("VRLReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("VRLSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("VRLLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotVorrandel::GetReelSpinLoopName() {
    return Sound("VRLStoryboard.ogg");
}

std::string VideoSlotVorrandel::GetWildWinSoundName() {
    return Sound("VRLWild.ogg");
}

std::string VideoSlotVorrandel::GetFreeSpinMusicName() {
    return Sound("Bonus/FreeSpinBonus/VRLFreeSpinBonusMusic.ogg");
}

// GummywormBonus and RibbonBonus count as bonus symbols elsewhere but give an empty name here;
// only GumballBonus speaks for the free spins.
std::string VideoSlotVorrandel::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::GumballBonus) return Sound("VRLFreeSpinBonus.ogg");
    if (symbol == T::HyperTrigger) return Sound("VRLHyperspinBonus.ogg");
    return std::string();
}

// More than a getter: when a Sucker win is chosen it also clears wildWin_, so calling it changes
// state.
std::string VideoSlotVorrandel::GetWinSoundName() {
    // The largest line win of a symbol with a sound (the first of equal ones).
    const WinRecord* win = LargestSoundedWin(wins_, [](const WinRecord& w) {
        // The kind is tested before the first symbol is read. Lines of Gumball, Gummyworms, Ribbon
        // or a bonus symbol are passed over, so with a Gumball win of 100 and a Mint win of 20 the
        // Mint sound is chosen.
        if (w.kind != WinKindPayline) return false;
        const int32_t s = w.symbols.front();
        return s == T::Candycorn || s == T::Gumdrops || s == T::Hearts || s == T::Jellybeans || s == T::Mint ||
               s == T::Sucker;
    });
    if (!win || win->amount <= 0) return std::string();
    switch (win->symbols.front()) {
    case T::Candycorn:
        return Sound("VRLCandyCorn.ogg");
    case T::Gumdrops:
        return Sound("VRLGumdrops.ogg");
    case T::Hearts:
        return Sound("VRLHearts.ogg");
    case T::Jellybeans:
        return Sound("VRLJellyBeans.ogg");
    case T::Mint:
        return Sound("VRLMint.ogg");
    default:
        // A wild win sounds its own name here, not a second time as the wild-win sound.
        wildWin_ = 0;
        return Sound("VRLWild.ogg");
    }
}

// The reel comes from reelDueToStop_, not from the argument. One stop can start both a Hyper sound
// and a free-spin sound, as the two checks are independent.
void VideoSlotVorrandel::PlayReelStopSound(int) {
    if (inFreeSpins_) return;
    const int a = reelDueToStop_;
    if (a == 0 && ReelShowsHyperTrigger(0))
        PlayOwn(hyperTrig_[0].get(), Sound("VRLHyperSpinTrig1.ogg"));
    else if (a == T::ReelCount - 1 && ReelShowsHyperTrigger(0) && ReelShowsHyperTrigger(T::ReelCount - 1))
        PlayOwn(hyperTrig_[1].get(), Sound("VRLHyperSpinTrig2.ogg"));
    // The Hyper checks above only compare a with fixed reels; from here it indexes arrays, so it
    // must be within 0 to 4.
    if (a < 0 || a >= T::ReelCount) return;
    const int c = CountBonusSymbolsInView(a);
    // The sound needs a count above the reel's index: on the third reel (a = 2) a count of 3 plays
    // VRLFreeSpinTrig3, while 2 stays silent.
    for (int row = 1; row <= T::RowCount; ++row)
        if (T::IsBonusSymbol(liveReels_[a].cells[row].symbol) && a < c && a < 5)
            PlayOwn(freeSpinTrig_[a].get(), Sound("VRLFreeSpinTrig" + std::to_string(a + 1) + ".ogg"));
}

void VideoSlotVorrandel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset, so that the reset cannot overwrite this machine's choices.
    creditCounter_.loopSoundName = Sound("VRLCounterLoop.ogg");
    creditCounter_.endSoundName = Sound("VRLStinger.ogg");
    creditCounter_.playEndSound = true;
    creditCounter_.loopLength = 500.0;
}

// --- the swirl behind winning cells ---------------------------------------------------------------------

void VideoSlotVorrandel::UpdateReelsHook() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int c = 0; c <= rows_ + 1 && c < ReelState::CellCount; ++c)
            if (liveReels_[r].cells[c].state == CellAnimated) {
                // Returning at the first animated cell advances the shared swirl once per call;
                // without it, three animated cells would run it at triple speed.
                swirl_.Update();
                return;
            }
}

// Every winning cell shows the same swirl frame. Highlighted cells are drawn too, but they do not
// advance it, so with no animated cell left the swirl stands still. The cells above and below the
// window are left out.
void VideoSlotVorrandel::DrawUnderReelsHook() {
    if (screen_ != ScreenReels || swirl_.GetFrameCount() == 0) return;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_ && row < ReelState::CellCount; ++row) {
            const int state = liveReels_[r].cells[row].state;
            if (state == CellAnimated || state == CellHighlighted) swirl_.Draw(CellX(r), CellY(r, row));
        }
}
