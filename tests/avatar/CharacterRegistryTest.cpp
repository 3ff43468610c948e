/*
 * Checks how the registry finds, creates, moves and removes characters, and how its array grows.
 * FindOrCreate does the first three jobs, depending on the id, on whether a scene manager is given
 * and on whether the character is loaded. Loading, unloading and stopping sounds go through hooks
 * that the fixture replaces with recorders, so a test can compare the exact order of calls. A
 * character counts as loaded while its SceneNode is not null, which the recorders and the tests
 * set by hand.
 */
#include "avatar/CharacterRegistry.h"

#include "avatar/Casino3DCharacter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scene managers are only compared and handed on here, never used.
Ogre::SceneManager* Scene(int n) {
    // The addresses serve as four distinct, non-null managers, so n must be 0 to 3.
    static char places[4];
    return reinterpret_cast<Ogre::SceneManager*>(&places[n]);
}

class CharacterRegistryTest : public ::testing::Test {
protected:
    // The hooks are shared by all registries and capture this fixture, so the destructor has to
    // take them out again.
    CharacterRegistryTest() {
        CharacterRegistry::SceneHooks hooks;
        hooks.unload = [this](Casino3DCharacter& c) {
            calls.push_back("unload " + c.IdentityName);
            c.SceneNode = nullptr;
        };
        hooks.load = [this](Casino3DCharacter& c, bool nameTags) {
            calls.push_back("load " + c.IdentityName + (nameTags ? " tags" : ""));
            // Any non-null pointer marks the character as loaded; it is never followed here.
            c.SceneNode = reinterpret_cast<Ogre::SceneNode*>(&c);
        };
        hooks.stopAllChannels = [this](Casino3DCharacter& c) { calls.push_back("stop " + c.IdentityName); };
        CharacterRegistry::SetSceneHooks(hooks);
    }
    // Runs before the members are destroyed. The list of calls goes before the registry does, so a
    // hook still set at that point could write to a dead list.
    ~CharacterRegistryTest() override { CharacterRegistry::SetSceneHooks({}); }

    // Scene 0 is a real, non-null manager, so an unknown id makes a new character.
    Casino3DCharacter* Add(const std::string& name, int32_t id, int scene = 0) {
        return registry.FindOrCreate(name, id, Scene(scene), false, false, false, false);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (uint32_t i = 0; i < registry.GetCount(); ++i)
            names.push_back(registry.GetCharacter(i)->IdentityName);
        return names;
    }

    CharacterRegistry registry;
    std::vector<std::string> calls;
};

TEST_F(CharacterRegistryTest, IsTheSingletonWhileItLives) {
    EXPECT_EQ(GetCharacterRegistry(), &registry);
    EXPECT_EQ(registry.GetCapacity(), 128u);
    EXPECT_EQ(registry.GetCount(), 0u);
    {
        // The newest registry takes the place of the singleton. Its destructor clears that place
        // and does not put the fixture's registry back, hence the null below.
        CharacterRegistry other;
        EXPECT_EQ(GetCharacterRegistry(), &other);
    }
    EXPECT_EQ(GetCharacterRegistry(), nullptr);
}

TEST_F(CharacterRegistryTest, ANewCharacterIsMadeFromTheArgumentsAndNotLoaded) {
    Casino3DCharacter* c = registry.FindOrCreate("Ann", 5, Scene(1), true, true, true, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->IdentityName, "Ann");
    EXPECT_EQ(c->CharacterId, 5);
    EXPECT_EQ(c->SceneManager, Scene(1));
    EXPECT_TRUE(c->HighDetail);
    EXPECT_TRUE(c->ForceLoad);
    EXPECT_TRUE(c->WhiteNameTag);
    EXPECT_EQ(c->SceneNode, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CharacterRegistryTest, IdMinusOneFindsByNameAndAnyOtherIdIgnoresTheName) {
    Casino3DCharacter* ann = Add("Ann", 5);
    Casino3DCharacter* bob = Add("Bob", 6);
    // The null scene manager turns these calls into plain look-ups. Bob with id 5 gives Ann,
    // because any id other than -1 decides alone.
    EXPECT_EQ(registry.FindOrCreate("Bob", -1, nullptr, false, false, false, false), bob);
    EXPECT_EQ(registry.FindOrCreate("Bob", 5, nullptr, false, false, false, false), ann);
    EXPECT_EQ(registry.FindOrCreate("Carl", -1, nullptr, false, false, false, false), nullptr);
    // The first match wins.
    Add("Ann", 7);
    // Id 7 was new, so there are now two characters called Ann, and the name search stops at the
    // older one.
    EXPECT_EQ(registry.FindOrCreate("Ann", -1, nullptr, false, false, false, false), ann);
}

TEST_F(CharacterRegistryTest, ALookUpWithoutASceneManagerNeverMakesOrMovesACharacter) {
    Casino3DCharacter* ann = Add("Ann", 5, 1);
    ann->SceneNode = reinterpret_cast<Ogre::SceneNode*>(ann);
    EXPECT_EQ(registry.FindOrCreate("Zed", 99, nullptr, false, false, false, true), nullptr);
    EXPECT_EQ(registry.FindOrCreate("Ann", 5, nullptr, false, false, false, true), ann);
    EXPECT_EQ(registry.GetCount(), 1u);
    EXPECT_EQ(ann->SceneManager, Scene(1));
    EXPECT_TRUE(calls.empty());
}

TEST_F(CharacterRegistryTest, AskingWithTheSameSceneManagerReturnsItUntouched) {
    Casino3DCharacter* ann = Add("Ann", 5, 1);
    ann->SceneNode = reinterpret_cast<Ogre::SceneNode*>(ann);
    // For a character that is found, the name and flags passed in are ignored.
    EXPECT_EQ(registry.FindOrCreate("Other", 5, Scene(1), true, true, true, true), ann);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ann->IdentityName, "Ann");
    EXPECT_FALSE(ann->HighDetail);
}

