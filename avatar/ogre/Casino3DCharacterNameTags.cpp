// The two camera-facing labels above a loaded character: the name tag (the player's name,
// coloured by level, marked when away or busy) and above it the guild tag.
#include "app/PlayerRoster.h"
#include "avatar/AvatarNameTagStyle.h"
#include "avatar/Casino3DCharacter.h"
#include "engine/ogre/MovableText.h"

#include <Ogre.h>

namespace {

const char* const kFont = "BlueHighway";
const Ogre::Real kNameTagHeight = 80.0f;
const Ogre::Real kGuildTagHeight = 85.0f;
const Ogre::ColourValue kGuildGreen(96.0f / 255.0f, 1.0f, 96.0f / 255.0f, 1.0f);

Ogre::ColourValue ToOgre(const VarnixColour& c) {
    return Ogre::ColourValue(c.r, c.g, c.b, c.a);
}

// Attaching does not hand the text object over to the node: an OGRE scene node does not delete
// what is attached to it.
Ogre::MovableText* MakeTag(const std::string& name, const std::string& caption, const Ogre::ColourValue& colour,
                           Ogre::Real height, bool visible, Ogre::SceneNode& node) {
    // The text object refuses an empty caption; a nameless player's tag shows a blank.
    auto* tag = new Ogre::MovableText(name, caption.empty() ? " " : caption, kFont, 1.0f, colour);
    tag->setColor(colour);
    tag->setTextAlignment(Ogre::MovableText::H_CENTER, Ogre::MovableText::V_ABOVE);
    tag->setAdditionalHeight(height);
    tag->setVisible(visible);
    node.attachObject(tag);
    return tag;
}

} // namespace

void Casino3DCharacter::CreateNameTags() {
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster || !SceneNode) {
        // The null pointers are what UpdateNameTag and SetNameTagVisible test, so both do nothing
        // for a character without tags.
        NameTag = nullptr;
        GuildTag = nullptr;
        return;
    }
    const std::string base = GetBaseName();
    NameTag = MakeTag(base + "MovableText", IdentityName, Ogre::ColourValue::White, kNameTagHeight, NameTagVisible,
                      *SceneNode);
    // Starts blank and is filled below only when the roster gives a guild number; -1 means there
    // is none.
    GuildTag = MakeTag(base + "GuildMovableText", " ", kGuildGreen, kGuildTagHeight, GuildTagVisible, *SceneNode);

    GuildTagCaption = roster->GetNameTagCaption(CharacterId);
    GuildTagNumber = roster->GetNameTagNumber(CharacterId);
    if (GuildTagNumber != -1) {
        const std::string caption = AvatarNameTagStyle::GuildCaption(GuildTagCaption, GuildTagNumber);
        if (!caption.empty()) GuildTag->setCaption(caption);
    }
}

// Brings the tag in line with the roster. It can be called often, since it does nothing while
// level and presence are the same as last shown.
void Casino3DCharacter::UpdateNameTag() {
    if (!NameTag) return;
    // A white tag overrides the level colour and leaves the caption as it is.
    if (WhiteNameTag) {
        NameTag->setColor(Ogre::ColourValue::White);
        return;
    }
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return;
    const uint8_t presence = roster->GetPlayerPresenceFlags(CharacterId);
    const int32_t level = roster->GetPlayerLevel(CharacterId);
    if (level == LastShownLevel && presence == LastShownPresence) return;
    LastShownLevel = level;
    LastShownPresence = presence;
    NameTag->setColor(ToOgre(AvatarNameTagStyle::Colour(level, presence)));
    // From here on the tag shows PlayerName with its presence mark, in place of the IdentityName
    // it was created with.
    const std::string caption = AvatarNameTagStyle::Caption(PlayerName, presence);
    NameTag->setCaption(caption.empty() ? " " : caption);
    // Applies the stored visibility again after the new colour and caption.
    SetNameTagVisible(NameTagVisible);
}

void Casino3DCharacter::SetNameTagVisible(bool visible) {
    // Without a tag the request is dropped and NameTagVisible keeps its value.
    if (!NameTag) return;
    NameTagVisible = visible;
    NameTag->setVisible(visible);
}
