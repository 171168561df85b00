#pragma once

#include "platform/errors.h"

#include <map>

namespace vyx::ui {

// An indexed group of like controls; an index it does not hold raises 340.
template <class T> class ControlArray {
public:
    void Add(int index, T* control) { items_[index] = control; }
    T& operator()(int index) const {
        const auto it = items_.find(index);
        if (it == items_.end()) Raise(kErrNoSuchControl);
        return *it->second;
    }
    T* At(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    bool Has(int index) const { return items_.count(index) != 0; }
    const std::map<int, T*>& Items() const { return items_; }

private:
    std::map<int, T*> items_;
};

} // namespace vyx::ui
