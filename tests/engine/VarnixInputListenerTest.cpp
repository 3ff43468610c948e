/*
 * Checks how a VarnixInputListener hands events to its children: in list order, until one returns
 * true. Update differs, because it reaches the children whatever they take. Probe objects write
 * their name and the call into a journal shared within a test, so comparing the journal shows both
 * who was called and in what order. Other tests change the child list, switch the listener off, or
 * add a child in the middle of a walk.
 */
#include "engine/VarnixInputListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call in a shared journal; takes keys when told to.
class Probe : public VarnixInputListener {
public:
    // The journal is held by reference, so it has to outlive the probe; the tests declare it
    // first.
    Probe(std::string name, std::vector<std::string>& journal, bool takes = false)
        : name_(std::move(name)), journal_(journal), takes_(takes) {}
    void Update() override {
        journal_.push_back(name_ + ".update");
        VarnixInputListener::Update();
    }
    // Writes its entry before passing the key to its own children, and uses takes_ only if none of
    // them took it.
    bool KeyPressed(const OIS::KeyEvent& e) override {
        journal_.push_back(name_ + ".key");
        if (VarnixInputListener::KeyPressed(e))
            return true;
        return takes_;
    }
    bool MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        journal_.push_back(name_ + ".press");
        return takes_;
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool takes_;
};

// The device pointer is null, which is enough because no listener here looks at it.
OIS::KeyEvent Key() { return OIS::KeyEvent(nullptr, OIS::KC_A, 'a'); }

} // namespace

TEST(VarnixInputListenerTest, FirstChildThatTakesTheEventEndsTheWalk) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    // A takes the key, so B must not appear in the journal.
    Probe a("A", journal, true), b("B", journal);
    parent.AddChild(&a);
    parent.AddChild(&b);
    EXPECT_TRUE(parent.KeyPressed(Key()));
    EXPECT_EQ(journal, (std::vector<std::string>{"A.key"}));

    journal.clear();
    Probe c("C", journal), d("D", journal);
    VarnixInputListener other;
    other.AddChild(&c);
    other.AddChild(&d);
    OIS::MouseState ms;
    EXPECT_FALSE(other.MousePressed(OIS::MouseEvent(nullptr, ms), OIS::MB_Left));
    EXPECT_EQ(journal, (std::vector<std::string>{"C.press", "D.press"}));
}

TEST(VarnixInputListenerTest, AtFrontPutsTheChildFirst) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    Probe a("A", journal), b("B", journal), c("C", journal), d("D", journal);
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.AddChild(&c, true);
    parent.AddChild(&d, false);
    // No probe takes the key, so the walk runs to the end and the journal shows the full order: C
    // was put in front of A and B, D behind them.
    parent.KeyPressed(Key());
    EXPECT_EQ(journal, (std::vector<std::string>{"C.key", "A.key", "B.key", "D.key"}));
}

TEST(VarnixInputListenerTest, DisabledListenerPassesNothingOn) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    Probe a("A", journal, true);
    parent.AddChild(&a);
    // Switching off the parent cuts off keys, mouse and Update alike, even for a child that would
    // take them.
    parent.SetInputEnabled(false);
    EXPECT_FALSE(parent.IsInputEnabled());
    EXPECT_FALSE(parent.KeyPressed(Key()));
    OIS::MouseState ms;
    EXPECT_FALSE(parent.MousePressed(OIS::MouseEvent(nullptr, ms), OIS::MB_Left));
    parent.Update();
    EXPECT_TRUE(journal.empty());
}

TEST(VarnixInputListenerTest, UpdateVisitsEveryChildWithoutStopping) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    Probe a("A", journal, true), b("B", journal, true);
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update", "B.update"}));
}

TEST(VarnixInputListenerTest, RemoveChildTakesOnlyTheFirstOccurrence) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    Probe a("A", journal), b("B", journal), stranger("X", journal);
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.AddChild(&a);
    // Removing a listener that is not a child changes nothing.
    parent.RemoveChild(&stranger);
    EXPECT_EQ(parent.GetChildren().size(), 3u);
    // The list A, B, A becomes B, A. The second A stays and still gets events.
    parent.RemoveChild(&a);
    parent.KeyPressed(Key());
    EXPECT_EQ(journal, (std::vector<std::string>{"B.key", "A.key"}));
    parent.AddChild(nullptr);
    EXPECT_EQ(parent.GetChildren().size(), 2u);
}

TEST(VarnixInputListenerTest, ChildAddedDuringTheWalkIsVisited) {
    std::vector<std::string> journal;
    VarnixInputListener parent;
    Probe late("L", journal);
    struct Adder : VarnixInputListener {
        VarnixInputListener* parent = nullptr;
        VarnixInputListener* late = nullptr;
        // Adds to the list the parent is walking at that moment, so the walk must cope with growth
        // and check the current size at each step.
        bool KeyPressed(const OIS::KeyEvent&) override {
            parent->AddChild(late);
            return false;
        }
    } adder;
    adder.parent = &parent;
    adder.late = &late;
    parent.AddChild(&adder);
    parent.KeyPressed(Key());
    EXPECT_EQ(journal, (std::vector<std::string>{"L.key"}));
}
