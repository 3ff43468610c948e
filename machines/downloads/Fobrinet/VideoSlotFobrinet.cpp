/*
 * Sets up a slot machine on top of the shared VideoSlotMachine code, mostly by handing its own
 * tables to the base class's helpers. The constructor resets the state, builds lines, cells,
 * strips and pays, and then starts the reels, the stored statistics and the award effects. Main
 * and free-spin strips are both chosen by the current money world. The statistics methods pass
 * straight on to shared one-feature versions.
 */
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

namespace T = VideoSlotFobrinetTables;

VideoSlotFobrinet::VideoSlotFobrinet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : ReelArtTextures<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    // The reset comes first because it sets the line count and strip length. Virtual calls made in
    // a constructor reach this class's versions, not those of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotFobrinet::~VideoSlotFobrinet() = default;

std::string VideoSlotFobrinet::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotFobrinet::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotFobrinet::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    scatterBonusActive_ = 0;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    for (int r = 0; r < MaxReels; ++r) {
        wildReels_[r] = 0;
        wildReelImages_[r].SetAlpha(0.0f);
    }
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 0; row < CellsPerReel; ++row) {
            scatterCells_[r][row] = 0;
            revealedCells_[r][row] = 0;
            // The neutral multiplier is 1, not 0 like the flags beside it, since a factor of 0
            // would wipe out a win.
            cellMultipliers_[r][row] = 1;
            scatterImages_[r][row].SetAlpha(0.0f);
            multiplierImages_[r][row].SetAlpha(0.0f);
        }
    }
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotFobrinet::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFobrinet::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

// Overwrites the strips in use, so LoadReelStrips has to run again to bring the main ones back.
void VideoSlotFobrinet::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[WorldIndex()]);
}

int VideoSlotFobrinet::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotFobrinet::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotFobrinet::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotFobrinet::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotFobrinet::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
}
