#pragma once

// One grid of the debug board (a castle floor, one floor of a seat's board, or the strip of
// tiles picked this turn) as a list the scene draws. Entries keep their row: a redraw replaces
// an entry in place, so the grid never moves under the developer's pointer.
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "rules/CellIndex.h"

namespace Tav::DevTools {

// The label marks of the debug board, each with a colour of its own.
enum class LabelMark { Normal, Selected, OutsideSpirit, Glow, Error };
QColor MarkColor(LabelMark mark);
// The colour of a floor's buttons, floor 0 to 5.
QColor FloorColor(int floor);

struct DebugCell {
    // A labelled button, or a placeholder without a label or a click.
    bool button = false;
    QString label;
    // The floor whose colour the button wears; -1 for none.
    int floor = -1;
    LabelMark mark = LabelMark::Normal;
    // A placeholder's selection image.
    bool imageShown = false;
    // "Cell [x, y, z]", "Empty [x, y, z]", "ToPlace [x, y, 0]", or nothing.
    QString name;
    // The position a click on the button sends.
    Rules::CellIndex sends{-1, -1, -1};
    // Where the entry stands in its grid: column and row counted from the top.
    int column = 0;
    int row = 0;
    // Tells a replaced entry from the one that stood there before it.
    std::uint64_t serial = 0;
};

class DebugCellModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debug board's view makes its grids")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
  public:
    enum Role {
        ButtonRole = Qt::UserRole + 1,
        LabelRole,
        FloorColorRole,
        LabelColorRole,
        ImageShownRole,
        NameRole,
        SendXRole,
        SendYRole,
        SendZRole,
        ColumnRole,
        RowRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int Count() const { return static_cast<int>(cells.size()); }
    const DebugCell* At(int row) const;

    void Reset(std::vector<DebugCell> entries);
    void Clear() { Reset({}); }
    // Replaces the entry at `row`; the new one takes its place and a new serial.
    void Replace(int row, DebugCell cell);
    void SetMark(int row, LabelMark mark);
    void SetImageShown(int row, bool shown);
    // The strip: its first entry leaves and `cell` joins at the end.
    void ShiftAndAppend(DebugCell cell);

  signals:
    void countChanged();

  private:
    void Changed(int row);
    std::uint64_t NextSerial() { return ++serials; }

    std::vector<DebugCell> cells;
    std::uint64_t serials = 0;
};

}  // namespace Tav::DevTools
