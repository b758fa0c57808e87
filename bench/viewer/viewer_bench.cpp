// What the graph viewer does on every key with five curves of 5000 points: lay the picture out,
// paint it with the crosshair over it, and refill the points table. The viewer must stay
// responsive, so each of these should take a small part of a frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "app/viewer/graph_painter.h"
#include "app/viewer/points_table_window.h"
#include "core/graphs/curve_slots.h"
#include "core/graphs/graph_layout.h"

namespace {

constexpr int kPoints = 5000;
constexpr int kWidth = 668;  // the picture of a viewer at its start size
constexpr int kHeight = 431;

zarvex::CurveSlots FiveCurves() {
  zarvex::GraphRequest request;
  for (int slot = 1; slot <= zarvex::CurveSlots::kCount; ++slot) {
    zarvex::Curve curve;
    curve.name = "Curve " + std::to_string(slot);
    for (int i = 0; i < kPoints; ++i) {
      const double t = i * 0.01;
      curve.x.push_back(t);
      curve.y.push_back(1.0 - std::exp(-t / slot) * std::cos(slot * t));
    }
    request.slots.push_back(std::move(curve));
  }
  zarvex::CurveSlots slots;
  slots.Show(request);
  return slots;
}

void BM_ViewerLayout(benchmark::State& state) {
  const zarvex::CurveSlots slots = FiveCurves();
  for (auto _ : state)
    benchmark::DoNotOptimize(zarvex::LayoutGraph(slots, kWidth, kHeight, 1, false));
}
BENCHMARK(BM_ViewerLayout)->Unit(benchmark::kMillisecond);

void BM_ViewerPaintWithCrosshair(benchmark::State& state) {
  const zarvex::CurveSlots slots = FiveCurves();
  const zarvex::GraphPicture picture = zarvex::LayoutGraph(slots, kWidth, kHeight, 1, false);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const zarvex::app::GraphCrosshair cross{picture.curves.front().points[2500], "1.0E+0001",
                                          "5.0E-0001"};
  for (auto _ : state) {
    QPainter painter(&image);
    zarvex::app::PaintGraph(painter, picture, kWidth, kHeight);
    zarvex::app::PaintCrosshair(painter, picture.scale.frame, cross);
  }
}
BENCHMARK(BM_ViewerPaintWithCrosshair)->Unit(benchmark::kMillisecond);

void BM_PointsTableFill(benchmark::State& state) {
  const zarvex::CurveSlots slots = FiveCurves();
  zarvex::app::PointsTableWindow table;
  for (auto _ : state)
    table.Fill(&slots.At(1));
}
BENCHMARK(BM_PointsTableFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The painting needs a GUI application, not a screen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
