#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculator_commands.h"
#include "window/layout/click_handlers.h"
#include "window/layout/form_layout.h"

// The main window as designed, written out value by value: the design's own facts, which the
// layout's rules (layout_rules_test.cpp) cannot tell apart from a slip that keeps them, such as
// every place and size, the tab chain and which button runs which command. The tests hold the
// layout and the built windows against it. Its texts are the layout's own, written there once.
namespace tamvelo::designed {

using layout::ControlClass;

// The form: its name, class and caption, its fixed client size and its font.
inline constexpr layout::Form kForm{"Form1",  "TForm1", layout::kForm1.caption, 603, 131,
                                    "Tahoma", 11};

// A control with its place in its parent, but not its texts.
struct Placed {
  std::string_view name;
  ControlClass cls;
  std::string_view parent;
  int left, top, width, height;
  int tabOrder;
  std::string_view buddy;
};

// The buttons, the group boxes and the output area.
inline constexpr std::array<Placed, 5> kFrameControls{{
    {"Button1", ControlClass::TButton, "Form1", 0, 104, 353, 25, 0, ""},
    {"GroupBox1", ControlClass::TGroupBox, "Form1", 0, 0, 353, 97, 1, ""},
    {"GroupBox2", ControlClass::TGroupBox, "Form1", 360, 0, 241, 97, 2, ""},
    {"Button2", ControlClass::TButton, "Form1", 360, 104, 241, 25, 3, ""},
    {"_out", ControlClass::TMemo, "GroupBox2", 8, 16, 225, 73, 0, ""},
}};

// The labels in GroupBox1, each 13 pixels high; a row caption names the row's x field.
struct Label {
  std::string_view name;
  int left, top, width;
  std::string_view buddy;
};

inline constexpr std::array<Label, 12> kLabels{{
    {"Label1", 8, 20, 59, "Edit1"},
    {"Label2", 120, 20, 20, ""},
    {"Label3", 192, 20, 17, ""},
    {"Label4", 272, 20, 16, ""},
    {"Label8", 8, 44, 59, "Edit6"},
    {"Label7", 120, 44, 20, ""},
    {"Label6", 192, 44, 17, ""},
    {"Label5", 272, 44, 16, ""},
    {"Label12", 8, 68, 59, "Edit9"},
    {"Label11", 120, 68, 20, ""},
    {"Label10", 192, 68, 17, ""},
    {"Label9", 272, 68, 16, ""},
}};

// The coefficient fields in GroupBox1, each 41 by 21, in tab order.
struct Field {
  std::string_view name;
  int left, top;
  int tabOrder;
};

inline constexpr std::array<Field, 12> kFields{{
    {"Edit1", 72, 16, 0},
    {"Edit2", 144, 16, 1},
    {"Edit3", 224, 16, 2},
    {"Edit10", 296, 16, 3},
    {"Edit6", 72, 40, 4},
    {"Edit5", 144, 40, 5},
    {"Edit4", 224, 40, 6},
    {"Edit11", 296, 40, 7},
    {"Edit9", 72, 64, 8},
    {"Edit8", 144, 64, 9},
    {"Edit7", 224, 64, 10},
    {"Edit12", 296, 64, 11},
}};

// Where Tab leads from Button1, once round the window.
inline constexpr std::array<std::string_view, 15> kTabChain{
    "Edit1", "Edit2", "Edit3", "Edit10", "Edit6", "Edit5",   "Edit4",  "Edit11",
    "Edit9", "Edit8", "Edit7", "Edit12", "_out",  "Button2", "Button1"};

inline std::vector<std::string> TabChain() { return {kTabChain.begin(), kTabChain.end()}; }

// The control that has the focus when the window opens.
inline constexpr std::string_view kFirstFocus = "Button1";

// The command each button's click runs.
inline constexpr std::array<layout::ClickHandler, 2> kClickBindings{{
    {"Button1", &Button1Click},
    {"Button2", &Button2Click},
}};

// Every designed control as one row, with the texts the layout gives the control of its name.
inline std::vector<layout::Control> Controls() {
  std::vector<Placed> placed(kFrameControls.begin(), kFrameControls.end());
  for (const Label& label : kLabels) {
    placed.push_back({label.name, ControlClass::TLabel, "GroupBox1", label.left, label.top,
                      label.width, 13, -1, label.buddy});
  }
  for (const Field& field : kFields) {
    placed.push_back({field.name, ControlClass::TEdit, "GroupBox1", field.left, field.top, 41, 21,
                      field.tabOrder, ""});
  }
  std::vector<layout::Control> all;
  for (const Placed& c : placed) {
    const std::size_t index = layout::IndexOf(c.name);
    const layout::Control texts =
        index < layout::kControls.size() ? layout::kControls[index] : layout::Control{};
    all.push_back({c.name, c.cls, c.parent, c.left, c.top, c.width, c.height, texts.text,
                   c.tabOrder, texts.accessibleName, c.buddy});
  }
  return all;
}

}  // namespace tamvelo::designed
