// VideoSlotOstrebel: construction, the tables into the engine, the line rule, the Scatters, the
// triggers, the sounds, the statistics sessions with the saved board, and leaving.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "app/PlayerRoster.h"
#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace T = VideoSlotOstrebelTables;

VideoSlotOstrebel::VideoSlotOstrebel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // This has to come first, since it clears searchInProgress_ and footprints_; run after
    // ReadStoredBoard, it would throw away the case just restored.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    Platform::LogLine("Ostrebel Stats size: " + std::to_string(StatsRecordSize));
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0), then
    // the case in progress it keeps.
    LoadStoredStats(StatsRecordSize);
    ReadStoredBoard();
}

// Defaulted here rather than in the class, where the included headers make the sample and video
// classes complete, as unique_ptr needs in order to delete them.
VideoSlotOstrebel::~VideoSlotOstrebel() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotOstrebel::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; no free spins.
    VideoSlotMachine::ResetMachineState();
    // The machine's own values go in after the base reset, so that they have the last word.
    stripLength_ = T::StripLength;
    bonusState_ = SearchIdle;
    searchInProgress_ = 0;
    footprints_.clear();
    reelStopSoundCount_ = 0;
    scatterLandings_ = 0;
    lastCounterLoop_ = -1;
    // The art is not part of the saved board, so a restored case relies on it having been set
    // here.
    for (int i = 0; i < T::ObjectCount; ++i)
        objects_[i].art = T::ObjectArt[i];
    ClearBonusAward();
}

void VideoSlotOstrebel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotOstrebel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strip set is chosen from moneyWorld_ at the time of the call, so this has to run again
    // before a change of world shows on the reels.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotOstrebel::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotOstrebel::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation and triggers ------------------------------------------------------------------------------

void VideoSlotOstrebel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Wilds stand in for all but the Scatter and the Bonus symbol; leading Wilds pay on their own
    // when that pays strictly more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotOstrebel::EvaluateScatters() {
    // Exactly two Scatters pay the total bet; three or more open the weapon hunt instead.
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The house search's award is paid within the spin's own evaluation, so it must be in place
    // before that evaluation runs.
    PayAwardedBonus("Dev Mode: Ostrebel house search paid ");
}

