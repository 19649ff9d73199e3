#pragma once
// The browser, as the toolkit's web platform reaches it: functions of bridge.js, in the Web Worker
// the program runs in. The page (page/) is the window system: the worker asks it for a window and
// draws that window's client area on a canvas the page hands over.

#include <cstdint>

extern "C" {

// Strings a function here returns were allocated with malloc; the caller frees them.
char* vorlenta_program_file_name();

// The program's name, whether its controls take the themed look, and its icon (pixels in the
// toolkit's packing), for the window's caption bar; the screen row that stops its run (0: none),
// which the page marks.
void vorlenta_announce_program(const char* name, int themed, const std::uint32_t* icon, int width,
                               int height, int stop_row);

// The one form: its place, its stored size (client area or outer size), face colour and font.
void vorlenta_create_form(int left, int top, int client_size, int width, int height,
                          std::uint32_t colour, const char* css_font);
void vorlenta_add_button(int id, int left, int top, int width, int height, const char* caption);
void vorlenta_set_caption(const char* utf8);
// Waits until the page shows the window and has handed over its client area's canvas.
void vorlenta_show_form();
void vorlenta_focus_button(int id);
// One of the window's sizes as the page last said, named as the page's message names it
// (page/messages.js): outerWidth and outerHeight, border and caption bar included, clientWidth and
// clientHeight. A name the page does not tell ends the program.
int vorlenta_form_size(const char* name);
void vorlenta_close_form();
// Input made while a handler runs is dropped, as the loop does not serve it.
void vorlenta_set_busy(int busy);
// Waits for the next input: a control's id, or -1 for the close box.
int vorlenta_wait_input();
// Waits until the user has closed the box.
void vorlenta_show_error_box(const char* caption, const char* text);

// Gives the browser a frame: what was drawn shows, and the page's messages arrive.
void vorlenta_wait_frame();
// Whether the page has told of the pointer since the program started: a browser tells a page of
// it only while it is over the page.
int vorlenta_pointer_seen();
// The pointer's screen position from the page's latest pointer event; 0 before the first.
int vorlenta_pointer_x();
int vorlenta_pointer_y();

// The client area's canvas.
void vorlenta_fill_rect(int x, int y, int width, int height, std::uint32_t colour);
// `count` runs of pixels, each three numbers (x, y, width) counted from (x, y), one pixel high.
void vorlenta_fill_runs(int x, int y, const std::int32_t* runs, int count, std::uint32_t colour);
void vorlenta_put_pixels(int x, int y, int width, int height, const std::uint32_t* pixels);

// Files of the page's folder: a handle above 0, or minus the HTTP status that refused the file
// (0: the request got no answer).
int vorlenta_open_file(const char* name);
double vorlenta_file_size(int handle);
int vorlenta_read_file(int handle, std::uint8_t* into, int count);
void vorlenta_close_file(int handle);
char* vorlenta_full_url(const char* name);

}  // extern "C"

#include <cstdlib>
#include <memory>
#include <string>

namespace toolkit {

// A string the bridge allocated, taken over and freed.
inline std::string TakeBridgeString(char* allocated) {
  const std::unique_ptr<char, decltype(&std::free)> owner(allocated, &std::free);
  return allocated != nullptr ? std::string(allocated) : std::string();
}

}  // namespace toolkit
