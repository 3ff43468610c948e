// The quiz screen of VideoSlotDulgarth: its loading stages, layout, drawing and release.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

namespace T = VideoSlotDulgarthTables;

namespace {

// Left, top, width and height in pixels of the 1024 x 768 basis; MakeText turns them into
// fractions of the screen.
struct PixelRect {
    float x, y, w, h;
};

// Takes pixels of the 1024 x 768 basis, so the point (512, 384) becomes (0.5, 0.5). Without a draw
// manager or a picture name nothing is drawn.
void DrawCentred(const std::string& name, const T::PixelPoint& p) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->DrawImage(name, p.x / 1024.0f, p.y / 768.0f);
}

// The font is passed as a raw pointer and stays owned by fonts_, so the fonts have to be loaded
// before the texts are made and must outlive their use.
std::unique_ptr<VarnixTextArea> MakeText(const PixelRect& r, VarnixBitmapFont* font, int alignment, bool wrap = false) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f);
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetWordWrap(wrap);
    text->SetText("");
    return text;
}

// Accepts null, which lets the draw methods run for text areas that have not been made.
void DrawText(VarnixTextArea* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->Draw(nullptr);
}

// Text areas, in pixels of the 1024 x 768 basis.
constexpr PixelRect WinTextRect = {755, 698, 250, 53};
// Written as centre minus half the size: 560 wide around x 512 and 86 high around y 429. Change
// the offset and the size together.
constexpr PixelRect EndWinTextRect = {512 - 280, 429 - 43, 560, 86};
constexpr PixelRect ClockRects[3] = {{26, 704, 37, 40}, {85, 704, 37, 40}, {122, 704, 37, 40}};
constexpr PixelRect FirstGuessBonusRect = {863, 616, 149, 31};
constexpr PixelRect QuestionRect = {124, 12, 463, 107};
// Tops of the answer lines A to D, about 29 pixels apart, which is also the height given to each
// line.
constexpr float AnswerTops[4] = {124, 153, 182, 210};
// Index 0 is rung 1 at the bottom; y falls as the rung rises, from 563 to 25. Same index as
// prizeLadder_ and rungTexts_.
constexpr float RungTextPoints[T::RungCount][2] = {{860, 563}, {865, 527}, {869, 490}, {873, 453}, {876, 415},
                                                   {880, 377}, {882, 340}, {884, 301}, {886, 263}, {888, 224},
                                                   {889, 185}, {890, 145}, {890, 105}, {890, 64},  {890, 25}};
// The rung lights' centres, left and right, rung 1 first.
constexpr T::PixelPoint LeftLightPoints[T::RungCount] = {
    {93, 578},    {89, 541},    {83.5f, 504.5f}, {80, 467}, {76, 429},    {74.5f, 391.5f}, {73, 353.5f},  {72, 315.5f},
    {71, 276.5f}, {70.5f, 238}, {69.5f, 198},    {69, 159}, {69, 119.5f}, {68.5f, 79.5f},  {69.5f, 58.5f}};
constexpr T::PixelPoint RightLightPoints[T::RungCount] = {{830, 578},    {835, 541},    {840, 504},       {844, 467},
                                                          {850, 430},    {850, 391.5f}, {852.5f, 353.5f}, {854.5f, 315},
                                                          {856, 276.5f}, {858, 237.5f}, {858.5f, 198.5f}, {859.5f, 159},
                                                          {860, 119},    {860.5f, 79},  {858, 58}};

// The width tables belong to particular font images; LoadQuizAssets pairs them. A redrawn image
// needs its table changed with it.
const int LadderWidths[10] = {20, 9, 16, 15, 20, 18, 21, 18, 20, 21};
const int WinWidths[10] = {37, 17, 29, 28, 37, 33, 37, 33, 37, 37};
const int MeterWidths[10] = {24, 11, 17, 17, 22, 20, 23, 20, 22, 23};
const int EndWidths[10] = {56, 26, 46, 43, 56, 56, 56, 52, 56, 56};

// In the order A to D, matching the answer index used throughout the quiz.
const VarnixColour AnswerColours[4] = {
    VarnixColour(0.0f, 90.0f / 255.0f, 1.0f, 1.0f), VarnixColour(254.0f / 255.0f, 0.0f, 0.0f, 1.0f),
    VarnixColour(1.0f, 1.0f, 0.0f, 1.0f), VarnixColour(0.0f, 254.0f / 255.0f, 0.0f, 1.0f)};

} // namespace

// The quiz positions are kept in pixels and pass through here before they reach a view, so (256,
// 192) becomes (0.25, 0.25).
VarnixPoint VideoSlotDulgarth::Normalised(const T::PixelPoint& p) {
    return VarnixPoint{p.x / 1024.0f, p.y / 768.0f};
}

