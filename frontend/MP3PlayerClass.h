// Minimal stand-in until the front-end screens are built: the singleton and ApplySettings, which
// only counts its calls for now.
#pragma once
#include "engine/VarnixSingleton.h"

class MP3PlayerClass : public VarnixSingleton<MP3PlayerClass> {
public:
    MP3PlayerClass() = default;
    ~MP3PlayerClass() override = default;

    // Takes over the settings' MP3 switches.
    void ApplySettings();

    int GetApplySettingsCount() const { return applySettingsCount_; }

private:
    int applySettingsCount_ = 0;
};
