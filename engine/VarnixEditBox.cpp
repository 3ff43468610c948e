/*
 * An editable text field on top of VarnixTextArea. Key and mouse events change the text, the
 * cursor and the selection and mark the box dirty; Update runs the blinking, the backspace repeat
 * and the drag selection; Render paints the textures that Draw shows. The cursor bar and the "$"
 * of money mode have textures of their own, laid over the text. A process-wide pointer names the
 * focused box, and the others refuse keys. cursor_ counts only while cursorPlaced_ is set; without
 * it, or at -1, the cursor stands at the end of the text.
 */
#include "engine/VarnixEditBox.h"

#include "engine/Varnix2DDrawManager.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// The box with the keyboard focus; process-wide, render thread only.
VarnixEditBox* g_focusedBox = nullptr;
// Number the cursor and dollar textures of all edit boxes.
int g_cursorTextureCounter = 0;
int g_dollarTextureCounter = 0;

// Capped at half the int range, which leaves headroom for sums of positions and lengths.
int TextLength(const std::string& text) {
    return static_cast<int>(std::min<size_t>(text.size(), INT_MAX / 2));
}

struct SymbolKey {
    int key;
    char plain;
    char shifted;
};

// Keys that type a symbol in text mode (US layout).
constexpr SymbolKey SymbolKeys[] = {
    {OIS::KC_MINUS, '-', '_'},    {OIS::KC_EQUALS, '=', '+'},     {OIS::KC_LBRACKET, '[', '{'},
    {OIS::KC_RBRACKET, ']', '}'}, {OIS::KC_SEMICOLON, ';', ':'},  {OIS::KC_APOSTROPHE, '\'', '"'},
    {OIS::KC_GRAVE, '`', '~'},    {OIS::KC_BACKSLASH, '\\', '|'}, {OIS::KC_COMMA, ',', '<'},
    {OIS::KC_PERIOD, '.', '>'},   {OIS::KC_SLASH, '/', '?'},
};

struct KeypadKey {
    int key;
    char digit;
};

// These type their digit in every input mode, with or without Shift.
constexpr KeypadKey KeypadKeys[] = {
    {OIS::KC_NUMPAD0, '0'}, {OIS::KC_NUMPAD1, '1'}, {OIS::KC_NUMPAD2, '2'}, {OIS::KC_NUMPAD3, '3'},
    {OIS::KC_NUMPAD4, '4'}, {OIS::KC_NUMPAD5, '5'}, {OIS::KC_NUMPAD6, '6'}, {OIS::KC_NUMPAD7, '7'},
    {OIS::KC_NUMPAD8, '8'}, {OIS::KC_NUMPAD9, '9'},
};

// OIS numbers keys by their place on the keyboard, so the letters form three runs, one per row,
// and not a single range from A to Z.
bool IsLetterKey(int key) {
    return (key >= OIS::KC_Q && key <= OIS::KC_P) || (key >= OIS::KC_A && key <= OIS::KC_L) ||
           (key >= OIS::KC_Z && key <= OIS::KC_M);
}

} // namespace

// The keyboard may be null: the box then sees no modifiers, types no letters and does not repeat
// backspace. The textures are made later, by Create.
VarnixEditBox::VarnixEditBox(OIS::Keyboard* keyboard) : keyboard_(keyboard) {
    controlType_ = GUIControlEditBox;
    SetCallback(nullptr, nullptr);
    blinkStart_ = timeGetTime();
    repeatStart_ = blinkStart_;
}

VarnixEditBox::~VarnixEditBox() {
    if (cursorTextureCreated_) RemoveTexture(cursorTextureName_);
    if (dollarTextureCreated_) RemoveTexture(dollarTextureName_);
    // Without this the process-wide pointer would dangle once a focused box is destroyed.
    if (g_focusedBox == this) g_focusedBox = nullptr;
}

// --- set-up ----------------------------------------------------------------------------------------

