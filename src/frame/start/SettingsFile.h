#pragma once

#include "frame/start/Settings.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// The bytes of a settings file. Only a regular file up to the size above
// is read, and it is opened so that nothing can block: a pipe, a device, a
// folder or a larger file at the path gets a problem instead. A file that
// does not exist is no problem; both give nothing.
std::optional<QByteArray> SettingsFileContents(
    const std::string& path, std::vector<SettingsProblem>& problems);

// One "key=value" line of a settings file.
struct SettingsLine {
    int Number; // from 1
    QString Key; // "doel"; under a section other than [General], "Sectie/doel"
    QString Value;
};

// The settings lines of a file in Qt's INI format: keys at the top or under
// [General], comments (; or #) and empty lines left out. A line that is none
// of these is a problem naming its number, and the lines after it still
// count.
std::vector<SettingsLine> SettingsLines(
    const QByteArray& contents, const std::string& source, std::vector<SettingsProblem>& problems);

// Why a file could not be read, from the system's error number, in the
// language in use where Qt has the reason translated.
QString ReadingError(int error);
