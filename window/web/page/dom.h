#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

// What the module asks of the page, written in page_library.js. Texts cross as UTF-8
// with their length, so a string_view needs no terminating NUL; a text coming back is a copy made
// with malloc, for TakeText.
extern "C" {
std::size_t tamvelo_control_text_size(const char* id, std::size_t idLength);
// Writes the text and a NUL after it: `buffer` holds size + 1 bytes.
void tamvelo_copy_control_text(const char* id, std::size_t idLength, char* buffer,
                               std::size_t size);
void tamvelo_set_control_text(const char* id, std::size_t idLength, const char* text,
                              std::size_t textLength);
void tamvelo_append_control_line(const char* id, std::size_t idLength, const char* line,
                                 std::size_t lineLength);
// Puts `line` into the live region of that id, to be spoken once, also when it is the line it held.
void tamvelo_speak_line(const char* id, std::size_t idLength, const char* line,
                        std::size_t lineLength);
// Shows the end of the control of that id: its last line, scrolled into the window.
void tamvelo_show_control_end(const char* id, std::size_t idLength);
void tamvelo_on_click(const char* id, std::size_t idLength, void (*callback)(void* data),
                      void* data);
void tamvelo_start_form(const char* form, std::size_t formLength, const char* first,
                        std::size_t firstLength, const char* last, std::size_t lastLength);
// Lays the form out flowing, in class `flowing`, whenever its text no longer fits the designed
// places, and shows all of the output area's lines then.
void tamvelo_keep_text_readable(const char* form, std::size_t formLength, const char* flowing,
                                std::size_t flowingLength, const char* output,
                                std::size_t outputLength, int fontPixels);
void tamvelo_show_error_box(const char* parent, std::size_t parentLength, const char* title,
                            std::size_t titleLength, const char* message, std::size_t messageLength,
                            const char* report, std::size_t reportLength, const char* okCaption,
                            std::size_t okCaptionLength);
void tamvelo_listen_for_pastes(char16_t* chunk, std::size_t capacity,
                               std::size_t (*lineLength)(const char16_t* piece,
                                                         std::size_t length));
char* tamvelo_page_path();
char* tamvelo_lower_case(const char* text, std::size_t length);
}

namespace tamvelo::dom {

// A text the page handed over, which is then freed.
inline std::string TakeText(char* copy) {
  const std::unique_ptr<char, decltype(&std::free)> owned(copy, &std::free);
  return std::string(copy);
}

}  // namespace tamvelo::dom