bool VideoSlotOstrebel::CheckBonusGameTrigger() {
    // A false answer leaves bonusGameTotal_ alone and a true one clears it, so this is not a free
    // query: calling it after a search has been played would lose the search's total.
    if (!CheckThreeBonusSymbolsInView(*this)) return false;
    // The trigger's record shows this search's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

bool VideoSlotOstrebel::CheckInGameBonusTrigger() {
    return CheckThreeInGameBonusSymbolsInView(*this);
}

void VideoSlotOstrebel::EndBonusScreen() {
    // A spin that won both features plays the weapon hunt after the house search; the spin is
    // evaluated once the hunt is over, paying both.
    if (CheckInGameBonusTrigger()) {
        // The reels come back and the house search's input group is switched off before the hunt
        // opens. The return then skips the base class's close, which would otherwise go on with
        // the spin while the hunt is still to be played.
        screen_ = ScreenReels;
        EnableGroup(bonusGameInput_.get(), false);
        EnterInGameBonus();
        return;
    }
    Base::EndBonusScreen();
}

void VideoSlotOstrebel::OnSpinStarted() {
    // Both counts belong to one spin. A scatterLandings_ left over from the last spin would let
    // the fourth and fifth reels sound with too few Scatters before them.
    reelStopSoundCount_ = 0;
    scatterLandings_ = 0;
}

bool VideoSlotOstrebel::PlayOwedFeatureAtOnce() {
    // A hunt under way (the engine opens one whose trigger shows) is played out at once and paid with
    // the spin; the house search comes first, played at once by BonusPaidAtEvaluation.
    if (phase_ == featurePhases_.inGameBonus && IsHuntRunning()) {
        PlayHuntAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

// --- sounds ------------------------------------------------------------------------------------------------

void VideoSlotOstrebel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // ownSampleFiles_ and ownSamples_ are parallel lists: entry i of one is the file of entry i of
    // the other, and GetOwnSample relies on it. The names are cleared first so that a second load
    // does not list them twice.
    ownSampleFiles_.clear();
    // The numbers start at 1, so a count of 5 lists DrellowBonusTrig1.ogg to
    // DrellowBonusTrig5.ogg.
    auto numbered = [this](const std::string& stem, int count) {
        for (int n = 1; n <= count; ++n)
            ownSampleFiles_.push_back(stem + std::to_string(n) + ".ogg");
    };
    numbered("DrellowBonusTrig", 5);
    ownSampleFiles_.push_back("Bonus/DrellowBonusMusic.ogg");
    numbered("Bonus/DrellowClueWriting", 4);
    numbered("Bonus/DrellowFootsteps", 5);
    ownSampleFiles_.push_back("Bonus/DrellowMouseOver.ogg");
    ownSampleFiles_.push_back("Bonus/DrellowOpenDoor.ogg");
    numbered("Bonus/DrellowPicks", 5);
    numbered("Bonus/DrellowRollDice", 2);
    ownSampleFiles_.push_back("Scatter/DrellowScatterMusic.ogg");
    numbered("Scatter/DrellowScatterMult", 6);
    numbered("DrellowScatterTrig", 5);
    for (const char* weapon : T::WeaponSoundNames)
        ownSampleFiles_.push_back(std::string("Scatter/Drellow") + weapon + ".ogg");
    ownSamples_.clear();
    for (const std::string& file : ownSampleFiles_) {
        auto sample = std::make_unique<VarnixSample>();
        // The volume group is read off the file name, which here catches the bonus and scatter
        // music. The match is case-sensitive, and a new file with "Music" anywhere in its path
        // would join the music group too.
        const bool music = file.find("Music") != std::string::npos;
        sample->OpenStreamString(Sound(file), music ? SoundGroupMusic : SoundGroupEffects);
        ownSamples_.push_back(std::move(sample));
    }
    // The search sample is opened on each search (PlaySearchSound).
    searchSample_ = std::make_unique<VarnixSample>();
}

// The names in ownSampleFiles_ stay, so until the next LoadSounds the two lists differ in length;
// the double bound in GetOwnSample's loop allows for that.
void VideoSlotOstrebel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    ownSamples_.clear();
    searchSample_.reset();
}

// The file must be spelled exactly as listed in LoadSounds, subfolder included and without the
// machine's folder. The result is null for an unlisted or released sample. ownSamples_ keeps
// ownership, so the pointer must not be held across LoadSounds or ReleaseSounds.
VarnixSample* VideoSlotOstrebel::GetOwnSample(const std::string& file) const {
    for (size_t i = 0; i < ownSampleFiles_.size() && i < ownSamples_.size(); ++i)
        if (ownSampleFiles_[i] == file) return ownSamples_[i].get();
    return nullptr;
}

void VideoSlotOstrebel::NoteSoundPlayed(const std::string& file) {
    // The latest sounds only: a long session must not grow the list for ever.
    ownSoundsPlayed_.Record(file);
}

void VideoSlotOstrebel::PlayOwnSound(const std::string& file) {
    // Noted before the lookup, so a sound counts as played even while no samples are loaded.
    NoteSoundPlayed(file);
    if (VarnixSample* sample = GetOwnSample(file)) sample->Play(100);
}

// The sample is started looped, so it runs on until FadeOutOwnSound or a release ends it.
void VideoSlotOstrebel::FadeInOwnSound(const std::string& file) {
    NoteSoundPlayed(file);
    if (VarnixSample* sample = GetOwnSample(file))
        sample->FadeIn(static_cast<int>(T::MusicFadeMs), 100, FadeInPlayLooped);
}

void VideoSlotOstrebel::FadeOutOwnSound(const std::string& file) {
    if (VarnixSample* sample = GetOwnSample(file)) sample->FadeOut(static_cast<int>(T::MusicFadeMs), -1, FadeEndStop);
}

// There is one search sample for all objects, so a new search destroys the last one's sample
// whether or not it had finished. An art outside the table neither plays nor is noted.
void VideoSlotOstrebel::PlaySearchSound(int art) {
    if (art < 0 || art >= T::ObjectCount) return;
    const std::string file = std::string("Bonus/DrellowSearch") + T::SearchSoundWords[art] + ".ogg";
    NoteSoundPlayed(file);
    // A fresh sample in place of the last search's.
    searchSample_ = std::make_unique<VarnixSample>();
    searchSample_->OpenStreamString(Sound(file), SoundGroupEffects);
    searchSample_->Play(100);
}

std::string VideoSlotOstrebel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("DrellowIntro.ogg");
    case 1:
        return Sound("DrellowLeverPull.ogg");
    case 2: {
        // The reels of one spin play 1 to 5 in order.
        const int n = reelStopSoundCount_ + 1;
        // Each call moves the count on: 0 to 3 give files 1 to 4, then 4 gives file 5 and returns
        // to 0. Asking for the name without playing it would therefore shift the sounds of the
        // reels that follow.
        reelStopSoundCount_ = reelStopSoundCount_ >= 4 ? 0 : reelStopSoundCount_ + 1;
        return Sound("DrellowReelStop" + std::to_string(n) + ".ogg");
    }
    default:
        return std::string();
    }
}

