// VideoSlotSivvermoor: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotSivvermoorTables;

namespace {

// Both fonts are strips whose glyphs start at '0'. The count has to match the length of the width
// table below it, since the two are passed to LoadFromImage together.
constexpr int NumbersGlyphs = 10;
constexpr int ScatterGlyphs = 11;
const int NumbersWidths[NumbersGlyphs] = {26, 26, 26, 26, 26, 26, 26, 26, 26, 26};
const int ScatterWidths[ScatterGlyphs] = {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28};
// Left edges as fractions of the screen width. On the 800-unit layout they are 95, 295, 507 and
// 687.
const float BottomTextX[4] = {0.11875f, 0.36875f, 0.63375f, 0.85875f};

// Creates an empty text area at a position given in screen fractions. The font is passed as a
// plain pointer, so the caller has to keep it alive for as long as the area uses it.
std::unique_ptr<VarnixTextArea> MakeTextArea(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x, y, w, h);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// The set name appears twice, as folder and as file prefix: for picture number 2, "Body.png"
// becomes "Jurors/Juror2/Juror2Body.png".
std::string JurorFile(int juror, const std::string& part) {
    const std::string set = "Juror" + std::to_string(T::JurorPictures[juror]);
    return "Jurors/" + set + "/" + set + part;
}

// The courtroom's images of one loading stage (65..95), names under the bonus folder.
std::vector<std::string> StageImages(int stage) {
    // A stage without pictures returns an empty list, which lets LoadStep call this at every stage
    // without checking first.
    std::vector<std::string> names;
    switch (stage) {
    case 65:
        names.assign(T::RoomImages, T::RoomImages + 9);
        names.push_back("Judge/JudgeBody.png");
        break;
    case 70:
        for (int a = 1; a <= 4; ++a)
            names.push_back("Judge/Arm" + std::to_string(a) + ".png");
        for (const char* head : {"JudgeNormalHead.png", "JudgeBlinkHead.png", "JudgeLookLeftHead.png",
                                 "JudgeLookRightHead.png", "JudgePoundHead.png"})
            names.push_back(std::string("Judge/") + head);
        for (int f = 0; f < T::TwirlFrames; ++f) {
            char name[48];
            // Frames are numbered from 00 with two digits, while the arm pictures above count from
            // 1.
            std::snprintf(name, sizeof(name), "Judge/Gavel/Gavel.%02d.png", f);
            names.push_back(name);
        }
        break;
    case 75:
        // The first 16 signs load here and the last three at stage 80. The two ranges must meet at
        // 16, or a sign is loaded twice or left out.
        names.assign(T::SignImages, T::SignImages + 16);
        break;
    case 80:
        for (int j = 0; j < T::JurorCount; ++j) {
            const std::string set = "Juror" + std::to_string(T::JurorPictures[j]);
            names.push_back(set + "Button.png");
            names.push_back(set + "ButtonHighlite.png");
        }
        names.insert(names.end(), T::SignImages + 16, T::SignImages + 19);
        break;
    case 85:
    case 90:
        // The jurors are split over two stages to spread the work: 0 to 2 at stage 85, and 3 to 5
        // at stage 90.
        for (int j = stage == 85 ? 0 : 3; j < (stage == 85 ? 3 : 6); ++j) {
            names.push_back(JurorFile(j, "Body.png"));
            // Null entries in the table mean that the juror has no such picture, so they are
            // skipped.
            for (const char* head : T::JurorHeads[j])
                if (head) names.push_back(JurorFile(j, head));
            if (T::JurorArms[j] == 1) names.push_back(JurorFile(j, "Hands.png"));
            // The arm count is tested in the loop condition: 3 loads Arm1 to Arm3, 1 has loaded
            // the single hands picture above, and any other value loads no arm.
            for (int a = 1; T::JurorArms[j] == 3 && a <= 3; ++a)
                names.push_back(JurorFile(j, "Arm" + std::to_string(a) + ".png"));
        }
        break;
    case 95:
        for (int c = 0; c < T::CaseCount; ++c) {
            const std::string folder = std::string("Defendants/") + T::DefendantFolders[c] + "/";
            // The pictures of all defendants are loaded, since any case may be drawn. Empty places
            // in the three tables are null and are skipped.
            for (const char* body : T::DefendantBodies[c])
                if (body) names.push_back(folder + body);
            for (const char* head : T::DefendantHeads[c])
                if (head) names.push_back(folder + head);
            for (const char* extra : T::DefendantExtras[c])
                if (extra) names.push_back(folder + extra);
        }
        break;
    default:
        break;
    }
    return names;
}

} // namespace

std::string VideoSlotSivvermoor::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Frames outside 0 to 13 are held at the nearest end, so -1 gives "00" and 20 gives "13". Loading
// and unloading both build their names here, which keeps them identical.
std::string VideoSlotSivvermoor::StrikeFrameName(int frame) {
    char name[24];
    std::snprintf(name, sizeof(name), "%02d", frame < 0 ? 0 : frame > 13 ? 13 : frame);
    return std::string(ImageFolder) + "Symbols/Scatter." + name + ".png";
}

// Walks the same stages as LoadStep and so lists the same names in the same order. They are the
// short names used as keys in pictures_, without the bonus folder.
std::vector<std::string> VideoSlotSivvermoor::CourtroomImages() {
    std::vector<std::string> names;
    for (int stage = 65; stage <= 95; stage += 5)
        for (const std::string& name : StageImages(stage))
            names.push_back(name);
    return names;
}

