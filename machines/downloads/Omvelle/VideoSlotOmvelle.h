#pragma once
// Omvelle: the placeholder skeleton (VideoSlotPlaceholder) over art, strips and a pay table of its
// own (OmvelleTables): 20 lines, thirteen symbols, the wild 12 standing in for everything but the
// scatter 8, and line wins that do occur. No logo or information panel, no feature, no sound.
#include "machines/downloads/Placeholder/VideoSlotPlaceholder.h"

class VideoSlotOmvelle : public VideoSlotPlaceholder {
public:
    static constexpr int32_t GameId = 239;
    static constexpr int Lines = 20;
    static const Instance Description;

    VideoSlotOmvelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOmvelle() override;

    void ResetMachineState() override;
    void LoadStep() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;

private:
    void LoadArt();
    void LoadSymbolMovies();
};
