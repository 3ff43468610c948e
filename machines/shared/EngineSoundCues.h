#pragma once
// The cue of an engine sound by its type (GetSoundName): 0 the machine's intro, 1 the lever pull,
// 2 a reel's stop; nullptr for any other type. The machine names the file from the cue its own way.
inline const char* EngineSoundCue(int type) {
    switch (type) {
    case 0:
        return "Intro";
    case 1:
        return "LeverPull";
    case 2:
        return "ReelStop";
    default:
        return nullptr;
    }
}
