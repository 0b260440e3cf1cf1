/*
 * Carries calls between the C++ code and the page through a set of C functions, with elements
 * named by integer nodes. Text goes out as null-terminated strings and comes back as allocated
 * ones, which Taken copies and frees. Events are not pushed in: NextEvent fetches them one at a
 * time until there are none. Text measurements are the one thing remembered here; the rest is
 * passed straight on or worked out from the arguments.
 */
#include "platform/web/Page.h"

#include <cstdlib>
#include <emscripten.h>
#include <unordered_map>

extern "C" {
// C linkage keeps these names unmangled, so their definitions are matched by name alone, with no
// check of the parameter types. A changed signature has to be changed on both sides.
void tarvek_install();
int tarvek_create(const char* tag, int parent);
void tarvek_remove(int id);
void tarvek_set_style(int id, const char* name, const char* value);
void tarvek_set_class(int id, const char* name, int on);
void tarvek_set_attribute(int id, const char* name, const char* value, int remove);
void tarvek_set_property(int id, const char* name, int on);
void tarvek_set_text(int id, const char* text);
void tarvek_set_marked_text(int id, const char* before, const char* marked, const char* after);
void tarvek_set_value(int id, const char* text);
char* tarvek_value(int id);
void tarvek_insert_text(int id, const char* text);
void tarvek_select_all(int id);
void tarvek_focus(int id);
void tarvek_blur(int id);
void tarvek_listen(int id, int what, int a);
int tarvek_next_event(int* fields);
char* tarvek_event_text();
void tarvek_wait(double milliseconds);
double tarvek_now();
void tarvek_viewport(void* out);
void tarvek_measure(const char* font, const char* text, double* out);
void tarvek_render_text(const char* font, const char* text, const char* colour,
    const char* background, int width, int height, int baseline, std::uint8_t* pixels);
void tarvek_put_pixels(int id, const std::uint8_t* pixels, int width, int height, int x, int y);
void tarvek_beep();
void tarvek_announce(const char* text);
char* tarvek_page_query();
char* tarvek_browser_languages();
void tarvek_ready();
}

namespace Page {

namespace {
// Strings made by the page are the caller's to free.
std::string Taken(char* text) {
    // The copy has to be made before the free. A null pointer becomes an empty string, and freeing
    // null does nothing.
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

// A colour as 0x00BBGGRR, in CSS's "r,g,b".
std::string Rgb(std::uint32_t colour) {
    // The lowest byte is red, so 0x00336699 gives "153,102,51".
    return std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + ","
        + std::to_string((colour >> 16) & 0xFF);
}
} // namespace

void Install() {
    tarvek_install();
}

Node Create(const char* tag, Node parent) {
    return tarvek_create(tag, parent);
}

void Remove(Node node) {
    tarvek_remove(node);
}

void SetStyle(Node node, const char* name, const std::string& value) {
    tarvek_set_style(node, name, value.c_str());
}

void SetPixelStyle(Node node, const char* name, int pixels) {
    SetStyle(node, name, std::to_string(pixels) + "px");
}

void SetClass(Node node, const char* name, bool on) {
    tarvek_set_class(node, name, on);
}

void SetAttribute(Node node, const char* name, const std::string& value) {
    // The last argument chooses between setting (0) and removing (1). An attribute set to an empty
    // string is still present, which is why removal has its own call.
    tarvek_set_attribute(node, name, value.c_str(), 0);
}

void RemoveAttribute(Node node, const char* name) {
    tarvek_set_attribute(node, name, "", 1);
}

void SetProperty(Node node, const char* name, bool on) {
    tarvek_set_property(node, name, on);
}

void SetText(Node node, const std::string& text) {
    tarvek_set_text(node, text.c_str());
}

void SetCaption(Node node, const std::string& caption) {
    std::string before;
    std::string marked;
    std::string after;
    // Text collects in "before" until a marked letter is found, then in "after". "Save && E&xit"
    // gives "Save & E", "x" and "it": a doubled ampersand stands for one, and a single one marks
    // the letter behind it. Only the first mark counts; later ones are dropped and their letters
    // kept. An ampersand at the very end stays as text.
    std::string* part = &before;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && marked.empty() && part == &before) {
                marked = caption[i];
                part = &after;
                continue;
            }
        }
        *part += caption[i];
    }
    // Without a mark the whole caption is in "before", so it can be set as plain text.
    if (marked.empty())
        SetText(node, before);
    else
        tarvek_set_marked_text(node, before.c_str(), marked.c_str(), after.c_str());
}

