#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tamvelo::testing {

// Names a parameterised case after its row's `name`, so that test lists and failures say which
// behaviour a row stands for.
struct CaseName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace tamvelo::testing
