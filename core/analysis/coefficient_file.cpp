/*
 * Turns a transfer function into the text of the coefficient file and back. Both directions take
 * the numerator first and the denominator second; the reader takes them from one stream, so the
 * order of the two ReadPolynom calls is part of the format.
 */
#include "core/analysis/coefficient_file.h"

#include <fstream>
#include <string_view>

#include "core/scheme/file_io.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendPolynom(std::string& text, const Polynom& p) {
  text += std::to_string(p.degree + 1);
  text += kLineEnd;
  for (int i = 0; i <= p.degree; ++i) {
    // A record without an array is still written with degree + 1 items, all zero, so that the
    // count above stays true.
    text += FormatPointsNumber(p.HasArray() ? PolyCoef(p, i) : 0.0L);
    text += kLineEnd;
  }
}

std::optional<Polynom> ReadPolynom(std::istream& in) {
  std::string line;
  // The empty line between the two lists is skipped like any blank line.
  while (std::getline(in, line) && line.find_first_not_of(" \r") == std::string::npos) {
  }
  const std::optional<long double> count = ParseNumber(line.substr(0, line.find('\r')));
  // The range is tested first, which keeps the cast to int defined; a count of 2.5 then fails the
  // whole-number test.
  if (!count || *count < 1 || *count > Polynom::kMaxDegree + 1 ||
      *count != static_cast<long double>(static_cast<int>(*count))) {
    return std::nullopt;
  }
  std::vector<long double> coefficients;
  for (int i = 0; i < static_cast<int>(*count); ++i) {
    if (!std::getline(in, line)) return std::nullopt;
    // Blanks are stripped on both sides, with the \r that binary mode leaves. A blank line,
    // skipped before a count, makes the file malformed here.
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(" \r");
    if (first == std::string::npos) return std::nullopt;
    const std::optional<long double> value = ParseNumber(line.substr(first, last - first + 1));
    if (!value) return std::nullopt;
    coefficients.push_back(*value);
  }
  return MakePolynom(coefficients);
}

}  // namespace

std::string FormatCoefficientFile(const TransferFunction& tf) {
  std::string text;
  AppendPolynom(text, tf.numerator);
  text += kLineEnd;
  AppendPolynom(text, tf.denominator);
  return text;
}

void WriteCoefficientFile(const std::filesystem::path& path, const TransferFunction& tf) {
  WriteFileAtomically(path, FormatCoefficientFile(tf));
}

std::optional<TransferFunction> ReadCoefficientFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::optional<Polynom> numerator = ReadPolynom(file);
  if (!numerator) return std::nullopt;
  std::optional<Polynom> denominator = ReadPolynom(file);
  if (!denominator) return std::nullopt;
  return TransferFunction{std::move(*numerator), std::move(*denominator)};
}

}  // namespace zarvex
