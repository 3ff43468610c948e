/*
 * Holds one factory for the whole program and makes each scene through it.
 */
#include "slots/video/AwardParticleScene.h"

#include <utility>

namespace {

AwardParticleScene::Factory& InstalledFactory() {
    // Built on first use, so static initialisers elsewhere can already install a factory.
    static AwardParticleScene::Factory factory;
    return factory;
}

} // namespace

void AwardParticleScene::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<AwardParticleScene> AwardParticleScene::Create() {
    const Factory& factory = InstalledFactory();
    return factory ? factory() : nullptr;
}
