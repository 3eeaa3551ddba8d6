#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "commands/window_operations.h"

namespace tamvelo::testing {

// A window held in memory: twelve fields "Edit1".."Edit12" holding "1", an empty output, and a
// record of every name looked up so tests can check the reading order (off for benchmarks).
class MemoryWindow final : public WindowOperations {
 public:
  MemoryWindow() {
    for (int n = 1; n <= 12; ++n) fields.emplace(Name(n), "1");
  }

  static std::string Name(int fieldNumber) {
    std::string name = "Edit";
    name += std::to_string(fieldNumber);
    return name;
  }

  void Fill(std::initializer_list<std::pair<int, std::string_view>> texts) {
    for (const auto& [n, text] : texts) fields[Name(n)] = text;
  }

  // x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7, whose solution is (1/2/3).
  void FillOneTwoThreeExample() {
    Fill({{1, "1"},
          {2, "1"},
          {3, "1"},
          {10, "6"},
          {6, "1"},
          {5, "2"},
          {4, "3"},
          {11, "14"},
          {9, "2"},
          {8, "1"},
          {7, "1"},
          {12, "7"}});
  }

  FieldRef FindField(std::string_view name) override {
    if (recordLookups) lookups.emplace_back(name);
    const auto it = fields.find(name);
    return it == fields.end() ? FieldRef{} : FieldRef{&it->second};
  }
  std::string GetText(FieldRef field) override { return *static_cast<std::string*>(field.handle); }
  void SetText(FieldRef field, std::string_view text) override {
    static_cast<std::string*>(field.handle)->assign(text);
  }
  void EmptyOutput() override { output.clear(); }
  void AppendOutputLine(std::string_view line) override { output.emplace_back(line); }

  // Hashed by the name's text so that a look-up by string_view builds no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> fields;
  std::vector<std::string> output;
  std::vector<std::string> lookups;
  bool recordLookups = true;
};

}  // namespace tamvelo::testing