void VarnixEditBox::Create(float x, float y, float w, float h, VarnixBitmapFont* font, int maximumLength, int inputMode,
                           int cursorMode) {
    SetFont(font);
    VarnixRect textRect{x, y, w, h};
    // The "$" takes a strip at the left. Its glyph width in pixels becomes screen units, so 16
    // pixels on the 1024 basis are 0.015625, and the text area starts that much further right and
    // is that much narrower.
    if (inputMode == EditInputMoney && font != nullptr) {
        const float dollarWidth = static_cast<float>(font->GetGlyphWidth('$')) / PixelBasisWidth;
        dollarRect_ = {x, y, w, h};
        textRect = {x + dollarWidth, y, w - dollarWidth, h};
    }
    VarnixTextArea::Create(textRect.x, textRect.y, textRect.width, textRect.height);
    maximumLength_ = maximumLength;
    inputMode_ = inputMode;
    cursorMode_ = cursorMode;

    // Create may be called again; the earlier texture has to go before its name is overwritten, or
    // nothing could remove it any more.
    if (cursorTextureCreated_) RemoveTexture(cursorTextureName_);
    // The counter only goes up, so no two boxes, and no two Create calls, share a cursor texture.
    cursorTextureName_ = CursorTextureNamePrefix + std::to_string(g_cursorTextureCounter++);
    cursorTextureCreated_ =
        MakeTexture(cursorTextureName_, textRect.width, textRect.height, cursorTextureWidth_, cursorTextureHeight_);

    // A box made again in text mode must not keep showing the "$" of an earlier money mode.
    if (dollarTextureCreated_) {
        RemoveTexture(dollarTextureName_);
        dollarTextureCreated_ = false;
    }
    if (IsMoneyMode()) {
        dollarTextureName_ = DollarTextureNamePrefix + std::to_string(g_dollarTextureCounter++);
        dollarTextureCreated_ =
            MakeTexture(dollarTextureName_, textRect.width, textRect.height, dollarTextureWidth_, dollarTextureHeight_);
    }
}

void VarnixEditBox::SetText(std::string text) {
    VarnixTextArea::SetText(std::move(text));
}

// Without a reset the old index is kept even if the new text is shorter; EffectiveCursor clamps it
// when it is read. With a reset the cursor is unplaced, so typing appends.
void VarnixEditBox::SetText(std::string text, bool resetCursor) {
    VarnixTextArea::SetText(std::move(text));
    if (resetCursor) {
        cursor_ = 0;
        cursorPlaced_ = false;
    }
}

// In money mode x is the left edge of the "$", as in Create, and the text follows behind the
// glyph.
void VarnixEditBox::SetPosition(float x, float y) {
    if (!IsMoneyMode()) {
        VarnixTextArea::SetPosition(x, y);
        return;
    }
    VarnixBitmapFont* font = GetFont();
    float dollarWidth = 0.0f;
    if (font != nullptr) {
        dollarWidth = static_cast<float>(font->GetGlyphWidth('$')) / PixelBasisWidth;
        dollarRect_.x = x;
        dollarRect_.y = y;
    }
    VarnixTextArea::SetPosition(x + dollarWidth, y);
}

// --- focus and cursor ------------------------------------------------------------------------------

void VarnixEditBox::SetFocus() {
    g_focusedBox = this;
}

void VarnixEditBox::ReleaseFocus() {
    if (g_focusedBox == this) g_focusedBox = nullptr;
}

bool VarnixEditBox::HasFocus() const {
    return g_focusedBox == this;
}

VarnixEditBox* VarnixEditBox::GetFocusedBox() {
    return g_focusedBox;
}

// Out-of-range values are pulled in: with five characters, 9 becomes 5 and -7 becomes -1, the
// marker for the end of the text.
void VarnixEditBox::SetCursorPosition(int index) {
    cursor_ = std::clamp(index, -1, TextLength(text_));
    cursorPlaced_ = true;
    dirty_ = true;
}

// Clamps again on reading, because the text may have been replaced since the cursor was set. Code
// that indexes the text should use this value and treat -1 as the end.
int VarnixEditBox::EffectiveCursor() const {
    if (!cursorPlaced_) return -1;
    return std::clamp(cursor_, -1, TextLength(text_));
}

