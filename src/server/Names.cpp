#include "server/Names.h"

#include <QList>

namespace Tav::Server::Names {

namespace {

// Characters that draw nothing of their own or move what others draw: with them one name can
// pass for another.
bool Hidden(char32_t code) {
    switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Acceptable(const QString& name, int minimum, int maximum) {
    if (name.size() < minimum || name.size() > maximum || name.trimmed() != name) {
        return false;
    }
    // A lone surrogate reads as U+FFFD here, so it is caught as a replacement below.
    for (const char32_t code : name.toUcs4()) {
        if (Hidden(code) || code == 0xFFFD) {
            return false;
        }
    }
    return true;
}

QString Key(const QString& name) {
    // Qt folds case one character for one; going through upper case first also meets the
    // foldings that change length ("ß" and "ss"). Folding can undo a normal form, so the name
    // is normalised on both sides of it.
    return name.normalized(QString::NormalizationForm_KC)
        .toUpper()
        .toLower()
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC);
}

}  // namespace Tav::Server::Names
