// Statistics: the session record of the hands played since the last insertion or variant switch,
// its clock, adding it into the player's stored record, and the statistics page of a variant.
#include "poker/VideoPoker2010GameClass.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "poker/VideoPokerPayTables.h"
#include "progress/StatsManager.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// Formats through a 256-byte stack buffer, so text past 255 characters is cut off. The attribute
// on this declaration makes the compiler check the arguments against the format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// Gives -1 when there is no roster, so callers need no null check of their own.
int CurrentPlayerId() {
    const PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentPlayerId() : -1;
}

// An int, because it is compared with the byte count from ReadStats and passed to calls that also
// take ints.
constexpr int RecordSize = static_cast<int>(VideoPokerStatsRecord::Size);

// Fixes the variant at compile time, which gives each variant a plain function without a variant
// parameter. GetVariantStatsPageFunction hands these out as function pointers.
template <int Variant>
void BuildVariantStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    VideoPoker2010GameClass::BuildStatsPage(record, lines, r, g, b, a, Variant);
}

} // namespace

// --- the session -------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::OpenSession() {
    session_ = std::make_unique<VideoPokerStatsRecord>();
    sessionStart_ = timeGetTime();
    // The image is filled before the window below is given its address, so the first print shows
    // the new session and not the bytes of the one before.
    StoreSessionImage();
    // The table session window shows the variant's block of this session, reprinted every
    // SessionWindowRefreshMs in white with the page registered for the variant.
    if (StatsManager* stats = GetStatsManager())
        stats->OpenTableSessionWindow(GameIdVideoPoker, sessionImage_.data(), SessionWindowRefreshMs, variant_,
                                      RecordSize);
}

// The session window is given sessionImage_, not session_, so a change to session_ has to be
// followed by this call to show up there. Without a session the image keeps its last contents.
void VideoPoker2010GameClass::StoreSessionImage() {
    if (session_) session_->ToBytes(sessionImage_.data());
}

void VideoPoker2010GameClass::UpdateSessionClock() {
    if (!session_) return;
    // Worked out afresh from the start time instead of being added up, so calling this often does
    // not build up rounding loss: 5999 ms gives 5 seconds. FlushSessionStats does not update the
    // clock itself; it saves the value last set here.
    session_->blocks[variant_].secondsPlayed = (timeGetTime() - sessionStart_) / 1000u;
    StoreSessionImage();
}

void VideoPoker2010GameClass::RecordHandStats(PokerHand hand, VideoPokerVariant variant) {
    // Hands settled while no session is open are not counted.
    if (!session_ || !IsValidVideoPokerVariant(variant)) return;
    VideoPokerStatsRecord::Block& block = session_->blocks[variant];
    ++block.handsPlayed;
    const int32_t pay = PayoutCredits(variant, hand, handBet_);
    if (pay > 0)
        ++block.winningHands;
    else
        ++block.losingHands;
    const int64_t denomination = VideoPokerDenominations[denominationIndex_];
    block.totalBet += denomination * handBet_;
    // The pay is gross, so the stake comes off here. With 5 credits bet at a denomination of 25
    // and a pay of 15, totalBet grows by 125 and wonOrLost by (15 - 5) x 25 = 250; a losing hand
    // takes 125 off wonOrLost.
    block.wonOrLost += (static_cast<int64_t>(pay) - handBet_) * denomination;
    StoreSessionImage();
}

// Takes the same game id, player and flag as the ReadStats and WriteStats calls in
// FlushSessionStats, which uses this name for its file check and the .damaged copy. Empty without
// a statistics manager.
std::string VideoPoker2010GameClass::StatsFileName() const {
    const StatsManager* stats = GetStatsManager();
    return stats ? stats->GetStatsFileName(GameIdVideoPoker, CurrentPlayerId(), false) : std::string();
}

void VideoPoker2010GameClass::FlushSessionStats() {
    StatsManager* stats = GetStatsManager();
    if (stats) stats->CloseTableSessionWindow();
    // Moving the record out leaves session_ null whichever return is taken below, so a second
    // flush cannot add the same hands twice and the next InsertMoney opens a new session.
    std::unique_ptr<VideoPokerStatsRecord> session = std::move(session_);
    if (!stats) return;
    const int player = CurrentPlayerId();

    // One byte more than a record tells a longer file from a record.
    std::vector<uint8_t> bytes(VideoPokerStatsRecord::Size + 1, 0);
    const int read = stats->ReadStats(GameIdVideoPoker, player, bytes.data(), RecordSize + 1, false);
    VideoPokerStatsRecord stored = VideoPokerStatsRecord::FromBytes(bytes.data());
    const std::string name = StatsFileName();
    std::string damage;
    // Nothing read and no file is simply a player without statistics yet: damage stays empty and
    // the merge goes ahead. Only when the file exists does the probe have to tell an unreadable
    // file from an empty one.
    if (read == 0 && Platform::FileExists(name)) {
        std::vector<uint8_t> probe;
        if (!Platform::ReadFile(name, probe)) {
            // There but not readable: what it holds is not known, so it is not written over.
            Platform::LogLine("Video poker: the statistics file " + Platform::NormalisePath(name) +
                              " cannot be read; it is left as it is and this session's statistics are not saved");
            return;
        }
        damage = "it is empty";
    } else if (read != 0 && read != RecordSize)
        damage = read > RecordSize
                     ? "it is longer than " + std::to_string(RecordSize) + " bytes"
                     : "it holds only " + std::to_string(read) + " of " + std::to_string(RecordSize) + " bytes";
    else if (read == RecordSize)
        damage = stored.CheckPlausible();
    // An empty damage text means the stored record can be merged; otherwise it holds the reason
    // for the log.
    if (!damage.empty()) {
        // Not a record this game wrote: it is kept as it is under another name, and the player's
        // statistics start again from this session.
        std::vector<uint8_t> original;
        // The copy must succeed before the code goes on, because WriteStats below replaces the
        // original file.
        const bool kept = Platform::ReadFile(name, original) && Platform::WriteFileAtomic(name + ".damaged", original);
        if (!kept) {
            Platform::LogLine("Video poker: the statistics file " + Platform::NormalisePath(name) + " is damaged (" +
                              damage +
                              ") and could not be set aside; it is left as it is and this session's "
                              "statistics are not saved");
            return;
        }
        Platform::LogLine("Video poker: the statistics file " + Platform::NormalisePath(name) + " is damaged (" +
                          damage + "); it is kept as " + Platform::NormalisePath(name) +
                          ".damaged and the statistics start again");
        // stored was decoded from the damaged bytes, so it is replaced by a new record before the
        // merge.
        stored = VideoPokerStatsRecord();
    }
    // There may be no session, as when CashOut runs before any money was inserted; the stored
    // record is then written back without additions.
    if (session) stored.Merge(*session);
    const std::vector<uint8_t> image = stored.ToBytes();
    if (!stats->WriteStats(GameIdVideoPoker, player, image.data(), RecordSize, false))
        Platform::LogLine("Video poker: the statistics could not be written");
}

