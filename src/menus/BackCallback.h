#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Menus {

// The one back-key handler of the app. Setting a handler replaces the last one; a handler goes
// with the object that set it, so a page that is gone never answers the key.
class BackCallback : public QObject {
    Q_OBJECT
  public:
    explicit BackCallback(Platform::Runtime& runtime, QObject* parent = nullptr);
    ~BackCallback() override;

    static BackCallback* Instance();

    void Set(QObject* owner, std::function<void()> handler);
    void Clear() { Set(nullptr, {}); }
    // Asked before the handler, for something laid over a page (a list opened over it): true when
    // it used the key. It goes with its owner too, and a page's navigation leaves it in place.
    void SetFirst(QObject* owner, std::function<bool()> handler);
    bool HasHandler() const { return owner && handler; }
    // What the key does: the handler runs only in the menus and in a match.
    void Press();

  private:
    Platform::Runtime& runtime;
    QPointer<QObject> owner;
    std::function<void()> handler;
    QPointer<QObject> firstOwner;
    std::function<bool()> first;
};

}  // namespace Tav::Menus
