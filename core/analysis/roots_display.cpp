/*
 * Finds the roots of a polynomial, lists them on the scheme, writes them to two files and can plot
 * them as crosses. ShowRoots is the common path: it sorts first, so the list, the files and the
 * returned roots share one order. The method codes choose between numerator p and denominator q,
 * and whether a graph follows.
 */
#include "core/analysis/roots_display.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/scheme/editor.h"
#include "core/scheme/file_io.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kListLeft = 250;
constexpr int kListTop = 240;
constexpr int kImaginaryLeft = 400;
constexpr int kLineHeight = 10;
constexpr int kAqua = 13;
constexpr int kBlack = 0;

void ListOnScheme(Ui& ui, const PolyRoots& roots) {
  ui.FillSchemeRect(kListLeft, kListTop, Viewport::kSurfaceWidth, Viewport::kSurfaceHeight, kAqua);
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    // The first root goes at 250, the second at 260. The line at kListTop stays free, and
    // RunRootsAnimation writes its step caption there.
    const int y = kListTop + kLineHeight + kLineHeight * static_cast<int>(i);
    const std::string n = std::to_string(i);
    ui.DrawSchemeText(kListLeft, y, "Re" + n + " =" + FormatExponential(roots.re[i], 3), kBlack);
    ui.DrawSchemeText(kImaginaryLeft, y, "Im" + n + " =" + FormatExponential(roots.im[i], 3),
                      kBlack);
  }
}

void WriteRootFiles(Ui& ui, const PolyRoots& roots, const std::filesystem::path& dir) {
  const std::filesystem::path folder = dir / "mcad";
  std::error_code ec;
  // A folder that already exists is not an error here; ec is set only when it cannot be created.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    ui.ErrorBox("Cannot create " + folder.string() + ": " + ec.message());
    return;
  }
  try {
    // Line i of root_u.prn and line i of root_v.prn belong to the same root.
    WriteFileAtomically(folder / "root_u.prn", RootFileText(roots.re));
    WriteFileAtomically(folder / "root_v.prn", RootFileText(roots.im));
  } catch (const std::exception& e) {
    ui.ErrorBox(e.what());
  }
}

}  // namespace

void SortRootsDescending(PolyRoots& roots) {
  std::vector<std::size_t> order(roots.Count());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorting indices moves both parts of a root together, and the stable sort keeps roots with
  // equal real parts, such as conjugate pairs, in the order found. Real parts {-3, -1, -1} with
  // imaginary parts {0, 2, -2} give the order {1, 2, 0}, hence {-1, -1, -3} and {2, -2, 0}.
  std::stable_sort(order.begin(), order.end(),
                   [&roots](std::size_t a, std::size_t b) { return roots.re[a] > roots.re[b]; });
  PolyRoots sorted;
  for (const std::size_t i : order) {
    sorted.re.push_back(roots.re[i]);
    sorted.im.push_back(roots.im[i]);
  }
  roots = std::move(sorted);
}

std::string RootFileText(const std::vector<Real6>& values) {
  std::string text;
  for (const Real6 v : values)
    text += FormatPointsNumber(v) + "\r\n";
  return text;
}

std::optional<PolyRoots> ShowRoots(Ui& ui, const Polynom& p, const std::filesystem::path& dir) {
  PolyRoots roots = FindRoots(p);
  // Returns before the list and the files are touched, so both keep what an earlier call left.
  if (roots.Count() == 0) {
    ui.ErrorBox(kNoRootsMessage);
    return std::nullopt;
  }
  SortRootsDescending(roots);
  ListOnScheme(ui, roots);
  WriteRootFiles(ui, roots, dir);
  return roots;
}

GraphRequest RootsFieldGraph(const PolyRoots& roots) {
  Curve curve;
  curve.name = "Indicator";
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    curve.x.push_back(roots.re[i].Value());
    curve.y.push_back(roots.im[i].Value());
  }
  GraphRequest request;
  request.graphKind = 12;
  request.crosses = true;
  request.slots.push_back(std::move(curve));
  return request;
}

void RunRootsMethod(Ui& ui, int code, const Polynom& p, const Polynom& q,
                    const std::filesystem::path& dir) {
  switch (code) {
    case 41:
    case 42:
      ShowRoots(ui, code == 41 ? p : q, dir);
      return;
    case 43:
    case 44:
      if (const auto roots = ShowRoots(ui, code == 43 ? p : q, dir)) {
        ui.ShowGraphs(RootsFieldGraph(*roots));
      }
      return;
    case 45:
      // Both calls use the same screen area and the same files, so the roots of q, when found,
      // replace those of p.
      ShowRoots(ui, p, dir);
      ShowRoots(ui, q, dir);
      ui.InfoBox(kBothRootFieldsMessage);
      return;
    default:
      return;
  }
}

}  // namespace zarvex