// The anchor and the moving end are kept in the order they were made, and either can be -1 for the
// end of the text. The start is the smaller real index: 5 and 2 give 2, -1 and 3 give 3. Only when
// both are -1 is the result negative, meaning no selection.
int VarnixEditBox::GetSelectionStart() const {
    if (selectionAnchor_ < 0) return selectionEnd_;
    if (selectionEnd_ < 0) return selectionAnchor_;
    return std::min(selectionAnchor_, selectionEnd_);
}

// -1 means that the selection runs to the end of the text, or that there is none;
// GetSelectionStart tells the two apart.
int VarnixEditBox::GetSelectionEnd() const {
    if (selectionAnchor_ < 0 || selectionEnd_ < 0) return -1;
    return std::max(selectionAnchor_, selectionEnd_);
}

// Both ends are inclusive: 1 and 3 in "hello" give "ell", and 2 with an open end gives "llo". A
// start beyond the text gives an empty string.
std::string VarnixEditBox::GetSelectedText() const {
    const int length = TextLength(text_);
    const int start = GetSelectionStart();
    if (start < 0 || start >= length) return std::string();
    const int end = GetSelectionEnd();
    const int last = end < 0 ? length - 1 : std::min(end, length - 1);
    return text_.substr(static_cast<size_t>(start), static_cast<size_t>(last - start + 1));
}

// Cuts the same inclusive range that GetSelectedText returns, then leaves the cursor where the
// range began. The selection is cleared even if nothing could be removed.
void VarnixEditBox::DeleteSelection() {
    const int length = TextLength(text_);
    const int start = GetSelectionStart();
    // The range is worked out before the fields are reset below, since it is derived from them.
    if (start >= 0 && start < length) {
        const int end = GetSelectionEnd();
        const int last = end < 0 ? length - 1 : std::min(end, length - 1);
        RemoveCharacters(static_cast<size_t>(start), static_cast<size_t>(last - start + 1));
    }
    cursor_ = start;
    selectionAnchor_ = -1;
    selectionEnd_ = -1;
    selectionActive_ = false;
    if (text_.empty()) cursor_ = -1;
}

// Finds the first character whose right edge lies beyond px, counting from the scroll offset. With
// three glyphs 10 pixels wide and no scrolling, px 9 gives 0, px 10 gives 1 and px 30 gives -1.
// Callers must handle -1, which also comes back when there is no font.
int VarnixEditBox::CharIndexAtPixel(int px) const {
    VarnixBitmapFont* font = GetFont();
    if (font == nullptr) return -1;
    long long sum = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        const int width = font->GetGlyphWidth(text_[i]);
        if (textOffsetX_ + sum + width > px) return static_cast<int>(i);
        sum += width;
    }
    return -1;
}

// Reads all digits as one whole number, counts those after the point and scales to cents. "12.5"
// is 125 with one digit and gives 1250; "12.345" is 12345 with three and gives 1234; "7" gives
// 700. Empty text gives 0, so a result of 0 does not prove that a valid amount was entered.
int64_t VarnixEditBox::GetAmountInCents() const {
    int64_t value = 0;
    size_t digitsAfterPoint = 0;
    bool seenPoint = false;
    for (char c : text_) {
        if (c == '.') {
            seenPoint = true; // the last point wins
            digitsAfterPoint = 0;
            continue;
        }
        if (c < '0' || c > '9') return 0; // a sign, a letter or a blank: not an amount
        const int digit = c - '0';
        // Tested before the multiplication, since signed overflow is undefined and could not be
        // detected afterwards.
        if (value > (INT64_MAX - digit) / 10) return 0; // more than 64 bits can hold
        value = value * 10 + digit;
        if (seenPoint) ++digitsAfterPoint;
    }
    // value x 100, divided by 10 once per digit after the point (truncating).
    if (digitsAfterPoint >= 2) {
        // Stopping at 0 spares the rest of a long run of decimals.
        for (size_t i = 2; i < digitsAfterPoint && value != 0; ++i)
            value /= 10;
        return value;
    }
    const int64_t factor = digitsAfterPoint == 1 ? 10 : 100;
    // The scaling can overflow although the digits themselves fitted, so it needs its own test.
    if (value > INT64_MAX / factor) return 0;
    return value * factor;
}

