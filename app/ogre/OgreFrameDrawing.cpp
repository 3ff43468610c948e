/*
 * Turns one pass over the 2D draw manager and the 3D scenes into a verdict on the coming frame:
 * skip it, put it off, draw it in some rectangles or draw it whole. Decide runs the pass:
 * ScanScenes boils the scenes down to a digest and a moving flag, the gate weighs them, and
 * PlanDrawing picks the extent for a frame the gate lets through. A frame drawn in part leaves the
 * partial redraw armed and the 2D manager restricted, so FrameDone has to follow before the next
 * frame. The millisecond stamps of the last shown and last whole frame carry over from frame to
 * frame and set the pace.
 */
#include "app/ogre/OgreFrameDrawing.h"

#include "app/ogre/OgrePartialRedraw.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/ogre/OgreDrawManager.h"
#include "engine/ogre/MovableText.h"

#include <Ogre.h>

#include <cstring>
#include <vector>
#include <unordered_set>

namespace {

// A digest of what the 3D scenes show, built up value by value.
class SceneDigest {
public:
    // The result depends on order as well as on the values. A multiplication carries changes only
    // towards the high bits, so the shift folds the upper half back into the lower one before the
    // next value comes in.
    void Add(uint64_t value) {
        h_ ^= value;
        h_ *= 0xFF51AFD7ED558CCDull;
        h_ ^= h_ >> 32;
    }
    // Takes the exact bits, so the smallest change in a float gives another digest; even 0.0 and
    // -0.0 count as different.
    void Add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        Add(static_cast<uint64_t>(bits));
    }
    // Takes the address, not what lies there: another object is noticed, a change inside the same
    // object is not.
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" adds 2,
    // a, b, 1, c, while "a" then "bc" adds 1, a, 2, b, c.
    void Add(const std::string& text) {
        Add(static_cast<uint64_t>(text.size()));
        for (unsigned char c : text)
            Add(static_cast<uint64_t>(c));
    }
    void Add(const Ogre::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Ogre::Quaternion& q) {
        Add(q.w);
        Add(q.x);
        Add(q.y);
        Add(q.z);
    }
    void Add(const Ogre::ColourValue& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    // Where an object stands and whether it shows.
    void AddPlacement(Ogre::MovableObject* object) {
        Add(object);
        Add(static_cast<uint64_t>(object->isVisible()));
        // An object attached to no node counts by its address and visibility alone. The derived
        // values include the parents' transforms, so moving a parent node shows up here too.
        if (Ogre::Node* node = object->getParentNode()) {
            Add(node->_getDerivedPosition());
            Add(node->_getDerivedOrientation());
            Add(node->_getDerivedScale());
        }
    }
    uint64_t Value() const { return h_; }

private:
    // Must not be zero: from zero, leading zero values would leave the digest at zero and go
    // unnoticed.
    uint64_t h_ = 0x9E3779B97F4A7C15ull;
};

} // namespace

// The window is only stored here; the back buffer is looked at in the first Decide, as
// checkPending_ starts out true.
OgreFrameDrawing::OgreFrameDrawing(Ogre::RenderWindow* window)
    : window_(window), partialRedraw_(std::make_unique<OgrePartialRedraw>()) {}

// Defined here, where OgrePartialRedraw is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
OgreFrameDrawing::~OgreFrameDrawing() = default;

void OgreFrameDrawing::WindowResized() {
    checkPending_ = true;
    gate_.Invalidate();
}

void OgreFrameDrawing::CheckBackBuffer() {
    checkPending_ = false;
    std::string detail;
    keepsLastFrame_ = OgrePartialRedraw::BackBufferKeepsLastFrame(window_, detail);
    const Ogre::RenderSystemCapabilities* capabilities =
        Ogre::Root::getSingleton().getRenderSystem()->getCapabilities();
    const std::string renderer = capabilities ? capabilities->getDeviceName() : std::string("unknown renderer");
    Ogre::LogManager::getSingleton().logMessage(
        std::string(BackBufferLogLine) + " " + detail + " (" + renderer + ", " + std::to_string(window_->getWidth()) +
        " x " + std::to_string(window_->getHeight()) +
        "): " + (keepsLastFrame_ ? "frames where little changes are drawn in part" : "every frame is drawn whole"));
    // The pictures shown meanwhile are gone with the next frame, drawn whole.
    gate_.Invalidate();
}

