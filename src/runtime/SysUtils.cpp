#include "runtime/SysUtils.h"

#include "runtime/Errors.h"

#include <limits>

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

namespace {

[[noreturn]] void RaiseNotAnInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        RaiseNotAnInteger(text);

    std::int64_t magnitude = 0;
    const std::int64_t limit = std::int64_t {std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            RaiseNotAnInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            RaiseNotAnInteger(text);
    }
    if (!negative && magnitude == limit)
        RaiseNotAnInteger(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string LeftChars(const std::string& utf8, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}
