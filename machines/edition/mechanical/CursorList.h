#pragma once
// CursorList: the list of the mechanical machines. A doubly-linked list of values (stored by copy)
// that remembers one current node and its position, so that walking it with At(0), At(1), ...
// costs one step per call. The machines keep the symbols under a line, the symbols of a win, the
// animation objects in flight and the picks still open of a pick bonus in it.
//
// Every removal keeps the cursor's index equal to its position, so a walk by At may be mixed with
// removals. The list owns its nodes only: a list of pointers is emptied after their owner has
// deleted what they point to.
//
// First, Last, Next, Previous, Current and At are meant for a list that is not empty (and At for
// a position inside it); on an empty list they leave the list as it is and return a value-made
// placeholder, and At past the end does the same.
#include <cstdint>
#include <new>
#include <utility>

template <class T> class CursorList {
public:
    struct Node {
        Node* previous = nullptr;
        Node* next = nullptr;
        T value;
    };

    CursorList() = default;
    ~CursorList() { Clear(); }
    CursorList(const CursorList&) = delete;
    CursorList& operator=(const CursorList&) = delete;

    int32_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // The position of the cursor node (0 = head); 0 when there is no cursor.
    int32_t CursorIndex() const { return cursorIndex_; }
    bool HasCursor() const { return cursor_ != nullptr; }

    // Appends after the tail; the cursor stays where it is. The new node, or null when no memory
    // was left (the list is then unchanged).
    Node* PushBack(const T& value) {
        Node* node = new (std::nothrow) Node{tail_, nullptr, value};
        if (!node) return nullptr;
        if (tail_)
            tail_->next = node;
        else
            head_ = node;
        tail_ = node;
        ++count_;
        return node;
    }

    // Inserts before the head; a cursor keeps its node, one position further on. False when no
    // memory was left.
    bool PushFront(const T& value) {
        Node* node = new (std::nothrow) Node{nullptr, head_, value};
        if (!node) return false;
        if (head_)
            head_->previous = node;
        else
            tail_ = node;
        head_ = node;
        ++count_;
        if (cursor_) ++cursorIndex_;
        return true;
    }

    // Removes the tail; the cursor goes to the new tail.
    void PopBack() {
        if (!tail_) return;
        DropTail();
        PlaceCursorOnTail();
    }

    // Removes the cursor node (the tail when there is no cursor). The cursor goes to the node
    // before it, or to the tail when the head was removed.
    void RemoveCurrent() {
        if (count_ == 0) return;
        if (!cursor_) {
            PopBack();
            return;
        }
        RemoveNode(cursor_, cursorIndex_);
    }

    // Removes the cursor node when it holds the value, else the first node from the head that
    // does (nothing when none does).
    void Remove(const T& value) {
        if (count_ == 0) return;
        if (cursor_ && cursor_->value == value) {
            RemoveCurrent();
            return;
        }
        int32_t index = 0;
        for (Node* node = head_; node; node = node->next, ++index)
            if (node->value == value) {
                RemoveNode(node, index);
                return;
            }
    }

    // Removes the node at `index`; an index outside the list removes nothing.
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= count_) return;
        Node* node = head_;
        for (int32_t i = 0; i < index; ++i)
            node = node->next;
        RemoveNode(node, index);
    }

    T& First() {
        if (!head_) return Placeholder();
        cursor_ = head_;
        cursorIndex_ = 0;
        return cursor_->value;
    }

    T& Last() {
        if (!tail_) return Placeholder();
        cursor_ = tail_;
        cursorIndex_ = count_ - 1;
        return cursor_->value;
    }

    // One step towards the tail; past the tail the cursor wraps to the head.
    T& Next() {
        if (!cursor_ || !cursor_->next) return First();
        cursor_ = cursor_->next;
        ++cursorIndex_;
        return cursor_->value;
    }

    // One step towards the head; before the head the cursor wraps to the tail.
    T& Previous() {
        if (!cursor_ || !cursor_->previous) return Last();
        cursor_ = cursor_->previous;
        --cursorIndex_;
        return cursor_->value;
    }

    T& Current() {
        if (cursor_ && count_ > 0) return cursor_->value;
        return First();
    }

    // The value at `index` by the shortest route from the cursor, the head or the tail; the cursor
    // is left there.
    T& At(int32_t index) {
        if (index < 0 || index >= count_) return Placeholder();
        if (cursor_) {
            if (index == cursorIndex_) return cursor_->value;
            if (index == cursorIndex_ - 1) return Previous();
            if (index == cursorIndex_ + 1) return Next();
        }
        if (index == 0) return First();
        if (index == count_ - 1) return Last();
        Node* node = head_;
        for (int32_t i = 0; i < index; ++i)
            node = node->next;
        cursor_ = node;
        cursorIndex_ = index;
        return node->value;
    }

    // Removes every node, from the tail.
    void Clear() {
        while (tail_)
            DropTail();
        cursor_ = nullptr;
        cursorIndex_ = 0;
    }

    // Empties `other` and appends every value of this list to it, head first.
    void CopyTo(CursorList& other) const {
        if (&other == this) return;
        other.Clear();
        for (const Node* node = head_; node; node = node->next)
            other.PushBack(node->value);
    }

    // Whether a node holds the value; its position (the first from the head) goes to `position`.
    // The cursor does not move.
    bool Find(const T& value, int32_t* position) const {
        int32_t index = 0;
        for (const Node* node = head_; node; node = node->next, ++index)
            if (node->value == value) {
                if (position) *position = index;
                return true;
            }
        return false;
    }

private:
    // Takes the node out and frees it; count - 1. The cursor is the caller's business.
    void Unlink(Node* node) {
        if (node->previous)
            node->previous->next = node->next;
        else
            head_ = node->next;
        if (node->next)
            node->next->previous = node->previous;
        else
            tail_ = node->previous;
        delete node;
        --count_;
    }

    // Takes the tail out and frees it; count - 1. The cursor is the caller's business.
    void DropTail() {
        Node* node = tail_;
        tail_ = node->previous;
        if (tail_)
            tail_->next = nullptr;
        else
            head_ = nullptr;
        delete node;
        --count_;
    }

    void PlaceCursorOnTail() {
        cursor_ = tail_;
        cursorIndex_ = tail_ ? count_ - 1 : 0;
    }

    // Removes the node at position `index` and moves the cursor as every removal does.
    void RemoveNode(Node* node, int32_t index) {
        if (node == cursor_) {
            Node* previous = node->previous;
            Unlink(node);
            if (previous) {
                cursor_ = previous;
                --cursorIndex_;
            } else {
                PlaceCursorOnTail();
            }
            return;
        }
        Unlink(node);
        if (cursor_ && cursorIndex_ > index) --cursorIndex_;
        if (count_ == 0) {
            cursor_ = nullptr;
            cursorIndex_ = 0;
        }
    }

    T& Placeholder() {
        placeholder_ = T();
        return placeholder_;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* cursor_ = nullptr;
    int32_t count_ = 0;
    int32_t cursorIndex_ = 0;
    T placeholder_{};
};
