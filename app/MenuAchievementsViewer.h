#pragma once
// What the drop-down menus ask of the achievements viewer: open it on a game's page, how many
// achievements a game's page holds (the menus show their achievements tab only for games that
// have some) and the once-per-run introduction pop-up. The viewer implements it, or an adapter
// does, and is handed to SinglePlayerUlmarchMenu::SetAchievementsViewer; without one the menus
// run without achievements.
class MenuAchievementsViewer {
public:
    virtual ~MenuAchievementsViewer() = default;
    // Opens the viewer on the slots list (slotsList true) at the game's page, or the first page
    // when the game has none.
    virtual void Open(bool slotsList, int gameId) = 0;
    // Achievements on the game's page; 0 when the game has no page.
    virtual int GetAchievementCount(int gameId) = 0;
    // Fades in the introduction pop-up once per run when the game has achievements and the
    // current player has earned none anywhere; nothing otherwise.
    virtual void ShowIntroPopup(int gameId) = 0;
};