// The three views must exist already, as none is checked for null.
void VideoSlotDulgarth::InitQuizLayout() {
    promptPanel_->SetPositionToPoint(Normalised(T::PromptPos));
    hammerView_->SetPositionToPoint(Normalised(T::HammerRestPos));
    contestantView_->SetPositionToPoint(Normalised(T::ContestantPos));
}

// Does one stage per call, chosen by loadProgress_, which then grows by 5. The order of the stages
// matters: texts at 50 and 70 need the fonts of 45, and textures at 90 and 95 need the names built
// at 85.
void VideoSlotDulgarth::LoadQuizAssets() {
    const std::string fonts = FontFolder;
    const std::string bonus = std::string(MachineFolder) + "Gfx/Bonus/";
    auto digitFont = [&fonts](const char* file, const int* widths) {
        auto font = std::make_unique<VarnixBitmapFont>();
        font->LoadFromImage(fonts + file, 10, 10, '0', widths);
        return font;
    };
    // The second argument names the texture the movie is opened with; each call here passes a
    // different name, so movies do not share one.
    auto open = [&bonus](const std::string& file, const std::string& texture) {
        auto movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(bonus + file, texture, false);
        return movie;
    };
    switch (loadProgress_) {
    case 45:
        fonts_[FontQuiz] = std::make_unique<VarnixBitmapFont>();
        fonts_[FontQuiz]->LoadIniFile(fonts + "ComicSans20pt.ini");
        fonts_[FontQuiz]->TrimEmptyRows(1, 0);
        fonts_[FontLadder] = digitFont("ladderFont.png", LadderWidths);
        fonts_[FontLadderLit] = digitFont("ladderFontHL.png", LadderWidths);
        fonts_[FontWin] = digitFont("BonusFont.png", WinWidths);
        fonts_[FontMeter] = digitFont("firstQuestonFont.png", MeterWidths);
        fonts_[FontEnd] = digitFont("BonusEndFont.png", EndWidths);
        break;
    case 50: {
        // The old panel is detached before its owner pointer is replaced, so a repeated load
        // leaves no child that points to a destroyed panel.
        DropChild(bonusGameInput_);
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetCallback(this, DulgarthQuizInputCallback);
        panel->SetName("BonusRoundInputPanel");
        // Created with input off; nothing in this stage turns it on.
        panel->SetInputEnabled(false);
        AddChild(panel.get());
        // AddChild got the raw pointer, and ownership moves to the member here; the move does not
        // change the panel's address.
        bonusGameInput_ = std::move(panel);
        const int centreMiddle = TextAlignCentre | TextAlignMiddle;
        const int rightMiddle = TextAlignRight | TextAlignMiddle;
        winText_ = MakeText(WinTextRect, fonts_[FontWin].get(), centreMiddle);
        endWinText_ = MakeText(EndWinTextRect, fonts_[FontEnd].get(), centreMiddle);
        for (int k = 0; k < 3; ++k)
            clockTexts_[k] = MakeText(ClockRects[k], fonts_[FontWin].get(), rightMiddle);
        firstGuessBonusText_ = MakeText(FirstGuessBonusRect, fonts_[FontMeter].get(), centreMiddle);
        // The one text area made with word wrap, since a question may need several lines in its
        // box.
        questionText_ = MakeText(QuestionRect, fonts_[FontQuiz].get(), TextAlignLeft, true);
        for (int k = 0; k < 4; ++k)
            answerTexts_[k] =
                MakeText({124, AnswerTops[k], 463, 29}, fonts_[FontQuiz].get(), TextAlignLeft | TextAlignMiddle);
        break;
    }
    case 55: {
        static const char letters[4] = {'A', 'B', 'C', 'D'};
        for (int k = 0; k < 4; ++k) {
            const std::string letter(1, letters[k]);
            // Relies on the four press movies, and likewise the four genius movies, standing in A
            // to D order in the enumeration; the quiz picks them by adding lookTarget_.
            movies_[MoviePressA + k] = open("ButtonPress" + letter + ".bik", "ButtonPressBink" + letter);
            movies_[MovieGeniusA + k] = open("Genius" + letter + ".bik", "GeniusBink" + letter);
        }
        break;
    }
    case 60:
        movies_[MovieLookUp] = open("ContestantLookUp.bik", "ContestantLookUpBink");
        movies_[MovieHammerHitAB] = open("HammerHitAB.bik", "HammerHitABBink");
        movies_[MovieHammerHitCD] = open("HammerHitCD.bik", "HammerHitCDBink");
        break;
    case 65:
        movies_[MovieGeniusHitAB] = open("HammerHitGeniusAB.bik", "HammerHitGeniusABBink");
        movies_[MovieGeniusHitCD] = open("HammerHitGeniusCD.bik", "HammerHitGeniusCDBink");
        movies_[MovieCrossBToC] = open("LookBtoC.bik", "LookBtoCBink");
        movies_[MovieCrossCToB] = open("LookCtoB.bik", "LookCtoBBink");
        movies_[MovieGeniusToNormal] = open("GeniusToNormal.bik", "GeniusToNormalBINK");
        break;
    case 70:
        // All rungs start with the unlit font; UpdateMeterTexts picks the font again at every
        // draw.
        for (int k = 0; k < T::RungCount; ++k)
            rungTexts_[k] = MakeText({RungTextPoints[k][0], RungTextPoints[k][1], 113, 29}, fonts_[FontLadder].get(),
                                     TextAlignLeft | TextAlignMiddle);
        break;
    case 75:
        endPicture_ = BonusImage("dulgarthEnd.png");
        LoadNamedTexture(endPicture_);
        break;
    case 85: {
        static const char* const names[PictureCount] = {
            "BonusBack.jpg",         "BonusPrompt1.jpg", "BonusPrompt2.jpg", "BonusPrompt3.jpg", "BonusPromptBack.jpg",
            "ContestantDefault.jpg", "Genius.jpg",       "Hammer.png",       "HammerSwing.png"};
        // Fills pictures_ in the order of the names above, so that list must follow the order of
        // the picture constants. Only names are made here; the textures follow at stage 90.
        for (int k = 0; k < PictureCount; ++k)
            pictures_[k] = BonusImage(names[k]);
        static const char* const lookAt[4] = {"LookAtA.jpg", "LookAtB.jpg", "LookAtC.jpg", "LookAtD.jpg"};
        for (int k = 0; k < 4; ++k)
            lookAtPictures_[k] = BonusImage(lookAt[k]);
        for (int k = 0; k < T::RungCount; ++k) {
            // File numbers start at 1 while the arrays start at 0, hence k + 1.
            leftLights_[k] = BonusImage("lightL/lightL" + FormatTwoDigits(k + 1) + ".png");
            rightLights_[k] = BonusImage("lightR/lightR" + FormatTwoDigits(k + 1) + ".png");
        }
        break;
    }
    case 90:
        for (const std::string& name : pictures_)
            LoadNamedTexture(name);
        for (const std::string& name : lookAtPictures_)
            LoadNamedTexture(name);
        break;
    case 95:
        for (int k = 0; k < T::RungCount; ++k) {
            LoadNamedTexture(leftLights_[k]);
            LoadNamedTexture(rightLights_[k]);
        }
        break;
    default:
        break;
    }
    // Outside the switch, so a stage without a case, such as 80, still moves the loading on.
    loadProgress_ += 5;
}

