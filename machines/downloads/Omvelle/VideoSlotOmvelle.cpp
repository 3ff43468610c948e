/*
 * Puts Omvelle's own art, pays and strips into the placeholder machine. The constructor hands the
 * base its description and then builds the machine; after that LoadStep is called again and again,
 * and loadProgress_ decides what each call does. The shared engine handles progress below 25, this
 * class loads textures at 25 and symbol movies at 30, and the remaining steps just move the
 * progress on. The table loaders let the engine fill its defaults first and then write over them
 * from OmvelleTables.
 */
#include "machines/downloads/Omvelle/VideoSlotOmvelle.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "machines/downloads/Omvelle/OmvelleTables.h"

namespace T = OmvelleTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t RotationPeriodMs = 1000;

// Without a draw manager the load is skipped without an error, so callers can still fill in their
// texture names when nothing can be drawn.
void LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
}

} // namespace

// The movie fields name the wild's movie; the other eight are in OmvelleTables.
const VideoSlotPlaceholder::Instance VideoSlotOmvelle::Description = {
    GameId, "VideoSlotOmvelle", "OMVELLE_SYMBOL_WILD_Bink",
    "../../Slots/Downloads/Downloads10/Omvelle/Gfx/Symbols/Wild.bik"};

VideoSlotOmvelle::VideoSlotOmvelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotPlaceholder(host, sceneManager, keyboard, mouse, Description) {
    // Called from this constructor because virtual calls made while a base is under construction
    // do not reach the overrides of this class.
    BuildMachine();
}

VideoSlotOmvelle::~VideoSlotOmvelle() = default;

void VideoSlotOmvelle::ResetMachineState() {
    // The base reset comes first so that the two values below are the ones that remain. LoadArt
    // later reads payChartPages_ to know how many pay chart pages to load.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = Lines;
    payChartPages_ = 3;
}

// --- loading ---------------------------------------------------------------------------------------------

void VideoSlotOmvelle::LoadStep() {
    // Goes straight to VideoSlotMachine, past the placeholder's own LoadStep. The switch below
    // takes over at exactly 25; a value between 26 and 49 that is not a multiple of 5 matches no
    // case and leaves the progress where it is.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        LoadArt();
        loadProgress_ = 30;
        return;
    case 30:
        LoadSymbolMovies();
        loadProgress_ = 35;
        return;
    // These steps have nothing to load. They carry the progress from 35 through 40 and 45 to 50,
    // where the default case takes over.
    case 35:
    case 40:
    case 45:
        loadProgress_ += 5;
        return;
    default:
        if (loadProgress_ >= 50) AdvanceEmptyLoadSteps();
        return;
    }
}

void VideoSlotOmvelle::LoadArt() {
    reelPlate_ = T::ReelPlate;
    LoadNamedTexture(reelPlate_);
    for (int s = 0; s < T::SymbolCount; ++s) {
        textureNames_[TexSymbolFirst + s] = T::SymbolImages[s];
        LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
    }
    // Pages count from 0 but file names from 1, so page 0 loads Payglass1.jpg. The second
    // condition stops the loop before the player box's slot, which a larger page count would
    // otherwise overwrite.
    for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
        textureNames_[TexPayChartFirst + page] = std::string(T::PayChartPrefix) + std::to_string(page + 1) + ".jpg";
        LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
    }
    textureNames_[TexOverlayFirst] = T::LineBetOverlayLeft;
    LoadNamedTexture(textureNames_[TexOverlayFirst]);
    textureNames_[TexOverlayFirst + 1] = T::LineBetOverlayRight;
    LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
}

void VideoSlotOmvelle::LoadSymbolMovies() {
    for (int s = 0; s < T::SymbolCount; ++s) {
        if (!T::SymbolMovies[s]) continue;
        // The animation slot is the symbol number, so slots of symbols without a movie stay
        // unloaded.
        animations_[s].LoadVideo(std::string(T::MovieFolder) + T::SymbolMovies[s], T::SymbolMovieTextures[s], false,
                                 SpriteAnimationLoop, 0, RotationPeriodMs, -1);
    }
}

// --- tables and symbols ------------------------------------------------------------------------------------

void VideoSlotOmvelle::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Rows beyond the thirteen symbols keep what the base loader put there. MaxCountOfAKind must
    // not exceed 5, the width of the source rows.
    for (int s = 0; s < T::SymbolCount; ++s)
        for (int c = 0; c < MaxCountOfAKind; ++c)
            payTable_[s][c] = T::PayTable[s][c];
}

void VideoSlotOmvelle::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // StripSet() is used directly as an index, so it has to give 0 for Real World or 1 for Dream
    // World.
    CopyReelStrips(T::Strips[StripSet()]);
}

// Symbol 11 does not count as wild, although its image is a wild; it is an ordinary line symbol
// with its own pay row.
bool VideoSlotOmvelle::IsWild(int symbol) {
    return symbol == T::SymbolWild;
}
bool VideoSlotOmvelle::IsScatter(int symbol) {
    return symbol == T::SymbolScatter;
}
int VideoSlotOmvelle::GetWildSymbol() {
    return T::SymbolWild;
}
int VideoSlotOmvelle::GetScatterSymbol() {
    return T::SymbolScatter;
}
