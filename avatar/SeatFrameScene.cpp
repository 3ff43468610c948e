/*
 * Keeps the one scene factory of the process in a function-local static, which is built on first
 * use and so is ready even while other static objects are being constructed.
 */
#include "avatar/SeatFrameScene.h"

#include <utility>

namespace {
SeatFrameScene::Factory& InstalledFactory() {
    static SeatFrameScene::Factory factory;
    return factory;
}
} // namespace

void SeatFrameScene::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<SeatFrameScene> SeatFrameScene::Create(const std::string& name) {
    const Factory& factory = InstalledFactory();
    return factory ? factory(name) : nullptr;
}

bool SeatFrameScene::IsFactoryInstalled() {
    return static_cast<bool>(InstalledFactory());
}