// Covers the textures loaded at stages 75, 90 and 95. A picture added to those stages has to be
// released here as well; fonts, texts and movies are not touched.
void VideoSlotDulgarth::UnloadQuizTextures() {
    for (const std::string& name : pictures_)
        UnloadNamedTexture(name);
    UnloadNamedTexture(endPicture_);
    for (const std::string& name : lookAtPictures_)
        UnloadNamedTexture(name);
    for (int k = 0; k < T::RungCount; ++k) {
        UnloadNamedTexture(leftLights_[k]);
        UnloadNamedTexture(rightLights_[k]);
    }
}

// --- drawing -------------------------------------------------------------------------------------------------

void VideoSlotDulgarth::DrawBonusGameScreen() {
    // Done before the early return for the intro, because the prompts take clicks too.
    RegisterQuizControls();
    if (quizState_ == QuizIntro) {
        DrawCentred(pictures_[PicPromptBack], T::ScreenCentre);
        promptPanel_->Draw();
        return;
    }
    DrawCentred(pictures_[PicBonusBack], T::ScreenCentre);
    hammerView_->Draw();
    contestantView_->Draw();
    // The lights of rung 1 are lit from the start, one more on each side per right answer.
    for (int i = 0; i < T::RungCount && i <= rung_; ++i) {
        // The loop includes rung_ itself: at rung_ 0 one pair is lit, at 3 four pairs. On a full
        // ladder the first condition stops it at the last light.
        DrawCentred(leftLights_[i], LeftLightPoints[i]);
        DrawCentred(rightLights_[i], RightLightPoints[i]);
    }
    // The range test depends on the order of the state constants, with the playing states lying
    // between QuizLookUp and QuizEnded. The index check keeps the table reads in bounds.
    if (quizState_ >= QuizLookUp && quizState_ <= QuizEnded && currentQuestion_ >= 0 &&
        currentQuestion_ < T::QuestionCount) {
        if (questionText_) {
            questionText_->SetTextColour(VarnixColour(1.0f, 1.0f, 1.0f, 1.0f));
            DrawText(questionText_.get(), T::DulgarthQuestions[currentQuestion_]);
        }
        static const char* const labels[4] = {"A) ", "B) ", "C) ", "D) "};
        for (int k = 0; k < 4; ++k) {
            if (!answerTexts_[k]) continue;
            answerTexts_[k]->SetTextColour(AnswerColours[k]);
            // The table holds the answers grouped by letter, first A for every question, then B
            // and so on. With 100 questions, answer C of question 7 would be entry 207.
            DrawText(answerTexts_[k].get(),
                     std::string(labels[k]) + T::DulgarthAnswers[T::QuestionCount * k + currentQuestion_]);
        }
    }
    UpdateClockText();
    UpdateMeterTexts();
    // Drawn after the board, so the end picture covers it; during play the panel has alpha 0.
    promptPanel_->Draw();
    if (quizState_ == QuizEnded && endWinText_) {
        // The total fades in with the end picture.
        endWinText_->SetText(std::to_string(bonusGameTotal_));
        Varnix2DDrawOptions options;
        // EndQuiz starts the panel at alpha 0, so reading its alpha at each draw keeps figure and
        // picture in step without a second fade.
        options.alpha = promptPanel_->GetAlpha();
        endWinText_->Draw(&options);
    }
}