bool OgreFrameDrawing::Decide(bool required, bool pointerMoved, bool alsoMoving, uint32_t nowMs,
                              Varnix2DDrawManager* draw) {
    // Both are cleared on every call, so a frame that is not drawn does not report the outcome of
    // the one before.
    drewInPart_ = false;
    putOff_ = false;
    if (checkPending_) CheckBackBuffer();
    FrameDrawGate::Frame frame;
    // Without a draw manager the textures count as changed, and PlanDrawing then chooses a whole
    // frame, having nothing to place a change with.
    frame.drawListDigest = draw ? draw->GetDrawListDigest() : 0;
    frame.texturesChanged = !draw || draw->TexturesChanged();
    // ScanScenes stands first so that || cannot skip it: it also fills the digest and sets
    // compositorsOn_, which PlanDrawing reads later in this call.
    frame.sceneMoving = ScanScenes(frame.sceneDigest) || alsoMoving;
    frame.pointerMoved = pointerMoved;
    frame.required = required;
    const FrameDrawGate::Decision decision = gate_.Decide(frame, nowMs);
    if (!decision.Drawn()) return false;
    const Plan plan = PlanDrawing(decision, nowMs, draw);
    if (plan == Plan::PutOff) {
        // Shown with a later frame: this one is compared with as if it had not come.
        gate_.Withdraw();
        ++framesPutOff_;
        putOff_ = true;
        return false;
    }
    // Changes from here on show in the next frame.
    if (draw) draw->NoteFrameDrawn();
    // The draw manager has been told by now, so a change that shows nowhere is not brought up
    // again, while lastShownMs_ stays because no picture was shown.
    if (plan == Plan::NothingShows) return false;
    lastShownMs_ = nowMs;
    return true;
}

