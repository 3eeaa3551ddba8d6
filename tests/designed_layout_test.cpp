// The layout the backends build from, held against the window as designed.
#include "tests/support/designed_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "window/layout/form_layout.h"

namespace tamvelo::designed {

// Every value of a row, so that a difference reads as one.
std::string Describe(const layout::Control& c) {
  std::ostringstream out;
  out << c.name << ' ' << static_cast<int>(c.cls) << " in " << c.parent << " at " << c.left << ','
      << c.top << ' ' << c.width << 'x' << c.height << " \"" << c.text << "\" tab " << c.tabOrder
      << " named \"" << c.accessibleName << "\" buddy \"" << c.buddy << '"';
  return out.str();
}

}  // namespace tamvelo::designed

namespace tamvelo::layout {

void PrintTo(const Control& control, std::ostream* out) { *out << designed::Describe(control); }

}  // namespace tamvelo::layout

namespace tamvelo::designed {
namespace {

class LayoutAsDesigned : public ::testing::TestWithParam<layout::Control> {};

TEST_P(LayoutAsDesigned, holds_the_designed_control) {
  const std::size_t index = layout::IndexOf(GetParam().name);
  ASSERT_LT(index, layout::kControls.size());
  EXPECT_EQ(Describe(layout::kControls[index]), Describe(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Controls, LayoutAsDesigned, ::testing::ValuesIn(Controls()),
                         [](const ::testing::TestParamInfo<layout::Control>& row) {
                           return std::string(row.param.name);
                         });

TEST(LayoutFacts, has_no_control_beyond_the_designed_ones) {
  EXPECT_EQ(layout::kControls.size(), Controls().size());
}

}  // namespace
}  // namespace tamvelo::designed