void VideoSlotDulgarth::RegisterQuizControls() {
    // Nothing is registered during the insta-spin, where the quiz plays itself without clicks.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_) || !bonusGameInput_) return;
    // The quiz takes a click anywhere on its screen: on the prompts it goes on, while the contestant
    // presses an answer it strikes him (at most three strikes a question), at the end it collects.
    const VarnixRect wholeScreen{0.0f, 0.0f, PixelBasisWidth, PixelBasisHeight};
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The cases mirror the conditions in OnQuizInput and must change together with them, or a
    // control would be listed that a click does not serve.
    switch (quizState_) {
    case QuizIntro:
        // promptClicks_ counts finished clicks, so the first prompt is registered as Prompt 1.
        ControlRegistry::RegisterPaintedPixels(owner, "Prompt " + std::to_string(promptClicks_ + 1), wholeScreen,
                                               {pictures_[PicPromptBack], promptPanel_->GetTextureName()});
        break;
    case QuizPressing:
        if (guessIndex_ < 3 && !answerLocked_)
            ControlRegistry::RegisterPaintedPixels(owner, "Strike", wholeScreen, {pictures_[PicBonusBack]});
        break;
    case QuizEnded:
        if (!promptPanel_->IsAnimating())
            ControlRegistry::RegisterPaintedPixels(owner, "Collect", wholeScreen,
                                                   {pictures_[PicBonusBack], promptPanel_->GetTextureName()});
        break;
    default:
        break;
    }
}

void VideoSlotDulgarth::UpdateClockText() {
    // Clamped at zero, since a clock step can take clockMs_ below it and a negative value would
    // give broken digits.
    const int32_t seconds = clockMs_ > 0 ? clockMs_ / 1000 : 0;
    const int32_t minutes = seconds / 60;
    // Three separate digits: 125000 ms is 125 seconds, shown as 2, 0 and 5. Only the last digit of
    // the minutes is kept, so the display covers less than ten minutes.
    DrawText(clockTexts_[0].get(), std::to_string(minutes % 10));
    DrawText(clockTexts_[1].get(), std::to_string((seconds - 60 * minutes) / 10));
    DrawText(clockTexts_[2].get(), std::to_string((seconds - 60 * minutes) % 10));
}

// The total shown here already includes the first-guess bonus, which also has its own meter.
void VideoSlotDulgarth::UpdateMeterTexts() {
    DrawText(winText_.get(), std::to_string(bonusGameTotal_));
    DrawText(firstGuessBonusText_.get(), std::to_string(firstGuessBonus_));
    for (int i = 0; i < T::RungCount; ++i) {
        if (!rungTexts_[i]) continue;
        // Lit up to the rungs already won: with rung_ 3 the indices 0 to 2 are lit. The side
        // lights go one further and mark the rung being played for.
        rungTexts_[i]->SetFont(fonts_[i < rung_ ? FontLadderLit : FontLadder].get());
        DrawText(rungTexts_[i].get(), std::to_string(prizeLadder_[i]));
    }
}