// --- editing ---------------------------------------------------------------------------------------

bool VarnixEditBox::IsModifierDown(OIS::Keyboard::Modifier modifier) const {
    return keyboard_ != nullptr && keyboard_->isModifierDown(modifier);
}

// Leaves cursor_ as it is; callers adjust it. first must not exceed the length, or
// std::string::erase throws.
void VarnixEditBox::RemoveCharacters(size_t first, size_t count) {
    std::string text = text_;
    text.erase(first, count);
    VarnixTextArea::SetText(std::move(text));
}

// Inserts at a placed cursor and appends otherwise, then moves the cursor behind the new text:
// "abc" with the cursor at 1 and "XY" inserted becomes "aXYbc" with the cursor at 3.
void VarnixEditBox::InsertText(const std::string& s) {
    std::string text = text_;
    const int length = TextLength(text);
    if (!cursorPlaced_) {
        text += s;
    } else if (cursor_ < 0 || cursor_ >= length) {
        text += s;
        // Turns the -1 marker into a real index so that the advance below is right: in "abc" it
        // becomes 3, and 4 after one typed character.
        cursor_ = length;
    } else {
        text.insert(static_cast<size_t>(cursor_), s);
    }
    // The cursor must not be reset here, because the next step counts on from its old value.
    SetText(std::move(text), false);
    cursor_ = static_cast<int>(std::min<long long>(static_cast<long long>(cursor_) + TextLength(s), INT_MAX / 2));
    // An index past the stored text is given up, and the cursor goes back to following the end.
    if (cursor_ > TextLength(text_)) cursorPlaced_ = false;
    cursorVisible_ = true;
    dirty_ = true;
}

// With Shift, the first move anchors the selection at the old position and later moves shift only
// its end: from 2, two steps right leave the anchor at 2 and the end at 4. A move without Shift
// drops the selection.
void VarnixEditBox::MoveCursor(int oldCursor, int newCursor, bool shift) {
    cursor_ = newCursor;
    cursorPlaced_ = true;
    if (!shift) {
        selectionActive_ = false;
        selectionAnchor_ = -1;
        selectionEnd_ = -1;
    } else if (!selectionActive_) {
        selectionActive_ = true;
        selectionAnchor_ = oldCursor;
        selectionEnd_ = newCursor;
    } else {
        selectionEnd_ = newCursor;
    }
}

void VarnixEditBox::CopySelection() {
    const std::string selected = GetSelectedText();
    // An empty selection must not wipe what is already on the clipboard.
    if (!selected.empty()) Platform::SetClipboardText(selected);
}

void VarnixEditBox::Paste() {
    const std::string text = Platform::GetClipboardText();
    if (!text.empty()) InsertText(text);
}

// An empty result means that the key types nothing in the current mode. The length limit is left
// to the caller.
std::string VarnixEditBox::TextForKey(OIS::KeyCode key, bool shift) const {
    if (key >= OIS::KC_1 && key <= OIS::KC_0) {
        // In OIS the number row runs from 1 to 9 and then 0, so the 0 key has index 9 and gives
        // "0", or ")" with Shift. Outside text mode Shift is ignored and the digit is typed.
        const size_t index = static_cast<size_t>(key - OIS::KC_1);
        if (shift && IsTextMode()) return std::string(1, "!@#$%^&*()"[index]);
        return std::string(1, "1234567890"[index]);
    }
    for (const KeypadKey& keypad : KeypadKeys) {
        if (keypad.key == key) return std::string(1, keypad.digit);
    }
    // Outside text mode only the digits handled above can be typed.
    if (!IsTextMode()) return std::string();
    for (const SymbolKey& symbol : SymbolKeys) {
        if (symbol.key == key) return std::string(1, shift ? symbol.shifted : symbol.plain);
    }
    if (key == OIS::KC_TAB) return "\t";
    if (key == OIS::KC_SPACE) return " ";
    if (IsLetterKey(key) && keyboard_ != nullptr) {
        std::string name = keyboard_->getAsString(key);
        // Shift does not invert Caps Lock: either of them, or both, gives capitals. capsLock_ is
        // the box's own flag, toggled in KeyPressed.
        const bool upper = shift || capsLock_;
        // The casts to unsigned char are needed because toupper and tolower are undefined for
        // negative char values.
        for (char& c : name)
            c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
        return name;
    }
    return std::string();
}