OgreFrameDrawing::Plan OgreFrameDrawing::PlanDrawing(const FrameDrawGate::Decision& decision, uint32_t nowMs,
                                                     Varnix2DDrawManager* draw) {
    // Counts the reason passed in and restarts the wait for the next whole refresh.
    auto whole = [&](uint64_t& why) {
        ++why;
        lastWholeDrawMs_ = nowMs;
        return Plan::Whole;
    };
    // Only a frame whose every reason is a 2D change can be placed; anything else beside it (3D,
    // the pointer, the window itself) draws the whole window.
    if (!decision.OnlyTwoDChanged() || !draw) {
        // No counter here: those in Describe are kept for frames that had only 2D changes.
        lastWholeDrawMs_ = nowMs;
        return Plan::Whole;
    }
    std::vector<Varnix2DDrawManager::DeviceBox> boxes;
    if (!draw->ChangedAreas(boxes)) return whole(wholeUnplaced_);
    // Also keeps viewports.front() below from being called on an empty list.
    if (window_->getNumViewports() == 0) return whole(wholeEffect_);
    // The 2D draws are placed on the game's own viewport, the lowest; any viewport laid over it
    // (a scene of effects) is cut to the same pixels.
    std::vector<Ogre::Viewport*> viewports;
    for (unsigned short i = 0; i < window_->getNumViewports(); ++i)
        viewports.push_back(window_->getViewport(i));
    const Ogre::Viewport* lowest = viewports.front();
    const RedrawArea::Viewport pixelsOfViewport{lowest->getActualLeft(), lowest->getActualTop(),
                                                lowest->getActualWidth(), lowest->getActualHeight()};
    const std::vector<RedrawArea::Pixels> parts = RedrawArea::Parts(boxes, pixelsOfViewport);
    // Nothing drawn differs (a texture changed that no quad draws): the window stays as it is.
    if (parts.empty()) {
        ++framesNotDrawnAfterAll_;
        return Plan::NothingShows;
    }
    // Comes after the test for empty parts, so a change that shows nowhere costs no frame even
    // where the back buffer is not kept.
    if (!keepsLastFrame_) return whole(wholeBackBuffer_);
    if (compositorsOn_) return whole(wholeEffect_);
    if (static_cast<int32_t>(nowMs - lastWholeDrawMs_) >= static_cast<int32_t>(WholeRefreshWhileInPartMs))
        return whole(wholeRefresh_);
    // The wait comes after every reason for a whole frame, so only frames fit for a part are put
    // off. With the last frame shown at 1000 ms, a small change at 1016 waits (16 < 30) and one at
    // 1033 is drawn. The unsigned subtraction stays right when the 32-bit clock wraps round.
    if (!RedrawArea::WorthDrawingInPart(parts, pixelsOfViewport)) return whole(wholeTooLarge_);
    // A small change comes no sooner than PartIntervalMs after the last frame shown.
    if (static_cast<int32_t>(nowMs - lastShownMs_) < static_cast<int32_t>(PartIntervalMs)) return Plan::PutOff;
    std::vector<Ogre::Rect> rects;
    for (const RedrawArea::Pixels& part : parts)
        rects.emplace_back(part.left, part.top, part.right, part.bottom);
    // Arms all the window's viewports with the same rectangles. This and the restriction on the 2D
    // draws below last beyond this call; FrameDone lifts both.
    partialRedraw_->Arm(viewports, rects);
    // The draws that reach none of the parts are not even set up.
    if (auto* ogreDraw = dynamic_cast<OgreDrawManager*>(draw)) ogreDraw->DrawOnlyInto(window_, parts);
    drewInPart_ = true;
    lastParts_ = parts;
    ++framesDrawnInPart_;
    partsDrawn_ += parts.size();
    return Plan::InPart;
}

void OgreFrameDrawing::ViewportDrawn(Ogre::Viewport* viewport) {
    partialRedraw_->ViewportDrawn(viewport);
}

void OgreFrameDrawing::FrameDone() {
    partialRedraw_->Disarm();
    // The cast gives null for no manager or one of another kind, and there is then no restriction
    // to lift, since PlanDrawing sets it through the same cast.
    if (auto* ogreDraw = dynamic_cast<OgreDrawManager*>(GetVarnix2DDrawManager())) ogreDraw->DrawEverywhere();
}

std::string OgreFrameDrawing::Describe() const {
    std::string text = gate_.DescribeReasons() + "; " + std::to_string(framesDrawnInPart_) + " in part (" +
                       std::to_string(partsDrawn_) + " parts)";
    // Groups whose counts are all zero are left out, which keeps the log line short.
    if (wholeUnplaced_ + wholeTooLarge_ + wholeBackBuffer_ + wholeEffect_ + wholeRefresh_ > 0)
        text += "; 2D changes drawn whole: " + std::to_string(wholeUnplaced_) + " not placed, " +
                std::to_string(wholeTooLarge_) + " half the window or more, " + std::to_string(wholeRefresh_) +
                " a while since a whole frame, " + std::to_string(wholeEffect_) + " under an effect, " +
                std::to_string(wholeBackBuffer_) + " back buffer not kept";
    if (framesNotDrawnAfterAll_ > 0) text += "; " + std::to_string(framesNotDrawnAfterAll_) + " showed no change";
    if (framesPutOff_ > 0) text += "; " + std::to_string(framesPutOff_) + " small changes put off to the next frame";
    return text;
}

