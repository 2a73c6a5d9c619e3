/*
 * Translates between a language, its stored name and its table code through one array indexed by
 * the enum's number. Going from a language is a direct index; going back is a linear search that
 * gives nullopt when nothing matches.
 */
#include "services/localization/Language.h"

namespace Tav::Services {

namespace {

struct LanguageNames {
    const char* name;
    const char* code;
};

// Rows must follow the enum's numbers: German is 3, so it has to be the fourth row.
constexpr std::array<LanguageNames, kLanguageCount> kNames{{
    {"English", "en"},
    {"Italian", "it"},
    {"French", "fr"},
    {"German", "de"},
    {"Spanish", "es"},
}};

const LanguageNames& NamesOf(Language language) {
    return kNames[static_cast<std::size_t>(language)];
}

}  // namespace

QString LanguageName(Language language) {
    return QString::fromLatin1(NamesOf(language).name);
}

QString LanguageCode(Language language) {
    return QString::fromLatin1(NamesOf(language).code);
}

std::optional<Language> LanguageFromName(const QString& name) {
    for (Language language : kLanguages) {
        if (name == QLatin1String(NamesOf(language).name)) {
            return language;
        }
    }
    return std::nullopt;
}

std::optional<Language> LanguageFromCode(const QString& code) {
    for (Language language : kLanguages) {
        if (code == QLatin1String(NamesOf(language).code)) {
            return language;
        }
    }
    return std::nullopt;
}

Language NextLanguage(Language language) {
    // Spanish wraps round to English: (4 + 1) % 5 is 0.
    return static_cast<Language>((static_cast<int>(language) + 1) % kLanguageCount);
}

}  // namespace Tav::Services