std::string VideoSlotOstrebel::GetReelSpinLoopName() {
    return Sound("DrellowStoryboard.ogg");
}

std::string VideoSlotOstrebel::GetWildWinSoundName() {
    return Sound("DrellowWild.ogg");
}

std::string VideoSlotOstrebel::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("DrellowBonus.ogg");
    if (symbol == T::SymbolScatter) return Sound("DrellowScatter.ogg");
    return std::string();
}

std::string VideoSlotOstrebel::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Only wins that have a sound file may be chosen. The payline test takes a run of enum values
    // from Ambrin to MissTellavy, so a symbol inserted between them is accepted too and then needs
    // a file named "Drellow" plus its symbol name.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline &&
               (s == T::SymbolWild || (s >= T::SymbolAmbrin && s <= T::SymbolMissTellavy) || s == T::SymbolStatue);
    });
    if (!best) return std::string();
    const int32_t symbol = best->symbols.front();
    // The Wild's sound is the one returned below, so clearing the flag keeps the engine from
    // playing its own wild sound as well. The method thus changes state and is not a plain getter.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Drellow") + T::SymbolNames[symbol] + ".ogg");
}

void VideoSlotOstrebel::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // Handles one trigger symbol on the stopped reel and returns whether it sounded. Reels count
    // from 0: reels 0 to 2 always sound, reel 3 needs one earlier landing and reel 4 needs two,
    // the least that can still make three in all. The count is passed by reference, so each symbol
    // keeps its own.
    auto land = [this, reel](int symbol, int32_t& landings, const char* stem,
                             std::unique_ptr<VarnixBinkVideo>(&sparkles)[CellCount]) {
        if (CountSymbolOnReel(reel, symbol, false) <= 0) return false;
        // Landings on reels 4 and 5 sound only while every earlier reel had one.
        if (reel > 2 && landings < reel - 2) return false;
        // The count before this landing picks the file: the first landing plays number 1 and the
        // third number 3. It is capped at 5, the highest file LoadSounds opens.
        PlayOwnSound(std::string(stem) + std::to_string(std::min(landings + 1, 5)) + ".ogg");
        ++landings;
        const int row = FindSymbolRow(reel, symbol);
        // If no row is found, row 1 stands in. The test below then passes over a cell outside the
        // array or one without a video.
        const int cell = HuntCell(reel, row >= 0 ? row : 1);
        if (cell >= 0 && cell < CellCount && sparkles[cell]) {
            // Going back to frame 0 first makes a video that has already run start from its
            // beginning.
            sparkles[cell]->ShowFrame(0);
            sparkles[cell]->Play(false);
        }
        return true;
    };
    // The Bonus symbol goes first. When it sounds, the Scatter is not tried on this reel, so at
    // most one trigger sound starts per stop and scatterLandings_ stays as it was.
    if (land(T::SymbolBonus, featureStopSoundCount_, "DrellowBonusTrig", bonusSparkles_)) return;
    land(T::SymbolScatter, scatterLandings_, "DrellowScatterTrig", scatterSparkles_);
}

