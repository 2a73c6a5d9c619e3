#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace Tav::Widgets {

// Named tables of art paths, read from one section of the sprite manifest. A table is a
// list, a list of rows, or a map of names; lookups outside a table answer the empty path.
class SpriteTables {
  public:
    SpriteTables() = default;
    explicit SpriteTables(const QJsonObject& section);

    // Asset paths without extension, as the art image provider takes them.
    [[nodiscard]] QString At(const QString& table, int index) const;
    [[nodiscard]] QString At(const QString& table, int row, int column) const;
    [[nodiscard]] QString Named(const QString& table, const QString& name) const;
    [[nodiscard]] int Count(const QString& table) const;

    // Every path any lookup can answer, for checks that all art is there.
    [[nodiscard]] QStringList AllPaths() const;

  private:
    QHash<QString, QStringList> lists;
    QHash<QString, std::vector<QStringList>> grids;
    QHash<QString, QHash<QString, QString>> maps;
};

// "Sprites/Tiles/merchant_1.svg" -> "Sprites/Tiles/merchant_1"
QString AssetPathOf(const QString& file);

}  // namespace Tav::Widgets
