#pragma once

#include <string>

// The program's texts are written in Dutch; another language comes from a
// translation file made with Qt's translation tools. Each text is marked
// with Tr (or TrLater), which lupdate is told to read as Qt's own marks, in
// a context that names the window or part it belongs to.

// The text in the language in use: its translation, or the Dutch text
// itself where there is none. Works before the application object exists.
std::string Tr(const char* context, const char* dutch);

// Marks a text for translation where it is written down, to be translated
// later with Tr in the same context.
constexpr const char* TrLater(const char* /*context*/, const char* dutch) {
    return dutch;
}