void VideoSlotOstrebel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset so that they replace its values. The loop length and the end sound
    // repeat the counter entries in GetWinStingerSounds, so change them together.
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("DrellowStinger.ogg");
    creditCounter_.loopSoundName = Sound("DrellowCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotOstrebel::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by every instance for the rest of the program. The
    // returned reference therefore stays valid, but nothing that depends on one machine's state
    // may go in here.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("DrellowLargeJackLoop.ogg");
        s.largeLoopMs = 382.0;
        s.largeEnd = Sound("DrellowLargeJackStinger.ogg");
        s.smallLoop = Sound("DrellowSmallJackLoop.ogg");
        s.smallLoopMs = 500.0;
        s.smallEnd = Sound("DrellowSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("DrellowCounterLoop"), 4);
        s.counterEnds = {Sound("DrellowStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}

// --- statistics and the saved board ---------------------------------------------------------------------------

void VideoSlotOstrebel::BeginStatsSession() {
    // The session record starts with no board (byte 112 is 0, every footprint empty).
    OpenStatsSession(StatsRecordSize, false);
    // Without a session record of full size there is nowhere to put the footprints, so the writes
    // below are skipped.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    // A footprint entry is 12 bytes: x, y and code as 32-bit integers. Filling the first four with
    // 0xff makes x = -1, which ReadSavedBoard takes as empty; a plain zero would be a footprint in
    // column 0.
    for (int i = 0; i < T::MaxFootprints; ++i)
        std::memset(sessionStats_.get() + T::FootprintsOffset + 12 * i, 0xff, 4);
}

void VideoSlotOstrebel::EndStatsSession(bool) {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    // The board goes into the session record before the merge, because MergeStats copies it from
    // there into the stored record.
    WriteSavedBoard(TakeSavedBoard(), sessionStats_.get());
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotOstrebel::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // Only the part before the board is merged as statistics. The board is one block from
    // SearchInProgressOffset to the end of the record and is copied whole, so a new statistic must
    // not be placed inside that block. Both pointers must lead to StatsRecordSize bytes.
    MergeOneFeatureStats(stored, session);
    // The board is always the latest session's.
    std::memcpy(static_cast<uint8_t*>(stored) + T::SearchInProgressOffset,
                static_cast<const uint8_t*>(session) + T::SearchInProgressOffset,
                StatsRecordSize - T::SearchInProgressOffset);
}

void VideoSlotOstrebel::SwitchMoneyWorld() {
    // The engine's switch (it cashes out, ending the old world's session), then the new world's
    // record: its denomination and its board.
    VideoSlotMachine::SwitchMoneyWorld();
    // This must follow the engine's switch for two reasons: ending the old session saves the board
    // from the live members, which ReadStoredBoard overwrites, and the record read is chosen by
    // the new moneyWorld_.
    LoadStoredStats(StatsRecordSize);
    ReadStoredBoard();
    RefreshDenominationButtons();
}

void VideoSlotOstrebel::ReadStoredBoard() {
    // The buffer starts as a record without a case: the flag is 0 and the footprints are marked
    // empty. If there is no stats manager, that is what gets read below.
    std::vector<uint8_t> record(StatsRecordSize, 0);
    for (int i = 0; i < T::MaxFootprints; ++i)
        std::memset(record.data() + T::FootprintsOffset + 12 * i, 0xff, 4);
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record.data(), StatsRecordSize,
                         moneyWorld_ == DreamWorld);
    }
    // The live case is cleared before the tests, so either early return leaves no case at all
    // rather than the one from the other money world.
    searchInProgress_ = 0;
    footprints_.clear();
    OstrebelSavedBoard board = ReadSavedBoard(record.data());
    if (board.inProgress == 0) return;
    if (!IsSavedBoardValid(board)) {
        // A board the game cannot play on (a damaged or foreign record) is dropped: the next house
        // search deals a new case. The statistics are kept.
        return;
    }
    RestoreSavedBoard(board);
}

// Reads in exactly the order in which WriteSavedBoard writes. There are no field tags, so a field
// added, moved or resized in one must change in the other, or everything after it is misread.
OstrebelSavedBoard VideoSlotOstrebel::ReadSavedBoard(const uint8_t* record) {
    OstrebelSavedBoard board;
    ByteRecordReader in(record + T::SearchInProgressOffset, StatsRecordSize - T::SearchInProgressOffset);
    in.U8(board.inProgress);
    in.Bytes(board.revealed, T::SquareCount);
    in.Bytes(board.suspectCleared, T::SuspectCount);
    // An unused byte ahead of the integers, which the writer carries over; the two skipped after
    // objectSearched are the same.
    in.Skip(1);
    in.I32(board.playerCard);
    in.I32(board.culprit);
    in.I32(board.pieceX);
    in.I32(board.pieceY);
    in.I32(board.startX);
    in.I32(board.startY);
    in.Bytes(board.objectSearched, T::ObjectCount);
    in.Skip(2);
    for (int32_t& hides : board.objectHidesCard)
        in.I32(hides);
    for (int32_t& suspect : board.objectSuspect)
        in.I32(suspect);
    // Every slot is read even when empty, because the contents behind them sit at a fixed place.
    // Empty slots are not kept, so the list closes up: prints in slots 0 and 2 become entries 0
    // and 1.
    for (int i = 0; i < T::MaxFootprints; ++i) {
        OstrebelFootprint print;
        in.I32(print.x);
        in.I32(print.y);
        in.I32(print.code);
        if (print.x != -1) board.footprints.push_back(print);
    }
    for (int32_t& content : board.contents)
        in.I32(content);
    return board;
}

void VideoSlotOstrebel::WriteSavedBoard(const OstrebelSavedBoard& board, uint8_t* record) {
    // Field by field from byte 112; the unused bytes keep what the record holds.
    ByteRecordWriter out;
    out.U8(board.inProgress);
    // With no case in progress only the flag byte is written. The old board bytes stay behind it,
    // and ReadStoredBoard stops at the zero flag before using them.
    if (board.inProgress) {
        out.Bytes(board.revealed, T::SquareCount);
        out.Bytes(board.suspectCleared, T::SuspectCount);
        // The unused byte is taken from the record and written back unchanged, which keeps the
        // following fields at their offsets.
        out.Bytes(record + T::SuspectClearedOffset + T::SuspectCount, 1);
        out.I32(board.playerCard);
        out.I32(board.culprit);
        out.I32(board.pieceX);
        out.I32(board.pieceY);
        out.I32(board.startX);
        out.I32(board.startY);
        out.Bytes(board.objectSearched, T::ObjectCount);
        out.Bytes(record + T::ObjectSearchedOffset + T::ObjectCount, 2);
        for (int32_t hides : board.objectHidesCard)
            out.I32(hides);
        for (int32_t suspect : board.objectSuspect)
            out.I32(suspect);
        // Always writes MaxFootprints slots of 12 bytes, whatever the list's length, so that the
        // contents land where the reader expects them. With three prints, slots 0 to 2 are filled
        // and each later one gets x = -1 plus its old 8 bytes. Prints beyond the maximum are not
        // saved.
        for (int i = 0; i < T::MaxFootprints; ++i) {
            if (static_cast<size_t>(i) < board.footprints.size()) {
                const OstrebelFootprint& print = board.footprints[static_cast<size_t>(i)];
                out.I32(print.x);
                out.I32(print.y);
                out.I32(print.code);
            } else {
                // An empty entry: x is -1, the rest as the record holds it.
                out.I32(-1);
                out.Bytes(record + T::FootprintsOffset + 12 * i + 4, 8);
            }
        }
        for (int32_t content : board.contents)
            out.I32(content);
    }
    // The record must have room for the whole board from this offset; EndStatsSession checks the
    // session record's size before it calls.
    std::memcpy(record + T::SearchInProgressOffset, out.Data().data(), out.Size());
}

// Checks the values a restored case would use as positions, suspects or kinds of content, so that
// RestoreSavedBoard can copy without looking. The inProgress flag is not judged here;
// ReadStoredBoard tests it first.
bool VideoSlotOstrebel::IsSavedBoardValid(const OstrebelSavedBoard& board) {
    auto suspect = [](int32_t s) { return s >= 0 && s < T::SuspectCount; };
    auto column = [](int32_t x) { return x >= 0 && x < T::BoardColumns; };
    auto row = [](int32_t y) { return y >= 0 && y < T::BoardRows; };
    // The player's own card can never be the culprit, so equal values mark a record that is not
    // from a real case.
    if (!suspect(board.playerCard) || !suspect(board.culprit) || board.playerCard == board.culprit) return false;
    if (!column(board.pieceX) || !row(board.pieceY) || !column(board.startX) || !row(board.startY)) return false;
    // The upper bound is inclusive: ContentCredits is itself a valid content. In the same way
    // NoSuspect passes for an object below.
    for (int32_t content : board.contents)
        if (content < 0 || content > T::ContentCredits) return false;
    for (int i = 0; i < T::ObjectCount; ++i) {
        if (board.objectHidesCard[i] != 0 && board.objectHidesCard[i] != 1) return false;
        if (board.objectSuspect[i] < 0 || board.objectSuspect[i] > T::NoSuspect) return false;
    }
    // ReadSavedBoard cannot return more than this; the test covers a board built in some other
    // way.
    if (board.footprints.size() > static_cast<size_t>(T::MaxFootprints)) return false;
    for (const OstrebelFootprint& print : board.footprints)
        if (!column(print.x) || !row(print.y) || print.code < 0 || print.code > 7) return false;
    return true;
}

// Copies the live case whether or not a search is running. If none is, inProgress is 0 and
// WriteSavedBoard ignores the rest, so stale squares do no harm.
OstrebelSavedBoard VideoSlotOstrebel::TakeSavedBoard() const {
    OstrebelSavedBoard board;
    board.inProgress = searchInProgress_ ? 1 : 0;
    for (int i = 0; i < T::SquareCount; ++i) {
        board.revealed[i] = squares_[i].revealed;
        board.contents[i] = squares_[i].content;
    }
    // Copies as many bytes as the live array holds, so the array in OstrebelSavedBoard must have
    // the same size and element type.
    std::memcpy(board.suspectCleared, suspectCleared_, sizeof(suspectCleared_));
    board.playerCard = playerCard_;
    board.culprit = culprit_;
    board.pieceX = pieceX_;
    board.pieceY = pieceY_;
    board.startX = startX_;
    board.startY = startY_;
    for (int i = 0; i < T::ObjectCount; ++i) {
        board.objectSearched[i] = objects_[i].searched;
        board.objectHidesCard[i] = objects_[i].hidesCard;
        board.objectSuspect[i] = objects_[i].suspect;
    }
    board.footprints = footprints_;
    return board;
}

// The reverse of TakeSavedBoard: a member added to one belongs in the other, and in the reader and
// writer too. It does no range checks, so the board must have passed IsSavedBoardValid.
void VideoSlotOstrebel::RestoreSavedBoard(const OstrebelSavedBoard& board) {
    if (board.inProgress == 0) return;
    // Any non-zero flag in the record becomes 1.
    searchInProgress_ = 1;
    for (int i = 0; i < T::SquareCount; ++i) {
        squares_[i].revealed = board.revealed[i];
        squares_[i].content = board.contents[i];
    }
    std::memcpy(suspectCleared_, board.suspectCleared, sizeof(suspectCleared_));
    playerCard_ = board.playerCard;
    culprit_ = board.culprit;
    pieceX_ = board.pieceX;
    pieceY_ = board.pieceY;
    startX_ = board.startX;
    startY_ = board.startY;
    for (int i = 0; i < T::ObjectCount; ++i) {
        objects_[i].searched = board.objectSearched[i];
        objects_[i].hidesCard = board.objectHidesCard[i];
        objects_[i].suspect = board.objectSuspect[i];
    }
    footprints_ = board.footprints;
    // Comes last because it needs pieceX_ and pieceY_ already restored.
    PlacePieceOnSquare();
}
