/*
 * Counts the right roots of a characteristic polynomial over a grid of two block parameters and
 * delivers the counts as a picture, CSV or JSON. The option texts are checked before the scheme is
 * loaded, then both parameters are registered, x before y, and that order fixes the names, the
 * records and the arguments of the characteristic. One map is computed, and each output form reads
 * its cells through the same x and y indices.
 */
#include "cli/ddecomp_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_error.h"
#include "cli/png_image.h"
#include "cli/polynomial_input.h"
#include "cli/vary_option.h"
#include "core/analysis/d_decomposition.h"
#include "core/analysis/d_decomposition_run.h"
#include "core/analysis/varied_characteristic.h"
#include "core/analysis/varied_characteristic_copies.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/scheme/file_io.h"
#include "core/sweep/parallel_runs.h"
#include "core/text/number_format.h"

namespace zarvex::cli {
namespace {

// Serves the check on --vary, the construction of the parameter list and the check on the list's
// final count.
constexpr int kAxes = 2;
// A picture about this many pixels a side, whatever the grid.
constexpr int kPictureSide = 400;

// --vary N:NAME: the named parameter of block N, marked and listed as the analyses list it.
void MarkVaried(Session& session, const std::string& text, VariedParameterList& list) {
  ParameterRecord* record = nullptr;
  const Block& block = MarkVariedParameter(session, text, &record);
  list.RegisterVaried(*record, block.number);
}

// One direction of the grid: its two ends and its number of cells.
struct Axis {
  Real6 begin;
  Real6 end;
  int num = 0;
};

// Reads three numbers as coefficients of powers 0 to 2 and accepts them only as an increasing
// range with a whole cell count.
Axis AxisFrom(const std::string& text, const std::string& option) {
  const Polynom values = ParseCoefficientList(text, option);
  // Builds the error without throwing it, so both checks below share one message.
  const auto bad = [&option]() {
    return CliError(kExitUsage, option +
                                    " takes BEGIN,END,NUM with BEGIN below END and NUM a whole "
                                    "number from 1 to " +
                                    std::to_string(kMaxDDecompositionCells));
  };
  if (values.degree != 2) throw bad();
  const long double num = values.coef[2];
  // NUM is still floating point here and must be proved whole and in range before the cast to int:
  // 2.5 fails the trunc test, 0 the lower bound. Writing the first test as a negated < also
  // refuses a NaN at either end.
  if (!(values.coef[0] < values.coef[1]) || num != std::trunc(num) || num < 1.0L ||
      num > kMaxDDecompositionCells) {
    throw bad();
  }
  return {values.coef[0], values.coef[1], static_cast<int>(num)};
}

// Writes one line per cell with x changing fastest; 2 x values and 3 y values give the header and
// six lines.
std::string CsvText(const DDecompositionMap& map, const std::vector<std::string>& names) {
  std::ostringstream out;
  out << names[0] << ',' << names[1] << ",right roots\n";
  for (std::size_t iy = 0; iy < map.ys.size(); ++iy) {
    for (std::size_t ix = 0; ix < map.xs.size(); ++ix) {
      out << FormatGeneral(map.xs[ix], 9) << ',' << FormatGeneral(map.ys[iy], 9) << ','
          << map.CountAt(ix, iy) << '\n';
    }
  }
  return out.str();
}

// Every cell a square in the colour of its count, y growing upward as in the window.
std::string PngBytes(const DDecompositionMap& map) {
  const int columns = static_cast<int>(map.xs.size());
  const int rows = static_cast<int>(map.ys.size());
  // The longer direction sets the cell size: 100 by 30 cells get side 4 and a picture of 400 by
  // 120. Above 400 cells the integer division gives 0, and max keeps one pixel per cell.
  const int side = std::max(1, kPictureSide / std::max(columns, rows));
  RgbImage image(columns * side, rows * side);
  for (int iy = 0; iy < rows; ++iy) {
    for (int ix = 0; ix < columns; ++ix) {
      const Rgb colour = PaletteRgb(DDecompositionColour(
          map.CountAt(static_cast<std::size_t>(ix), static_cast<std::size_t>(iy))));
      // Image rows run downward, so the grid row is flipped: with 3 rows and side 4, iy 0 starts
      // at pixel row 8 and iy 2 at pixel row 0.
      const int top = (rows - 1 - iy) * side;
      for (int y = top; y < top + side; ++y) {
        for (int x = ix * side; x < (ix + 1) * side; ++x)
          image.At(x, y) = colour;
      }
    }
  }
  return EncodePng(image);
}

// The size test must come first, since the subtraction would wrap round for a text shorter than
// the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int RunDdecomp(const DdecompOptions& options) {
  if (options.jobs && *options.jobs < 1) throw CliError(kExitUsage, "--jobs must be at least 1");
  if (options.vary.size() != kAxes) {
    throw CliError(kExitUsage, "--vary must name exactly two parameters: x, then y");
  }
  const bool png = EndsWith(options.out, ".png");
  // An empty --out passes, because it means that no file is wanted.
  if (!options.out.empty() && !png && !EndsWith(options.out, ".csv")) {
    throw CliError(kExitUsage, "--out must end in .png or .csv");
  }
  DDecompositionArea area;
  const Axis x = AxisFrom(options.x, "--x");
  const Axis y = AxisFrom(options.y, "--y");
  area.xBegin = x.begin;
  area.xEnd = x.end;
  area.numX = x.num;
  area.yBegin = y.begin;
  area.yEnd = y.end;
  area.numY = y.num;

