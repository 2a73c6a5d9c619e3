#pragma once

#include <QPointer>

#include "platform/Lifetime.h"

namespace Tav::Platform {

// How code holds a view: reads as empty from the moment the view (or one of its ancestors) is
// destroyed, not only once Qt has deleted it.
template <class T>
class ViewRef {
  public:
    ViewRef() = default;
    ViewRef(T* view) : pointer(view) {}  // NOLINT: a view converts to its handle

    T* Get() const { return (pointer && !IsDestroyed(pointer.data())) ? pointer.data() : nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* view = Get();
        Q_ASSERT_X(view != nullptr, "ViewRef", "the view is gone");
        return view;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { pointer.clear(); }

  private:
    QPointer<T> pointer;
};

}  // namespace Tav::Platform
