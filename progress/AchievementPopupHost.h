#pragma once
// What the achievement store asks of the achievements viewer: whether a game has a page there
// (only such games can earn achievements) and to show the unlocked pop-up of a new award. The
// viewer implements it and hands itself to AchievementStore::SetPopupHost.
class AchievementPopupHost {
public:
    virtual ~AchievementPopupHost() = default;
    virtual bool HasPage(int gameId) const = 0;
    // Shows the pop-up at once or queues it. `index` is 0..29 and may lie beyond the page's own
    // achievements, so the viewer checks it against the page before using it.
    virtual void ShowUnlockedPopup(int gameId, int index, bool slotPage) = 0;
};