  AnalysisInput input = LoadAnalysisInput(options.input);
  VariedParameterList list(kAxes);
  for (const std::string& text : options.vary)
    MarkVaried(*input.session, text, list);
  // Catches one parameter named twice, whether the list then holds fewer entries or the same entry
  // at both places; otherwise both axes would drive one parameter.
  if (list.Count() != kAxes || &list.Entry(0) == &list.Entry(1)) {
    throw CliError(kExitUsage, "--vary must name two different parameters");
  }
  const std::vector<std::string> names = VariedNames(list);
  VariedCharacteristic characteristic(input.session->scheme, input.matrix, *input.block,
                                      VariedRecords(list));
  const unsigned jobs = options.jobs ? static_cast<unsigned>(*options.jobs) : DefaultJobCount();
  // One job asks for no copies, any larger number for that many.
  const VariedCharacteristicCopies copies(input.session->scheme, input.matrix, *input.block,
                                          VariedRecords(list), jobs > 1 ? jobs : 0);
  const std::optional<DDecompositionMap> map = ComputeDDecomposition(
      area,
      [&characteristic](long double vx, long double vy) {
        return characteristic.At(std::array{vx, vy});
      },
      {}, DDecompositionWorkers(copies));
  if (!map) throw CliError(kExitRunFailure, "the grid was not computed");

  if (!options.out.empty()) {
    try {
      // Writing comes before printing, so the report of a written file appears only after the
      // write has succeeded.
      WriteFileAtomically(options.out, png ? PngBytes(*map) : CsvText(*map, names));
    } catch (const std::exception& e) {
      throw CliError(kExitUsage, "cannot write " + options.out + ": " + e.what());
    }
  }
  if (options.json) {
    // The rows are nested by y, so counts[iy][ix] belongs to ys[iy] and xs[ix].
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t iy = 0; iy < map->ys.size(); ++iy) {
      std::vector<int> row;
      for (std::size_t ix = 0; ix < map->xs.size(); ++ix)
        row.push_back(map->CountAt(ix, iy));
      rows.push_back(row);
    }
    const std::vector<double> xs(map->xs.begin(), map->xs.end());
    const std::vector<double> ys(map->ys.begin(), map->ys.end());
    nlohmann::json report = {
        {"x", names[0]}, {"y", names[1]}, {"xs", xs}, {"ys", ys}, {"counts", rows}};
    if (!options.out.empty()) report["file"] = options.out;
    std::cout << report.dump(2) << '\n';
  } else if (options.out.empty()) {
    std::cout << CsvText(*map, names);
  } else {
    std::cout << "Wrote " << map->counts.size() << " cells to " << options.out << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