// Does the work of one stage per call and then moves on by 5. Stages without a case, such as 35 or
// 55, only advance the counter. Below 25 the base class does the loading.
void VideoSlotSivvermoor::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, the pay-chart pages and the line-bet overlays.
        reelPlate_ = std::string(ImageFolder) + "SivvermoorPlate.jpg";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string(ImageFolder) + "Symbols/" + T::SymbolImages[s];
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // At most three pages are loaded, even if payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = std::string(ImageFolder) + "Payglass" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = std::string(ImageFolder) + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = std::string(ImageFolder) + "LineBetOverlayRIGHT.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The seven win movies.
        for (int s = 0; s < T::SymbolCount; ++s)
            if (T::SymbolMovies[s])
                animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovies[s],
                                         T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 50: {
        // The bonus panel takes the courtroom's clicks; the gavel's panel takes the in-game bonus's
        // events and ignores them. The engine enables them by phase and deletes them with its controls.
        DropChild(bonusGameInput_);
        auto bonus = std::make_unique<VarnixUserInputHandler>();
        bonus->SetName(BonusInputName);
        // The machine passes itself as the context, which BonusInputCallback casts back to this
        // class.
        bonus->SetCallback(this, BonusInputCallback);
        bonus->SetInputEnabled(false);
        AddChild(bonus.get());
        bonusGameInput_ = std::move(bonus);
        DropChild(inGameBonusInput_);
        auto gavel = std::make_unique<VarnixUserInputHandler>();
        gavel->SetName(InGameBonusInputName);
        gavel->SetCallback(this, InGameBonusInputCallback);
        gavel->SetInputEnabled(false);
        AddChild(gavel.get());
        inGameBonusInput_ = std::move(gavel);
        break;
    }
    case 65: {
        // Each font is created before the areas that use it, because the areas are given its
        // pointer at once.
        chargeFont_ = std::make_unique<VarnixBitmapFont>();
        chargeFont_->LoadDescriptionFile("../../Gfx/Fonts/FacetExtraBold16x16.fnt");
        // In 800 by 600 units this is a box at 581, 45 that is 201 wide and 116 high.
        chargeArea_ = MakeTextArea(0.72625f, 0.075f, 0.25125f, 0.19333f, chargeFont_.get(), TextAlignLeft);
        chargeArea_->SetWordWrap(true);
        chargeArea_->SetTextColour(VarnixColour(0.0f, 0.0f, 0.5f, 1.0f));
        numbersFont_ = std::make_unique<VarnixBitmapFont>();
        numbersFont_->LoadFromImage(std::string(FileFolder) + "Gfx/SivvermoorNumbers.png", NumbersGlyphs, NumbersGlyphs,
                                    '0', NumbersWidths);
        scatterFont_ = std::make_unique<VarnixBitmapFont>();
        scatterFont_->LoadFromImage(std::string(FileFolder) + "Fonts/ScatterFont.png", ScatterGlyphs, ScatterGlyphs, '0',
                                    ScatterWidths);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                // GetCellRect is called with rows counted from 1, while cellAreas_ counts them
                // from 0, hence the row - 1 below.
                VarnixRect cell{};
                GetCellRect(cell, reel, row);
                cellAreas_[reel][row - 1] = MakeTextArea(cell.x, cell.y, cell.width, cell.height, scatterFont_.get(),
                                                         TextAlignCentre | TextAlignMiddle);
            }
        for (int j = 0; j < T::JurorCount; ++j)
            payoutAreas_[j] = MakeTextArea(T::PayoutAreas[j][0], T::PayoutAreas[j][1], 0.17125f, 0.10833f,
                                           numbersFont_.get(), TextAlignCentre | TextAlignMiddle);
        // The strike frames are loaded by name and not kept in pictures_, so UnloadTextures has to
        // release them separately.
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            for (int f = 0; f < T::GavelFrames; ++f)
                draw->LoadTexture(StrikeFrameName(f), "General");
        bottomFont_ = std::make_unique<VarnixBitmapFont>();
        bottomFont_->LoadIniFile("../../Gfx/Fonts/ArialNarrow15pt.ini");
        for (int k = 0; k < 4; ++k)
            bottomAreas_[k] = MakeTextArea(BottomTextX[k], 0.94833f, 0.1025f, 0.04167f, bottomFont_.get(),
                                           TextAlignCentre | TextAlignMiddle);
        // The position is written as the centre less half the size. The box is 177 by 53 units
        // with its corner at 445, 249.
        totalArea_ = MakeTextArea(0.666875f - 0.22125f / 2, 0.459167f - 0.08833f / 2, 0.22125f, 0.08833f,
                                  numbersFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    }
    default:
        break;
    }
    // The courtroom's pictures (65..95): each set loads its texture.
    for (const std::string& name : StageImages(loadProgress_)) {
        auto picture = std::make_unique<Varnix2DDrawableObject>();
        picture->SetTexture(BonusImage(name));
        pictures_[name] = std::move(picture);
    }
    // The counter stops at 100, so further calls load nothing more.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotSivvermoor::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (auto& entry : pictures_)
        if (entry.second) UnloadNamedTexture(entry.second->GetTextureName());
    pictures_.clear();
    for (int f = 0; f < T::GavelFrames; ++f)
        UnloadNamedTexture(StrikeFrameName(f));
    // The text areas go before the fonts, since they were given plain pointers to them and none
    // should outlive its font.
    chargeArea_.reset();
    totalArea_.reset();
    for (auto& row : cellAreas_)
        for (auto& area : row)
            area.reset();
    for (auto& area : payoutAreas_)
        area.reset();
    for (auto& area : bottomAreas_)
        area.reset();
    chargeFont_.reset();
    numbersFont_.reset();
    scatterFont_.reset();
    bottomFont_.reset();
}
