#pragma once

#include <QString>
#include <string>

// Qt's own texts (a text box's menu, the command-line parser's mistakes, the
// reason a file cannot be read) are written in English and translated by
// Qt's own translation files. Qt looks them up only through the application
// object, which the game makes after it has read its settings, so they are
// kept here and handed to the application once it exists.

// Takes Qt's translation for this language ("nl"), or drops it for English,
// the language Qt's texts are written in. False when Qt's translation for
// it is not installed: Qt's texts then stay English.
bool UseQtTexts(const std::string& language);

// Hands Qt's translation in use to the application, for the texts Qt shows
// in the windows. UseQtTexts does so itself once the application exists.
void InstallQtTexts();

// One of Qt's texts in the language in use: its translation, or the English.
QString QtText(const char* context, const char* english);
