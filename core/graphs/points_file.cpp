/*
 * Turns a curve into the text of a points file and back. Both writers go through one text builder,
 * which checks the curve before anything is produced; reading from a path checks the name, loads
 * the bytes and hands them to the parser. The parser finds its data by fixed line positions, so
 * the order of the lines written and the position constants must change together. Reading is all
 * or nothing: the first bad line discards the points gathered so far.
 */
#include "core/graphs/points_file.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/numeric/errors.h"
#include "core/numeric/real6.h"
#include "core/scheme/file_io.h"
#include "core/text/cp1251.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kColumnHeader = "             X                   Y";
// Its 19 characters put the first digit exactly at kCountColumn, so rewording the caption means
// moving that constant.
constexpr std::string_view kCountCaption = "Number of points = ";
constexpr std::string_view kOrdinalEnd = ".   ";
constexpr std::string_view kBetween = "   ";
// Line positions (0-based) of what the reader takes.
constexpr std::size_t kSignatureLine = 1;
constexpr std::size_t kCountLine = 3;
constexpr std::size_t kFirstPointLine = 7;
// The count sits in five characters from column 20.
constexpr std::size_t kCountColumn = 19;
constexpr std::size_t kCountWidth = 5;

// Lines without their ends; a lone LF ends a line as well, as the run-time's text files allow.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The pieces are views into `text`, valid only while its buffer lives. A final line end adds no
  // empty line after it.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The count as the run-time's integer conversion reads it: leading blanks, an optional plus
// sign, digits and nothing after them.
std::optional<std::size_t> ParseCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  if (i < text.size() && text[i] == '+') ++i;
  if (i == text.size()) return std::nullopt;
  std::size_t count = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Cannot overflow: the caller passes at most five characters, so the largest value is 99999,
    // which the limit below then refuses.
    count = count * 10 + static_cast<std::size_t>(text[i] - '0');
  }
  if (count > kMaxPointsInFile) return std::nullopt;
  return count;
}

// Cuts the next blank-separated word off the front of `text`, so successive calls walk along the
// line; the word comes back empty once only blanks are left.
std::string_view NextWord(std::string_view& text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  std::size_t end = i;
  while (end < text.size() && !IsBlank(text[end]))
    ++end;
  const std::string_view word = text.substr(i, end - i);
  text.remove_prefix(end);
  return word;
}

std::optional<double> ParseCoordinate(std::string_view word) {
  const std::optional<long double> value = ParseNumber(word);
  if (!value) return std::nullopt;
  // A number can parse as long double and still overflow Real6; that counts as unreadable here
  // rather than escaping as an exception.
  try {
    return Real6(*value).Value();
  } catch (const FloatOverflowError&) {
    return std::nullopt;
  }
}

// One point line: its ordinal number and dot, then X and Y; the rest is ignored.
std::optional<std::pair<double, double>> ParsePoint(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i]))
    ++i;
  const std::size_t digits = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9')
    ++i;
  // At least one digit must stand before the dot, but the ordinal's value is not compared with the
  // point's position.
  if (i == digits || i == line.size() || line[i] != '.') return std::nullopt;
  line.remove_prefix(i + 1);
  // X has to be taken first, because each NextWord call moves `line` past the word it returns.
  const std::optional<double> x = ParseCoordinate(NextWord(line));
  const std::optional<double> y = ParseCoordinate(NextWord(line));
  if (!x || !y) return std::nullopt;
  return std::make_pair(*x, *y);
}

PointsReadResult ReadError(std::string detail) {
  PointsReadResult result;
  result.outcome = PointsReadResult::Outcome::kReadError;
  result.message = std::string(kPointsReadError);
  result.detail = std::move(detail);
  return result;
}

std::string UpperAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return text;
}

}  // namespace

