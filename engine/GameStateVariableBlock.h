#pragma once
#include <cstdint>

// Three spare values every screen carries from Create on.
class GameStateVariableBlock {
public:
    GameStateVariableBlock() = default;
    virtual ~GameStateVariableBlock() = default;

    int32_t values[3] = {0, 0, 0};
};
