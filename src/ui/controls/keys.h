#pragma once
// The codes the controls deliver for keys, as the windows' handlers compare them: a key press
// delivers a character code (KeyAsciiOf), a key release a key code (KeyCodeOf).

class QKeyEvent;

namespace vyx::ui {

namespace keys {
// Character codes a key press delivers beside the typed characters: the editing keys and the
// clipboard shortcuts, which type nothing themselves. A typed character is Space or above.
inline constexpr int kCopy = 3, kBackspace = 8, kEnter = 13, kPaste = 22, kCut = 24, kUndo = 26, kEscape = 27,
                     kSpace = 32;
// Key codes a key release delivers beside letters and digits (their capital or digit's code,
// 'A' to 'Z' and '0' to '9'). Backspace, Enter, Escape and Space have the same number as their
// characters.
inline constexpr int kTab = 9, kShift = 16, kControl = 17, kAlt = 18, kPageUp = 33, kPageDown = 34, kEnd = 35,
                     kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kInsert = 45, kDelete = 46,
                     kF1 = 112, kPlus = 187, kComma = 188, kMinus = 189, kPeriod = 190;
} // namespace keys

// The character code a key press delivers: the typed character, or one of the codes above for
// Backspace, Enter, Escape and the clipboard shortcuts; -1 for keys that type nothing (arrows,
// Delete, Shift).
int KeyAsciiOf(const QKeyEvent* event);
// The key code a key release delivers: letters and digits, or one of the codes above.
int KeyCodeOf(const QKeyEvent* event);
// Space, Enter or the keypad's Enter: the keys that click a label or picture that has the
// keyboard focus.
bool IsClickKey(const QKeyEvent* event);

} // namespace vyx::ui
