/*
 * Checks how a cell code and a scheme mode lead to a help topic number. HelpContextOf answers with
 * an optional, where an empty result means that the code has no topic, and HelpContext replaces
 * that empty result by the number its caller passes in. Selected codes are tried first, then a
 * list kept as text is parsed into a map and compared code by code, so that codes absent from the
 * list are checked too. The tests share no state and can run in any order.
 */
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

// Code 0 is the one whose topic is tried in all four modes: 6 in kEdit, 13 in kRun and 4 in both
// kFile and kNew. Topic 0 is a real answer and differs from no answer: 146 gives 0, while 144
// gives std::nullopt.
TEST(HelpContextTest, TopicOfEveryKindOfCell) {
  struct Case {
    int code;
    SchemeMode mode;
    std::optional<int> topic;
  };
  const Case cases[] = {
      {0, SchemeMode::kEdit, 6},
      {0, SchemeMode::kRun, 13},
      {0, SchemeMode::kFile, 4},
      {0, SchemeMode::kNew, 4},
      {1, SchemeMode::kEdit, 4},
      {16, SchemeMode::kRun, 4},
      {17, SchemeMode::kEdit, 2},
      {21, SchemeMode::kEdit, 2},
      {22, SchemeMode::kEdit, 22},
      {23, SchemeMode::kRun, 20},
      {25, SchemeMode::kEdit, 32},
      {27, SchemeMode::kEdit, 14},
      {33, SchemeMode::kEdit, 66},
      {39, SchemeMode::kEdit, 82},
      {41, SchemeMode::kEdit, 84},
      {48, SchemeMode::kEdit, 214},
      {50, SchemeMode::kEdit, 234},
      {53, SchemeMode::kEdit, 238},
      {54, SchemeMode::kEdit, 246},
      {59, SchemeMode::kEdit, 246},
      {60, SchemeMode::kEdit, 100},
      {64, SchemeMode::kEdit, 30},
      {74, SchemeMode::kEdit, 244},
      {98, SchemeMode::kEdit, 52},
      {102, SchemeMode::kEdit, 38},
      {109, SchemeMode::kEdit, 160},
      {110, SchemeMode::kEdit, 156},
      {117, SchemeMode::kEdit, 156},
      {136, SchemeMode::kEdit, 202},
      {137, SchemeMode::kEdit, 200},
      {143, SchemeMode::kEdit, 142},
      {145, SchemeMode::kEdit, 248},
      {146, SchemeMode::kEdit, 0},
      {186, SchemeMode::kRun, 0},
      {40, SchemeMode::kEdit, std::nullopt},
      {42, SchemeMode::kEdit, std::nullopt},
      {61, SchemeMode::kRun, std::nullopt},
      {144, SchemeMode::kEdit, std::nullopt},
      {187, SchemeMode::kEdit, std::nullopt},
      {255, SchemeMode::kEdit, std::nullopt},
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
    // The range form has to be tried first. For "54..59 → 246" it fills all three numbers, while
    // for "22 → 22" it stops after the first number because no ".." follows, returns 1, and the
    // plain form takes over. The blank at the start of the format skips the one left after each
    // comma.
    if (std::sscanf(item.c_str(), " %d..%d → %d", &first, &last, &topic) != 3) {
      ASSERT_EQ(std::sscanf(item.c_str(), " %d → %d", &first, &topic), 2) << item;
      last = first;
    }
    // "54..59 → 246" stores six entries here, a single code just one.
    for (int code = first; code <= last; ++code)
      documented[code] = topic;
  }
  // 22..143 without 40, 42 and 61, and 145.
  ASSERT_EQ(documented.size(), 120U);
  // Walks the whole span rather than the map, so a topic wrongly given to 40, 42, 61 or 144 fails
  // as well.
  for (int code = 22; code <= 145; ++code) {
    SCOPED_TRACE(code);
    const auto found = documented.find(code);
    const std::optional<int> expected =
        found == documented.end() ? std::nullopt : std::optional<int>(found->second);
    EXPECT_EQ(HelpContextOf(code, SchemeMode::kEdit), expected);
  }
}

// The third argument comes back only for a code without a topic. Code 22 has topic 22, which wins
// over the 13 passed in, and code 0 in kRun gives its own 13 instead of 22.
TEST(HelpContextTest, CodesWithoutTopicKeepTheCallersContext) {
  EXPECT_EQ(HelpContext(40, SchemeMode::kEdit, 22), 22);
  EXPECT_EQ(HelpContext(144, SchemeMode::kRun, 13), 13);
  EXPECT_EQ(HelpContext(200, SchemeMode::kRun, 7), 7);
  EXPECT_EQ(HelpContext(22, SchemeMode::kRun, 13), 22);
  EXPECT_EQ(HelpContext(0, SchemeMode::kRun, 22), 13);
}

// The same numbers as HelpContextOf gives for code 0 in these two modes.
TEST(HelpContextTest, AboutHelpTopicByMode) {
  EXPECT_EQ(AboutHelpContext(SchemeMode::kEdit), 6);
  EXPECT_EQ(AboutHelpContext(SchemeMode::kRun), 13);
}

}  // namespace
}  // namespace zarvex
