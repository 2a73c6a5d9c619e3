/*
 * Checks the text table from raw file content to the finished check of translations. Parsing turns
 * tab-separated content into text rows, link rows and a list of errors; CheckTextTable then
 * compares each language with the English text, and ReadTextTables merges the files of a folder.
 * Parsing and checking collect their faults instead of stopping, so tests can look at the rows
 * that were kept and the errors side by side. The link marker functions are tested on plain
 * strings, without a table.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "assetfolders/AssetFolders.h"
#include "services/localization/LinkMarkers.h"
#include "services/localization/TableCheck.h"
#include "services/localization/TextTable.h"

namespace Tav::Services {
namespace {

const QString kHeader = QStringLiteral("key\ten\tit\tfr\tde\tes\n");

// The same text fills all four languages other than English, so a fault in it is reported for each
// of them.
QString Row(const QString& key, const QString& en, const QString& others) {
    return key + "\t" + en + "\t" + others + "\t" + others + "\t" + others + "\t" + others + "\n";
}

// Errors of parsing come out in the same list as those of the check: the case with a header of
// only key and en relies on that.
std::vector<QString> Check(const QString& content) {
    return CheckTextTable(TextTable::Parse(content));
}

TEST(TextTableTest, ReadsRowsInOrderWithEscapesCommentsAndLinkRows) {
    // The columns run de, en, es, fr, it, and the header line alone ends in a carriage return,
    // which must not become part of the last column's name.
    const TextTable table = TextTable::Parse(
        "# comment\n\n"
        "key\tde\ten\tes\tfr\tit\r\n"  // the header decides the columns' order
        "B\tHallo\\nWelt\tHello\\tthere\tHola\tSalut\tCiao \\\\o/\n"
        "A\td\te\ts\tf\ti\n"
        "*LINK*\tdl\tel\tsl\tfl\til\n");
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(table.errors.empty()) << table.errors.front().toStdString();
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].key, "B");
    EXPECT_EQ(table.rows[0].Text(Language::German), "Hallo\nWelt");
    EXPECT_EQ(table.rows[0].Text(Language::English), "Hello\tthere");
    // The cell holds two backslashes, written as four in the source here, and they stand for one
    // in the text.
    EXPECT_EQ(table.rows[0].Text(Language::Italian), "Ciao \\o/");
    // The comment, the empty line and the header are counted, which makes this the fourth line, as
    // an editor would show it.
    EXPECT_EQ(table.rows[0].line, 4);
    EXPECT_EQ(table.rows[1].key, "A");
    ASSERT_EQ(table.links.size(), 1u);
    // A key between stars makes a link row. It is kept apart from the texts, and its key is stored
    // without the stars.
    EXPECT_EQ(table.links[0].key, "LINK");
    EXPECT_EQ(table.links[0].Text(Language::Spanish), "sl");
}

TEST(TextTableTest, FileFaultsAreReportedAndTheRestIsKept) {
    struct Case {
        const char* content;
        const char* error;
    };
    // Too many cells are a fault, but too few are not: in the last case both rows for A are short,
    // and the first error is still the repeated key.
    const Case cases[] = {
        {"key\ten\tit\tfr\tde\n", "no column for es"},
        {"id\ten\tit\tfr\tde\tes\n", "must start with the column"},
        {"key\ten\tit\tfr\tde\tes\tpt\n", "unknown language column \"pt\""},
        {"", "no header row"},
        {"key\ten\tit\tfr\tde\tes\nA\ta\tb\tc\td\te\tf\n", "line 2: 7 cells, the header has 6"},
        {"key\ten\tit\tfr\tde\tes\nA\ta\nA\tb\n", "line 3: the key A appears twice"},
    };
    for (const Case& test : cases) {
        const TextTable table = TextTable::Parse(QString::fromUtf8(test.content));
        // Guards the front() below, which needs at least one error.
        ASSERT_FALSE(table.errors.empty()) << test.content;
        EXPECT_TRUE(table.errors.front().contains(QString::fromUtf8(test.error)))
            << table.errors.front().toStdString();
    }
    const TextTable duplicate = TextTable::Parse("key\ten\tit\tfr\tde\tes\nA\tfirst\nA\tsecond\n");
    ASSERT_EQ(duplicate.rows.size(), 1u);
    EXPECT_EQ(duplicate.rows[0].Text(Language::English), "first") << "the first of two keeps the key";
}

TEST(TextTableTest, MarkersAreNamesBetweenStarsExpandedOnceInOnePass) {
    // LOOP contains its own marker, and EMPTY tells a known link with an empty text from an
    // unknown one.
    const QHash<QString, QString> links{{"RULES", "R"}, {"LOOP", "*LOOP**LOOP*"}, {"EMPTY", ""}};
    struct Case {
        const char* text;
        const char* expanded;
    };
    // A star that opens no valid name stays as text, and the next star may open a marker: in "a *
    // b *RULES*" the body " b " is refused, yet the second star begins *RULES*. An empty or
    // unknown name is removed together with its stars, leaving the blanks on both sides.
    const Case cases[] = {
        {"Open *RULES* now", "Open R now"},
        {"Open *RULES* and *RULES*", "Open R and "},  // a link is given once
        {"*RULES**RULES*", "R"},
        {"5 * 3", "5 * 3"},
        {"5 * 3 * 2", "5 * 3 * 2"},    // a body with spaces is no name
        {"a * b *RULES*", "a * b R"},  // a lone star before a marker
        {"**", ""},
        {"a ** b", "a  b"},
        {"*RULES", "*RULES"},  // unclosed
        {"x *UNKNOWN* y", "x  y"},
        {"*EMPTY*", ""},
        {"*LOOP*", "*LOOP**LOOP*"},  // once: the inserted text is not scanned again
        {"Già *RULES*!", "Già R!"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ExpandLinkMarkers(QString::fromUtf8(test.text), links), QString::fromUtf8(test.expanded))
            << test.text;
    }
    const auto markers = FindLinkMarkers("a *B* c *D_2*");
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1].name, "D_2");
    // Both positions are those of the stars: in this text the opening star of *D_2* is at index 8
    // and the closing one at 12, so end is the last character of the marker and not one past it.
    EXPECT_EQ(markers[1].start, 8);
    EXPECT_EQ(markers[1].end, 12);
}

TEST(TextTableTest, TheCheckFindsWhatATranslatorCanBreak) {
    struct Case {
        QString content;
        const char* problem;  // empty: the table passes
    };
    // The other languages keep the same tag around a different word, which is what the check
    // demands of a link.
    const QString link = Row("*L*", "<a href=\"l\">l</a>", "<a href=\"l\">x</a>");
    // Placeholders, tags and markers are compared with the English ones as a collection, so "{1}
    // di {0}" passes. The brackets in a message list what was found: "<b>Grassetto" lacks the
    // closing tag, giving [<b>], and "plain" has none, giving []. A short row counts as having
    // empty texts, so the first language without a cell is reported as missing.
    const Case cases[] = {
        {kHeader + Row("A", "Play", "Gioca") + link, ""},
        {kHeader + Row("A", "{0} of {1}", "{1} di {0}"), ""},  // order may change
        {kHeader + "A\tPlay\tGioca\tJouer\t\tJugar\n", "key A: no de text"},
        {kHeader + "A\tPlay\tGioca\n", "key A: no fr text"},
        {kHeader + Row("A", "Turn of {0}", "Turno di {1}"), "it keeps [{1}], English has [{0}]"},
        {kHeader + Row("A", "Turn of {name}", "Turno"), "English has [{name}]"},
        {kHeader + Row("A", "<b>Bold</b>", "<b>Grassetto"), "it keeps [<b>]"},
        {kHeader + Row("A", "See *L*", "Vedi") + link, "English has [*L*]"},
        {kHeader + Row("A", "See *M*", "Vedi *M*"), "en: no link row *M*"},
        {kHeader + Row("*L*", "a *star*", "x"), "en: a link text may not hold a star"},
        {kHeader + Row("*L*", "<a href=\"l\">l</a>", "plain"), "key L: it keeps []"},
        {"key\ten\n", "no column for it"},
    };
    for (const Case& test : cases) {
        const std::vector<QString> problems = Check(test.content);
        // An empty expectation means that there must be no problem at all. It has to be handled
        // apart, because each string contains the empty string and the search below would accept
        // any problem.
        if (QString::fromUtf8(test.problem).isEmpty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().toStdString();
            continue;
        }
        // A faulty row can yield a problem for several languages, so the expected one may stand
        // anywhere in the list.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString& problem) {
            return problem.contains(QString::fromUtf8(test.problem));
        });
        EXPECT_TRUE(found) << test.content.toStdString() << " lacks: " << test.problem;
    }
}

// The tables the app ships: every key in every language, with the same placeholders, markup and markers.
TEST(TextTableCheck, TheShippedTablesAreCompleteInEveryLanguage) {
    const auto folder = AssetFolders::FolderHolding("Localization") / "Localization";
    const TextTable table = ReadTextTables(QString::fromStdString(folder.string()));
    // Without this, a folder in which no rows were read could pass with nothing checked.
    EXPECT_FALSE(table.rows.empty());
    // ADD_FAILURE does not end the test, so one run lists every problem in the tables.
    for (const QString& problem : CheckTextTable(table)) {
        ADD_FAILURE() << problem.toStdString();
    }
}

// Screens keep their texts in files of their own; a key defined twice across files is a fault.
TEST(TextTableCheck, FilesBesideTheMainTableAreMergedAndAKeyInTwoFilesIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An assertion failing in here leaves only the lambda, not the test. The file is closed when
    // the lambda returns, so its content is on disk before the folder is read.
    const auto write = [&](const char* name, const char* content) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write("Texts.tsv", "key\ten\tit\tfr\tde\tes\nA\ta\ta\ta\ta\ta\n");
    // The columns stand in another order than in the main file, so each file must be read by its
    // own header: "ben" is in the last column and is the English text.
    write("Texts-b.tsv", "key\tes\tde\tfr\tit\ten\nB\tbes\tb\tb\tb\tben\nA\tx\tx\tx\tx\tx\n");
    // This file is valid but its name does not begin with Texts. Its key C must not turn up, which
    // the row count of two confirms.
    write("Other.tsv", "key\ten\tit\tfr\tde\tes\nC\tc\tc\tc\tc\tc\n");
    const TextTable table = ReadTextTables(dir.path());
    ASSERT_EQ(table.rows.size(), 2u);
    // The main table's text wins for the repeated key A. Plain character order would put
    // Texts-b.tsv first, as '-' sorts before '.', so the main table's place does not follow from
    // the names.
    EXPECT_EQ(table.rows[0].Text(Language::English), "a");
    EXPECT_EQ(table.rows[1].key, "B");
    EXPECT_EQ(table.rows[1].Text(Language::English), "ben");
    EXPECT_EQ(table.rows[1].Text(Language::Spanish), "bes");
    ASSERT_EQ(table.errors.size(), 1u);
    // The line is counted within the file named, not across the merged tables.
    EXPECT_TRUE(table.errors[0].startsWith("Texts-b.tsv line 3")) << table.errors[0].toStdString();
}

}  // namespace
}  // namespace Tav::Services
