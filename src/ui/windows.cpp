#include "ui/windows.h"

#include "platform/errors.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"

#include <functional>
#include <memory>
#include <vector>

namespace vyx::ui {
namespace {

// A window, once made, and the start-up work waiting for it to be made.
template <class F> struct Slot {
    std::unique_ptr<F> form;
    std::vector<std::function<void(F&)>> waiting;
};

struct Registry {
    Slot<Form1> form1;
    Slot<Form2> form2;
    Slot<Form3> form3;
    Slot<Form4> form4;
    Slot<Form5> form5;
    Slot<Form6> form6;
    Slot<Form8> form8;
    Slot<Form9> form9;
    Slot<Form10> form10;
};

Registry& Forms() {
    static Registry registry;
    return registry;
}

// Creates a window on first use and does the work kept for it. The pointer is set only after the
// constructor returns, so a window whose creation touches itself again would recurse: creation
// handlers never do.
template <class F> F& Lazy(Slot<F>& slot) {
    if (!slot.form) {
        slot.form = std::make_unique<F>();
        const auto waiting = std::move(slot.waiting);
        slot.waiting.clear();
        for (const auto& work : waiting)
            TryStep([&] { work(*slot.form); });
    }
    return *slot.form;
}

template <class F> void WhenMade(Slot<F>& slot, std::function<void(F&)> work) {
    if (slot.form)
        work(*slot.form);
    else
        slot.waiting.push_back(std::move(work));
}

template <class F> void Drop(Slot<F>& slot) {
    slot.form.reset();
    slot.waiting.clear();
}

template <class F> void DropLater(Slot<F>& slot) {
    if (F* f = slot.form.release()) f->deleteLater();
}

} // namespace

Form1& GetForm1() {
    return Lazy(Forms().form1);
}
Form2& GetForm2() {
    return Lazy(Forms().form2);
}
Form3& GetForm3() {
    return Lazy(Forms().form3);
}
Form4& GetForm4() {
    return Lazy(Forms().form4);
}
Form5& GetForm5() {
    return Lazy(Forms().form5);
}
Form6& GetForm6() {
    return Lazy(Forms().form6);
}
Form8& GetForm8() {
    return Lazy(Forms().form8);
}
Form9& GetForm9() {
    return Lazy(Forms().form9);
}
Form10& GetForm10() {
    return Lazy(Forms().form10);
}

void WithForm8(std::function<void(Form8&)> work) {
    WhenMade(Forms().form8, std::move(work));
}
void WithForm10(std::function<void(Form10&)> work) {
    WhenMade(Forms().form10, std::move(work));
}

bool Form1Exists() {
    return Forms().form1.form != nullptr;
}
bool Form4Exists() {
    return Forms().form4.form != nullptr;
}
bool Form6Exists() {
    return Forms().form6.form != nullptr;
}
bool Form8Exists() {
    return Forms().form8.form != nullptr;
}
bool Form9Exists() {
    return Forms().form9.form != nullptr;
}
bool Form10Exists() {
    return Forms().form10.form != nullptr;
}

void DestroyForms() {
    Registry& r = Forms();
    // Windows owned by the main window go before it.
    Drop(r.form5);
    Drop(r.form3);
    Drop(r.form4);
    Drop(r.form9);
    Drop(r.form6);
    Drop(r.form10);
    Drop(r.form2);
    Drop(r.form8);
    Drop(r.form1);
}

// Closing by the close box can happen inside the window's own event handling: delete it later.
void DestroyForm9() {
    DropLater(Forms().form9);
}
void DestroyForm4() {
    DropLater(Forms().form4);
}
void DestroyForm3() {
    DropLater(Forms().form3);
}

} // namespace vyx::ui