bool OgreFrameDrawing::ScanScenes(uint64_t& digest) {
    bool moving = false;
    bool compositorsOn = false;
    SceneDigest scene;
    // The scenes seen by the window's viewports and by the render textures drawn each frame.
    std::unordered_set<Ogre::SceneManager*> seen;
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    for (auto targets = rs->getRenderTargetIterator(); targets.hasMoreElements();) {
        Ogre::RenderTarget* target = targets.getNext();
        // The window counts whenever it is active, even if it is not updated automatically; other
        // targets must be both active and automatically updated.
        if (!target->isActive() || (target != window_ && !target->isAutoUpdated())) continue;
        scene.Add(static_cast<const void*>(target));
        for (unsigned short i = 0; i < target->getNumViewports(); ++i) {
            Ogre::Viewport* viewport = target->getViewport(i);
            scene.Add(static_cast<const void*>(viewport));
            scene.Add(static_cast<uint64_t>(viewport->isAutoUpdated()));
            scene.Add(viewport->getBackgroundColour());
            // Packs both sizes into one value, width in the upper 32 bits, so 1920 x 1080 and 1080
            // x 1920 differ.
            scene.Add(static_cast<uint64_t>(viewport->getActualWidth()) << 32 |
                      static_cast<uint64_t>(viewport->getActualHeight()));
            // Effects laid over the viewport (the glow), switched on and off.
            Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
            // Asked first because getCompositorChain creates a chain for a viewport that has none.
            if (compositors.hasCompositorChain(viewport)) {
                for (Ogre::CompositorInstance* instance :
                     compositors.getCompositorChain(viewport)->getCompositorInstances()) {
                    scene.Add(static_cast<const void*>(instance));
                    scene.Add(static_cast<uint64_t>(instance->getEnabled()));
                    // Effects on render textures go into the digest only; just those on the window
                    // itself rule out drawing in part.
                    if (target == window_ && instance->getEnabled()) compositorsOn = true;
                }
            }
            Ogre::Camera* camera = viewport->getCamera();
            if (!camera) continue;
            scene.Add(static_cast<const void*>(camera));
            scene.Add(camera->getDerivedPosition());
            scene.Add(camera->getDerivedOrientation());
            scene.Add(camera->getFOVy().valueRadians());
            // A set, so a scene seen through several cameras is scanned once.
            if (Ogre::SceneManager* manager = camera->getSceneManager()) seen.insert(manager);
        }
    }
    for (Ogre::SceneManager* manager : seen) {
        scene.Add(static_cast<const void*>(manager));
        scene.Add(manager->getAmbientLight());
        for (const auto& state : manager->getAnimationStates())
            if (state.second->getEnabled()) moving = true;
        for (const auto& object : manager->getMovableObjects("Entity")) {
            auto* entity = static_cast<Ogre::Entity*>(object.second);
            if (!entity->isInScene()) continue;
            scene.AddPlacement(entity);
            const Ogre::AnimationStateSet* states = entity->getAllAnimationStates();
            // A hidden entity's animation does not count as movement; showing the entity again
            // changes the digest through its placement. The state set is null for an entity
            // without animations.
            if (entity->isVisible() && states && states->hasEnabledAnimationState()) moving = true;
        }
        for (const auto& object : manager->getMovableObjects("ParticleSystem")) {
            auto* particles = static_cast<Ogre::ParticleSystem*>(object.second);
            if (!particles->isInScene()) continue;
            scene.AddPlacement(particles);
            // A system with no live particles does not keep frames coming.
            if (particles->isVisible() && particles->getNumParticles() > 0) moving = true;
        }
        for (const auto& object : manager->getMovableObjects("MovableText")) {
            auto* text = static_cast<Ogre::MovableText*>(object.second);
            if (!text->isInScene()) continue;
            scene.AddPlacement(text);
            // The caption and its looks are added by value, since the object's address stays the
            // same when its text changes.
            scene.Add(text->getCaption());
            scene.Add(text->getColor());
            scene.Add(text->getFontName());
            scene.Add(text->getAdditionalHeight());
        }
        for (const char* type : {"BillboardSet", "ManualObject", "Light"}) {
            // These count by address, visibility and node placement only, and never as moving.
            for (const auto& object : manager->getMovableObjects(type))
                if (object.second->isInScene()) scene.AddPlacement(object.second);
        }
    }
    digest = scene.Value();
    compositorsOn_ = compositorsOn;
    return moving;
}