// --- for the statistics screens ------------------------------------------------------------------------------

void VideoPoker2010GameClass::MergeStats(void* stored, const void* session) {
    // The result is written over stored, while session is only read. Both must point to full
    // records of VideoPokerStatsRecord::Size bytes.
    if (!stored || !session) return;
    VideoPokerStatsRecord merged = VideoPokerStatsRecord::FromBytes(stored);
    merged.Merge(VideoPokerStatsRecord::FromBytes(session));
    merged.ToBytes(stored);
}

void VideoPoker2010GameClass::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                             float a, int variant) {
    if (!lines) return;
    // Cleared before the record and variant are checked, so a bad argument leaves an empty page
    // and not the lines of an earlier one.
    lines->Clear();
    if (!record || !IsValidVideoPokerVariant(variant)) return;
    const VideoPokerStatsRecord::Block s = VideoPokerStatsRecord::FromBytes(record).blocks[variant];
    const StatsColour colour{r, g, b, a};

    lines->Add(Format("Hands Played:\t%d", s.handsPlayed), colour);
    lines->Add(Format("Winning Hands:\t%d", s.winningHands), colour);
    lines->Add(Format("Losing Hands:\t%d", s.losingHands), colour);
    lines->Add(" ", colour);
    lines->Add("Total Amount Bet:\t" + FormatMoney64(s.totalBet, MoneyFormatCents), colour);
    const std::string wonOrLost = "Total Amount Won/Lost:\t" + FormatMoney64(s.wonOrLost, MoneyFormatCents);
    if (s.wonOrLost > 0)
        lines->AddWithValueColour(wonOrLost, colour, StatsColourGreen);
    else if (s.wonOrLost < 0)
        lines->AddWithValueColour(wonOrLost, colour, StatsColourRed);
    else
        lines->Add(wonOrLost, colour);
    // The return is what came back as a share of what was bet: 1000 bet with -250 won/lost gives
    // 750 / 1000, shown as 75.00%. With nothing bet the division is avoided and a fixed 100% is
    // shown.
    if (s.totalBet > 0) {
        const double ret = (static_cast<double>(s.totalBet) + static_cast<double>(s.wonOrLost)) /
                           static_cast<double>(s.totalBet) * 100.0;
        lines->Add(Format("%% Return on Bet\t%.2f%%", ret), colour);
    } else {
        // This text does not pass through Format, so its percent signs are written singly.
        lines->Add("% Return on Bet\t100%", colour);
    }
    lines->Add(" ", colour);
    lines->Add("Time Played:\t" + FormatStatsTimePlayed(s.secondsPlayed), colour);
}

VideoPoker2010GameClass::VariantPageFunction VideoPoker2010GameClass::GetVariantStatsPageFunction(int variant) {
    // Indexed by variant. If VideoPokerVariantCount grows, an entry must be added here, or the new
    // slot is null and that variant has no page.
    static const VariantPageFunction pages[VideoPokerVariantCount] = {
        BuildVariantStatsPage<0>, BuildVariantStatsPage<1>, BuildVariantStatsPage<2>,
        BuildVariantStatsPage<3>, BuildVariantStatsPage<4>, BuildVariantStatsPage<5>,
    };
    return IsValidVideoPokerVariant(variant) ? pages[variant] : nullptr;
}

// The leading :: reaches the free function that this member would otherwise hide. The game's own
// id gets the merge but no page, as a page needs a variant; each variant's id gets both.
void VideoPoker2010GameClass::RegisterStatsFunctions() {
    ::RegisterStatsFunctions(GameIdVideoPoker, MergeStats, nullptr);
    for (int v = 0; v < VideoPokerVariantCount; ++v)
        ::RegisterStatsFunctions(VideoPokerVariantGameIds[v], MergeStats, GetVariantStatsPageFunction(v));
}
