// VideoSlotDunvarrow's sounds: the engine's cues, the reel-stop anticipation of the branch symbols, the
// win sound of the largest insignia, wild or scatter win, the win stinger's tiers and the samples of
// the feature screens.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotDunvarrowTables;

// A type for which EngineSoundCue returns null yields an empty name. Any other cue goes between
// the game's prefix and the extension, so a cue "X" would become DunvarrowX.ogg before Sound
// completes the name.
std::string VideoSlotDunvarrow::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    if (!cue) return std::string();
    return Sound(std::string("Dunvarrow") + cue + ".ogg");
}

std::string VideoSlotDunvarrow::GetReelSpinLoopName() {
    return Sound("DunvarrowStoryboard.ogg");
}

std::string VideoSlotDunvarrow::GetFreeSpinMusicName() {
    return Sound("Bonus/Navy/DunvarrowNavyBonusMusic.ogg");
}

std::string VideoSlotDunvarrow::GetFeatureSymbolSoundName(int symbol) {
    // The battleship test comes first, so a symbol that also passed one of the tests below would
    // still get the battleship sound.
    if (IsInGameBonusSymbol(symbol)) return Sound("Bonus/Navy/DunvarrowSpecialBattleship.ogg");
    if (IsFreeSpinSymbol(symbol) || IsBonusGameSymbol(symbol)) return Sound("DunvarrowBonus.ogg");
    return std::string();
}

// More than a getter: when the wild has the largest win, it also starts the jet sample, so calling
// it twice for one result plays and records that sample twice. Free spins give an empty name
// before any win is looked at.
std::string VideoSlotDunvarrow::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter reads symbols.front(), so a record must hold at least one symbol. It accepts
    // scatter wins and paylines whose first symbol is the wild or one of symbols 0 to 3. A payline
    // that starts with a low insignia, 4 to 7, is passed over however much it pays.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymScatter;
        return win.kind == WinKindPayline && (s == T::SymWild || (s >= T::SymAirForce && s <= T::SymNavy));
    });
    if (!best || best->amount <= 0) return std::string();
    static const char* const Names[] = {"DunvarrowAirForce.ogg", "DunvarrowArmy.ogg", "DunvarrowMarines.ogg",
                                        "DunvarrowNavy.ogg"};
    const int32_t symbol = best->symbols.front();
    if (symbol == T::SymScatter) return Sound("DunvarrowScatter.ogg");
    if (symbol == T::SymWild) {
        PlayOwnSound(wildJetTurnUpSound_, 100);
        return Sound("DunvarrowWild.ogg");
    }
    // The symbol indexes Names directly. This holds because the scatter (12) and the wild (14)
    // have returned above and the filter leaves 0 to 3: symbol 2 gives DunvarrowMarines.ogg. A
    // wider filter needs a new entry or a branch of its own before this line.
    return Sound(Names[symbol]);
}

// Reels count from 0, so 0, 2 and 4 are the first, third and fifth. The three trigger sounds form
// a chain: reel 2 sounds when reel 0 also shows a branch symbol, and reel 4 when both earlier ones
// do. A miss on reel 0 therefore silences the chain for the whole spin.
void VideoSlotDunvarrow::PlayReelStopSound(int reel) {
    // Any of the four branch symbols, 8 to 11, counts, and the reels need not agree: an Army
    // symbol on reel 0 and a Navy symbol on reel 2 still play the second trigger sound.
    const auto showsBranch = [this](int r) {
        for (int symbol = T::SymAirForceBonus; symbol <= T::SymNavyBonus; ++symbol)
            if (CountSymbolOnReel(r, symbol, false) > 0) return true;
        return false;
    };
    // Tested apart from the chain below and on whichever reel has stopped, so it neither replaces
    // nor blocks a trigger sound.
    if (inFreeSpins_ && CountSymbolOnReel(reel, T::SymSpecialBattleship, false) > 0)
        PlayOwnSound(navyBattleshipTriggerSound_, 100);
    if (reel == 0 && showsBranch(0)) {
        PlayOwnSound(bonusTriggerSounds_[0], 100);
    } else if (reel == 2 && showsBranch(0) && showsBranch(2)) {
        PlayOwnSound(bonusTriggerSounds_[1], 100);
    } else if (reel == 4 && showsBranch(0) && showsBranch(2) && showsBranch(4)) {
        PlayOwnSound(bonusTriggerSounds_[2], 100);
    }
}

