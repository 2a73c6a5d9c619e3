/*
 * Sorts the entries of a JSON section into lists, grids and name maps by the shape of each value,
 * and answers lookups from them. The constructor does all the reading and strips file extensions
 * through AssetPathOf, so the lookups return stored paths unchanged. The tables are not altered
 * after construction, and a missing table or entry gives an empty path, not an error.
 */
#include "SpriteTables.h"

#include <QFileInfo>
#include <QJsonArray>

namespace Tav::Widgets {

// The dot counts only when it comes after the last slash, so "art.v2/tile" stays whole. Only the
// last extension goes: "a.b.svg" becomes "a.b".
QString AssetPathOf(const QString& file) {
    const auto dot = file.lastIndexOf('.');
    const auto slash = file.lastIndexOf('/');
    return dot > slash ? file.left(dot) : file;
}

// Numbers, booleans and nulls match no branch and leave no table behind.
SpriteTables::SpriteTables(const QJsonObject& section) {
    for (auto entry = section.begin(); entry != section.end(); ++entry) {
        const auto& value = entry.value();
        if (value.isObject()) {
            QHash<QString, QString> named;
            const auto object = value.toObject();
            for (auto item = object.begin(); item != object.end(); ++item) {
                named.insert(item.key(), AssetPathOf(item.value().toString()));
            }
            maps.insert(entry.key(), named);
        } else if (value.isArray() && !value.toArray().isEmpty() && value.toArray().first().isArray()) {
            // Only the first element was tested to get here. A later element that is not an array
            // becomes an empty row, which keeps the row numbers after it right.
            std::vector<QStringList> rows;
            for (const auto& row : value.toArray()) {
                QStringList paths;
                for (const auto& file : row.toArray()) {
                    paths.append(AssetPathOf(file.toString()));
                }
                rows.push_back(paths);
            }
            grids.insert(entry.key(), rows);
        } else if (value.isArray()) {
            // An empty array also lands here and is stored as a list of length 0. Elements that
            // are not strings become empty paths and keep their place.
            QStringList paths;
            for (const auto& file : value.toArray()) {
                paths.append(AssetPathOf(file.toString()));
            }
            lists.insert(entry.key(), paths);
        } else if (value.isString()) {
            // A single string is a list of one, read with At(table, 0).
            lists.insert(entry.key(), {AssetPathOf(value.toString())});
        }
    }
}

QString SpriteTables::At(const QString& table, int index) const {
    const auto found = lists.find(table);
    if (found == lists.end() || index < 0 || index >= found->size()) {
        return {};
    }
    return found->at(index);
}

QString SpriteTables::At(const QString& table, int row, int column) const {
    const auto found = grids.find(table);
    if (found == grids.end() || row < 0 || row >= static_cast<int>(found->size())) {
        return {};
    }
    // Rows may differ in length, so the column is checked against this row alone.
    const auto& paths = (*found)[static_cast<std::size_t>(row)];
    return column >= 0 && column < paths.size() ? paths.at(column) : QString();
}

QString SpriteTables::Named(const QString& table, const QString& name) const {
    const auto found = maps.find(table);
    return found == maps.end() ? QString() : found->value(name);
}

// A grid counts its rows, not its cells. Each key of the section is stored in one container at
// most, so the order of these searches does not affect the answer.
int SpriteTables::Count(const QString& table) const {
    if (auto found = lists.find(table); found != lists.end()) {
        return static_cast<int>(found->size());
    }
    if (auto found = grids.find(table); found != grids.end()) {
        return static_cast<int>(found->size());
    }
    if (auto found = maps.find(table); found != maps.end()) {
        return static_cast<int>(found->size());
    }
    return 0;
}

// Repeated and empty paths are kept. The tables come in hash order, so callers cannot rely on the
// sequence.
QStringList SpriteTables::AllPaths() const {
    QStringList paths;
    for (const auto& list : lists) {
        paths += list;
    }
    for (const auto& rows : grids) {
        for (const auto& row : rows) {
            paths += row;
        }
    }
    for (const auto& named : maps) {
        paths += named.values();
    }
    return paths;
}

}  // namespace Tav::Widgets
