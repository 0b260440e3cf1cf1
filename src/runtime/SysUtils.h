#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Decimal text of an integer: digits with a leading minus sign when negative.
std::string IntToStr(std::int64_t value);

// Decimal text to a signed 32-bit integer: an optional sign and decimal
// digits. Anything else, the empty text included, or a value out of range
// raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// Keeps at most `count` characters (not bytes) of UTF-8 text.
std::string LeftChars(const std::string& utf8, std::size_t count);

// The pattern with each of its placeholders %1 .. %9 replaced by the
// argument of that number; a placeholder without an argument stays as it
// is, and what is put in is not searched again.
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args);

// UTF-8 text without the spaces at its ends: every kind of space Unicode
// knows (tabs, line breaks, the no-break space, the wide spaces of East
// Asian scripts), not only the ASCII ones.
std::string TrimSpaces(const std::string& utf8);
