// VideoSlotFlimmet: the staged loading of the machine's own assets (one stage a frame from progress
// 25), their release, and the wild multiplier shown on winning wilds.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotFlimmetTables;

namespace {

// Given to the plain wild and to both multiplied wilds, so the three hold their end equally long;
// the other symbols get 0.
constexpr uint32_t WildEndHoldMs = 1500;
constexpr int AlignCentreMiddle = 18;
constexpr int TotalFontWidths[10] = {29, 16, 22, 19, 26, 20, 23, 22, 24, 23};
// One width more than the other fonts have: the eleventh is for ':', which the bonus screen
// appends to multiplier prizes. The coloured and the grey font share this table, so their pictures
// need the same glyph widths.
constexpr int BigFontWidths[11] = {48, 28, 37, 32, 42, 34, 40, 37, 40, 38, 47};
constexpr int EndFontWidths[10] = {88, 52, 68, 62, 79, 63, 73, 69, 74, 72};

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotFlimmet::ImageFolder) + name;
}

std::string BonusGfx(const std::string& name) {
    return Gfx("BonusRound/" + name);
}

// Folder and name are separate because the multiplied wilds, "Wild2" and "Wild3", lie in the plain
// wild's folder.
void LoadSymbolAnimation(SpriteAnimation& animation, const std::string& folder, const std::string& name, int frames,
                         uint32_t endHoldMs) {
    animation.LoadFrames(Gfx("Symbols/" + folder + "/" + name + "."), 2, 2, ".png", frames, 15.0f, 1, endHoldMs, 0, 0,
                         1000);
}

// The glyph count comes from the length of the width table, 10 or 11 here, and the first glyph is
// '0'. Adding or removing a width therefore also changes how many glyphs the picture is taken to
// hold.
template <size_t Glyphs> std::unique_ptr<VarnixBitmapFont> LoadFont(const char* file, const int (&widths)[Glyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(VideoSlotFlimmet::FileFolder) + "Gfx/BonusRound/" + file, static_cast<int>(Glyphs),
                        static_cast<int>(Glyphs), '0', widths);
    return font;
}

// Takes its rectangle in pixels and creates the area in screen fractions. The font is handed over
// as a plain pointer while a member of the machine goes on owning it.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(AlignCentreMiddle);
    area->SetText("");
    return area;
}

} // namespace

