#include "ui/forms.h"

#include "ui/auxiliary/form3.h"
#include "ui/auxiliary/form4.h"
#include "ui/auxiliary/form5.h"
#include "ui/auxiliary/form8.h"
#include "ui/browse/form10.h"
#include "ui/browse/form6.h"
#include "ui/browse/form9.h"
#include "ui/main/form1.h"
#include "ui/main/form2.h"

#include <memory>

namespace vyx::ui {
namespace {

struct Registry {
    std::unique_ptr<Form1> form1;
    std::unique_ptr<Form2> form2;
    std::unique_ptr<Form3> form3;
    std::unique_ptr<Form4> form4;
    std::unique_ptr<Form5> form5;
    std::unique_ptr<Form6> form6;
    std::unique_ptr<Form8> form8;
    std::unique_ptr<Form9> form9;
    std::unique_ptr<Form10> form10;
};

Registry& Forms() {
    static Registry registry;
    return registry;
}

// Creates a window on first use. The pointer is set only after the constructor returns, so a
// window whose creation touches itself again would recurse: creation handlers never do.
template <class F> F& Lazy(std::unique_ptr<F>& slot) {
    if (!slot) slot = std::make_unique<F>();
    return *slot;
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

bool Form1Exists() {
    return Forms().form1 != nullptr;
}
bool Form4Exists() {
    return Forms().form4 != nullptr;
}
bool Form9Exists() {
    return Forms().form9 != nullptr;
}

void DestroyForms() {
    Registry& r = Forms();
    // Windows owned by the main window go before it.
    r.form5.reset();
    r.form3.reset();
    r.form4.reset();
    r.form9.reset();
    r.form6.reset();
    r.form10.reset();
    r.form2.reset();
    r.form8.reset();
    r.form1.reset();
}

// Closing by the close box can happen inside the window's own event handling: delete it later.
void DestroyForm9() {
    if (Form9* f = Forms().form9.release()) f->deleteLater();
}
void DestroyForm4() {
    if (Form4* f = Forms().form4.release()) f->deleteLater();
}
void DestroyForm3() {
    if (Form3* f = Forms().form3.release()) f->deleteLater();
}

} // namespace vyx::ui
