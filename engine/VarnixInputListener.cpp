/*
 * Spreads updates and input events over a list of child listeners, in list order. Events go
 * through FanOut, which stops at the first child that returns true, while Update does not stop
 * early. A listener with input disabled passes on neither. Removing a child takes its pointer off
 * the list without deleting it.
 */
#include "engine/VarnixInputListener.h"

#include <algorithm>

template <typename Call> bool VarnixInputListener::FanOut(Call call) {
    if (!inputEnabled_)
        return false;
    // The size is read again on each turn, and an index stays usable where an iterator would not
    // if a child's handler changes the list.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (call(children_[i]))
            return true;
    }
    return false;
}

void VarnixInputListener::Update() {
    if (!inputEnabled_)
        return;
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->Update();
}

bool VarnixInputListener::MouseMoved(const OIS::MouseEvent& e) {
    return FanOut([&](VarnixInputListener* c) { return c->MouseMoved(e); });
}

bool VarnixInputListener::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return FanOut([&](VarnixInputListener* c) { return c->MousePressed(e, id); });
}

bool VarnixInputListener::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return FanOut([&](VarnixInputListener* c) { return c->MouseReleased(e, id); });
}

bool VarnixInputListener::QueryChildren() {
    return FanOut([&](VarnixInputListener* c) { return c->QueryChildren(); });
}

bool VarnixInputListener::KeyPressed(const OIS::KeyEvent& e) {
    return FanOut([&](VarnixInputListener* c) { return c->KeyPressed(e); });
}

bool VarnixInputListener::KeyReleased(const OIS::KeyEvent& e) {
    return FanOut([&](VarnixInputListener* c) { return c->KeyReleased(e); });
}

void VarnixInputListener::SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }

// A child put at the front is asked first and can take an event before the others see it.
// Duplicates are not filtered: a child added twice is called twice.
void VarnixInputListener::AddChild(VarnixInputListener* child, bool atFront) {
    if (!child)
        return;
    if (atFront)
        children_.insert(children_.begin(), child);
    else
        children_.push_back(child);
}

// Removes the first match only, and does nothing when the child is not in the list.
void VarnixInputListener::RemoveChild(VarnixInputListener* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        children_.erase(it);
}
