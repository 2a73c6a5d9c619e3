#pragma once

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace Tav::Platform {
class Assets;
}

namespace Tav::Menus {

// The rulebook page. Its pages are the text table's titles and descriptions, in table order, so
// the book grows with the table; a description links to other pages by number.
class Rulebook : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ PageCount CONSTANT)
    Q_PROPERTY(QStringList chapters READ Chapters CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY pageChanged)
    Q_PROPERTY(QString description READ Description NOTIFY pageChanged)
    Q_PROPERTY(QString dragonHint READ DragonHint NOTIFY pageChanged)
    Q_PROPERTY(QString picture READ Picture NOTIFY pageChanged)
    Q_PROPERTY(QSizeF pictureSize READ PictureSize NOTIFY pageChanged)
    Q_PROPERTY(bool hasPrevious READ HasPrevious NOTIFY pageChanged)
    Q_PROPERTY(bool hasNext READ HasNext NOTIFY pageChanged)
    // The chapter list laid over the page, where the screen has no room beside it.
    Q_PROPERTY(bool chaptersOpen READ ChaptersOpen WRITE setChaptersOpen NOTIFY chaptersOpenChanged)
  public:
    static constexpr char kTitleRoot[] = "HANDBOOK_TITLE";
    static constexpr char kDescriptionRoot[] = "HANDBOOK_DESCRIPTION";
    static constexpr char kDragonRoot[] = "HANDBOOK_DRAGON";
    static constexpr char kPicturePath[] = "RulebookImages/HANDBOOK_IMG";

    explicit Rulebook(const Platform::Assets& assets, QObject* parent = nullptr);

    // A picture's drawn size, from the page's number; a square when the book has none on record.
    static QSizeF PictureSizeOf(int page);

    int CurrentPage() const { return currentPage; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    QStringList Chapters() const;
    QString Title() const;
    QString Description() const;
    QString DragonHint() const;
    QString Picture() const;
    QSizeF PictureSize() const { return PictureSizeOf(currentPage); }
    bool HasPrevious() const { return currentPage > 0; }
    bool HasNext() const { return currentPage + 1 < PageCount(); }
    bool ChaptersOpen() const { return chaptersOpen; }
    void setChaptersOpen(bool open);

    Q_INVOKABLE void showPage(int index);
    Q_INVOKABLE void next() { showPage(currentPage + 1); }
    Q_INVOKABLE void previous() { showPage(currentPage - 1); }
    // A link of a description: the number of the page it leads to; anything else does nothing.
    Q_INVOKABLE bool openLink(const QString& link);

  signals:
    void pageChanged();
    void chaptersOpenChanged();

  private:
    struct Page {
        QString titleKey;
        QString descriptionKey;
        QString dragonKey;
        QString picture;
    };

    const Page* Current() const;

    std::vector<Page> pages;
    int currentPage = 0;
    bool chaptersOpen = false;
};

}  // namespace Tav::Menus
