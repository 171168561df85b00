#pragma once
// The program's windows, each created the first time code touches it and only hidden afterwards.

#include <functional>

namespace vyx::ui {

class Form1;  // main window
class Form2;  // side menu
class Form3;  // download window
class Form4;  // welcome window
class Form5;  // About window
class Form6;  // unit tree picker
class Form8;  // Options dialog
class Form9;  // Encyclopedia
class Form10; // unit list picker of the advanced style

Form1& GetForm1();
Form2& GetForm2();
Form3& GetForm3();
Form4& GetForm4();
Form5& GetForm5();
Form6& GetForm6();
Form8& GetForm8();
Form9& GetForm9();
Form10& GetForm10();

// Start-up work on a window that is made only when first opened: done at once on a window
// already made, otherwise kept and done, in order, when it is made (a failure then is left
// pending, as a step's is).
void WithForm8(std::function<void(Form8&)> work);
void WithForm10(std::function<void(Form10&)> work);

// Whether a window has come into being.
bool Form1Exists();
bool Form4Exists();
bool Form6Exists();
bool Form8Exists();
bool Form9Exists();
bool Form10Exists();

// Drops every window (tests start each case with fresh windows; closing the Encyclopedia by its
// close box drops that one window).
void DestroyForms();
void DestroyForm9();
void DestroyForm4();
void DestroyForm3();

} // namespace vyx::ui
