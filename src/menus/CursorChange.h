#pragma once

#include <QCursor>
#include <QObject>

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Menus {

// The game's own pointer, pressed in while the button is held down, for as long as the app runs.
class CursorChange : public QObject {
    Q_OBJECT
  public:
    static constexpr char kCursor[] = "Sprites/UI/cursor";
    static constexpr char kCursorPressed[] = "Sprites/UI/cursor_pressed";
    static constexpr int kHotspot = 3;  // the arrow's tip, in the picture's pixels
    static constexpr int kSize = 32;

    // Made once; later calls find the first.
    static CursorChange* Ensure(Platform::Runtime& runtime);
    ~CursorChange() override;

    bool Pressed() const { return pressed; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit CursorChange(Platform::Runtime& runtime);
    void Show(bool down);

    QCursor cursor;
    QCursor cursorPressed;
    bool pressed = false;
};

}  // namespace Tav::Menus
