/*
 * Checks how a plan of controls to probe is made from the layers of a screen and the list of
 * registered controls. The fixture links listeners into small trees, one for each layer, and
 * registers a control on most of them. The tests change which layer is up in front, or which
 * listener takes input, then compare the names in the plan with the expected ones. Targets keep
 * the order of registration, and the plan's own count covers those that belong to the layer the
 * plan is named after.
 */
#include "app/DeveloperControlCheck.h"

#include "engine/VarnixInputListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen with a group of two buttons, a menu over it and a pop-up over both.
class DeveloperControlCheckPlanTest : public ::testing::Test {
protected:
    // The menu and the pop-up are not made children of the screen, so each is the root of a layer
    // of its own. The stranger is added nowhere and so belongs to no layer.
    void SetUp() override {
        screen.AddChild(&group);
        group.AddChild(&buttonA);
        group.AddChild(&buttonB);
        menu.AddChild(&menuTab);
    }

    // The rectangle is the same for all controls, so a target is told apart by owner, name and
    // texture. The texture follows from the name: "A" gives "A.png".
    static ControlRegistration Registration(const VarnixInputListener* owner, const std::string& name) {
        return ControlRegistration{owner, name, VarnixRect{0.1f, 0.1f, 0.1f, 0.1f}, {name + ".png"}, false, {}};
    }
    // Layers are listed from the bottom up, each with its root listener, its name and whether it
    // is up in front.
    std::vector<DeveloperControlCheck::Layer> Layers(bool menuOpen, bool popupUp) const {
        return {{&screen, "Lobby", false}, {&menu, "Menu", menuOpen}, {&popup, "Pop-up", popupUp}};
    }
    static std::vector<std::string> Names(const ControlProbe::Plan& plan) {
        std::vector<std::string> names;
        for (const ControlProbe::Target& t : plan.targets)
            names.push_back(t.screen + " / " + t.name);
        return names;
    }

    VarnixInputListener screen, group, buttonA, buttonB, menu, menuTab, popup, stranger;
    // The order matters: the expected names follow it, and the tests reach Area as index 0 and
    // button A as index 1. "Item" is owned by the menu's root itself, not by a child of it.
    std::vector<ControlRegistration> registrations = {Registration(&screen, "Area"), Registration(&buttonA, "A"),
                                                      Registration(&buttonB, "B"),   Registration(&menuTab, "Tab"),
                                                      Registration(&popup, "Close"), Registration(&stranger, "Odd"),
                                                      Registration(&menu, "Item")};
};

TEST_F(DeveloperControlCheckPlanTest, EveryLayerCountsWhenNoneIsUpInFront) {
    const ControlProbe::Plan plan = DeveloperControlCheck::PlanFor(Layers(false, false), registrations);
    EXPECT_EQ(plan.screen, "Lobby");
    // A control found in no layer counts as the screen's.
    EXPECT_EQ(Names(plan), (std::vector<std::string>{"Lobby / Area", "Lobby / A", "Lobby / B", "Menu / Tab",
                                                     "Pop-up / Close", "Lobby / Odd", "Menu / Item"}));
    // The screen's own four are Area, A, B and the stranger's Odd.
    EXPECT_EQ(plan.ownCount, 4);
    EXPECT_EQ(plan.targets[1].textures, std::vector<std::string>{"A.png"});
}

TEST_F(DeveloperControlCheckPlanTest, ADraggedPieceKeepsItsDropsInThePlan) {
    // Index 1 is button A. Only this one gets a drop, so the check on index 0 below shows that
    // drops do not spread to other targets.
    registrations[1].drops = {ControlDrop{"Cell 1", VarnixRect{0.5f, 0.5f, 0.1f, 0.2f}}};
    const ControlProbe::Plan plan = DeveloperControlCheck::PlanFor(Layers(false, false), registrations);
    ASSERT_EQ(plan.targets.size(), registrations.size());
    ASSERT_EQ(plan.targets[1].drops.size(), 1u);
    EXPECT_EQ(plan.targets[1].drops[0].name, "Cell 1");
    EXPECT_FLOAT_EQ(plan.targets[1].drops[0].rect.y, 0.5f);
    EXPECT_FLOAT_EQ(plan.targets[1].drops[0].rect.height, 0.2f);
    EXPECT_TRUE(plan.targets[0].drops.empty());
}

TEST_F(DeveloperControlCheckPlanTest, ALayerUpInFrontLeavesOutTheLayersUnderIt) {
    const ControlProbe::Plan menuOpen = DeveloperControlCheck::PlanFor(Layers(true, false), registrations);
    EXPECT_EQ(menuOpen.screen, "Menu");
    EXPECT_EQ(Names(menuOpen), (std::vector<std::string>{"Menu / Tab", "Pop-up / Close", "Menu / Item"}));
    EXPECT_EQ(menuOpen.ownCount, 2);

    // Menu and pop-up are both up here, and the upper one wins: the menu's controls go as well as
    // the lobby's.
    const ControlProbe::Plan popupUp = DeveloperControlCheck::PlanFor(Layers(true, true), registrations);
    EXPECT_EQ(popupUp.screen, "Pop-up");
    EXPECT_EQ(Names(popupUp), std::vector<std::string>{"Pop-up / Close"});
    EXPECT_EQ(popupUp.ownCount, 1);
}

TEST_F(DeveloperControlCheckPlanTest, AControlWhoseGroupTakesNoInputIsLeftOutUnlessAnotherGroupOfItTakesInput) {
    // The group being off takes out A and B, which are reached through it, while the tab is
    // switched off itself. Area and Odd remain as the screen's own two.
    group.SetInputEnabled(false);
    menuTab.SetInputEnabled(false);
    const ControlProbe::Plan plan = DeveloperControlCheck::PlanFor(Layers(false, false), registrations);
    EXPECT_EQ(Names(plan), (std::vector<std::string>{"Lobby / Area", "Pop-up / Close", "Lobby / Odd", "Menu / Item"}));
    EXPECT_EQ(plan.ownCount, 2);

    // Button B is in a second group of the screen, one that takes input.
    VarnixInputListener panel;
    screen.AddChild(&panel);
    // B now hangs under both the group that is off and the panel that is on, and one open way is
    // enough. A has only the group and stays out.
    panel.AddChild(&buttonB);
    EXPECT_EQ(Names(DeveloperControlCheck::PlanFor(Layers(false, false), registrations)),
              (std::vector<std::string>{"Lobby / Area", "Lobby / B", "Pop-up / Close", "Lobby / Odd", "Menu / Item"}));
    // The panel is a local and ends before the fixture's screen does, so the screen has to let go
    // of it first.
    screen.RemoveChild(&panel);
}

} // namespace