namespace {

// The whole text of a points file, built in one buffer sized for it up front.
std::string PointsFileText(const Curve& curve, std::string_view graphTitle, bool variableStep) {
  if (curve.x.size() != curve.y.size()) {
    throw std::invalid_argument("a curve's X and Y counts differ");
  }
  if (curve.Size() > kMaxPointsInFile) {
    throw std::invalid_argument("more than 65535 points do not fit a points file");
  }
  // A point's line: up to five digits of ordinal, its end, two 23-character numbers between
  // their gap, and the line end.
  constexpr std::size_t kNumberWidth = 23;
  // 5 + 4 + 46 + 3 + 2 = 60 characters per point.
  constexpr std::size_t kPointLine =
      5 + kOrdinalEnd.size() + 2 * kNumberWidth + kBetween.size() + kLineEnd.size();
  std::string text;
  text.reserve(256 + graphTitle.size() + curve.Size() * kPointLine);
  const auto line = [&text](std::string_view part) {
    text.append(part);
    text.append(kLineEnd);
  };
  text.append("Points of ");
  line(Utf8ToCp1251(graphTitle));
  line(kPointsSignature);
  line("");
  text.append(kCountCaption);
  line(std::to_string(curve.Size()));
  line(variableStep ? "Step is variable" : "Step is constant");
  // The explicit length matters: built from the literal alone, the view would stop at the NUL and
  // the line would be empty.
  line(std::string_view("\0", 1));
  line(kColumnHeader);
  for (std::size_t k = 0; k < curve.Size(); ++k) {
    text.append(std::to_string(k + 1));
    text.append(kOrdinalEnd);
    text.append(FormatPointsNumber(curve.x[k]));
    text.append(kBetween);
    line(FormatPointsNumber(curve.y[k]));
  }
  line("");
  return text;
}

}  // namespace

std::vector<std::uint8_t> FormatPointsFile(const Curve& curve, std::string_view graphTitle,
                                           bool variableStep) {
  const std::string text = PointsFileText(curve, graphTitle, variableStep);
  return {text.begin(), text.end()};
}

void WritePointsFile(const std::filesystem::path& path, const Curve& curve,
                     std::string_view graphTitle, bool variableStep) {
  // The text is complete before the file is touched, so an unfit curve throws without any writing.
  WriteFileAtomically(path, PointsFileText(curve, graphTitle, variableStep));
}

bool HasPointsExtension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && UpperAscii(name.substr(dot + 1)) == "PNT";
}

PointsReadResult ReadPointsFile(const std::filesystem::path& path) {
  if (!HasPointsExtension(path)) return {};
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  std::string name = path.filename().string();
  // The extension check guarantees a dot and three letters at the end, so the subtraction cannot
  // wrap; "run1.pnt" becomes "RUN1".
  name.resize(name.size() - 4);
  return ParsePointsFile(bytes, UpperAscii(std::move(name)));
}

PointsReadResult ParsePointsFile(std::span<const std::uint8_t> bytes, std::string slotName) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= kSignatureLine || lines[kSignatureLine] != kPointsSignature) {
    PointsReadResult result;
    result.outcome = PointsReadResult::Outcome::kNoSignature;
    return result;
  }
  const std::string_view countLine = lines.size() > kCountLine ? lines[kCountLine] : "";
  // The length test comes first because substr throws when its start lies past the end; a short or
  // missing count line turns into a read error instead.
  const std::optional<std::size_t> count =
      countLine.size() > kCountColumn ? ParseCount(countLine.substr(kCountColumn, kCountWidth))
                                      : std::nullopt;
  if (!count) return ReadError("no point count on line 4");

  PointsReadResult result;
  result.curve.name = std::move(slotName);
  // ParseCount has bounded the count at 65535, so a damaged file cannot ask for a huge allocation.
  result.curve.x.reserve(*count);
  result.curve.y.reserve(*count);
  // Fewer lines than the count promises is an error, while lines beyond it are not looked at. A
  // count of 0 loads an empty curve.
  for (std::size_t k = 0; k < *count; ++k) {
    const std::size_t at = kFirstPointLine + k;
    const std::string lineNumber = std::to_string(at + 1);
    if (at >= lines.size()) return ReadError("point " + std::to_string(k + 1) + " missing");
    const auto point = ParsePoint(lines[at]);
    if (!point) return ReadError("line " + lineNumber + " is not a point");
    result.curve.x.push_back(point->first);
    result.curve.y.push_back(point->second);
  }
  result.outcome = PointsReadResult::Outcome::kLoaded;
  return result;
}

}  // namespace zarvex
