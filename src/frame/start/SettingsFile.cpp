#include "frame/start/SettingsFile.h"

#include "frame/start/QtTexts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = SettingsProblem::Kind;

SettingsProblem FileProblem(Kind kind, const std::string& path, int error = 0) {
    SettingsProblem problem {kind, path, "", ""};
    problem.Error = error;
    return problem;
}

// A problem when the file is not one to read: not a regular file, or larger
// than a settings file can be.
std::optional<SettingsProblem> NotToRead(const struct stat& file, const std::string& path) {
    if (S_ISDIR(file.st_mode))
        return FileProblem(Kind::Folder, path);
    if (S_ISFIFO(file.st_mode))
        return FileProblem(Kind::Pipe, path);
    if (S_ISCHR(file.st_mode) || S_ISBLK(file.st_mode))
        return FileProblem(Kind::Device, path);
    if (!S_ISREG(file.st_mode))
        return FileProblem(Kind::NotAFile, path);
    if (file.st_size > LargestSettingsFile) {
        SettingsProblem problem = FileProblem(Kind::TooLarge, path);
        problem.Value = std::to_string(file.st_size);
        return problem;
    }
    return std::nullopt;
}

// The folder a file lies in, for a file whose folder cannot be searched.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Reads what an open regular file holds, up to one byte past the limit, so
// that a file that grew since it was looked at is seen to be too large.
std::optional<QByteArray> ReadAll(int descriptor, int& error) {
    QByteArray bytes;
    char buffer[8192];
    while (bytes.size() <= LargestSettingsFile) {
        const ssize_t read = ::read(descriptor, buffer, sizeof buffer);
        if (read == 0)
            return bytes;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return std::nullopt;
        }
        bytes.append(buffer, read);
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> SettingsFileContents(
    const std::string& path, std::vector<SettingsProblem>& problems) {
    struct stat file { };
    if (stat(path.c_str(), &file) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == EACCES)
            problems.push_back(FileProblem(Kind::FolderUnreadable, FolderOf(path), errno));
        else
            problems.push_back(FileProblem(Kind::Unreadable, path, errno));
        return std::nullopt;
    }
    if (auto problem = NotToRead(file, path)) {
        problems.push_back(*problem);
        return std::nullopt;
    }
    // Looked at again once open, in case the path was changed in between: a
    // pipe put there then would otherwise block the read, as O_NONBLOCK
    // keeps it from blocking the open.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problems.push_back(FileProblem(Kind::Unreadable, path, errno));
        return std::nullopt;
    }
    int error = 0;
    std::optional<QByteArray> contents;
    if (fstat(descriptor, &file) != 0)
        error = errno;
    else if (auto problem = NotToRead(file, path))
        problems.push_back(*problem);
    else
        contents = ReadAll(descriptor, error);
    close(descriptor);
    if (error != 0)
        problems.push_back(FileProblem(Kind::Unreadable, path, error));
    if (contents && contents->size() > LargestSettingsFile) {
        SettingsProblem problem = FileProblem(Kind::TooLarge, path);
        problem.Value = std::to_string(contents->size());
        problems.push_back(problem);
        return std::nullopt;
    }
    return contents;
}

std::vector<SettingsLine> SettingsLines(
    const QByteArray& contents, const std::string& source, std::vector<SettingsProblem>& problems) {
    std::vector<SettingsLine> lines;
    QString section; // empty at the top and under [General]
    int number = 0;
    for (const QByteArray& bytes : contents.split('\n')) {
        ++number;
        QString line = QString::fromUtf8(bytes);
        if (number == 1 && line.startsWith(QChar(0xFEFF))) // a byte order mark
            line.remove(0, 1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        const bool isSection = line.startsWith('[') && line.endsWith(']') && line.size() > 2;
        const qsizetype equals = line.indexOf('=');
        if (isSection) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
        } else if (equals > 0 && !line.startsWith('[')) {
            QString value = line.mid(equals + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            const QString key = line.left(equals).trimmed();
            lines.push_back({number, section.isEmpty() ? key : section + '/' + key, value});
        } else {
            // An unclosed [General, a word without =, an empty key: the line
            // is named, the section stays as it was.
            SettingsProblem problem {Kind::MalformedLine, source, "", line.toStdString()};
            problem.Line = number;
            problems.push_back(problem);
        }
    }
    return lines;
}

QString ReadingError(int error) {
    // The reasons Qt words itself for a file, which its translation has.
    switch (error) {
    case EACCES:
    case EPERM:
        return QtText("QIODevice", "Permission denied");
    case ENOENT:
        return QtText("QIODevice", "No such file or directory");
    case EMFILE:
        return QtText("QIODevice", "Too many open files");
    case EISDIR:
        return QtText("QIODevice", "file to open is a directory");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
