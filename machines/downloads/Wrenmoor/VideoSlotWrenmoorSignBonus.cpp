// VideoSlotWrenmoor: the sign bonus (the engine's bonus game on screen 3) and the singers' lines in it.
// Each pick reveals the prize behind a sign; when the picks are spent the sum is paid as "Bonus Paid:"
// with the kept "Free Spins Paid:" record and the spin that started the free spins, in one count-up.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotWrenmoorTables;

namespace {

constexpr float MovieArea[4] = {0.10125f, 0.02f, 0.8f, 0.8f};
constexpr float SingerY = 0.603333f, SingerWidth = 0.3075f, SingerHeight = 0.396667f;
constexpr float MaleX = 0.0975f, FemaleX = 0.64625f;
constexpr float NamesRect[4] = {0.0625f, 0.908333f, 0.91875f, 0.0866667f};
constexpr float CompleteRect[4] = {0.14f, 0.263333f, 0.72125f, 0.323333f};

bool InRect(const float (&rect)[4], float x, float y) {
    return x >= rect[0] && x <= rect[0] + rect[2] && y >= rect[1] && y <= rect[1] + rect[3];
}

float FadeAlpha(uint32_t elapsedMs) {
    // An integer 0..255 reached at a quarter per millisecond (full after 1020 ms).
    const int a = static_cast<int>(std::clamp(static_cast<float>(elapsedMs) * 0.25f, 0.0f, 255.0f));
    return static_cast<float>(a) / 255.0f;
}

void DrawRect(const std::string& name, const float (&rect)[4], float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRect(name, rect[0], rect[1], rect[2], rect[3], &options);
}

void DrawMovie(VarnixBinkVideo* movie, const float (&rect)[4]) {
    if (!movie) return;
    movie->Update();
    DrawRect(movie->GetTextureName(), rect);
}

std::string BonusImage(const std::string& name) {
    return std::string(T::GfxFolder) + "BonusRound/" + name;
}

} // namespace

// --- entry -------------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::UpdateBonusGameTriggered() {
    if (featureState_ == FeatureIdle) {
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        if (!Insta()) {
            featureState_ = FeatureToSecondScreen;
            ClearWins();
            SetAllCellStates(CellShown);
            if (toSecondScreenMovie_) {
                toSecondScreenMovie_->ShowFrame(0);
                toSecondScreenMovie_->Play(false);
            }
            featureTimer_ = Now();
            if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
            PlayOwn(sounds_.starsToPickem.get(), "Bonus/WRMStarsToPickem.ogg");
            return;
        }
    }
    if (featureState_ == FeatureToSecondScreen && toSecondScreenMovie_ && toSecondScreenMovie_->IsPlaying()) return;
    // Phase 12 on screen 3, the MP3 player hidden, the bonus's input on and the case's off.
    EnterBonusGameNow();
}

void VideoSlotWrenmoor::StartBonusGame() {
    featureState_ = FeatureBonusIntro;
    featureTimer_ = Now();
    bonusTotal_ = 0;
    bonusGameTotal_ = 0;
    pickedSign_ = -1;
    hoveredSign_ = -1;
    DealSignPrizes();
    femaleMovieIndex_ = maleMovieIndex_ = 0;
    dialogueLine_ = dialoguePart_ = 0;
    RestartIdleTimer();
    partStartTime_ = Now();
    if (mainLoopMovie_) mainLoopMovie_->Play(true);
    if (femaleMovies_[0]) femaleMovies_[0]->ShowFrame(0);
    if (maleMovies_[0]) maleMovies_[0]->ShowFrame(0);
    if (sounds_.pickemMusic) {
        sounds_.pickemMusic->PlayLooped(0);
        sounds_.pickemMusic->FadeIn(500, 100, FadeInStartNothing);
    }
    soundsPlayed_.Record("WRMPickemMusic.ogg");
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wrenmoor sign bonus started with " + std::to_string(secondScreenPicks_) +
                          " picks");
    // The developer's insta-spin and auto play do not stop for the picks.
    if (Insta()) PlayBonusAtOnce(BonusEvaluated);
}

