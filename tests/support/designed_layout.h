#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculator_commands.h"
#include "window/layout/click_handlers.h"
#include "window/layout/form_layout.h"

// The main window as designed, written out value by value, for the tests to hold the built window
// (and the layout it is built from) against: a slip in the layout shows as a difference here.
namespace tamvelo::designed {

using layout::ControlClass;

// The form: its name, class and caption, its fixed client size and its font.
inline constexpr layout::Form kForm{"Form1", "TForm1", "Tamvelo", 603, 131, "Tahoma", 11};

// The buttons, the group boxes and the output area.
inline constexpr std::array<layout::Control, 5> kFrameControls{{
    {"Button1", ControlClass::TButton, "Form1", 0, 104, 353, 25, "Ausrechnen", 0, "", ""},
    {"GroupBox1", ControlClass::TGroupBox, "Form1", 0, 0, 353, 97, "Gleichungen", 1, "", ""},
    {"GroupBox2", ControlClass::TGroupBox, "Form1", 360, 0, 241, 97, "Lösung", 2, "", ""},
    {"Button2", ControlClass::TButton, "Form1", 360, 104, 241, 25, "Eingabe löschen", 3, "", ""},
    {"_out", ControlClass::TMemo, "GroupBox2", 8, 16, 225, 73, "", 0, "Lösung", ""},
}};

// The labels in GroupBox1, each 13 pixels high; a row caption names the row's x field.
struct Label {
  std::string_view name;
  int left, top, width;
  std::string_view caption;
  std::string_view buddy;
};

inline constexpr std::array<Label, 12> kLabels{{
    {"Label1", 8, 20, 59, "Gleichung 1:", "Edit1"},
    {"Label2", 120, 20, 20, "x + ", ""},
    {"Label3", 192, 20, 17, "y +", ""},
    {"Label4", 272, 20, 16, "z =", ""},
    {"Label8", 8, 44, 59, "Gleichung 2:", "Edit6"},
    {"Label7", 120, 44, 20, "x + ", ""},
    {"Label6", 192, 44, 17, "y +", ""},
    {"Label5", 272, 44, 16, "z =", ""},
    {"Label12", 8, 68, 59, "Gleichung 3:", "Edit9"},
    {"Label11", 120, 68, 20, "x + ", ""},
    {"Label10", 192, 68, 17, "y +", ""},
    {"Label9", 272, 68, 16, "z =", ""},
}};

// The coefficient fields in GroupBox1, each 41 by 21 and holding "1", in tab order.
struct Field {
  std::string_view name;
  int left, top;
  int tabOrder;
  std::string_view accessibleName;
};

inline constexpr std::array<Field, 12> kFields{{
    {"Edit1", 72, 16, 0, "Gleichung 1: x"},
    {"Edit2", 144, 16, 1, "Gleichung 1: y"},
    {"Edit3", 224, 16, 2, "Gleichung 1: z"},
    {"Edit10", 296, 16, 3, "Gleichung 1: rechte Seite"},
    {"Edit6", 72, 40, 4, "Gleichung 2: x"},
    {"Edit5", 144, 40, 5, "Gleichung 2: y"},
    {"Edit4", 224, 40, 6, "Gleichung 2: z"},
    {"Edit11", 296, 40, 7, "Gleichung 2: rechte Seite"},
    {"Edit9", 72, 64, 8, "Gleichung 3: x"},
    {"Edit8", 144, 64, 9, "Gleichung 3: y"},
    {"Edit7", 224, 64, 10, "Gleichung 3: z"},
    {"Edit12", 296, 64, 11, "Gleichung 3: rechte Seite"},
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

// Every designed control as one row.
inline std::vector<layout::Control> Controls() {
  std::vector<layout::Control> all(kFrameControls.begin(), kFrameControls.end());
  for (const Label& label : kLabels) {
    all.push_back({label.name, ControlClass::TLabel, "GroupBox1", label.left, label.top,
                   label.width, 13, label.caption, -1, "", label.buddy});
  }
  for (const Field& field : kFields) {
    all.push_back({field.name, ControlClass::TEdit, "GroupBox1", field.left, field.top, 41, 21, "1",
                   field.tabOrder, field.accessibleName, ""});
  }
  return all;
}

}  // namespace tamvelo::designed
