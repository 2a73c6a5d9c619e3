/*
 * Builds the book's pages once from the text table and then moves an index through them. Pages
 * hold localization keys rather than texts, so the getters translate on each read and a language
 * change needs no rebuild, only another pageChanged. Navigation goes through showPage(), which
 * keeps currentPage within the list.
 */
#include "menus/Rulebook.h"

#include <QHash>

#include "menus/BackCallback.h"
#include "platform/Assets.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {

namespace {
constexpr qreal kPictureWidth = 1024;

// Heights of the pictures that are not square, by page.
const QHash<int, qreal>& PictureHeights() {
    // Keys are zero-based page indices. Page 7 is drawn at 1024 by 440, while page 0 has no entry
    // and falls back to 1024 by 1024 in PictureSizeOf().
    static const QHash<int, qreal> heights{
        {3, 702},     {7, 440},        {8, 450},        {9, 712.9088}, {11, 597.7088}, {12, 837.12},
        {13, 693.76}, {14, 464.58878}, {16, 490.18878}, {17, 847.36},  {20, 349.3888},
    };
    return heights;
}

Services::LocalizationManager& Texts() {
    return *Services::LocalizationManager::Instance();
}
}  // namespace

Rulebook::Rulebook(const Platform::Assets& assets, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("rulebook"));
    const QStringList titles = Texts().KeysWithRoot(kTitleRoot);
    const QStringList descriptions = Texts().KeysWithRoot(kDescriptionRoot);
    // Hints are matched by the number in their key, not by table order, so a page may have none.
    QHash<int, QString> hints;
    for (const QString& key : Texts().KeysWithRoot(kDragonRoot)) {
        bool number = false;
        // The array's size includes the terminating null, so one is subtracted to skip just the
        // root: "HANDBOOK_DRAGON7" leaves "7", page 7. A key whose rest is not a number is
        // ignored, and the first key for a page wins.
        const int page = key.mid(static_cast<qsizetype>(sizeof(kDragonRoot) - 1)).toInt(&number);
        if (number && !hints.contains(page)) {
            hints.insert(page, key);
        }
    }
    // Titles and descriptions pair by their order in the table.
    for (int index = 0; index < titles.size(); ++index) {
        Page page;
        page.titleKey = titles[index];
        // Titles decide the number of pages. A title beyond the last description gets an empty
        // key, which Description() turns into an empty text.
        page.descriptionKey = index < descriptions.size() ? descriptions[index] : QString();
        page.dragonKey = hints.value(index);
        const QString picture = kPicturePath + QString::number(index);
        // A page without an image file keeps an empty picture, so no address is offered for art
        // that does not exist.
        if (assets.Exists(picture, Platform::AssetKind::Art)) {
            page.picture = QStringLiteral("image://art/") + picture;
        }
        pages.push_back(page);
    }
    // The back key closes the chapter list over the page before it leaves the book.
    if (auto* back = BackCallback::Instance()) {
        // Returns true only when it has closed the list; false reports that the key was not used
        // here.
        back->SetFirst(this, [this] {
            if (!chaptersOpen) {
                return false;
            }
            setChaptersOpen(false);
            return true;
        });
    }
    // Re-read the texts when the language changes while the book is open.
    connect(&Texts(), &Services::LocalizationManager::LanguageUpdated, this, &Rulebook::pageChanged);
}

void Rulebook::setChaptersOpen(bool open) {
    if (open != chaptersOpen) {
        chaptersOpen = open;
        emit chaptersOpenChanged();
    }
}

QSizeF Rulebook::PictureSizeOf(int page) {
    return {kPictureWidth, PictureHeights().value(page, kPictureWidth)};
}

// Returns title keys, not translated titles, so the list stays valid across language changes.
QStringList Rulebook::Chapters() const {
    QStringList chapters;
    for (const Page& page : pages) {
        chapters.append(page.titleKey);
    }
    return chapters;
}

// Null when the table has no titles, so the getters check before use. Otherwise the index is
// valid, as it starts at 0 and only showPage() changes it.
const Rulebook::Page* Rulebook::Current() const {
    return pages.empty() ? nullptr : &pages[static_cast<std::size_t>(currentPage)];
}

QString Rulebook::Title() const {
    return Current() ? Texts().Text(Current()->titleKey) : QString();
}

QString Rulebook::Description() const {
    return Current() && !Current()->descriptionKey.isEmpty() ? Texts().Text(Current()->descriptionKey)
                                                             : QString();
}

QString Rulebook::DragonHint() const {
    return Current() && !Current()->dragonKey.isEmpty() ? Texts().Text(Current()->dragonKey) : QString();
}

QString Rulebook::Picture() const {
    return Current() ? Current()->picture : QString();
}

// next() and previous() rely on this range check: previous() on page 0 asks for -1 and nothing
// happens. Asking for the current page emits no signal.
void Rulebook::showPage(int index) {
    if (index < 0 || index >= PageCount() || index == currentPage) {
        return;
    }
    currentPage = index;
    emit pageChanged();
}

bool Rulebook::openLink(const QString& link) {
    bool number = false;
    const int page = link.toInt(&number);
    // The range is checked here too because showPage() reports nothing back. A link to the page
    // already shown still returns true.
    if (!number || page < 0 || page >= PageCount()) {
        return false;
    }
    showPage(page);
    return true;
}

}  // namespace Tav::Menus