TEST_F(CharacterRegistryTest, ALoadedCharacterMovesToANewSceneByUnloadAndLoad) {
    Casino3DCharacter* ann = Add("Ann", 5, 1);
    ann->SceneNode = reinterpret_cast<Ogre::SceneNode*>(ann);
    EXPECT_EQ(registry.FindOrCreate("", 5, Scene(2), false, false, false, true), ann);
    // Unloading has to come before loading, since the character must leave the old scene first.
    // The last argument reaches the load hook as its name tag flag.
    EXPECT_EQ(calls, (std::vector<std::string>{"unload Ann", "load Ann tags"}));
    EXPECT_EQ(ann->SceneManager, Scene(2));

    // Not loaded: only the scene manager changes.
    calls.clear();
    ann->SceneNode = nullptr;
    registry.FindOrCreate("", 5, Scene(3), false, false, false, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ann->SceneManager, Scene(3));
}

// The array grows as soon as it is full, not when the next character needs room: the 128th fills
// it and makes it 256, and the 256th makes it 512.
TEST_F(CharacterRegistryTest, TheArrayDoublesWhenThe128thCharacterIsAdded) {
    for (int i = 0; i < 127; ++i)
        ASSERT_NE(Add("C" + std::to_string(i), i), nullptr);
    EXPECT_EQ(registry.GetCount(), 127u);
    EXPECT_EQ(registry.GetCapacity(), 128u);
    Add("C127", 127);
    EXPECT_EQ(registry.GetCount(), 128u);
    EXPECT_EQ(registry.GetCapacity(), 256u);
    for (int i = 128; i < 255; ++i)
        Add("C" + std::to_string(i), i);
    EXPECT_EQ(registry.GetCapacity(), 256u);
    Add("C255", 255);
    EXPECT_EQ(registry.GetCapacity(), 512u);
    // Every character is still found, in insertion order.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(registry.GetCharacter(static_cast<uint32_t>(i))->CharacterId, i);
    EXPECT_EQ(registry.GetCharacter(256), nullptr);
}

// Order is not kept on removal. Taking out First at index 0 puts Third there, so an index held
// from before may now mean another character.
TEST_F(CharacterRegistryTest, RemovingMovesTheLastCharacterIntoTheGap) {
    Casino3DCharacter* first = Add("First", 1);
    Add("Second", 2);
    Add("Third", 3);
    registry.Remove(first);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Third", "Second"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"stop First"}));

    registry.Remove(registry.GetCharacter(1)); // the last one: nothing moves
    EXPECT_EQ(Order(), (std::vector<std::string>{"Third"}));
    EXPECT_EQ(registry.FindOrCreate("", 1, nullptr, false, false, false, false), nullptr);
}

TEST_F(CharacterRegistryTest, RemovingACharacterThatIsNotRegisteredChangesNothing) {
    Add("First", 1);
    Add("Second", 2);
    // Has the same id as First, which shows that removal goes by the object's address and not by
    // its id.
    Casino3DCharacter stranger("Stranger", 1, nullptr, false, false, false);
    registry.Remove(&stranger);
    registry.Remove(nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(CharacterRegistryTest, ClearEmptiesTheRegistryAndItCanFillAgain) {
    Add("First", 1);
    Add("Second", 2);
    registry.Clear();
    EXPECT_EQ(registry.GetCount(), 0u);
    EXPECT_EQ(registry.FindOrCreate("", 1, nullptr, false, false, false, false), nullptr);
    // Id 1 is free again after clearing, so this makes a new character at index 0.
    Add("Again", 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Again"}));
}

} // namespace
