/*
 * Turns the grid of a parameter sweep and the report texts of its points into two texts, a CSV
 * table and a JSON document, without touching the disk. SummariseSweep pairs points and reports by
 * index, parses a report, reduces its curves to a fixed set of figures and appends these to both
 * outputs. Missing or mistyped figures travel as they are in JSON and become blank cells in the
 * CSV, while a text that is no report at all ends the work with a CliError. Numbers in the table
 * and in the --set arguments go through ShortestNumber, so both are spelled alike.
 */
#include "cli/sweep_summary.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"

namespace zarvex::cli {
namespace {

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside the field is doubled, so a"b becomes "a""b" and a reader does not take it for
    // the end of the field.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A null or a text gives an empty cell, so the row keeps its number of columns.
std::string CsvNumber(const nlohmann::json& value) {
  return value.is_number() ? ShortestNumber(value.get<double>()) : std::string();
}

// A missing key, or an argument that is not a JSON object, gives a shared null instead of an
// exception. The result can refer into the argument, so the argument has to outlive it.
const nlohmann::json& Field(const nlohmann::json& object, const char* key) {
  static const nlohmann::json kNull;
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

nlohmann::json ParseReport(const std::string& text, const std::string& point) {
  // The false turns parse exceptions off: broken text comes back as a discarded value, which the
  // next check folds into the same usage error as a wrong shape.
  nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
  if (report.is_discarded() || !report.is_object() || !Field(report, "status").is_string()) {
    throw CliError(kExitUsage, "the report of point " + point + " is not a simulation report");
  }
  return report;
}

// What the summary keeps of a report's curve.
nlohmann::json CurveFigures(const nlohmann::json& curve) {
  const nlohmann::json& metrics = Field(curve, "metrics");
  const auto metric = [&metrics](const char* key) {
    return metrics.is_object() ? Field(metrics, key) : nlohmann::json(nullptr);
  };
  return {{"block", Field(curve, "block")},     {"curve", Field(curve, "curve")},
          {"name", Field(curve, "name")},       {"final", Field(curve, "final")},
          {"maximum", Field(curve, "maximum")}, {"overshootPercent", metric("overshootPercent")},
          {"settling2", metric("settling2")},   {"settling5", metric("settling5")}};
}

}  // namespace

std::string ShortestNumber(double value) {
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, r.ptr};
}

std::string PointFolderName(std::size_t index, std::size_t total) {
  const std::string number = std::to_string(index + 1);
  // At least four digits, more when the total needs them: 12 points give p0001 to p0012, 12000
  // points give p00001 to p12000. The min keeps the unsigned subtraction from wrapping when the
  // index lies beyond the total.
  const std::size_t width = std::max<std::size_t>(4, std::to_string(total).size());
  return "p" + std::string(width - std::min(width, number.size()), '0') + number;
}

std::string SetArgument(const SweepAxis& axis, double value) {
  return std::to_string(axis.block) + ":" + axis.name + "=" + ShortestNumber(value);
}

SweepSummaryTexts SummariseSweep(const SweepGridPlan& grid,
                                 const std::vector<std::string>& reports) {
  std::string csv = "point";
  nlohmann::json parameters = nlohmann::json::array();
  for (const SweepAxis& axis : grid.axes) {
    csv += "," + CsvField(std::to_string(axis.block) + ":" + axis.name);
    parameters.push_back({{"block", axis.block},
                          {"name", axis.name},
                          {"from", axis.range.from},
                          {"to", axis.range.to},
                          {"count", axis.range.count}});
  }
  csv += ",status,block,curve,final,maximum,overshoot_percent,settling_time_2,settling_time_5\n";

  nlohmann::json points = nlohmann::json::array();
  std::size_t failed = 0;
  for (std::size_t i = 0; i < grid.points.size(); ++i) {
    const std::string name = PointFolderName(i, grid.points.size());
    // at() throws when there are fewer reports than points, rather than reading past the end.
    const nlohmann::json report = ParseReport(reports.at(i), name);
    const std::string status = Field(report, "status").get<std::string>();
    std::string lead = name;
    for (const double value : grid.points[i])
      lead += "," + ShortestNumber(value);
    lead += "," + CsvField(status);

    nlohmann::json point = {{"point", name}, {"values", grid.points[i]}, {"status", status}};
    if (status != "completed") {
      point["message"] = Field(report, "message");
      ++failed;
      // Seven commas leave the cells from block to settling_time_5 blank, in line with the header
      // row.
      csv += lead + ",,,,,,,\n";
    } else {
      nlohmann::json curves = nlohmann::json::array();
      const nlohmann::json& recorded = Field(report, "curves");
      for (const nlohmann::json& curve : recorded.is_array() ? recorded : nlohmann::json::array()) {
        // CurveFigures sets its keys even when the value is null. The lookups below depend on
        // that, because operator[] on a const JSON object must not be given an absent key.
        const nlohmann::json figures = CurveFigures(curve);
        csv += lead + "," + CsvNumber(figures["block"]) + "," + CsvNumber(figures["curve"]) + "," +
               CsvNumber(figures["final"]) + "," + CsvNumber(figures["maximum"]) + "," +
               CsvNumber(figures["overshootPercent"]) + "," + CsvNumber(figures["settling2"]) +
               "," + CsvNumber(figures["settling5"]) + "\n";
        curves.push_back(figures);
      }
      // A completed point that recorded no curve still gets one row, so no point is missing from
      // the table.
      if (curves.empty()) csv += lead + ",,,,,,,\n";
      point["curves"] = std::move(curves);
    }
    points.push_back(std::move(point));
  }
  const nlohmann::json summary = {
      {"parameters", parameters}, {"logarithmic", grid.logarithmic}, {"points", points}};
  return {csv, summary.dump(2) + "\n", failed};
}

}  // namespace zarvex::cli