void SetValue(Node node, const std::string& text) {
    tarvek_set_value(node, text.c_str());
}

std::string Value(Node node) {
    return Taken(tarvek_value(node));
}

void InsertText(Node node, const std::string& text) {
    tarvek_insert_text(node, text.c_str());
}

void SelectAll(Node node) {
    tarvek_select_all(node);
}

void Focus(Node node) {
    tarvek_focus(node);
}

void Blur(Node node) {
    tarvek_blur(node);
}

void Listen(Node node, enum Listen what, int a) {
    tarvek_listen(node, static_cast<int>(what), a);
}

// Returns false and leaves the event untouched when nothing is waiting, which ends the loop in
// DispatchPending.
bool NextEvent(Event& event) {
    int fields[4] = {};
    if (!tarvek_next_event(fields))
        return false;
    event.Target = fields[0];
    // The number is cast without a check, so the page's numbering of event kinds must agree with
    // the enum.
    event.Kind = static_cast<EventKind>(fields[1]);
    event.A = fields[2];
    event.B = fields[3];
    // The text comes through a call of its own, made after the fields have been fetched and before
    // the next event is asked for, so that both belong to the same event.
    event.Text = Taken(tarvek_event_text());
    return true;
}

// SleepUntil passes -1 when there is neither a deadline nor a timer to wake for.
void Wait(double milliseconds) {
    tarvek_wait(milliseconds);
}

double Now() {
    return tarvek_now();
}

Viewport MeasureViewport() {
    // The struct is handed over as an untyped pointer, so its layout is part of the agreement: two
    // 4-byte ints, then a double at offset 8. Reordering the fields or changing their types would
    // misplace the values.
    struct {
        int Width;
        int Height;
        double Ratio;
    } out {};
    tarvek_viewport(&out);
    // A ratio that is missing or not positive counts as 1, so bitmap sizes multiplied by it do not
    // shrink to nothing.
    return {out.Width, out.Height, out.Ratio > 0 ? out.Ratio : 1};
}

// The page carries Tahoma for the designs' sans-serif faces (the desktop
// draws "MS Sans Serif" in Tahoma too at every size but its bitmap one) and
// Liberation's metric twins under the names of Times New Roman and Courier
// New. A face it does not carry falls back on the browser's own.
std::string CssFont(const std::string& face, int pixels, bool bold) {
    const std::string family = face == "MS Sans Serif" ? "Tahoma" : face;
    // The generic family follows the face asked for, not the replacement. "MS Sans Serif" at 13
    // pixels in bold gives: bold 13px "Tahoma", sans-serif.
    const char* generic = face == "Times New Roman" ? "serif"
        : face == "Courier New"                     ? "monospace"
                                                    : "sans-serif";
    return std::string(bold ? "bold " : "") + std::to_string(pixels) + "px \"" + family + "\", "
        + generic;
}

// The same captions are measured again and again while the windows are
// built and scaled; each is asked of the browser once.
TextMetrics Measure(const std::string& cssFont, const std::string& text) {
    static std::unordered_map<std::string, TextMetrics> known;
    // The line break keeps font and text apart in the key. Entries stay for the life of the
    // program, so a pair keeps the answer of its first measurement.
    const std::string key = cssFont + '\n' + text;
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    double out[3] = {};
    tarvek_measure(cssFont.c_str(), text.c_str(), out);
    return known[key] = {out[0], out[1], out[2]};
}

void RenderText(const std::string& cssFont, const std::string& text, std::uint32_t colour,
    std::uint32_t background, int width, int height, int baseline, std::uint8_t* pixels) {
    // The colour strings are temporaries that live only until this call returns, so the pointers
    // must not be kept beyond it.
    tarvek_render_text(cssFont.c_str(), text.c_str(), Rgb(colour).c_str(), Rgb(background).c_str(),
        width, height, baseline, pixels);
}

void PutPixels(Node canvas, const std::uint8_t* pixels, int width, int height, int x, int y) {
    tarvek_put_pixels(canvas, pixels, width, height, x, y);
}

void PlayBeep() {
    tarvek_beep();
}

void Announce(const std::string& text) {
    tarvek_announce(text.c_str());
}

std::string Query() {
    return Taken(tarvek_page_query());
}

std::string BrowserLanguages() {
    return Taken(tarvek_browser_languages());
}

void TellReady() {
    tarvek_ready();
}

} // namespace Page
