// VideoSlotLantroveRemastered: the scatter dice. Three or more Scatters roll a total of 2..12 whose movie
// plays on every Scatter; the Scatter pay of their count times the total bet times the total is paid
// with the spin, and the total's image stays on the Scatters until the next spin.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"

#include <string>

namespace T = VideoSlotLantroveRemasteredTables;

// Decides the whole result before anything is shown: it counts the Scatters in rows 1 to RowCount,
// draws the total and fixes the pay. StartInGameBonus then starts the movie of that total,
// UpdateInGameBonusScreen waits for its end, and PayDice adds the win and closes the screen. With
// fewer than three Scatters the total stays 0 and nothing starts.
bool VideoSlotLantroveRemastered::CheckInGameBonusTrigger() {
    inGameBonusTotal_ = 0;
    int scatters = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::Scatter) ++scatters;
    if (scatters < 3) return false;
    // The index runs from 0 and the total shown is always index + 2, so index 5 is a roll of 7.
    // The movies and images are loaded in the same order.
    diceIndex_ = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::DiceTotals));
    // The cast on the first factor makes the whole product 64-bit. A pay of 5 at a total bet of
    // 100 with index 5 gives 5 * 100 * 7 = 3500.
    inGameBonusTotal_ = static_cast<int64_t>(GetPay(T::Scatter, scatters)) * TotalBet() * (diceIndex_ + 2);
    dicePaid_ = false;
    DevLog("dice triggered: " + std::to_string(scatters) + " scatters, total " + std::to_string(diceIndex_ + 2));
    return true;
}

void VideoSlotLantroveRemastered::StartInGameBonus() {
    // The dice roll sounds nothing of its own: its movie is all of it.
    if (VarnixBinkVideo* movie = diceMovies_[diceIndex_].get()) {
        movie->Stop();
        movie->Play(false);
    }
}

void VideoSlotLantroveRemastered::UpdateInGameBonusScreen() {
    // Keeps any further update from paying the same roll again.
    if (dicePaid_) return;
    VarnixBinkVideo* movie = diceMovies_[diceIndex_].get();
    // A movie that is absent or has finished falls through to the pay, so the win never hangs on a
    // movie.
    if (movie && movie->IsPlaying()) {
        movie->Update();
        return;
    }
    PayDice();
}

void VideoSlotLantroveRemastered::PayDice() {
    // Both flags are set before the win is added and the screen ended; from here on
    // DrawReelOverlay shows the total's image.
    dicePaid_ = true;
    diceShown_ = true;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    // No payline produced this win, hence -1.
    record.line = -1;
    record.count = 0;
    record.symbols = {GetInGameBonusSymbol()};
    record.amount = ClampToWinAmount(inGameBonusTotal_);
    record.text = "Scatter Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    AddWin(record);
    DevLog("dice paid " + std::to_string(inGameBonusTotal_));
    EndInGameBonusScreen();
}

void VideoSlotLantroveRemastered::OnSpinStarted() {
    diceIndex_ = 0;
    // Without this the last total would show on any Scatter of the new spin.
    diceShown_ = false;
}

void VideoSlotLantroveRemastered::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    // Drawn before the overlay, so that the total's image, once shown, lies on top of the
    // Scatters.
    DrawInGameBonusReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotLantroveRemastered::DrawInGameBonusReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    VarnixBinkVideo* movie = diceMovies_[diceIndex_].get();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            const int symbol = liveReels_[reel].cells[row].symbol;
            const VarnixPoint at = layout_.cellCentres[reel][row];
            if (symbol == T::Scatter) {
                // One movie serves all Scatters, so every one of them shows the same frame.
                if (movie) movie->DrawAtPoint(at);
            } else if (draw && symbol >= 0 && symbol < T::SymbolCount) {
                draw->DrawImage(textureNames_[TexSymbolFirst + symbol], at.x, at.y + liveReels_[reel].scrollOffset);
            }
        }
}

void VideoSlotLantroveRemastered::DrawReelOverlay() {
    if (!diceShown_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::Scatter) {
                const VarnixPoint at = layout_.cellCentres[reel][row];
                draw->DrawImage(diceImages_[diceIndex_], at.x, at.y);
            }
}
