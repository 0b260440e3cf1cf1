#pragma once

#include <QString>

// The desktop's side of the translations (platform/Translation.h).

// Tr, as Qt text.
QString TrQ(const char* context, const char* dutch);

// Takes the translations from this .qm file, or drops them (back to Dutch)
// for an empty path. False, with Dutch in use, when the file cannot be
// loaded.
bool LoadTranslation(const QString& qmFile);
