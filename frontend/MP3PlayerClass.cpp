// Minimal stand-in until the front-end screens are built.
#include "frontend/MP3PlayerClass.h"

void MP3PlayerClass::ApplySettings() {
    ++applySettingsCount_;
}
