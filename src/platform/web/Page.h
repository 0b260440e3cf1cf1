#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The page as the web platform sees it: elements by number, the queue of
// what the player did, the clock and the few browser services the game
// uses. The JavaScript behind it (page.js) only queues events and makes
// browser calls; what an event means is decided here, in C++.
namespace Page {

using Node = int;
// The screen: the element every window is placed in.
constexpr Node ScreenNode = 0;

// What happened, as the listeners queue it.
enum class EventKind {
    Click = 1,
    Focus = 2, // A = 1 when a pointer gave the focus
    Text = 3, // typed text, to be inserted by C++
    Key = 4, // A = a Key below; B = 1 with Shift
    Value = 5, // an edit's or slider's new value, in Text
    Press = 6, // an arrow pressed, A = +1 or -1
    Release = 7, // any pointer let go
    Over = 8, // the pointer on (B = 1) or off an arrow A
    Accelerator = 9, // Alt + the letter A
    Resize = 10,
    Close = 11, // a window's close box
};
enum class Key { Enter = 1, Up = 2, Down = 3, Tab = 4, Escape = 5, PageUp = 6, PageDown = 7 };

struct Event {
    Node Target = ScreenNode;
    EventKind Kind = EventKind::Click;
    int A = 0;
    int B = 0;
    std::string Text;
};

// What each kind of element reports.
enum class Listen { Button = 1, Edit = 2, Slider = 3, Arrow = 4, CloseBox = 5, Focusable = 6 };

void Install();
Node Create(const char* tag, Node parent);
void Remove(Node node);
void SetStyle(Node node, const char* name, const std::string& value);
void SetPixelStyle(Node node, const char* name, int pixels);
void SetClass(Node node, const char* name, bool on);
void SetAttribute(Node node, const char* name, const std::string& value);
void RemoveAttribute(Node node, const char* name);
// Sets or clears a boolean property such as disabled.
void SetProperty(Node node, const char* name, bool on);
void SetText(Node node, const std::string& text);
// Shows "&Stoppen" as "Stoppen" with the S underlined; "&&" is an "&".
void SetCaption(Node node, const std::string& caption);
void SetValue(Node node, const std::string& text);
std::string Value(Node node);
void InsertText(Node node, const std::string& text);
void SelectAll(Node node);
void Focus(Node node);
void Blur(Node node);
void Listen(Node node, Listen what, int a = 0);

// Takes the next queued event; false when none is waiting.
bool NextEvent(Event& event);
// Sleeps until an event is queued or the time has passed (negative: until
// an event), keeping the page live; costs nothing while it sleeps.
void Wait(double milliseconds);

// Milliseconds from the page's start, with fractions.
double Now();

struct Viewport {
    int Width = 0;
    int Height = 0;
    double PixelRatio = 1;
};
Viewport MeasureViewport();

// The CSS font for a face name, pixel size and weight.
std::string CssFont(const std::string& face, int pixels, bool bold);
struct TextMetrics {
    double Width = 0;
    double Ascent = 0;
    double Descent = 0;
};
TextMetrics Measure(const std::string& cssFont, const std::string& text);
// Renders the text over the background into width x height RGBA pixels.
void RenderText(const std::string& cssFont, const std::string& text, std::uint32_t colour,
    std::uint32_t background, int width, int height, int baseline, std::uint8_t* pixels);
// Puts width x height RGBA pixels onto a canvas element at (x, y).
void PutPixels(Node canvas, const std::uint8_t* pixels, int width, int height, int x, int y);

void PlayBeep();
void Announce(const std::string& text);
std::string Query();
std::string BrowserLanguages();
void TellReady();

} // namespace Page