// A focused box takes every key, even one that changes nothing, and an unfocused box takes none.
// Update also calls this to repeat a held backspace.
bool VarnixEditBox::KeyPressed(const OIS::KeyEvent& e) {
    if (!HasFocus()) return false;
    const OIS::KeyCode key = e.key;
    const bool shift = IsModifierDown(OIS::Keyboard::Shift);
    const bool ctrl = IsModifierDown(OIS::Keyboard::Ctrl);
    const int length = TextLength(text_);
    // Consulted only where a key types something, so a full box still accepts deletions and cursor
    // moves.
    const bool full = length >= maximumLength_;

    if (ctrl && key == OIS::KC_C && selectionActive_) {
        CopySelection();
    } else if (ctrl && key == OIS::KC_X && selectionActive_) {
        CopySelection();
        // The text has to be on the clipboard before DeleteSelection clears the range.
        cursor_ = GetSelectionStart();
        DeleteSelection();
    } else if (ctrl && key == OIS::KC_V) {
        Paste();
    } else {
        switch (key) {
        case OIS::KC_BACK:
            if (length > 0) {
                // Restarts the repeat timer, so that the first automatic repeat comes a full
                // interval after the key press.
                repeatStart_ = timeGetTime();
                const int cursor = EffectiveCursor();
                if (selectionActive_) {
                    DeleteSelection();
                } else if (cursor > 0) {
                    // Removes the character before the cursor: in "abcd" at 3 the "c" goes and the
                    // cursor becomes 2. At 0 there is nothing to remove.
                    RemoveCharacters(static_cast<size_t>(cursor - 1), 1);
                    cursor_ = cursor - 1;
                } else if (cursor == -1) {
                    // With the cursor at the end marker the last character goes and the marker
                    // stays valid without a change.
                    RemoveCharacters(static_cast<size_t>(length - 1), 1);
                }
            }
            break;
        case OIS::KC_DELETE:
            if (length > 0) {
                const int cursor = EffectiveCursor();
                if (selectionActive_) {
                    DeleteSelection();
                } else if (cursor != -1) {
                    // Removes the character at the cursor, so the index stays and now names the
                    // following one. If none follows, the cursor switches to the end marker.
                    if (cursor < length) RemoveCharacters(static_cast<size_t>(cursor), 1);
                    if (cursor >= TextLength(text_)) cursor_ = -1;
                }
            }
            break;
        case OIS::KC_CAPITAL:
            capsLock_ = !capsLock_;
            break;
        case OIS::KC_HOME:
            if (mouseSelectable_ && EffectiveCursor() != 0) {
                cursor_ = 0;
                cursorPlaced_ = true;
                cursorVisible_ = true;
            }
            break;
        case OIS::KC_END:
            if (mouseSelectable_) {
                cursor_ = length;
                // Unplacing the cursor makes it follow the end of the text as the text grows.
                cursorPlaced_ = false;
                cursorVisible_ = true;
            }
            break;
        case OIS::KC_LEFT:
            if (mouseSelectable_) {
                const int cursor = EffectiveCursor();
                // From the end marker the cursor steps onto the last character: in "abc" it goes
                // from -1 to 2, 1 and 0 and stays there. In an empty text length - 1 is -1, so the
                // marker is kept.
                const int moved = cursor == -1 ? length - 1 : (cursor > 0 ? cursor - 1 : 0);
                MoveCursor(cursor, moved, shift);
            }
            break;
        case OIS::KC_RIGHT:
            if (mouseSelectable_) {
                const int cursor = EffectiveCursor();
                // Stepping past the last character gives the end marker: in "abc" the cursor goes
                // 0, 1, 2, -1 and then stays at -1.
                const int moved = (cursor >= 0 && cursor <= length - 2) ? cursor + 1 : -1;
                MoveCursor(cursor, moved, shift);
            }
            break;
        default:
            if (!full) {
                const std::string typed = TextForKey(key, shift);
                if (!typed.empty()) InsertText(typed);
            }
            break;
        }
    }
    dirty_ = true;
    return true;
}

