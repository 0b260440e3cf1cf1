#include "platform/Text.h"

#include <QString>

// Qt knows the case of every script's letters and every kind of space.
bool SameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).trimmed().compare(
               QString::fromStdString(b).trimmed(), Qt::CaseInsensitive)
        == 0;
}