void VideoSlotWrenmoor::DealSignPrizes() {
    const int64_t totalBet = TotalBet();
    for (int sign = 0; sign < T::SignCount; ++sign) {
        signPicked_[sign] = 0;
        signPrizes_[sign] = 0;
    }
    for (int sign = 0; sign < T::SignCount; ++sign) {
        const int32_t multiple = T::PrizeMultiples[RandomUInt32() % static_cast<uint32_t>(T::PrizeMultipleCount)];
        signPrizes_[sign] = static_cast<int32_t>(std::min<int64_t>(multiple * totalBet, INT32_MAX));
    }
}

int VideoSlotWrenmoor::CountUnpickedSigns() const {
    return static_cast<int>(std::count(std::begin(signPicked_), std::end(signPicked_), uint8_t{0}));
}

bool VideoSlotWrenmoor::IsBonusRunning() const {
    switch (featureState_) {
    case FeatureBonusIntro:
    case FeaturePicking:
    case FeatureSignZoom:
    case FeaturePrizeReveal:
    case FeatureDialogue:
    case FeatureBonusComplete:
    case FeatureBonusClosing:
        return true;
    default:
        return false;
    }
}

// --- the frame --------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::UpdateBonusGameScreen() {
    // The developer's insta-spin and auto play, switched on while the bonus waits for its picks,
    // play it at once as they would have from its start.
    if (Insta() && IsBonusRunning()) {
        PlayBonusAtOnce(BonusEvaluated);
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    const uint32_t now = Now();
    switch (featureState_) {
    case FeatureBonusIntro:
        if (now - featureTimer_ > T::BonusIntroMs) StartDialogue(DialogueBonusStart);
        break;
    case FeaturePicking:
        if (now - idleSince_ > idleTimeoutMs_) {
            featureState_ = FeatureDialogue;
            dialogueKind_ = DialogueIdle;
            previousIdleLine_ = dialogueLine_;
            do {
                dialogueLine_ = static_cast<int32_t>(RandomUInt32() % 6);
            } while (dialogueLine_ == previousIdleLine_);
            dialoguePart_ = 0;
            StartDialoguePart();
        } else {
            HoverBonusAt(mouse.x, mouse.y);
        }
        break;
    case FeatureSignZoom: {
        VarnixBinkVideo* zoom = pickedSign_ >= 0 ? signZoomMovies_[pickedSign_].get() : nullptr;
        if (zoom && zoom->IsPlaying()) break;
        featureState_ = FeaturePrizeReveal;
        const int64_t prize = pickedSign_ >= 0 ? signPrizes_[pickedSign_] : 0;
        const int64_t totalBet = TotalBet();
        const int sound = prize <= T::AveragePickMultiple * totalBet ? 0
                          : prize >= T::GoodPickMultiple * totalBet  ? 2
                                                                     : 1;
        PlayOwn(sounds_.credits[sound].get(), "Bonus/WRMCredits" + std::to_string(sound + 1) + ".ogg");
        featureTimer_ = now;
        break;
    }
    case FeaturePrizeReveal:
        if (now - featureTimer_ > T::PrizeRevealMs) EndReveal();
        break;
    case FeatureDialogue:
        UpdateDialogue();
        break;
    case FeatureBonusClosing:
        if (!starTransitionMovie_ || !starTransitionMovie_->IsPlaying()) PayOutBonus();
        break;
    default:
        break;
    }
}

void VideoSlotWrenmoor::HoverBonusAt(float x, float y) {
    const int before = hoveredSign_;
    hoveredSign_ = -1;
    for (int sign = 0; sign < T::SignCount && hoveredSign_ < 0; ++sign)
        if (!signPicked_[sign] && InRect(T::SignRects[sign], x, y)) hoveredSign_ = sign;
    if (hoveredSign_ >= 0 && hoveredSign_ != before) PlayOwn(sounds_.mouseOver.get(), "Bonus/WRMMouseOver.ogg");
}