bool VarnixEditBox::KeyReleased(const OIS::KeyEvent& e) {
    if (!HasFocus()) return false;
    // Only the two Enter keys are reported to the callback; other releases are taken without an
    // event.
    if (e.key == OIS::KC_RETURN || e.key == OIS::KC_NUMPADENTER) SendEvent(GUIEventKeyReleased, e.key);
    return true;
}

// --- mouse and time --------------------------------------------------------------------------------

bool VarnixEditBox::MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    if (!IsInputEnabled()) return false;
    const VarnixPoint mouse = GetMousePosition();
    if (IsPointInRect(mouse.x, mouse.y, rect_.x, rect_.y, rect_.width, rect_.height)) {
        if (id != OIS::MB_Left) return false;
        SetFocus();
        if (mouseSelectable_) {
            // The mouse position is in screen units while glyph widths are in pixels, so the
            // distance from the left edge is scaled first.
            const int index = CharIndexAtPixel(static_cast<int>((mouse.x - rect_.x) * PixelBasisWidth));
            cursor_ = index == -1 ? TextLength(text_) : index;
            cursorPlaced_ = true;
            cursorVisible_ = true;
            selectionActive_ = false;
            // Both ends start on the clicked character and the selection stays inactive; Update
            // activates it once the drag reaches another character.
            selectionAnchor_ = cursor_;
            selectionEnd_ = cursor_;
            dragging_ = true;
        }
        dirty_ = true;
    } else if (HasFocus()) {
        ReleaseFocus();
    }
    return false;
}

// The focus given by the press survives only if the left button is released inside the box, with
// input enabled and the base class not taking the event. Any release ends a drag.
bool VarnixEditBox::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const bool taken = VarnixGUIControl::MouseReleased(e, id);
    const VarnixPoint mouse = GetMousePosition();
    const bool inside = IsPointInRect(mouse.x, mouse.y, rect_.x, rect_.y, rect_.width, rect_.height);
    dragging_ = false;
    if (taken || !inside || !IsInputEnabled() || id != OIS::MB_Left) ReleaseFocus();
    return taken;
}

void VarnixEditBox::Update() {
    const uint32_t now = timeGetTime();
    if (cursorMode_ == EditCursorBlink) {
        if (now - blinkStart_ >= BlinkIntervalMs) {
            // blinkPhase_ is true during the hidden half. Typing or a click may show the cursor in
            // between, and it then stays until the next flip.
            blinkPhase_ = !blinkPhase_;
            blinkStart_ = now;
            cursorVisible_ = !blinkPhase_;
        }
    } else if (cursorMode_ == EditCursorSteady) {
        cursorVisible_ = true;
    }

    // The timer restarts whether or not backspace is held, so the key is polled at most once per
    // interval.
    if (now - repeatStart_ > repeatInterval_) {
        repeatStart_ = now;
        if (keyboard_ != nullptr && keyboard_->isKeyDown(OIS::KC_BACK)) {
            // The repeat goes through the normal key path, so all its rules apply, and a box
            // without the focus ignores it.
            const OIS::KeyEvent backspace(keyboard_, OIS::KC_BACK, 0);
            KeyPressed(backspace);
            KeyReleased(backspace);
        }
    }

    if (dragging_) {
        const VarnixPoint mouse = GetMousePosition();
        // While the mouse is outside the box the selection keeps its last state.
        if (IsPointInRect(mouse.x, mouse.y, rect_.x, rect_.y, rect_.width, rect_.height)) {
            const int end = CharIndexAtPixel(static_cast<int>((mouse.x - rect_.x) * PixelBasisWidth));
            if (end != selectionEnd_) {
                selectionEnd_ = end;
                dirty_ = true;
            }
            selectionActive_ = selectionEnd_ != selectionAnchor_ && selectionEnd_ != -1;
        }
    }
}

