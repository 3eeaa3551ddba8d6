// The layout the backends build from, held against the window as designed.
#include "tests/support/designed_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "window/layout/click_handlers.h"
#include "window/layout/form_layout.h"

namespace tamvelo::designed {

// Every value of a row, so that a difference reads as one.
std::string Describe(const layout::Control& c) {
  // The class is written as its number. A value left out of this text would go unchecked, because
  // the tests compare descriptions and not the structs, so a new member of Control has to be added
  // here.
  std::ostringstream out;
  out << c.name << ' ' << static_cast<int>(c.cls) << " in " << c.parent << " at " << c.left << ','
      << c.top << ' ' << c.width << 'x' << c.height << " \"" << c.text << "\" tab " << c.tabOrder
      << " named \"" << c.accessibleName << "\" buddy \"" << c.buddy << '"';
  return out.str();
}

// As with controls, the comparison of the form covers just the values written here.
std::string Describe(const layout::Form& f) {
  std::ostringstream out;
  out << f.name << " of class " << f.className << " \"" << f.caption << "\" " << f.clientWidth
      << 'x' << f.clientHeight << " in " << f.fontPixelHeight << "px " << f.fontFamily;
  return out.str();
}

}  // namespace tamvelo::designed

namespace tamvelo::layout {

// These two stand in the namespace of the types they print, because GoogleTest looks them up
// through the argument's type.
void PrintTo(const Control& control, std::ostream* out) { *out << designed::Describe(control); }
void PrintTo(const ClickHandler& handler, std::ostream* out) { *out << handler.button; }

}  // namespace tamvelo::layout

namespace tamvelo::designed {
namespace {

class LayoutAsDesigned : public ::testing::TestWithParam<layout::Control> {};

// Finds the built control by name, so the order of kControls plays no part here. The range check
// has to stop the test before the index is used.
TEST_P(LayoutAsDesigned, holds_the_designed_control) {
  const std::size_t index = layout::IndexOf(GetParam().name);
  ASSERT_LT(index, layout::kControls.size());
  EXPECT_EQ(Describe(layout::kControls[index]), Describe(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Controls, LayoutAsDesigned, ::testing::ValuesIn(Controls()),
                         [](const ::testing::TestParamInfo<layout::Control>& row) {
                           // The control's name becomes part of the test's name, so names must be
                           // distinct and made of letters, digits and underscores.
                           return std::string(row.param.name);
                         });

// Completes the test above, which looks up designed controls alone and would not notice an extra
// one. With the designed names all found, equal sizes leave no room for another.
TEST(LayoutFacts, has_no_control_beyond_the_designed_ones) {
  EXPECT_EQ(layout::kControls.size(), Controls().size());
}

TEST(LayoutFacts, the_form_has_the_designed_caption_size_and_font) {
  EXPECT_EQ(Describe(layout::kForm1), Describe(kForm));
}

TEST(LayoutFacts, the_focus_goes_first_to_the_designed_control) {
  EXPECT_EQ(layout::FirstFocus(), kFirstFocus);
}

class ClickAsDesigned : public ::testing::TestWithParam<layout::ClickHandler> {};

// Looks the button up by its text and compares the bound command itself, without running it. A
// button bound to the wrong command fails here even though both tables have the same size.
TEST_P(ClickAsDesigned, runs_the_designed_command) {
  const std::string_view button = GetParam().button;
  const auto handler =
      std::find_if(layout::kClickHandlers.begin(), layout::kClickHandlers.end(),
                   [button](const layout::ClickHandler& bound) { return bound.button == button; });
  // Must stop the test here, as the next line reads through the iterator.
  ASSERT_TRUE(handler != layout::kClickHandlers.end()) << "the button runs nothing";
  EXPECT_TRUE(handler->run == GetParam().run);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickAsDesigned, ::testing::ValuesIn(kClickBindings),
                         [](const ::testing::TestParamInfo<layout::ClickHandler>& row) {
                           return std::string(row.param.button);
                         });

// The table above walks the designed bindings, so a further handler shows only in the count.
TEST(LayoutFacts, binds_no_button_beyond_the_designed_ones) {
  EXPECT_EQ(layout::kClickHandlers.size(), kClickBindings.size());
}

}  // namespace
}  // namespace tamvelo::designed
