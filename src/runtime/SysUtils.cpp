/*
 * Converts integers to and from decimal text and cuts, fills in and trims UTF-8 strings. The
 * functions keep no state and return new strings, leaving their arguments as they were. Text is
 * walked byte by byte, and only trimming decodes whole characters, through CharacterAt and
 * IsSpace.
 */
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
    // One past the largest value, 2147483648, is let through for now because it is the magnitude
    // of the smallest integer. Testing after each digit also keeps the 64-bit sum from
    // overflowing, however long the text.
    const std::int64_t limit = std::int64_t {std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            RaiseNotAnInteger(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            RaiseNotAnInteger(text);
    }
    // "-2147483648" is in range, but the same digits without the minus are not.
    if (!negative && magnitude == limit)
        RaiseNotAnInteger(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string LeftChars(const std::string& utf8, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        // The cut falls where character number count + 1 starts, so no character is split: "aéb"
        // with a count of 2 is cut at byte 3, giving "aé".
        if (startsCharacter && chars++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}

std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
            text += *(args.begin() + (number - 1));
            ++i;
        } else {
            // With two arguments, "%3" ends up here: the percent sign is copied now and the 3 on
            // the next pass.
            text += pattern[i];
        }
    }
    return text;
}

namespace {
// The Unicode spaces: the separators for space, line and paragraph, and
// the control characters that separate text (tab to carriage return, NEL).
bool IsSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

// The character that starts at byte i, and its length in bytes; a byte
// that starts no valid character counts as a character of its own.
char32_t CharacterAt(const std::string& utf8, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char lead = byte(i);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > utf8.size())
        length = 1;
    if (length == 1)
        return lead;
    // The mask drops the lead byte's length bits. For E2 80 89 it leaves 2, and six bits from each
    // following byte make that 0x2009, a thin space.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return c;
}
} // namespace

std::string TrimSpaces(const std::string& utf8) {
    std::size_t begin = 0;
    std::size_t end = 0; // just past the last character that is no space
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
        // CharacterAt also sets the length by which the loop advances.
        const bool space = IsSpace(CharacterAt(utf8, i, length));
        // An end of 0 means that no other character than spaces has been met yet, since any such
        // character sets it to at least 1.
        if (!space && end == 0)
            begin = i;
        if (!space)
            end = i + length;
    }
    return end == 0 ? std::string() : utf8.substr(begin, end - begin);
}