// --- drawing ---------------------------------------------------------------------------------------

void VarnixEditBox::Draw(const Varnix2DDrawOptions* options, int renderQueue) {
    VarnixTextArea::Draw(options, renderQueue);
    Varnix2DDrawOptions scratch;
    const Varnix2DDrawOptions* overlayOptions = OptionsOrAlpha(options, scratch, true);
    // The overlays come after the text so that they lie on top of it.
    if (dollarTextureCreated_)
        DrawTextureRegion(dollarTextureName_, dollarRect_, dollarTextureWidth_, dollarTextureHeight_, overlayOptions,
                          renderQueue);
    // The focus test is made on each draw, so losing the focus hides the cursor without a repaint.
    if (cursorTextureCreated_ && cursorVisible_ && HasFocus())
        DrawTextureRegion(cursorTextureName_, rect_, cursorTextureWidth_, cursorTextureHeight_, overlayOptions,
                          renderQueue);
}

// Settles the scroll offset first, then lays out and draws the text glyph by glyph, and last
// repaints the overlays, whose cursor position depends on that offset.
void VarnixEditBox::Render() {
    VarnixBitmapFont* font = GetFont();
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (font != nullptr && manager != nullptr && HasTexture()) {
        // Scroll so that the text before the cursor stays inside the right edge.
        const int cursor = EffectiveCursor();
        const std::string before = cursor < 0 ? text_ : text_.substr(0, static_cast<size_t>(cursor));
        const long long p = static_cast<long long>(font->GetTextWidth(before)) + ScrollMargin;
        const int W = static_cast<int>(manager->GetTextureWidth(GetTextureName()));
        // p is the cursor's distance from the start of the text plus a margin. With W = 200, p =
        // 260 scrolls to -60; moving back to p = 100 keeps -60, as the cursor is still in view; at
        // p = 40, which is less than 60, the offset returns to 0.
        if (p < -static_cast<long long>(textOffsetX_))
            textOffsetX_ = 0;
        else if (p > W)
            textOffsetX_ = static_cast<int>(std::max<long long>(W - p, INT_MIN / 2));
    }

    RenderPass pass;
    if (!BeginRender(pass)) return;
    const std::string& s = pass.text;
    const size_t n = s.size();
    const int W = pass.width;
    const int L = pass.lineHeight;
    const int S = pass.spaceWidth;

    const int lineCount = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    long long lineWidth = 0;
    for (size_t i = 0; i < n; ++i) {
        // A "~" and the character after it form a colour code, which is not drawn and so adds no
        // width.
        if (s[i] == '~') {
            ++i;
            continue;
        }
        lineWidth += font->GetGlyphWidth(s[i]);
    }
    // An overlong line is aligned like one that just fills the width, and the value fits an int
    // again.
    lineWidth = std::min<long long>(lineWidth, W);
    // Pen positions are kept wide: a long pasted text must not overflow them.
    long long x = static_cast<long long>(AlignedLineX(static_cast<int>(lineWidth), W)) + textOffsetX_;
    // lineCount knows only explicit line breaks, not wrapped lines, so wrapped text starts at the
    // top and is not aligned vertically.
    long long y = wordWrap_ ? 0 : AlignedFirstLineY(L, pass.height, lineCount);
    // Brings a wide position back to int for drawing. Half the range leaves room to add glyph
    // sizes.
    auto pen = [](long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2)); };

    const bool highlight = IsTextColourSet() && mouseSelectable_ && selectionActive_;
    const int selectionStart = GetSelectionStart();
    const int selectionEnd = GetSelectionEnd();
    // Both ends are inclusive, and an end of -1 selects everything from the start onwards.
    auto isSelected = [&](size_t i) {
        const long long index = static_cast<long long>(i);
        return highlight && selectionStart >= 0 && index >= selectionStart &&
               (selectionEnd == -1 || index <= selectionEnd);
    };
    auto wordWidth = [&](size_t i) {
        long long width = 0;
        for (; i < n && s[i] != ' ' && s[i] != '\t' && s[i] != '\n'; ++i)
            width += font->GetGlyphRect(s[i]).Width();
        return width;
    };

    bool wordStart = true;
    // There is no step in the loop header because a colour code uses up two characters and the
    // others one.
    for (size_t i = 0; i < n;) {
        const char c = s[i];
        if (c == '~') {
            if (i + 1 < n) ApplyColourCode(s[i + 1]);
            // The limit matters for a lone "~" at the very end, which is skipped without running
            // past the text.
            i = std::min(i + 2, n);
            continue;
        }
        if (c == ' ' || c == '\t') {
            x += c == ' ' ? S : 2 * S;
            wordStart = true;
            ++i;
            continue;
        }
        if (c == '\n') {
            y += L;
            x = textOffsetX_;
            wordStart = true;
            ++i;
            continue;
        }
        // Tested once per word, before its first glyph, so that a word moves to the next line
        // whole: at x = 150 a word of 60 pixels exceeds a width of 200 and wraps.
        if (wordWrap_ && wordStart) {
            // Compared without sign, as the box always did: a line scrolled left of the edge
            // wraps every word.
            if (static_cast<unsigned int>(pen(x + wordWidth(i))) > static_cast<unsigned int>(W)) {
                y += L;
                x = textOffsetX_;
            }
            wordStart = false;
        }
        GlyphBlend blend = GlyphBlend::SheetColour;
        // The selection has to be tested first, since a selected character also has a text colour
        // set and would match the second case.
        if (isSelected(i))
            blend = GlyphBlend::TextColourOnBlue;
        else if (IsTextColourSet())
            blend = GlyphBlend::TextColour;
        DrawGlyph(pass.target, pen(x), pen(y), c, blend, GetTextColour());
        x += font->GetGlyphRect(c).Width();
        ++i;
    }
    EndRender();

    if (IsMoneyMode()) RenderOverlay(dollarTextureName_, dollarTextureCreated_, '$', 0);
    int cursorX = 0;
    const int cursor = EffectiveCursor();
    // The bar stands 3 pixels left of the end of the text before the cursor: 40 pixels of text
    // give 37, and a scroll offset of -20 puts it at 17. At index 0 it stays at the start.
    if (cursor != 0)
        cursorX = font->GetTextWidth(cursor < 0 ? text_ : text_.substr(0, static_cast<size_t>(cursor))) - 3;
    RenderOverlay(cursorTextureName_, cursorTextureCreated_, '|', cursorX + textOffsetX_);
}

