#include "core/config/help_context.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace zarvex {
namespace {

TEST(HelpContextTest, TopicOfEveryKindOfCell) {
  struct Case {
    int code;
    std::string_view mode;
    std::optional<int> topic;
  };
  const Case cases[] = {
      {0, "Edit", 6},
      {0, "Run", 13},
      {0, "File", 4},
      {0, "New", 4},
      {1, "Edit", 4},
      {16, "Run", 4},
      {17, "Edit", 2},
      {21, "Edit", 2},
      {22, "Edit", 22},
      {23, "Run", 20},
      {25, "Edit", 32},
      {27, "Edit", 14},
      {33, "Edit", 66},
      {39, "Edit", 82},
      {41, "Edit", 84},
      {48, "Edit", 214},
      {50, "Edit", 234},
      {53, "Edit", 238},
      {54, "Edit", 246},
      {59, "Edit", 246},
      {60, "Edit", 100},
      {64, "Edit", 30},
      {74, "Edit", 244},
      {98, "Edit", 52},
      {102, "Edit", 38},
      {109, "Edit", 160},
      {110, "Edit", 156},
      {117, "Edit", 156},
      {136, "Edit", 202},
      {137, "Edit", 200},
      {143, "Edit", 142},
      {145, "Edit", 248},
      {146, "Edit", 0},
      {186, "Run", 0},
      {40, "Edit", std::nullopt},
      {42, "Edit", std::nullopt},
      {61, "Run", std::nullopt},
      {144, "Edit", std::nullopt},
      {187, "Edit", std::nullopt},
      {255, "Edit", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(HelpContextOf(c.code, c.mode), c.topic);
  }
}

// The type-to-topic list as the documentation gives it, checked for every block type it names.
constexpr std::string_view kDocumentedTopics =
    "22 → 22, 23 → 20, 24 → 24, 25 → 32, 26 → 26, 27 → 14, 28 → 36, 29 → 16, 30 → 18, 31 → 28, "
    "32 → 34, 33 → 66, 34 → 68, 35 → 76, 36 → 72, 37 → 74, 38 → 60, 39 → 82, 41 → 84, 43 → 62, "
    "44 → 80, 45 → 64, 46 → 86, 47 → 78, 48 → 214, 49 → 92, 50 → 234, 51 → 232, 52 → 236, "
    "53 → 238, 54..59 → 246, 60 → 100, 62 → 96, 63 → 98, 64 → 30, 65 → 210, 66 → 40, 67 → 50, "
    "68 → 56, 69 → 48, 70 → 42, 71 → 44, 72 → 46, 73 → 118, 74 → 244, 75 → 116, 76 → 90, "
    "77 → 212, 78 → 88, 79 → 114, 80 → 58, 81 → 216, 82 → 240, 83 → 242, 84 → 218, 85 → 104, "
    "86 → 102, 87 → 106, 88 → 108, 89 → 110, 90 → 112, 91 → 120, 92 → 124, 93 → 122, 94 → 126, "
    "95 → 128, 96 → 130, 97 → 204, 98 → 52, 99 → 54, 100 → 220, 101 → 222, 102 → 38, 103 → 144, "
    "104 → 146, 105 → 148, 106 → 150, 107 → 152, 108 → 154, 109 → 160, 110 → 156, 111 → 158, "
    "112 → 162, 113 → 164, 114 → 166, 115 → 168, 116 → 170, 117 → 156, 118 → 178, 119 → 180, "
    "120 → 172, 121 → 174, 122 → 176, 123 → 224, 124 → 226, 125 → 228, 126 → 230, 127 → 182, "
    "128 → 184, 129 → 186, 130 → 188, 131 → 190, 132 → 192, 133 → 194, 134 → 196, 135 → 198, "
    "136 → 202, 137 → 200, 138 → 132, 139 → 134, 140 → 136, 141 → 138, 142 → 140, 143 → 142, "
    "145 → 248";

TEST(HelpContextTest, EveryDocumentedBlockType) {
  std::map<int, int> documented;
  std::istringstream in{std::string(kDocumentedTopics)};
  std::string item;
  while (std::getline(in, item, ',')) {
    int first = 0;
    int last = 0;
    int topic = 0;
    if (std::sscanf(item.c_str(), " %d..%d → %d", &first, &last, &topic) != 3) {
      ASSERT_EQ(std::sscanf(item.c_str(), " %d → %d", &first, &topic), 2) << item;
      last = first;
    }
    for (int code = first; code <= last; ++code)
      documented[code] = topic;
  }
  // 22..143 without 40, 42 and 61, and 145.
  ASSERT_EQ(documented.size(), 120U);
  for (int code = 22; code <= 145; ++code) {
    SCOPED_TRACE(code);
    const auto found = documented.find(code);
    const std::optional<int> expected =
        found == documented.end() ? std::nullopt : std::optional<int>(found->second);
    EXPECT_EQ(HelpContextOf(code, "Edit"), expected);
  }
}

TEST(HelpContextTest, CodesWithoutTopicKeepTheCallersContext) {
  EXPECT_EQ(HelpContext(40, "Edit", 22), 22);
  EXPECT_EQ(HelpContext(144, "Run", 13), 13);
  EXPECT_EQ(HelpContext(200, "Run", 7), 7);
  EXPECT_EQ(HelpContext(22, "Run", 13), 22);
  EXPECT_EQ(HelpContext(0, "Run", 22), 13);
}

TEST(HelpContextTest, AboutHelpTopicByMode) {
  EXPECT_EQ(AboutHelpContext("Edit"), 6);
  EXPECT_EQ(AboutHelpContext("Run"), 13);
}

}  // namespace
}  // namespace zarvex
