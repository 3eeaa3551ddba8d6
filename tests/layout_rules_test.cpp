// The rules any layout of the window must keep, read from the layout itself: a slip that breaks
// one fails here, naming the control, whatever else is written down about the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "window/layout/form_layout.h"

namespace tamvelo::layout {

// A row as a failure shows it, from designed_layout_test.cpp in the same program.
void PrintTo(const Control& control, std::ostream* out);

namespace {

std::string NameOf(const ::testing::TestParamInfo<Control>& row) {
  return std::string(row.param.name);
}

class EachControl : public ::testing::TestWithParam<Control> {};

TEST_P(EachControl, lies_inside_its_parent_within_the_frames_margins) {
  const Control& c = GetParam();
  const Area inner = InnerArea(c.parent);
  EXPECT_GE(c.left, inner.left) << c.name << " sticks out left of " << c.parent;
  EXPECT_GE(c.top, inner.top) << c.name << " sticks out above " << c.parent;
  EXPECT_LE(c.left + c.width, inner.right) << c.name << " sticks out right of " << c.parent;
  EXPECT_LE(c.top + c.height, inner.bottom) << c.name << " sticks out below " << c.parent;
}

TEST_P(EachControl, overlaps_none_of_its_siblings) {
  const Control& c = GetParam();
  for (const Control& other : kControls) {
    if (other.parent != c.parent || other.name == c.name) continue;
    const bool apart = other.left >= c.left + c.width || c.left >= other.left + other.width ||
                       other.top >= c.top + c.height || c.top >= other.top + other.height;
    EXPECT_TRUE(apart) << c.name << " overlaps " << other.name << " in " << c.parent;
  }
}

TEST_P(EachControl, leaves_its_caption_room_within_itself_or_its_row) {
  const Control& c = GetParam();
  const Span room = CaptionRoom(c);
  if (c.cls == TLabel) {
    EXPECT_LE(room.left, c.left) << c.name;
    EXPECT_GE(room.right, c.left + c.width) << c.name << " runs into the control after it";
  } else {
    EXPECT_LT(room.left, room.right) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, EachControl, ::testing::ValuesIn(kControls), NameOf);

// The form's tab chain as the front ends build it: the form's controls in their tab order, a group
// box standing for its own chain.
void AppendChain(std::string_view parent, std::vector<std::string_view>& chain) {
  std::map<int, const Control*> byOrder;
  for (const Control& c : kControls) {
    if (c.parent == parent && c.tabOrder >= 0) byOrder.emplace(c.tabOrder, &c);
  }
  for (const auto& [order, c] : byOrder) {
    if (c->cls == TGroupBox) {
      AppendChain(c->name, chain);
    } else {
      chain.push_back(c->name);
    }
  }
}

TEST(TabChain, holds_every_input_exactly_once_and_nothing_else) {
  std::vector<std::string_view> chain;
  AppendChain(kForm1.name, chain);
  for (const Control& c : kControls) {
    const bool input = c.cls == TEdit || c.cls == TMemo || c.cls == TButton;
    EXPECT_EQ(std::count(chain.begin(), chain.end(), c.name), input ? 1 : 0)
        << c.name << (input ? " is an input" : " takes no focus");
  }
  EXPECT_EQ(chain.front(), FirstFocus());
}

TEST(FittedLabel, keeps_a_label_whose_caption_fits_and_widens_one_up_to_the_next_control) {
  const Control& label = kControls[IndexOf("Label2")];
  const Span room = CaptionRoom(label);
  const struct {
    int needed;
    Span place;
  } cases[] = {
      {label.width, {label.left, label.left + label.width}},
      {label.width + 2, {label.left, label.left + label.width + 2}},
      {room.right - label.left + 3, {label.left - 3, room.right}},
      // Wider than its whole room: it starts at the room's left and is shown whole all the same.
      {room.right, {room.left, room.left + room.right}},
  };
  for (const auto& [needed, place] : cases) {
    const Span fitted = FittedLabel(label, needed);
    EXPECT_EQ(fitted.left, place.left) << needed;
    EXPECT_EQ(fitted.right, place.right) << needed;
  }
}

}  // namespace
}  // namespace tamvelo::layout