void VideoSlotWrenmoor::EndReveal() {
    if (pickedSign_ >= 0 && !signPicked_[pickedSign_]) {
        signPicked_[pickedSign_] = 1;
        bonusTotal_ += signPrizes_[pickedSign_];
    }
    const int64_t prize = pickedSign_ >= 0 ? signPrizes_[pickedSign_] : 0;
    if (secondScreenPicks_ <= 0) {
        StartDialogue(DialogueBonusOver);
        return;
    }
    // Picks left and no sign: a fresh board.
    if (CountUnpickedSigns() == 0) DealSignPrizes();
    const int64_t totalBet = TotalBet();
    if (prize <= T::AveragePickMultiple * totalBet)
        StartDialogue(DialogueAveragePick);
    else if (prize >= T::GoodPickMultiple * totalBet)
        StartDialogue(DialogueGoodPick);
    else
        BeginPicking();
}

void VideoSlotWrenmoor::BeginPicking() {
    featureState_ = FeaturePicking;
    pickedSign_ = -1;
    hoveredSign_ = -1;
    RestartIdleTimer();
}

void VideoSlotWrenmoor::ListBonusWin() {
    bonusGameTotal_ = bonusTotal_;
    RecordBonusStats();
    featureState_ = FeatureBonusClosing;
    AddWin(MakeFeatureWin(T::SymbolScatter)); // "Bonus Paid:", the closing state still set
    featureState_ = FeatureIdle;
    if (developerMode_) Platform::LogLine("Dev Mode: Wrenmoor sign bonus paid " + std::to_string(bonusGameTotal_));
}

void VideoSlotWrenmoor::PayOutBonus() {
    ListBonusWin();
    if (sounds_.pickemMusic) sounds_.pickemMusic->FadeOut(250, sounds_.pickemMusic->GetVolume(), FadeEndStop);
    EndBonusScreen();
}

