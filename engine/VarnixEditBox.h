#pragma once
// The one-line text entry of the game: the amount box of the insert-money panels (money mode,
// with a "$" in front, digits only) and the text fields of the prize vault, the cashier and the
// music player (text mode).
//
// A text area with keyboard entry, a cursor, a selection with a blue highlight, horizontal
// scrolling that keeps the cursor in view, copy, cut and paste through the clipboard, and the
// conversion of a money text to cents. Exactly one edit box in the program has the keyboard
// focus (or none); only that box reacts to keys and shows its cursor.
//
// Cursor positions are character indexes; -1 means after the last character. While the cursor
// is not "placed" (the player has not put it inside the text), it stands after the last
// character: typing appends and the cursor is drawn at the end.
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <string>

enum EditInputMode : int {
    EditInputMoney = 1, // a "$" in front, only digit keys type
    EditInputText = 2,  // the full key table
};

enum EditCursorMode : int {
    EditCursorSteady = 1,
    EditCursorBlink = 2, // 500 ms on, 500 ms off
};

class VarnixEditBox : public VarnixTextArea {
public:
    static constexpr const char* CursorTextureNamePrefix = "VarnixCursorAreaTexture";
    static constexpr const char* DollarTextureNamePrefix = "VarnixDollarSignAreaTexture";
    static constexpr uint32_t BlinkIntervalMs = 500;
    static constexpr uint32_t RepeatIntervalMs = 200;
    // Pixels kept between the cursor and the right edge when the text scrolls.
    static constexpr int ScrollMargin = 5;

    // The keyboard is asked for modifiers, held keys and key names (not owned; may be null, then
    // no modifier is ever down and letter keys type nothing).
    explicit VarnixEditBox(OIS::Keyboard* keyboard);
    // Removes the cursor and dollar textures; a focused box gives the focus up.
    ~VarnixEditBox() override;

    // Cursor blink, Backspace repeat and drag selection.
    void Update() override;
    bool MouseMoved(const OIS::MouseEvent&) override { return false; }
    // A left press inside gives the focus (and places the cursor); a press outside takes it away.
    // Never takes the event.
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    // Ends a drag; a release outside, or of another button, takes the focus away.
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    // Only the focused box reacts, and it takes every key.
    bool KeyPressed(const OIS::KeyEvent& e) override;
    // Enter (main or keypad) reports GUIEventKeyReleased with the key code.
    bool KeyReleased(const OIS::KeyEvent& e) override;
    // The text area's (the cursor stays).
    void SetText(std::string text) override;
    // In money mode the "$" moves to (x, y) and the text to its right.
    void SetPosition(float x, float y) override;
    void Render() override;
    // With resetCursor the cursor goes back to 0, not placed.
    virtual void SetText(std::string text, bool resetCursor);

    void Create(float x, float y, float w, float h, VarnixBitmapFont* font, int maximumLength, int inputMode,
                int cursorMode);
    // The text, then the "$" (money mode) and the cursor (focused, in its visible phase).
    void Draw(const Varnix2DDrawOptions* options, int renderQueue = -1) override;
    using VarnixTextArea::Draw;

    void SetFocus();
    void ReleaseFocus();
    bool HasFocus() const;
    static VarnixEditBox* GetFocusedBox();

    // Clicks place the cursor and drag a selection; arrow, Home and End keys work only then.
    void SetMouseSelectable(bool selectable) { mouseSelectable_ = selectable; }
    bool IsMouseSelectable() const { return mouseSelectable_; }
    // Puts the cursor before the character at index (-1 or the length: after the last one).
    void SetCursorPosition(int index);
    int GetCursorPosition() const { return cursor_; }
    bool IsCursorPlaced() const { return cursorPlaced_; }
    bool IsCursorVisible() const { return cursorVisible_; }

    // The selection runs from the smaller to the larger of anchor and end, both characters
    // included; when one of them is -1 it runs to the end of the text.
    int GetSelectionStart() const;
    int GetSelectionEnd() const;
    bool IsSelectionActive() const { return selectionActive_; }
    std::string GetSelectedText() const;
    // Removes the selected characters; the cursor goes to where they began.
    void DeleteSelection();
    // Index of the character under pixel column px of the text texture; -1 past the last one.
    int CharIndexAtPixel(int px) const;
    // The text as a dollar amount in cents ("12.5" gives 1250). A text with anything but digits
    // and points, or an amount too large for 64 bits, gives 0.
    int64_t GetAmountInCents() const;

    bool IsCapsLockOn() const { return capsLock_; }
    bool IsDragging() const { return dragging_; }
    int GetInputMode() const { return inputMode_; }
    int GetMaximumLength() const { return maximumLength_; }
    int GetCursorMode() const { return cursorMode_; }
    VarnixRect GetDollarRect() const { return dollarRect_; }
    const std::string& GetCursorTextureName() const { return cursorTextureName_; }
    const std::string& GetDollarTextureName() const { return dollarTextureName_; }
    bool HasCursorTexture() const { return cursorTextureCreated_; }
    bool HasDollarTexture() const { return dollarTextureCreated_; }

private:
    bool IsMoneyMode() const { return inputMode_ == EditInputMoney; }
    bool IsTextMode() const { return inputMode_ == EditInputText; }
    bool IsModifierDown(OIS::Keyboard::Modifier modifier) const;
    // The cursor as the keys see it: -1 when it is not placed (it stands after the last
    // character), otherwise held within -1 .. text length.
    int EffectiveCursor() const;
    void InsertText(const std::string& s);
    void RemoveCharacters(size_t first, size_t count);
    // Left / Right: the cursor moves to newCursor; with Shift the selection follows it.
    void MoveCursor(int oldCursor, int newCursor, bool shift);
    // Text for a key of the key table; "" when the key types nothing here.
    std::string TextForKey(OIS::KeyCode key, bool shift) const;
    void CopySelection();
    void Paste();
    // The "$" and the cursor are drawn into textures of their own, each with a glyph at the
    // vertical place the text's alignment gives.
    void RenderOverlay(const std::string& textureName, bool created, char glyph, int x);

    OIS::Keyboard* keyboard_;
    int inputMode_ = EditInputText;
    int maximumLength_ = 255;
    bool capsLock_ = false;
    int cursorMode_ = EditCursorBlink;
    bool cursorVisible_ = true;
    bool blinkPhase_ = false;
    uint32_t blinkStart_ = 0;
    std::string cursorTextureName_;
    std::string dollarTextureName_;
    bool mouseSelectable_ = true;
    bool cursorPlaced_ = false;
    int cursor_ = 0;
    bool cursorTextureCreated_ = false;
    bool dollarTextureCreated_ = false;
    int cursorTextureWidth_ = 0;
    int cursorTextureHeight_ = 0;
    int dollarTextureWidth_ = 0;
    int dollarTextureHeight_ = 0;
    VarnixRect dollarRect_{0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t repeatStart_ = 0;
    uint32_t repeatInterval_ = RepeatIntervalMs;
    bool selectionActive_ = false;
    int selectionAnchor_ = 0;
    int selectionEnd_ = 0;
    bool dragging_ = false;
};
