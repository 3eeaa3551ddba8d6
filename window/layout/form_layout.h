#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The one description of the main window, read by every toolkit backend and by the layout tests.
// Plain data, known at compile time; no toolkit headers.
namespace tamvelo::layout {

enum class ControlClass { TButton, TGroupBox, TLabel, TEdit, TMemo };

struct Control {
  // The component name: object name and look-up key.
  std::string_view name;
  ControlClass cls;
  // "Form1" or a group box.
  std::string_view parent;
  // Client coordinates within the parent, at 96 pixels per inch.
  int left, top, width, height;
  // Caption or initial text, UTF-8.
  std::string_view text;
  // Position in the parent's tab chain; -1 for labels, which take no focus.
  int tabOrder;
  // What a screen reader announces; empty where the caption says it already.
  std::string_view accessibleName;
  // For a row caption: the field it names.
  std::string_view buddy;
};

struct Form {
  std::string_view name;
  std::string_view className;
  std::string_view caption;
  int clientWidth, clientHeight;
  std::string_view fontFamily;
  int fontPixelHeight;
};

inline constexpr Form kForm1{"Form1", "TForm1", "Tamvelo", 603, 131, "Tahoma", 11};

// The output area, which the front ends look up by this name to write the listing into.
inline constexpr std::string_view kOutputAreaName = "_out";

using enum ControlClass;

// Parents come before their children, and within a parent the focusable controls stand in tab
// order (checked below), so a backend that creates controls in this order gets the designed tab
// chain.
inline constexpr std::array<Control, 29> kControls{{
    {"Button1", TButton, "Form1", 0, 104, 353, 25, "Ausrechnen", 0, "", ""},
    {"GroupBox1", TGroupBox, "Form1", 0, 0, 353, 97, "Gleichungen", 1, "", ""},
    {"GroupBox2", TGroupBox, "Form1", 360, 0, 241, 97, "Lösung", 2, "", ""},
    {"Button2", TButton, "Form1", 360, 104, 241, 25, "Eingabe löschen", 3, "", ""},

    {"Label1", TLabel, "GroupBox1", 8, 20, 59, 13, "Gleichung 1:", -1, "", "Edit1"},
    {"Edit1", TEdit, "GroupBox1", 72, 16, 41, 21, "1", 0, "Gleichung 1: x", ""},
    {"Label2", TLabel, "GroupBox1", 120, 20, 20, 13, "x + ", -1, "", ""},
    {"Edit2", TEdit, "GroupBox1", 144, 16, 41, 21, "1", 1, "Gleichung 1: y", ""},
    {"Label3", TLabel, "GroupBox1", 192, 20, 17, 13, "y +", -1, "", ""},
    {"Edit3", TEdit, "GroupBox1", 224, 16, 41, 21, "1", 2, "Gleichung 1: z", ""},
    {"Label4", TLabel, "GroupBox1", 272, 20, 16, 13, "z =", -1, "", ""},
    {"Edit10", TEdit, "GroupBox1", 296, 16, 41, 21, "1", 3, "Gleichung 1: rechte Seite", ""},

    {"Label8", TLabel, "GroupBox1", 8, 44, 59, 13, "Gleichung 2:", -1, "", "Edit6"},
    {"Edit6", TEdit, "GroupBox1", 72, 40, 41, 21, "1", 4, "Gleichung 2: x", ""},
    {"Label7", TLabel, "GroupBox1", 120, 44, 20, 13, "x + ", -1, "", ""},
    {"Edit5", TEdit, "GroupBox1", 144, 40, 41, 21, "1", 5, "Gleichung 2: y", ""},
    {"Label6", TLabel, "GroupBox1", 192, 44, 17, 13, "y +", -1, "", ""},
    {"Edit4", TEdit, "GroupBox1", 224, 40, 41, 21, "1", 6, "Gleichung 2: z", ""},
    {"Label5", TLabel, "GroupBox1", 272, 44, 16, 13, "z =", -1, "", ""},
    {"Edit11", TEdit, "GroupBox1", 296, 40, 41, 21, "1", 7, "Gleichung 2: rechte Seite", ""},

    {"Label12", TLabel, "GroupBox1", 8, 68, 59, 13, "Gleichung 3:", -1, "", "Edit9"},
    {"Edit9", TEdit, "GroupBox1", 72, 64, 41, 21, "1", 8, "Gleichung 3: x", ""},
    {"Label11", TLabel, "GroupBox1", 120, 68, 20, 13, "x + ", -1, "", ""},
    {"Edit8", TEdit, "GroupBox1", 144, 64, 41, 21, "1", 9, "Gleichung 3: y", ""},
    {"Label10", TLabel, "GroupBox1", 192, 68, 17, 13, "y +", -1, "", ""},
    {"Edit7", TEdit, "GroupBox1", 224, 64, 41, 21, "1", 10, "Gleichung 3: z", ""},
    {"Label9", TLabel, "GroupBox1", 272, 68, 16, 13, "z =", -1, "", ""},
    {"Edit12", TEdit, "GroupBox1", 296, 64, 41, 21, "1", 11, "Gleichung 3: rechte Seite", ""},

    {kOutputAreaName, TMemo, "GroupBox2", 8, 16, 225, 73, "", 0, "Lösung", ""},
}};

// The position of the control of that name in kControls, or kControls.size() for none.
constexpr std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].name == name) return i;
  }
  return kControls.size();
}

