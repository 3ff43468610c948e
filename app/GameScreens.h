#pragma once
// The screens of the game that are built (every other id of the factory table shows a
// placeholder): registered with the game factory once at start-up, together with what they give
// the statistics screens.
namespace GameScreens {

void RegisterGameScreens();
// Forgets the registrations (tests).
void UnregisterGameScreens();

} // namespace GameScreens
