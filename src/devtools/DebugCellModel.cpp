/*
 * Keeps one grid of cells as a flat list for a QML scene and answers each cell's values by role,
 * together with the two palettes that colour buttons and labels. Reset swaps the whole list inside
 * a model reset, while the other changes rewrite entries in place and then emit dataChanged, so
 * the number of rows changes through Reset alone. Entries that arrive by Reset, Replace or
 * ShiftAndAppend get a fresh serial; a new mark or image leaves the serial as it was.
 */
#include "DebugCellModel.h"

#include "services/theme/ThemePalette.h"

namespace Tav::DevTools {

QColor MarkColor(LabelMark mark) {
    switch (mark) {
        case LabelMark::Selected:
            return QColor::fromRgbF(1, 0, 1);
        case LabelMark::OutsideSpirit:
            return QColor::fromRgbF(0, 1, 0);
        case LabelMark::Glow:
            return QColor::fromRgbF(1, 1, 1);
        case LabelMark::Error:
            return QColor::fromRgbF(1, 0.92156863f, 0.015686275f);
        case LabelMark::Normal:
            break;
    }
    return QColor::fromRgbF(0, 0, 0);
}

// The bound of 6 is the palette's length, so the two must change together; any other floor yields
// an invalid QColor instead of reading past the array.
QColor FloorColor(int floor) {
    static const QColor palette[] = {QColor::fromRgbF(1, 0, 0), QColor::fromRgbF(1, 1, 0),
                                     QColor::fromRgbF(0, 1, 0), QColor::fromRgbF(0, 1, 1),
                                     QColor::fromRgbF(0, 0, 1), QColor::fromRgbF(1, 0, 1)};
    return floor >= 0 && floor < 6 ? palette[floor] : QColor();
}

int DebugCellModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be an entry of this list, and entries have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant DebugCellModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, which At turns into null and this method into an empty
    // QVariant.
    const DebugCell* cell = At(index.row());
    if (cell == nullptr) {
        return {};
    }
    switch (role) {
        case ButtonRole:
            return cell->button;
        case LabelRole:
            return cell->label;
        case FloorColorRole:
            // A button without a floor (an "Em" stack) keeps the plain button face.
            return cell->floor >= 0
                       ? FloorColor(cell->floor)
                       : Services::ThemePalette::Instance()->Color(QStringLiteral("ui.devLight"));
        case LabelColorRole:
            return MarkColor(cell->mark);
        case ImageShownRole:
            return cell->imageShown;
        case NameRole:
            return cell->name;
        case SendXRole:
            return cell->sends.x;
        case SendYRole:
            return cell->sends.y;
        case SendZRole:
            return cell->sends.z;
        case ColumnRole:
            return cell->column;
        case RowRole:
            return cell->row;
        default:
            return {};
    }
}

QHash<int, QByteArray> DebugCellModel::roleNames() const {
    return {{ButtonRole, "button"},
            {LabelRole, "label"},
            {FloorColorRole, "floorColor"},
            {LabelColorRole, "labelColor"},
            {ImageShownRole, "imageShown"},
            {NameRole, "cellName"},
            {SendXRole, "sendX"},
            {SendYRole, "sendY"},
            {SendZRole, "sendZ"},
            {ColumnRole, "column"},
            {RowRole, "row"}};
}

const DebugCell* DebugCellModel::At(int row) const {
    return row >= 0 && row < Count() ? &cells[static_cast<std::size_t>(row)] : nullptr;
}

void DebugCellModel::Reset(std::vector<DebugCell> entries) {
    // Compared before the move below, which gives cells its new size.
    const bool resized = entries.size() != cells.size();
    beginResetModel();
    cells = std::move(entries);
    for (auto& cell : cells) {
        cell.serial = NextSerial();
    }
    endResetModel();
    if (resized) {
        emit countChanged();
    }
}

void DebugCellModel::Replace(int row, DebugCell cell) {
    if (At(row) == nullptr) {
        return;
    }
    auto& old = cells[static_cast<std::size_t>(row)];
    // The caller need not fill in column and row, since the entry takes over the place of the one
    // it replaces.
    cell.column = old.column;
    cell.row = old.row;
    cell.serial = NextSerial();
    old = std::move(cell);
    Changed(row);
}

void DebugCellModel::SetMark(int row, LabelMark mark) {
    // Setting the mark a cell already has emits nothing, which spares the scene a needless update.
    if (At(row) != nullptr && cells[static_cast<std::size_t>(row)].mark != mark) {
        cells[static_cast<std::size_t>(row)].mark = mark;
        Changed(row);
    }
}

void DebugCellModel::SetImageShown(int row, bool shown) {
    if (At(row) != nullptr && cells[static_cast<std::size_t>(row)].imageShown != shown) {
        cells[static_cast<std::size_t>(row)].imageShown = shown;
        Changed(row);
    }
}

void DebugCellModel::ShiftAndAppend(DebugCell cell) {
    if (cells.empty()) {
        return;
    }
    // The strip keeps its slots where they are: only what they show moves along.
    for (std::size_t slot = 0; slot + 1 < cells.size(); ++slot) {
        // Three slots A, B, C in columns 0, 1, 2 become B, C and the new cell, still in columns 0,
        // 1, 2. B and C bring their own serials along.
        const int column = cells[slot].column;
        cells[slot] = std::move(cells[slot + 1]);
        cells[slot].column = column;
    }
    // The last slot may have been moved from by now, but its column and row are plain ints, which
    // a move leaves readable.
    cell.column = cells.back().column;
    cell.row = cells.back().row;
    cell.serial = NextSerial();
    cells.back() = std::move(cell);
    emit dataChanged(index(0), index(Count() - 1));
}

void DebugCellModel::Changed(int row) {
    emit dataChanged(index(row), index(row));
}

}  // namespace Tav::DevTools