// A stretch of a parent, in its coordinates.
struct Area {
  int left, top, right, bottom;
};

// How far a group box keeps its controls from each side: below its caption's line, clear of its
// frame.
inline constexpr Area kGroupBoxMargins{8, 16, 8, 8};

// How far a button's or a group box's caption keeps from the control's sides.
inline constexpr int kCaptionInset = 8;

// The width of a group box's frame, which no caption may run onto.
inline constexpr int kGroupBoxFrame = 2;

// The part of a parent its controls may take: the whole client area of the form, a group box's
// within its margins.
constexpr Area InnerArea(std::string_view parent) {
  if (parent == kForm1.name) return {0, 0, kForm1.clientWidth, kForm1.clientHeight};
  const Control& box = kControls[IndexOf(parent)];
  return {kGroupBoxMargins.left, kGroupBoxMargins.top, box.width - kGroupBoxMargins.right,
          box.height - kGroupBoxMargins.bottom};
}

// Where a control's caption may run, left to right, in its parent's coordinates. A label's runs
// from the control before it in its row, or its parent's frame, to the control after it, or the
// frame: the font in use may set it wider than its box, and then it takes the margin. A button's
// or group box's stays within its own sides.
struct Span {
  int left, right;
};

constexpr Span CaptionRoom(const Control& c) {
  if (c.cls != TLabel) return {c.left + kCaptionInset, c.left + c.width - kCaptionInset};
  const int frame = c.parent == kForm1.name ? 0 : kGroupBoxFrame;
  const int parentWidth =
      c.parent == kForm1.name ? kForm1.clientWidth : kControls[IndexOf(c.parent)].width;
  Span room{frame, parentWidth - frame};
  for (const Control& other : kControls) {
    const bool sameRow = other.top < c.top + c.height && other.top + other.height > c.top;
    if (other.parent != c.parent || other.name == c.name || !sameRow) continue;
    if (other.left >= c.left) {
      room.right = std::min(room.right, other.left);
    } else {
      room.left = std::max(room.left, other.left + other.width);
    }
  }
  return room;
}

// Where a label stands whose caption needs `needed` pixels in the font in use: at its designed
// place when that is enough; wider otherwise, so that no caption is ever cut off, and moved left
// within its room when it would run into the control after it.
constexpr Span FittedLabel(const Control& label, int needed) {
  if (needed <= label.width) return {label.left, label.left + label.width};
  const Span room = CaptionRoom(label);
  const int left = std::clamp(room.right - needed, room.left, label.left);
  return {left, left + needed};
}

// Every parent is the form or a group box listed earlier; within each parent the controls that
// take the focus count 0, 1, 2 ... in the order they are listed, and labels take none.
constexpr bool TabOrderFollowsTheListing() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const Control& control = kControls[i];
    if (control.parent != kForm1.name) {
      const std::size_t parent = IndexOf(control.parent);
      if (parent >= i || kControls[parent].cls != TGroupBox) return false;
    }
    if ((control.cls == TLabel) != (control.tabOrder < 0)) return false;
    if (control.tabOrder < 0) continue;
    int before = 0;
    for (std::size_t j = 0; j < i; ++j) {
      if (kControls[j].parent == control.parent && kControls[j].tabOrder >= 0) ++before;
    }
    if (control.tabOrder != before) return false;
  }
  return true;
}
static_assert(TabOrderFollowsTheListing());

// No control is named to take the focus first, so it goes to the first in the form's tab chain:
// the control with tab order 0, or, for a group box, the first in its own chain.
constexpr std::string_view FirstFocus() {
  std::string_view parent = kForm1.name;
  for (;;) {
    std::size_t first = kControls.size();
    for (std::size_t i = 0; i < kControls.size(); ++i) {
      if (kControls[i].parent == parent && kControls[i].tabOrder == 0) first = i;
    }
    if (first == kControls.size()) return {};
    if (kControls[first].cls != TGroupBox) return kControls[first].name;
    parent = kControls[first].name;
  }
}

}  // namespace tamvelo::layout