// Each call does one stage and then adds 5, so the machine's own stages run from 25 to 95. Below
// 25 the base class does the work, and its progress has to reach 25 for the switch to start. A new
// stage needs a free multiple of 5, or must share an existing case.
void VideoSlotFlimmet::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The name is stored even when there is no draw manager, so the slot is filled either way.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // Each name is also kept in bonusTextures_, the list from which UnloadTextures releases them.
    // A bonus picture loaded some other way would not be released there.
    auto loadBonus = [this, draw](const std::string& name) {
        bonusTextures_.push_back(BonusGfx(name));
        if (draw) draw->LoadTexture(bonusTextures_.back(), "General");
    };
    // Both ends are included: 1 to 9 loads nine pictures.
    auto loadFrames = [&loadBonus](const std::string& prefix, int first, int last) {
        for (int f = first; f <= last; ++f)
            loadBonus(prefix + FormatTwoDigits(f) + ".png");
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, Gfx("ReelPlate.jpg"));
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], Gfx(std::string("Symbols/") + T::SymbolArt[s] + ".png"));
        for (int page = 0; page < payChartPages_ && page < 6; ++page)
            load(textureNames_[TexPayChartFirst + page], Gfx("Payglasses/Payglass" + std::to_string(page + 1) + ".jpg"));
        load(textureNames_[TexOverlayFirst], Gfx("LineBetOverlayL.png"));
        load(textureNames_[TexOverlayFirst + 1], Gfx("LineBetOverlayR.png"));
        break;
    case 30:
    case 35:
    case 40: {
        // Progress 30, 35 and 40 pick rows 0, 1 and 2, and -1 fills up the short rows. The flower
        // is left out because it has no animation.
        static const int groups[3][4] = {{T::SymbolAce, T::SymbolBass, T::SymbolBongos, -1},
                                         {T::SymbolHiDrum, T::SymbolKing, T::SymbolLogo, T::SymbolQueen},
                                         {T::SymbolScatter, T::SymbolBonus, T::SymbolWild, -1}};
        for (int s : groups[(loadProgress_ - 30) / 5]) {
            // The test for a negative symbol must come first, since -1 would otherwise index the
            // frame table.
            if (s < 0 || T::SymbolAnimationFrames[s] <= 0) continue;
            LoadSymbolAnimation(animations_[s], T::SymbolArt[s], T::SymbolArt[s], T::SymbolAnimationFrames[s],
                                s == T::SymbolWild ? WildEndHoldMs : 0);
        }
        break;
    }
    case 45:
        // Slot 0 is the wild for a multiplier of 2 and slot 1 the one for 3, as DrawForeground
        // picks them. Both use the plain wild's frame count, so their picture sets must be equally
        // long.
        LoadSymbolAnimation(multipliedWilds_[0], "Wild", "Wild2", T::SymbolAnimationFrames[T::SymbolWild], WildEndHoldMs);
        LoadSymbolAnimation(multipliedWilds_[1], "Wild", "Wild3", T::SymbolAnimationFrames[T::SymbolWild], WildEndHoldMs);
        break;
    case 50: {
        // An earlier handler is dropped before a new one takes its place. The new one is added as
        // a child by plain pointer, while bonusGameInput_ keeps the ownership. It starts disabled,
        // so input has to be enabled when the bonus game wants it.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The fonts come before the text areas because MakeText is given their pointers.
        totalFont_ = LoadFont("BonusTotalFont.png", TotalFontWidths);
        bigFont_ = LoadFont("BonusBigFont.png", BigFontWidths);
        bigGreyFont_ = LoadFont("BonusBigFontGrey.png", BigFontWidths);
        endFont_ = LoadFont("BonusEndFont.png", EndFontWidths);
        // Only the sizes matter for long: the bonus screen moves these areas to the current
        // round's centres before it draws them. It also switches between the coloured and the grey
        // font there.
        static const float itemRects[T::ItemsPerRound][4] = {
            {394, 504, 144, 81}, {519.5f, 504, 144, 77}, {391, 598, 144, 76}, {516.5f, 595, 144, 75}};
        for (int i = 0; i < T::ItemsPerRound; ++i)
            itemTexts_[i] = MakeText(itemRects[i][0], itemRects[i][1], itemRects[i][2], itemRects[i][3], bigFont_.get());
        prizeText_ = MakeText(254, 264, 527, 56, bigFont_.get());
        endText_ = MakeText(85.5f, 288, 864, 111, endFont_.get());
        totalText_ = MakeText(43, 698, 265, 36, totalFont_.get());
        break;
    }
    case 55:
        // The files numbered 1 to 3 land in slots 0 to 2: the beach, the tiki's arrival and the
        // waiting tiki.
        for (int n = 0; n < 3; ++n) {
            movies_[n] = std::make_unique<VarnixBinkVideo>();
            movies_[n]->Open(std::string(FileFolder) + "Gfx/BonusRound/FlimmetBonus" + std::to_string(n + 1) + ".bik",
                             "BackgroundBink" + std::to_string(n + 1), false);
        }
        break;
    case 60:
        loadBonus("SelectionBox.png");
        for (int n = 1; n <= 4; ++n) {
            loadBonus("SelectionBox" + std::to_string(n) + "OC.png");
            loadBonus("SelectionBox" + std::to_string(n) + "MO.png");
        }
        break;
    case 65:
        for (const char* name : {"CongratsFrame.png", "Credits.png", "CreditsPlusBonus.png", "EyeCredits.png",
                                 "GreenEye.png", "GreenEyeMO.png", "RedEye.png", "RedEyeMO.png", "GuaranteedBonus.png",
                                 "SelectEye.png", "SelectOne.png", "WoodBlock.png"})
            loadBonus(name);
        break;
    case 70:
        loadFrames("BassDrum/BassDrum.", 1, 9);
        loadFrames("Bongos/Bongos.", 1, 4);
        break;
    case 75:
        loadFrames("HighDrum/HighDrum.", 1, 8);
        break;
    case 80:
        loadFrames("Maracca/Maracca.", 1, 8);
        break;
    case 85:
        loadFrames("WoodBlockStick/QuickWoodBlockStick.", 1, 2);
        break;
    case 90:
        // The shatter frames count from 0, unlike the instruments' frames, so the bonus screen
        // uses shatterFrame_ without adding 1.
        loadFrames("GreenEyeShatter/GreenEyeShatter.", 0, 16);
        break;
    case 95:
        loadFrames("RedEyeShatter/RedEyeShatter.", 0, 16);
        break;
    default:
        break;
    }
    // Progress stops at 100; further calls then fall through to the default case and load nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// The texts go before the fonts, since they were given plain pointers to them.
void VideoSlotFlimmet::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    for (auto& movie : movies_)
        movie.reset();
    for (auto& text : itemTexts_)
        text.reset();
    for (auto* text : {&prizeText_, &endText_, &totalText_})
        text->reset();
    for (auto* font : {&totalFont_, &bigFont_, &bigGreyFont_, &endFont_})
        font->reset();
}

// Releases what this class loads for itself, the multiplied wilds and the bonus pictures. Clearing
// the list makes a second call harmless and keeps a later load from listing the names twice.
void VideoSlotFlimmet::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (SpriteAnimation& animation : multipliedWilds_)
        animation.Unload();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    bonusTextures_.clear();
}

// --- the wild multiplier on the reels ----------------------------------------------------------------------

void VideoSlotFlimmet::DrawSymbolAnimation(int animation, int reel, int row) {
    // The wild's animation is drawn by DrawForeground, with the spin's multiplier.
    if (animation == T::SymbolWild) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

// A multiplier of 2 takes the first multiplied wild, 3 or more the second, and below 2 the plain
// wild is drawn. The shared animation is updated once before the loops: updating it per cell would
// advance it several times a frame when several wilds show.
void VideoSlotFlimmet::DrawForeground() {
    SpriteAnimation* multiplied = wildMultiplier_ >= 2 ? &multipliedWilds_[wildMultiplier_ == 2 ? 0 : 1] : nullptr;
    if (multiplied && multiplied->GetFrameCount() > 0) multiplied->Update();
    for (int reel = 0; reel < reelCount_ && reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            // Rows count from 1 here, so row 0 is passed over. Only wilds in the animated state
            // are drawn by this method.
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.symbol != T::SymbolWild || cell.state != CellAnimated) continue;
            // The base version is named outright because this class's own DrawSymbolAnimation
            // returns at once for the wild. A multiplied wild without frames draws nothing, with
            // no fallback to the plain one.
            if (!multiplied)
                VideoSlotMachine::DrawSymbolAnimation(T::SymbolWild, reel, row);
            else if (multiplied->GetFrameCount() > 0)
                multiplied->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
}
