#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace Tav::Platform {

// The phone's back key. On the desktop Escape stands in for it.
class BackKey : public QObject {
    Q_OBJECT
  public:
    explicit BackKey(QWindow& window, QObject* parent = nullptr);

  signals:
    void Pressed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWindow> window;
};

}  // namespace Tav::Platform
