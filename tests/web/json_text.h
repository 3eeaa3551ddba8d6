#pragma once

#include <cstdio>
#include <ostream>
#include <string_view>

namespace tamvelo::testing {

// `text` (UTF-8) as a JSON string: quotes, backslashes and control characters, NUL among them,
// escaped; everything else as it is.
inline void WriteJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
}

// `rows` as a JSON array, each row written by `write(out, row)`.
template <typename Rows, typename WriteRow>
void WriteJsonArray(std::ostream& out, const Rows& rows, WriteRow write) {
  out << '[';
  const char* separator = "";
  for (const auto& row : rows) {
    out << separator;
    write(out, row);
    separator = ",";
  }
  out << ']';
}

// A JSON object written member by member, closed when it goes out of scope:
// `JsonObject(out).Text("name", name).Number("left", left);`
class JsonObject {
 public:
  explicit JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;
  ~JsonObject() { out_ << '}'; }

  JsonObject& Text(std::string_view key, std::string_view value) {
    Key(key);
    WriteJsonString(out_, value);
    return *this;
  }
  JsonObject& Number(std::string_view key, int value) {
    Key(key);
    out_ << value;
    return *this;
  }
  template <typename Rows, typename WriteRow>
  JsonObject& Array(std::string_view key, const Rows& rows, WriteRow write) {
    Key(key);
    WriteJsonArray(out_, rows, write);
    return *this;
  }

 private:
  void Key(std::string_view key) {
    out_ << separator_;
    WriteJsonString(out_, key);
    out_ << ':';
    separator_ = ",";
  }

  std::ostream& out_;
  const char* separator_ = "";
};

}  // namespace tamvelo::testing
