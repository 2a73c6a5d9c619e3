#pragma once

#include <QString>
#include <array>
#include <optional>

namespace Tav::Services {

// The languages of the app, in the order the language button cycles through them. The numbers are
// kept in the preference store's history and must not change.
enum class Language : int {
    English = 0,
    Italian = 1,
    French = 2,
    German = 3,
    Spanish = 4,
};

inline constexpr int kLanguageCount = 5;

inline constexpr std::array<Language, kLanguageCount> kLanguages{
    Language::English, Language::Italian, Language::French, Language::German, Language::Spanish};

// "English", "Italian" ...: the name kept in the preference store.
QString LanguageName(Language language);
// "en", "it" ...: the column of the text table.
QString LanguageCode(Language language);
// Exact, case-sensitive matches only: a stored name is ours, not the user's.
std::optional<Language> LanguageFromName(const QString& name);
std::optional<Language> LanguageFromCode(const QString& code);
Language NextLanguage(Language language);

}  // namespace Tav::Services
