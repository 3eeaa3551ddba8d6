// Every text a document puts in quotation marks is one the program shows, as it shows it: a caption
// renamed or a message reworded fails here until the documents follow. Quotation marks are kept
// for the program's own texts; what a person types, listings and commands stand without them.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/error_report_text.h"
#include "solver/listing.h"
#include "tests/conversion_error_cases.h"
#include "window/layout/form_layout.h"
#include "window/title/title_rule.h"

namespace tamvelo {
namespace {

// Runs of blanks and line breaks as one space, as a reader of a wrapped paragraph takes them.
std::string Collapsed(std::string_view text) {
  std::string collapsed;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !collapsed.empty()) collapsed += ' ';
    blank = false;
    collapsed += c;
  }
  return collapsed;
}

// The fixed texts of the window: its caption, every control's caption or initial text and the
// names a screen reader speaks, the failure line, the boxes' title and the unknown error's report.
std::set<std::string> FixedTexts() {
  std::set<std::string> texts{std::string(layout::kForm1.caption), std::string(kCalculationFailed),
                              std::string(kFallbackTitle),
                              ErrorReportText(std::make_exception_ptr(0))};
  for (const layout::Control& control : layout::kControls) {
    for (const std::string_view text : {control.text, control.accessibleName}) {
      if (!text.empty()) texts.insert(Collapsed(text));
    }
  }
  return texts;
}

// Whether `quote` is a text the program shows: a fixed one, or the report of a text that does not
// convert, with whatever text the quote holds in the report's place for it.
bool ProgramShows(const std::string& quote) {
  static const std::set<std::string> kFixed = FixedTexts();
  if (kFixed.contains(quote)) return true;
  const std::string marked = testing::ConversionReport("\x01");
  const std::size_t at = marked.find('\x01');
  const std::string_view before = std::string_view(marked).substr(0, at);
  const std::string_view after = std::string_view(marked).substr(at + 1);
  if (quote.size() < before.size() + after.size() || !quote.starts_with(before) ||
      !quote.ends_with(after)) {
    return false;
  }
  const std::string text = quote.substr(before.size(), quote.size() - before.size() - after.size());
  return Collapsed(testing::ConversionReport(text)) == quote;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

// A manual page's source as it reads: its escapes for quotation marks, umlauts, apostrophes, minus
// signs and unbreakable spaces resolved. Its straight double quotes group a request's arguments.
std::string ManPageText(std::string source) {
  const std::pair<std::string_view, std::string_view> escapes[] = {
      {"\\(lq", "“"}, {"\\(rq", "”"}, {"\\(Bq", "„"}, {"\\(aq", "'"}, {"\\(:a", "ä"},
      {"\\(:o", "ö"}, {"\\(:u", "ü"}, {"\\(ss", "ß"}, {"\\-", "-"},   {"\\ ", " "},
      {"\\%", ""},    {"\\&", ""},    {"\"", ""}};
  for (const auto& [from, to] : escapes) ReplaceAll(source, from, to);
  return source;
}

// An XML file's text, its tags left out with what their attributes quote.
std::string XmlText(const std::string& source) {
  std::string text;
  bool inTag = false;
  for (const char c : source) {
    if (c == '<' || c == '>') {
      inTag = c == '<';
      text += ' ';
    } else if (!inTag) {
      text += c;
    }
  }
  return text;
}

struct Quotes {
  std::vector<std::string> texts;
  // A quotation mark whose partner the paragraph lacks, with the paragraph's start.
  std::vector<std::string> unpaired;
};

// The quotes of each paragraph (up to an empty line): "…", „…“ and “…”, each as one line.
Quotes QuotesIn(const std::string& text) {
  const std::pair<std::string_view, std::string_view> marks[] = {
      {"\"", "\""}, {"„", "“"}, {"“", "”"}};
  Quotes quotes;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\n\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view paragraph = std::string_view(text).substr(start, end - start);
    for (std::size_t at = 0; at < paragraph.size();) {
      std::size_t open = std::string_view::npos;
      std::pair<std::string_view, std::string_view> mark;
      for (const auto& candidate : marks) {
        const std::size_t found = paragraph.find(candidate.first, at);
        if (found < open) open = found, mark = candidate;
      }
      if (open == std::string_view::npos) break;
      const std::size_t inside = open + mark.first.size();
      const std::size_t close = paragraph.find(mark.second, inside);
      if (close == std::string_view::npos) {
        quotes.unpaired.push_back(Collapsed(paragraph.substr(0, 60)));
        break;
      }
      quotes.texts.push_back(Collapsed(paragraph.substr(inside, close - inside)));
      at = close + mark.second.size();
    }
    start = end + 2;
  }
  return quotes;
}

enum class Format { Text, ManPage, Xml };

struct Document {
  const char* name;
  const char* path;
  Format format;
};
void PrintTo(const Document& document, std::ostream* out) { *out << document.path; }

class QuotedTexts : public ::testing::TestWithParam<Document> {};

TEST_P(QuotedTexts, are_texts_the_program_shows) {
  const std::string source = Contents(std::string(TAMVELO_SOURCE_DIR "/") + GetParam().path);
  ASSERT_FALSE(source.empty()) << "could not read " << GetParam().path;
  std::string text = source;
  if (GetParam().format == Format::ManPage) text = ManPageText(source);
  if (GetParam().format == Format::Xml) text = XmlText(source);
  const Quotes quotes = QuotesIn(text);
  for (const std::string& paragraph : quotes.unpaired) {
    ADD_FAILURE() << "a quotation mark without its partner in the paragraph " << paragraph;
  }
  // Each document quotes the buttons at least, so a quote that is no longer found fails too.
  EXPECT_FALSE(quotes.texts.empty());
  for (const std::string& quote : quotes.texts) {
    EXPECT_TRUE(ProgramShows(quote)) << "\"" << quote << "\" is no text of the program";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, QuotedTexts,
    ::testing::Values(Document{"readme", "README.md", Format::Text},
                      Document{"man_page", "docs/man/tamvelo.1.in", Format::ManPage},
                      Document{"german_man_page", "docs/man/tamvelo.de.1.in", Format::ManPage},
                      Document{"windows_readme", "data/windows/README.txt.in", Format::Text},
                      Document{"package_description", "data/debian/description", Format::Text},
                      Document{"metainfo", "data/org.tamvelo.tamvelo.metainfo.xml", Format::Xml}),
    [](const ::testing::TestParamInfo<Document>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tamvelo
