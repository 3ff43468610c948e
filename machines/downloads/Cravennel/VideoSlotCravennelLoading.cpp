// VideoSlotCravennel: staged loading and release.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotCravennelTables;

namespace {

// Put before the movies, the teasers and the bonus font, which do not use ImageFolder.
const char* const MovieFolder = "../../Slots/Downloads/Downloads09/Cravennel/";

// Gives the full texture name. The drawing code builds its names the same way, and a difference
// between the two would make it ask for a texture that was not loaded here.
std::string CravennelImage(const std::string& name) {
    return std::string(VideoSlotCravennel::ImageFolder) + name;
}

// Without a draw manager the load is skipped silently, and the loading steps still go on.
void LoadCravennelTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

void UnloadCravennelTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

// Frame 12 of the stem "PufferBonus/Puffer/Puffer." ends in "Puffer.12.png".
std::string FrameName(const char* stem, int frame) {
    return CravennelImage(std::string(stem) + FormatTwoDigits(frame) + ".png");
}

// The symbol movies: symbol, file below the symbols' movie folder (or the whole path), texture name.
struct SymbolMovie {
    // Index into animations_, so the rows need not be in symbol order.
    int symbol;
    // LoadStep puts MovieFolder before this in every row; OwnMovieFiles returns it without the
    // folder.
    const char* file;
    const char* texture;
};
// Symbols 2 and 4 have no row, so no movie is loaded for them here.
const SymbolMovie SymbolMovies[] = {
    {0, "Gfx/Symbols/lobster.bik", "SymbolABink"},     {1, "Gfx/Symbols/octopus.bik", "SymbolBBink"},
    {5, "Gfx/Symbols/mermaid.bik", "SymbolCBink"},     {6, "Gfx/Symbols/shark.bik", "SymbolDBink"},
    {7, "Gfx/Symbols/zebra.bik", "SymbolEBink"},       {8, "Gfx/Symbols/bonus1.bik", "SymbolFBink"},
    {9, "Gfx/Symbols/bonus2.bik", "SymbolGBink"},      {10, "Gfx/Symbols/scatter.bik", "SymbolHBink"},
    {11, "Gfx/BubbleBonus/Plus3Spins.bik", "SymbolIBink"}, {12, "Gfx/Symbols/wild.bik", "SymbolJBink"},
    {3, "Gfx/Symbols/clownfish.bik", "SymbolKBink"}};

// One width for each digit from '0' up, so the '1' is 26 wide and the '0' 43. The font has digits
// alone, which is enough for the plain numbers set in the bonus texts.
const int BonusFontWidths[10] = {43, 26, 44, 41, 42, 40, 42, 45, 40, 41};

// The handler starts with its input disabled, so clicks do not reach the bonus until it is
// enabled. The caller adds it as a child and keeps the ownership.
std::unique_ptr<VarnixUserInputHandler> MakeHandler(VideoSlotCravennel* machine, const char* name,
                                                    GUIEventCallback callback) {
    auto handler = std::make_unique<VarnixUserInputHandler>();
    // The callbacks get this pointer back as void* and cast it to VideoSlotCravennel*, so it must
    // be passed as exactly that type.
    handler->SetCallback(machine, callback);
    handler->SetInputEnabled(false);
    handler->SetName(name);
    return handler;
}

// The area is given a plain pointer to the font and does not own it, so the font must be created
// before the area and released after it.
std::unique_ptr<VarnixTextArea> MakeBonusText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// The list UnloadBonusTextures releases. It has to match what LoadStep loads from step 50 on; a
// picture added there and not here would stay loaded. The reel plate, symbols, pay chart and
// overlays of step 25 are not part of it.
std::vector<std::string> VideoSlotCravennel::BonusTextureNames() {
    std::vector<std::string> names = {CravennelImage("PufferBonus/PufferBonusBack.jpg"), CravennelImage("Bubble.png"),
                                      CravennelImage("PufferBonus/SelectaFish.jpg"),
                                      CravennelImage("PufferBonus/Collect.png"),
                                      CravennelImage("PufferBonus/PufferBurst.png"),
                                      CravennelImage("BubbleBonus/SymbolSelector.png"),
                                      CravennelImage("BubbleBonus/BonusPromptL.jpg"),
                                      CravennelImage("BubbleBonus/BonusPromptR.jpg")};
    for (int f = 0; f < T::PufferFrames; ++f)
        names.push_back(FrameName("PufferBonus/Puffer/Puffer.", f));
    for (int f = 0; f < T::PufferFrames; ++f)
        names.push_back(FrameName("PufferBonus/Fins1/Fins1.", f));
    for (int f = 0; f < T::PufferFrames; ++f)
        names.push_back(FrameName("PufferBonus/Fins2/Fins2.", f));
    return names;
}

std::vector<std::string> VideoSlotCravennel::OwnMovieFiles() {
    std::vector<std::string> files;
    for (const SymbolMovie& m : SymbolMovies)
        files.emplace_back(m.file);
    // The title movie has no symbol, so it is not in the table and is added by hand.
    files.emplace_back("Gfx/TitleAnim.bik");
    return files;
}

// Does one slice of the loading per call, chosen by loadProgress_, so the caller can show progress
// between calls. Each case must be a multiple of 5 from 25 to 95, or it would not be reached.
void VideoSlotCravennel::LoadStep() {
    // The engine handles the steps below 25; the return also skips the increment at the end.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = CravennelImage("Reelplate.jpg");
        LoadCravennelTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The picture for T::SymbolPlus3 is named from the image folder itself, the others
            // from its Symbols folder.
            textureNames_[TexSymbolFirst + s] =
                s == T::SymbolPlus3 ? CravennelImage(T::SymbolImages[s]) : CravennelImage(std::string("Symbols/") + T::SymbolImages[s]);
            LoadCravennelTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < payChartPages_; ++page) {
            // Pages count from 0 but the files from 1: page 0 is Payglass1.jpg.
            textureNames_[TexPayChartFirst + page] = CravennelImage("Payglasses/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadCravennelTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = CravennelImage("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = CravennelImage("LineBetOverlayR.png");
        LoadCravennelTexture(textureNames_[TexOverlayFirst]);
        LoadCravennelTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (const SymbolMovie& m : SymbolMovies)
            animations_[m.symbol].LoadVideo(std::string(MovieFolder) + m.file, m.texture, true, SpriteAnimationLoop, 0,
                                            1000, -1);
        break;
    case 45:
        // Slots 40 to 42 lie clear of the symbol movies, which use their symbol numbers, 0 to 12.
        animations_[40].LoadVideo(std::string(MovieFolder) + "Gfx/TitleAnim.bik", "titleAnim", true, SpriteAnimationLoop,
                                  0, 1000, -1);
        animations_[41].LoadFrames(std::string(MovieFolder) + "Gfx/Teasers/TeaserL", 1, 1, ".jpg", 2, 0.25f,
                                   SpriteAnimationLoop, 0, 0, 0, 1000);
        animations_[42].LoadFrames(std::string(MovieFolder) + "Gfx/Teasers/TeaserR", 1, 1, ".jpg", 2, 0.25f,
                                   SpriteAnimationLoop, 0, 0, 0, 1000);
        break;
    case 50: {
        // An earlier handler is taken out of the children before it is replaced, so the child list
        // does not keep a pointer to a deleted object. The new one is added through a plain
        // pointer, and the member then owns it.
        DropChild(bonusGameInput_);
        auto puffers = MakeHandler(this, BonusInputName, PufferInputCallback);
        AddChild(puffers.get());
        bonusGameInput_ = std::move(puffers);
        DropChild(inGameBonusInput_);
        auto picks = MakeHandler(this, InGameInputName, BubblePickCallback);
        AddChild(picks.get());
        inGameBonusInput_ = std::move(picks);
        LoadCravennelTexture(CravennelImage("PufferBonus/PufferBonusBack.jpg"));
        // The body frames load here and the two sets of fins at 55 and 60, which spreads the
        // largest group of pictures over three steps.
        for (int f = 0; f < T::PufferFrames; ++f)
            LoadCravennelTexture(FrameName("PufferBonus/Puffer/Puffer.", f));
        break;
    }
    case 55:
        for (int f = 0; f < T::PufferFrames; ++f)
            LoadCravennelTexture(FrameName("PufferBonus/Fins1/Fins1.", f));
        break;
    case 60:
        for (int f = 0; f < T::PufferFrames; ++f)
            LoadCravennelTexture(FrameName("PufferBonus/Fins2/Fins2.", f));
        break;
    case 65:
        LoadCravennelTexture(CravennelImage("Bubble.png"));
        break;
    case 70:
        LoadCravennelTexture(CravennelImage("PufferBonus/SelectaFish.jpg"));
        break;
    case 75:
        LoadCravennelTexture(CravennelImage("PufferBonus/Collect.png"));
        break;
    case 80:
        LoadCravennelTexture(CravennelImage("PufferBonus/PufferBurst.png"));
        break;
    case 85:
        // Has to come before step 90, where the text areas take a pointer to this font.
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(MovieFolder) + "Fonts/BubbleBonusFont.png", 10, 10, '0', BonusFontWidths);
        break;
    case 90: {
        // Centred across the screen: 0.397 plus half of 0.201 is about 0.498.
        bonusWinText_ = MakeBonusText(0.3974609375f, 0.86067706f, 0.201171875f, 0.11328125f, bonusFont_.get());
        int i = 0;
        // Reel by reel, then row by row, which DrawBubblePrizesAndSelector relies on when it finds
        // a text by (reel - 1) * 3 + (row - 1).
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                bubbleValueTexts_[i++] = MakeBonusText(rect.x, rect.y, rect.width, rect.height, bonusFont_.get());
            }
        break;
    }
    case 95:
        LoadCravennelTexture(CravennelImage("BubbleBonus/SymbolSelector.png"));
        LoadCravennelTexture(CravennelImage("BubbleBonus/BonusPromptL.jpg"));
        LoadCravennelTexture(CravennelImage("BubbleBonus/BonusPromptR.jpg"));
        break;
    default:
        // 35 and 40: nothing.
        break;
    }
    // Step 95 brings this to 100, where it stays; a further call finds no case and changes
    // nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotCravennel::UnloadTextures() {
    Base::UnloadTextures();
    UnloadBonusTextures();
}

// Releases what steps 50 to 95 loaded, apart from the input handlers. The drawing code checks the
// text pointers, so a frame drawn afterwards leaves the texts out.
void VideoSlotCravennel::UnloadBonusTextures() {
    for (const std::string& name : BonusTextureNames())
        UnloadCravennelTexture(name);
    // The texts go before the font, since they hold plain pointers to it.
    for (auto& text : bubbleValueTexts_)
        text.reset();
    bonusWinText_.reset();
    bonusFont_.reset();
}

void VideoSlotCravennel::DestroyControls() {
    // The engine's body deletes the input handlers with the other controls.
    Base::DestroyControls();
}
