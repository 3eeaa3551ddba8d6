#pragma once

#include <string>
#include <string_view>

namespace tamvelo {

// A coefficient field as the window hands it out; only the window that made it can read it.
struct FieldRef {
  void* handle = nullptr;
};

// What the two commands need of a window. All texts are UTF-8.
class WindowOperations {
 public:
  virtual ~WindowOperations() = default;

  // The field of that name, or a FieldRef with a null handle when there is none. The commands ask
  // only for the names in kFieldNames, which every window has: the layout is checked against them
  // when it compiles.
  virtual FieldRef FindField(std::string_view name) = 0;
  virtual std::string GetText(FieldRef field) = 0;
  virtual void SetText(FieldRef field, std::string_view text) = 0;
  virtual void EmptyOutput() = 0;
  virtual void AppendOutputLine(std::string_view line) = 0;

 protected:
  WindowOperations() = default;
  WindowOperations(const WindowOperations&) = default;
  WindowOperations& operator=(const WindowOperations&) = default;
};

}  // namespace tamvelo
