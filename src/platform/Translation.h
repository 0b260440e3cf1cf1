#pragma once

#include <QString>
#include <string>

// The program's texts are written in Dutch; another language comes from a
// translation file made with Qt's translation tools. Each text is marked
// with Tr (or TrQ), which lupdate knows as QCoreApplication::translate, in a
// context that names the window or part it belongs to.

// The text in the language in use: its translation, or the Dutch text
// itself where there is none. Works before the application object exists.
std::string Tr(const char* context, const char* dutch);
QString TrQ(const char* context, const char* dutch);

// Takes the translations from this .qm file, or drops them (back to Dutch)
// for an empty path. False, with Dutch in use, when the file cannot be
// loaded.
bool LoadTranslation(const QString& qmFile);