void VideoSlotWrenmoor::RecordBonusStats() {
    RecordFeatureRound(T::BonusBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}

void VideoSlotWrenmoor::EndBonusScreen() {
    // The kept free-spin record goes back; the spin that started the free spins decides its "2X"
    // again and is evaluated with both records (the engine's end: screen 0, its input off).
    if (hasPendingFreeSpinWin_) {
        hasPendingFreeSpinWin_ = 0;
        AddWin(pendingFreeSpinWin_);
    }
    CheckInGameBonusTrigger();
    VideoSlotMachine::EndBonusScreen();
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::BonusInputCallback(void* context, GUIEvent event) {
    auto* machine = static_cast<VideoSlotWrenmoor*>(context);
    if (!machine || event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    machine->ClickBonusAt(mouse.x, mouse.y);
}

void VideoSlotWrenmoor::ClickBonusAt(float x, float y) {
    switch (featureState_) {
    case FeatureDialogue:
        if (dialogueKind_ != DialogueBonusOver) SkipDialogue();
        break;
    case FeaturePicking:
        for (int sign = 0; sign < T::SignCount; ++sign) {
            if (signPicked_[sign] || !InRect(T::SignRects[sign], x, y)) continue;
            featureState_ = FeatureSignZoom;
            pickedSign_ = sign;
            --secondScreenPicks_;
            if (VarnixBinkVideo* zoom = signZoomMovies_[sign].get()) {
                zoom->ShowFrame(0);
                zoom->Play(false);
                zoom->Update();
            }
            PlayOwn(sounds_.signZoom.get(), "Bonus/WRMSignZoom.ogg");
            break;
        }
        break;
    case FeatureBonusComplete:
        featureState_ = FeatureBonusClosing;
        if (starTransitionMovie_) {
            starTransitionMovie_->ShowFrame(0);
            starTransitionMovie_->Play(false);
        }
        PlayOwn(sounds_.starTransition.get(), "Bonus/WRMStarTransition.ogg");
        break;
    default:
        break;
    }
}

// --- the singers' lines -----------------------------------------------------------------------------------

void VideoSlotWrenmoor::RestartIdleTimer() {
    idleTimeoutMs_ = T::IdleTimeoutMs;
    idleSince_ = Now();
}

int VideoSlotWrenmoor::DrawDialogueLine() {
    const int kind = std::clamp<int32_t>(dialogueKind_, 0, T::DialogueKindCount - 1);
    const int count = T::DialogueLineCounts[kind];
    bool allUsed = true;
    for (int line = 0; line < count; ++line)
        allUsed = allUsed && lineUsed_[kind][line] != 0;
    if (allUsed)
        for (int line = 0; line < count; ++line)
            lineUsed_[kind][line] = 0;
    int line = 0;
    do {
        line = kind == DialogueBonusStart ? static_cast<int>(RandomUInt32() & 3u)
                                          : static_cast<int>(RandomUInt32() % static_cast<uint32_t>(count));
    } while (lineUsed_[kind][line]);
    lineUsed_[kind][line] = 1;
    dialoguePart_ = 0;
    return line;
}

void VideoSlotWrenmoor::StartDialogue(int kind) {
    featureState_ = FeatureDialogue;
    dialogueKind_ = kind;
    dialogueLine_ = DrawDialogueLine();
    StartDialoguePart();
}

VarnixBinkVideo* VideoSlotWrenmoor::SingerMovie(int speaker) const {
    if (speaker == T::SpeakerFemale) return femaleMovies_[std::clamp<int32_t>(femaleMovieIndex_, 0, 2)].get();
    return maleMovies_[std::clamp<int32_t>(maleMovieIndex_, 0, 2)].get();
}

void VideoSlotWrenmoor::StartDialoguePart() {
    partStartTime_ = Now();
    const int kind = std::clamp<int32_t>(dialogueKind_, 0, T::DialogueKindCount - 1);
    if (dialogueLine_ < 0 || dialogueLine_ >= T::DialogueLineCounts[kind]) return;
    const T::DialogueLine& line = T::DialogueLines[kind][dialogueLine_];
    if (dialoguePart_ < 0 || dialoguePart_ >= line.partCount) return;
    const T::DialoguePart& part = line.parts[dialoguePart_];
    (part.speaker == T::SpeakerFemale ? femaleMovieIndex_ : maleMovieIndex_) = part.movie;
    if (VarnixBinkVideo* movie = SingerMovie(part.speaker)) {
        movie->Play(true);
        movie->Update();
    }
    std::unique_ptr<VarnixSample>& voice = part.speaker == T::SpeakerFemale ? sounds_.femaleVoice : sounds_.maleVoice;
    if (voice) {
        voice->OpenStreamString(Sound(std::string("Voices/") + part.file), SoundGroupEffects);
        voice->Play(100);
    }
    soundsPlayed_.Record(std::string("Voices/") + part.file);
}

void VideoSlotWrenmoor::UpdateDialogue() {
    const int kind = std::clamp<int32_t>(dialogueKind_, 0, T::DialogueKindCount - 1);
    if (dialogueLine_ < 0 || dialogueLine_ >= T::DialogueLineCounts[kind]) {
        EndDialogueLine();
        return;
    }
    const T::DialogueLine& line = T::DialogueLines[kind][dialogueLine_];
    if (dialoguePart_ < 0 || dialoguePart_ >= line.partCount) {
        EndDialogueLine();
        return;
    }
    const T::DialoguePart& part = line.parts[dialoguePart_];
    VarnixBinkVideo* movie = SingerMovie(part.speaker);
    VarnixSample* voice = (part.speaker == T::SpeakerFemale ? sounds_.femaleVoice : sounds_.maleVoice).get();
    if ((voice && voice->IsPlaying()) || Now() - partStartTime_ < part.waitMs) {
        if (movie) movie->Update();
        return;
    }
    // The part is over.
    if (kind == DialogueBonusOver && dialogueLine_ < 6) {
        if (movie) movie->ShowFrame(T::BonusOverHoldFrame);
    } else {
        if (kind == DialogueIdle && dialogueLine_ == 1 && dialoguePart_ == line.partCount - 1 && movie) movie->Stop();
        (part.speaker == T::SpeakerFemale ? femaleMovieIndex_ : maleMovieIndex_) = T::MovieTalking;
        if (VarnixBinkVideo* talking = SingerMovie(part.speaker)) talking->ShowFrame(0);
    }
    if (dialoguePart_ + 1 < line.partCount) {
        ++dialoguePart_;
        StartDialoguePart();
        return;
    }
    EndDialogueLine();
}

void VideoSlotWrenmoor::EndDialogueLine() {
    if (dialogueKind_ == DialogueBonusOver) {
        featureState_ = FeatureBonusComplete;
        featureTimer_ = Now();
        return;
    }
    featureState_ = FeaturePicking;
    hoveredSign_ = -1;
    pickedSign_ = -1;
    RestartIdleTimer();
}

void VideoSlotWrenmoor::SkipDialogue() {
    femaleMovieIndex_ = maleMovieIndex_ = T::MovieTalking;
    if (femaleMovies_[0]) femaleMovies_[0]->ShowFrame(0);
    if (maleMovies_[0]) maleMovies_[0]->ShowFrame(0);
    if (sounds_.femaleVoice) sounds_.femaleVoice->Stop();
    if (sounds_.maleVoice) sounds_.maleVoice->Stop();
    featureState_ = FeaturePicking;
    hoveredSign_ = -1;
    pickedSign_ = -1;
    RestartIdleTimer();
}

// --- at once ----------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::RevealPickNow(int sign) {
    signPicked_[sign] = 1;
    bonusTotal_ += signPrizes_[sign];
}

void VideoSlotWrenmoor::PlayBonusAtOnce(BonusAtOnce how) {
    const bool running = IsBonusRunning();
    if (!running) {
        // Not begun yet (leaving during the free spins that won it): a board of its own.
        bonusTotal_ = 0;
        DealSignPrizes();
    }
    // A pick whose sign is zooming or revealing is counted as its reveal ends.
    if ((featureState_ == FeatureSignZoom || featureState_ == FeaturePrizeReveal) && pickedSign_ >= 0 &&
        !signPicked_[pickedSign_])
        RevealPickNow(pickedSign_);
    while (secondScreenPicks_ > 0) {
        if (CountUnpickedSigns() == 0) DealSignPrizes();
        for (int sign = 0; sign < T::SignCount; ++sign)
            if (!signPicked_[sign]) {
                RevealPickNow(sign);
                break;
            }
        --secondScreenPicks_;
    }
    secondScreenPicks_ = 0;
    pickedSign_ = -1;
    if (sounds_.femaleVoice) sounds_.femaleVoice->Stop();
    if (sounds_.maleVoice) sounds_.maleVoice->Stop();
    if (sounds_.pickemMusic) sounds_.pickemMusic->Stop();
    if (starTransitionMovie_) starTransitionMovie_->Stop();
    bonusGameTotal_ = bonusTotal_;
    if (how == BonusWithTheSpin) {
        RecordFeatureRound(T::BonusBlockOffset, bonusGameTotal_);
        featureState_ = FeatureIdle;
        if (developerMode_) Platform::LogLine("Dev Mode: Wrenmoor sign bonus paid " + std::to_string(bonusGameTotal_));
        if (bonusGameTotal_ > 0) {
            leaveBonusWin_ = WinRecord{};
            leaveBonusWin_.kind = WinKindScatterAnywhere;
            leaveBonusWin_.line = -1;
            leaveBonusWin_.count = 0;
            leaveBonusWin_.symbols = {T::SymbolScatter};
            leaveBonusWin_.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
            leaveBonusWin_.text = "Bonus Paid:" + FormatMoney(leaveBonusWin_.amount, MoneyFormatUnitsNoSymbol);
            hasLeaveBonusWin_ = 1;
        }
        bonusGameTotal_ = 0;
        return;
    }
    ListBonusWin();
    EndBonusScreen();
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotWrenmoor::DrawSigns() {
    for (int sign = 0; sign < T::SignCount; ++sign) {
        const std::string n = std::to_string(sign + 1);
        if (signPicked_[sign])
            DrawRect(BonusImage("Greyouts/" + n + ".png"), T::SignRects[sign]);
        else if (featureState_ == FeaturePicking && sign == hoveredSign_)
            DrawRect(BonusImage("MOs/" + n + ".png"), T::SignRects[sign]);
    }
}

void VideoSlotWrenmoor::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const uint32_t elapsed = Now() - featureTimer_;
    if (featureState_ != FeatureSignZoom && featureState_ != FeaturePrizeReveal)
        DrawMovie(mainLoopMovie_.get(), MovieArea);
    if (featureState_ == FeatureSignZoom && pickedSign_ >= 0) DrawMovie(signZoomMovies_[pickedSign_].get(), MovieArea);
    if (featureState_ == FeaturePrizeReveal && pickedSign_ >= 0) {
        const float alpha = FadeAlpha(elapsed);
        DrawRect(BonusImage("SignEndFrames/Sign" + std::to_string(pickedSign_ + 1) + ".png"), MovieArea);
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        if (draw) draw->DrawImage(BonusImage("WrenmoorFontBacker.png"), 0.50125f, 0.42f, &options);
        if (prizeText_) {
            prizeText_->SetFont(signFonts_[pickedSign_].get());
            prizeText_->SetCentre(0.50125f, 0.42f);
            prizeText_->SetText(std::to_string(signPrizes_[pickedSign_]) + ":");
            prizeText_->SetAlpha(alpha);
            prizeText_->Draw(&options);
        }
    }
    DrawRect(BonusImage("BonusOverlay.png"), {0.0f, 0.0f, 1.0f, 1.0f});
    if (picksText_) {
        Varnix2DDrawOptions half;
        half.scale = 0.5f;
        picksText_->SetCentre(0.055f, 0.461667f);
        picksText_->SetText(std::to_string(secondScreenPicks_));
        picksText_->SetAlpha(1.0f);
        picksText_->Draw(&half);
    }
    if (totalText_) {
        totalText_->SetCentre(0.493125f, 0.0708333f);
        totalText_->SetText(std::to_string(bonusTotal_));
        totalText_->Draw(nullptr);
    }
    if (featureState_ == FeatureBonusComplete)
        DrawRect(BonusImage("BonusRoundComplete.png"), CompleteRect, FadeAlpha(elapsed));
    if (featureState_ == FeatureBonusIntro) {
        // The singers walk in from the sides and the names fade in.
        const float t = static_cast<float>(elapsed) / static_cast<float>(T::SingersWalkInMs);
        const float maleX = std::clamp((1.0f - t) * -0.345f + t * MaleX, -0.345f, MaleX);
        const float femaleX = std::max((1.0f - t) * 0.35375f + FemaleX, FemaleX);
        DrawMovie(SingerMovie(T::SpeakerMale), {maleX, SingerY, SingerWidth, SingerHeight});
        DrawMovie(SingerMovie(T::SpeakerFemale), {femaleX, SingerY, SingerWidth, SingerHeight});
        const int names = static_cast<int>(std::clamp(static_cast<float>(elapsed) / 6.0f, 0.0f, 255.0f));
        DrawRect(BonusImage("NamesOverlay.png"), NamesRect, static_cast<float>(names) / 255.0f);
    }
    if (featureState_ == FeaturePicking || featureState_ == FeatureDialogue) DrawSigns();
    if (featureState_ != FeatureBonusIntro) {
        DrawMovie(SingerMovie(T::SpeakerMale), {MaleX, SingerY, SingerWidth, SingerHeight});
        DrawMovie(SingerMovie(T::SpeakerFemale), {FemaleX, SingerY, SingerWidth, SingerHeight});
        DrawRect(BonusImage("NamesOverlay.png"), NamesRect);
    }
    DrawForeground();
}