// Repaints a texture that holds a single glyph, lined up vertically by the same alignment flags as
// the box.
void VarnixEditBox::RenderOverlay(const std::string& textureName, bool created, char glyph, int x) {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    VarnixBitmapFont* font = GetFont();
    if (!created || manager == nullptr) return;
    // Cleared before the font is checked, so that without a font no old glyph stays visible.
    manager->ClearTexture(textureName);
    if (font == nullptr) return;
    const int W = static_cast<int>(manager->GetTextureWidth(textureName));
    const int H = static_cast<int>(manager->GetTextureHeight(textureName));
    VarnixPixelBox box;
    // A failed lock returns here, so the unlock at the end runs only after a successful one.
    if (W <= 0 || H <= 0 || !manager->LockTexture(textureName, 0, 0, W, H, box)) return;
    const int glyphHeight = font->GetGlyphRect(glyph).Height();
    const int alignment = GetAlignment();
    int y = 0;
    // Top wins if several flags are set, and with none of them y stays 0. In the middle case a
    // 16-pixel glyph in a texture 40 high starts at 12.
    if (alignment & TextAlignTop)
        y = 0;
    else if (alignment & TextAlignMiddle)
        y = (H - glyphHeight) / 2;
    else if (alignment & TextAlignBottom)
        y = H - glyphHeight;
    // A glyph that would reach below the texture's lower edge is left out.
    if (y + glyphHeight <= H)
        DrawGlyph(box, x, y, glyph, IsTextColourSet() ? GlyphBlend::TextColour : GlyphBlend::CopySheet,
                  GetTextColour());
    manager->UnlockTexture(textureName);
}
