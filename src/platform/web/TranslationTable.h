#pragma once

#include <string>

// The translations, made from translations/*.ts when the page is built.
struct TTranslationRow {
    const char* Language;
    const char* Context;
    const char* Dutch;
    const char* Translation;
};
extern const TTranslationRow TranslationTable[];
extern const unsigned TranslationTableSize;

// Speaks this language from now on ("nl", or one the table holds); false,
// with Dutch in use, for a language without translations.
bool UseWebLanguage(const std::string& language);