void VideoSlotDunvarrow::ResetCreditCounter() {
    // The base reset runs first, so that it cannot overwrite the values set below.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 478.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("DunvarrowStinger.ogg");
    creditCounter_.loopSoundName = Sound("DunvarrowCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotDunvarrow::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by all machines of this class, so the returned
    // reference stays valid and later calls do no string work. The lambda captures nothing, so
    // Sound must be callable without an object.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("DunvarrowLargeJackLoop.ogg");
        s.largeLoopMs = 444.0;
        s.largeEnd = Sound("DunvarrowLargeJackStinger.ogg");
        s.smallLoop = Sound("DunvarrowSmallJackLoop.ogg");
        s.smallLoopMs = 441.0;
        s.smallEnd = Sound("DunvarrowSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("DunvarrowCounterLoop"), 3);
        s.counterEnds = {Sound("DunvarrowStinger.ogg")};
        // The same 478 ms loop length that ResetCreditCounter sets; keep the two in step when the
        // counter loops change.
        s.counterLoopMs = 478.0;
        return s;
    }();
    return sounds;
}

void VideoSlotDunvarrow::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Stores the name as given, without Sound, because that short form is what NoteOwnSoundPlayed
    // records. The sample object is created even for an empty name, which leaves it ready for a
    // later open.
    const auto open = [](OwnSound& sound, const std::string& file) {
        sound.file = file;
        sound.sample = std::make_unique<VarnixSample>();
        if (!file.empty()) sound.sample->OpenStreamString(Sound(file), SoundGroupEffects);
    };
    for (int i = 0; i < 3; ++i)
        open(bonusTriggerSounds_[i], "DunvarrowBonusTrig" + std::to_string(i + 1) + ".ogg");
    // The bonus games open this one on the file they need.
    open(bonusSpareSound_, std::string());
    for (int i = 0; i < 3; ++i)
        open(bonusCreditsSounds_[i], "Bonus/DunvarrowCredits" + std::to_string(i + 1) + ".ogg");
    open(bonusMouseOverSound_, "Bonus/DunvarrowMouseOver.ogg");
    open(natureAmbienceSound_, "Bonus/DunvarrowNatureAmb.ogg");
    open(airForceAdvanceSound_, "Bonus/AirForce/DunvarrowAdvance.ogg");
    open(airForceJetAmbienceSound_, "Bonus/AirForce/DunvarrowJetAmb.ogg");
    open(airForceLockOnSound_, "Bonus/AirForce/DunvarrowLockOn.ogg");
    open(airForceMouseOverSound_, "Bonus/AirForce/DunvarrowMouseOver.ogg");
    open(airForceFlyAwaySound_, "Bonus/AirForce/DunvarrowRemainingFlyAway.ogg");
    open(airForceTargetBeepSound_, "Bonus/AirForce/DunvarrowTargetBeep.ogg");
    open(airForceTargetingLoopSound_, "Bonus/AirForce/DunvarrowTargetingLoop.ogg");
    open(armyFireSound_, "Bonus/Army/DunvarrowFire.ogg");
    open(navyBattleshipTriggerSound_, "Bonus/Navy/DunvarrowBattleshipTrig.ogg");
    open(navyFireCannonSound_, "Bonus/Navy/DunvarrowFireCannon.ogg");
    open(marinesHitGroundSound_, "Bonus/Marines/DunvarrowHitGround.ogg");
    open(marinesHitTargetSound_, "Bonus/Marines/DunvarrowHitTarget.ogg");
    open(marinesTankFireSound_, "Bonus/Marines/DunvarrowTankFire.ogg");
    open(marinesTurretLoopSound_, "Bonus/Marines/DunvarrowTurretLoop.ogg");
    open(marinesTurretStopSound_, "Bonus/Marines/DunvarrowTurretStop.ogg");
    open(marinesChopperLoopSound_, "Bonus/Marines/DunvarrowChopperLoop.ogg");
    open(wildJetTurnUpSound_, "DunvarrowWildJetTurnUp.ogg");
}

// Drops the samples but keeps the file names. The list is written out by hand and matches what
// LoadSounds opens, so a sound added there needs an entry here too, or its sample outlives this
// call.
void VideoSlotDunvarrow::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (OwnSound* sound : {&bonusTriggerSounds_[0],
                            &bonusTriggerSounds_[1],
                            &bonusTriggerSounds_[2],
                            &bonusSpareSound_,
                            &bonusCreditsSounds_[0],
                            &bonusCreditsSounds_[1],
                            &bonusCreditsSounds_[2],
                            &bonusMouseOverSound_,
                            &natureAmbienceSound_,
                            &airForceAdvanceSound_,
                            &airForceJetAmbienceSound_,
                            &airForceLockOnSound_,
                            &airForceMouseOverSound_,
                            &airForceFlyAwaySound_,
                            &airForceTargetBeepSound_,
                            &airForceTargetingLoopSound_,
                            &armyFireSound_,
                            &navyBattleshipTriggerSound_,
                            &navyFireCannonSound_,
                            &marinesHitGroundSound_,
                            &marinesHitTargetSound_,
                            &marinesTankFireSound_,
                            &marinesTurretLoopSound_,
                            &marinesTurretStopSound_,
                            &marinesChopperLoopSound_,
                            &wildJetTurnUpSound_})
        sound->sample.reset();
}

void VideoSlotDunvarrow::NoteOwnSoundPlayed(const std::string& file) {
    ownSoundsPlayed_.Record(file);
}

// The name is recorded before the sample is checked, so a sound that is not loaded, or already
// released, is still noted as played although nothing is heard.
void VideoSlotDunvarrow::PlayOwnSound(OwnSound& sound, int volume) {
    NoteOwnSoundPlayed(sound.file);
    if (sound.sample) sound.sample->Play(volume);
}

void VideoSlotDunvarrow::PlayOwnSoundLooped(OwnSound& sound, int volume) {
    NoteOwnSoundPlayed(sound.file);
    if (sound.sample) sound.sample->PlayLooped(volume);
}

void VideoSlotDunvarrow::StopOwnSound(OwnSound& sound) {
    if (sound.sample) sound.sample->Stop();
}
