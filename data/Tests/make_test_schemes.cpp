// Writes the test schemes offered by the help pop-up. Each scheme is described as a few blocks
// on a coarse layout grid and the wires between them; the wires are drawn as line cells ending
// in an arrow, and the drawing is traced back before it is written, so a scheme that would not
// connect as described stops the build instead of reaching a student.
//
//   zarvex_test_schemes OUTPUT_FOLDER
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/transfer_function_block.h"
#include "core/numeric/polynom.h"
#include "core/scheme/cell_sides.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "core/sim/tracer.h"

namespace {

using zarvex::Scheme;

// Block kinds the schemes use as inputs and observers.
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kHarmonic = 34;
constexpr std::uint8_t kRamp = 37;
constexpr std::uint8_t kSelector1 = 54;
constexpr std::uint8_t kSelector2 = 55;
constexpr std::uint8_t kPulse = 105;
constexpr std::uint8_t kPulses = 106;
constexpr std::uint8_t kTimeCharacteristics = 62;

// Layout slots are 7 columns by 6 rows of cells: a 3 x 3 block, then room for the wires. The
// first slot leaves space on the left and above for wires that come back or pass over the top.
constexpr int SlotX(int column) {
  return 4 + 7 * column;
}
constexpr int SlotY(int row) {
  return 4 + 6 * row;
}
// A horizontal track in the free rows below a slot row (track 0..2); row -1 means above the first.
constexpr int Gap(int row, int track = 1) {
  return SlotY(row) + 3 + track;
}

// Where a wire enters its block: a left-side row, or a column of the top or bottom side.
constexpr int In(int k) {
  return k;
}
constexpr int Top(int k) {
  return 3 + k;
}
constexpr int Bottom(int k) {
  return 6 + k;
}
constexpr int kDirect = -100;  // no lane: the wire goes straight over to the row of its arrow

struct Value {
  int index;  // in the kind's parameter order
  long double value;
};

struct Piece {
  std::uint8_t code;
  int column;
  int row;
  const char* label = "";
  std::vector<Value> values = {};
  // Only for the arbitrary transfer function: coefficients, lowest power first.
  std::vector<long double> numerator = {};
  std::vector<long double> denominator = {};
};

// From the right side of block `from` to block `to`. A wire with a lane first turns in the column
// after its start, runs along the lane row and turns again before it enters; `column` moves the
// last turn of a left entry away from the column before the arrow.
struct Wire {
  int from;
  int to;
  int entry = In(1);
  int lane = kDirect;
  int column = 0;
};

struct TestScheme {
  const char* file;
  std::vector<Piece> parts;
  std::vector<Wire> wires;
};

// The common demonstration: an input, one block, and the time characteristics of both.
TestScheme Through(const char* file, Piece input, Piece block) {
  input.column = 0;
  block.column = 1;
  return {file,
          {input, block, {kTimeCharacteristics, 2, 0, "y(t)"}},
          {{0, 1}, {1, 2}, {0, 2, In(2), Gap(0)}}};
}

// One input feeding blocks above and below it, their outputs and the input side by side.
TestScheme Pair(const char* file, Piece input, Piece upper, Piece lower) {
  input.column = 0;
  input.row = 1;
  upper.column = 1;
  upper.row = 0;
  lower.column = 1;
  lower.row = 2;
  return {file,
          {input, upper, lower, {kTimeCharacteristics, 2, 1, "y(t)"}},
          {{0, 1}, {0, 2}, {0, 3}, {1, 3, In(0)}, {2, 3, In(2)}}};
}

// One input feeding three blocks, the three outputs on one time characteristic.
TestScheme Triple(const char* file, Piece input, Piece upper, Piece middle, Piece lower) {
  input.column = 0;
  input.row = 1;
  upper.column = middle.column = lower.column = 1;
  upper.row = 0;
  middle.row = 1;
  lower.row = 2;
  return {file,
          {input, upper, middle, lower, {kTimeCharacteristics, 2, 1, "y(t)"}},
          {{0, 1, In(1)}, {0, 2}, {0, 3}, {1, 4, In(0)}, {2, 4, In(1)}, {3, 4, In(2)}}};
}

// Two control inputs through selectors 1 and 2 and a signal between them, as the kinds with
// additional inputs take them; the time characteristics show both controls and the output.
TestScheme Controlled(const char* file, Piece first, Piece signal, Piece second, Piece block) {
  first.column = 0;
  first.row = 0;
  signal.column = 0;
  signal.row = 1;
  second.column = 0;
  second.row = 2;
  block.column = 2;
  block.row = 1;
  return {file,
          {first,
           signal,
           second,
           {kSelector1, 1, 0, "s1"},
           {kSelector2, 1, 2, "s2"},
           block,
           {kTimeCharacteristics, 3, 1, "y(t)"}},
          {{0, 3},
           {2, 4},
           {3, 5, In(0)},
           {1, 5, In(1)},
           {4, 5, In(2)},
           {3, 6, In(0), Gap(-1)},
           {5, 6, In(1)},
           {4, 6, In(2), Gap(2)}}};
}

// Logic gates: pulse trains of periods 1, 2 and 4 s; x1, x2 and the output on one time
// characteristic, x3 on another.
TestScheme Gate(const char* file, std::uint8_t gate, const char* label, int inputs) {
  TestScheme s{
      file,
      {{kPulses, 0, 0, "x1", {{1, 0.5L}, {2, 1}}},
       {kPulses, 0, 1, "x2", {{1, 1}, {2, 2}}},
       {gate, 1, 1, label},
       {kTimeCharacteristics, 2, 1, "y(t)"}},
      {{0, 2, In(0)}, {1, 2, In(1)}, {2, 3, In(1)}, {0, 3, In(0), Gap(-1)}, {1, 3, In(2), Gap(1)}}};
  if (inputs == 3) {
    s.parts.push_back({kPulses, 0, 2, "x3", {{1, 2}, {2, 4}}});
    s.parts.push_back({kTimeCharacteristics, 1, 3, "x3(t)"});
    s.wires.push_back({4, 2, In(2)});
    s.wires.push_back({4, 5, In(1)});
  }
  return s;
}

// A D trigger (level or edge clocked): D through selector 1, the clock directly; C, D and Q on
// one time characteristic, so the two kinds can be compared on the same signals.
TestScheme DTrigger(const char* file, std::uint8_t trigger) {
  return {file,
          {{kPulses, 0, 0, "D", {{1, 1.5L}, {2, 3.7L}}},
           {kPulses, 0, 1, "C", {{1, 0.3L}, {2, 1}}},
           {kSelector1, 1, 0, "D"},
           {trigger, 2, 1, "D"},
           {kTimeCharacteristics, 3, 1, "C, D, Q"}},
          {{0, 2},
           {2, 3, In(0)},
           {1, 3, In(1)},
           {3, 4, In(1)},
           {2, 4, In(0), Gap(-1)},
           {1, 4, In(2), Gap(1)}}};
}

std::vector<TestScheme> Schemes() {
  const Piece step{kStep, 0, 0, "x(t)=1(t)"};
  const Piece sine{kHarmonic, 0, 0, "x=sin t"};
  const Piece sine2{kHarmonic, 0, 0, "x=2sin t", {{1, 2}}};
  return {
      Through("aperiodic.sht", step, {22, 0, 0, "W=k/(Tp+1)"}),
      Through("der_real.sht", step, {23, 0, 0, "W=kp/(Tp+1)"}),
      Triple("el_1_1_3(1_4_1,1_4_2).sht", step, {24, 0, 0, "(1+Ta p)/(1+Tb p)", {{0, 2}}},
             {31, 0, 0, "e^(-Tp)"}, {32, 0, 0, "-1"}),
      Triple("el_1_2_1(1_2_3,1_3_2).sht", sine, {25, 0, 0, "(1+Tp)/p"}, {27, 0, 0, "k/p"},
             {29, 0, 0, "p"}),
      Through("el_1_2_2.sht", step, {26, 0, 0, "колебательное"}),
      // A zero in the right half-plane: the response first moves the wrong way.
      Through("el_1_3_1.sht", step, {28, 0, 0, "(1-p)/(p+1)^3", {}, {1, -1}, {1, 3, 3, 1}}),
      Through("amplific.sht", sine, {30, 0, 0, "k=2", {{0, 2}}}),
      {"Nelin.sht",
       {{kHarmonic, 0, 1, "x=2sin t", {{1, 2}}},
        {38, 1, 0, "|x|"},
        {68, 1, 1, "огр.+зона"},
        {69, 1, 2, "зона"},
        {kTimeCharacteristics, 2, 1, "y(t)"},
        {kStep, 0, 3, "1(t)"},
        // An integrator started at 0.5 gives a ramp that never passes through zero.
        {27, 1, 3, "x=0.5+t", {{1, 0.5L}}},
        {65, 2, 3, "1/x"},
        {kTimeCharacteristics, 3, 3, "y(t)"}},
       {{0, 1, In(1)},
        {0, 2},
        {0, 3},
        {1, 4, In(0)},
        {2, 4, In(1)},
        {3, 4, In(2)},
        {5, 6},
        {6, 7},
        {7, 8},
        {6, 8, In(2), Gap(3)}}},
      {"ImpZp.sht",
       {{kHarmonic, 0, 0, "x=sin t"},
        {39, 1, 0, "T=1"},
        {kTimeCharacteristics, 2, 0, "y(t)"},
        {kRamp, 0, 2, "tau=0.1t", {{0, 0.1L}}},
        {kSelector1, 1, 2, "tau"},
        {kHarmonic, 0, 3, "x=sin t"},
        {64, 2, 3, "e^(-tau p)"},
        {kTimeCharacteristics, 3, 3, "y(t)"}},
       {{0, 1},
        {1, 2},
        {0, 2, In(2), Gap(0)},
        {3, 4},
        {4, 6, In(0)},
        {5, 6, In(1)},
        {6, 7, In(1)},
        {5, 7, In(2), Gap(3)}}},
      // Extremum search: the relay reverses the integrator whenever the objective has fallen by
      // d from the best value seen.
      {"Signum.sht",
       {{80, 0, 0, "поиск"},
        {27, 1, 0, "x", {{1, -3}}},
        {43, 2, 0, "J=-x^2"},
        {kTimeCharacteristics, 3, 1, "x, J, s"}},
       {{0, 1},
        {1, 2},
        {2, 0, In(1), Gap(-1)},
        {2, 3, In(0)},
        {1, 3, In(1), Gap(0), SlotX(3) - 3},
        {0, 3, In(2), Gap(0, 2), SlotX(3) - 4}}},
      Through("Luft.sht", sine2, {45, 0, 0, "люфт"}),
      // A PI loop around the oscillatory link; the block computes the criterion of its error.
      {"optim.sht",
       {{kStep, 0, 0, "g=1(t)"},
        {18, 1, 0, "e=g-y"},
        {25, 2, 0, "ПИ"},
        {26, 3, 0, "объект"},
        {47, 2, 2, "I"},
        {kTimeCharacteristics, 4, 1, "e, I, y"}},
       {{0, 1},
        {1, 2},
        {2, 3},
        {3, 1, Bottom(0), Gap(0)},
        {1, 4},
        {3, 5, In(0)},
        {1, 5, In(1), Gap(1), SlotX(4) - 3},
        {4, 5, In(2)}}},
      {"acp.sht",
       {{kHarmonic, 0, 1, "x=sin t"},
        {48, 1, 0, "x>0.5", {{0, 0.5L}}},
        {kSelector1, 2, 0, "упр."},
        {52, 3, 1, "НЗ"},
        {53, 3, 2, "НР"},
        {kTimeCharacteristics, 4, 1, "y(t)"}},
       {{0, 1},
        {1, 2},
        {2, 3, In(0)},
        {2, 4, In(0)},
        {0, 3, In(1)},
        {0, 4, In(1), kDirect, SlotX(2) - 2},
        {1, 5, In(0), Gap(-1)},
        {3, 5, In(1)},
        {4, 5, In(2)}}},
      {"Integ10.sht",
       {{kStep, 0, 0, "x=1"},
        {kPulses, 0, 2, "упр.", {{1, 1}, {2, 2}}},
        {kSelector1, 1, 2, "s1"},
        {50, 2, 0, "k/p"},
        {51, 2, 2, "k/p"},
        {kTimeCharacteristics, 3, 1, "y(t)"}},
       {{0, 3},
        {0, 4, In(0)},
        {1, 2},
        {2, 4, In(1)},
        {2, 3, In(2), kDirect, SlotX(2) - 3},
        {2, 5, In(1), SlotY(1) + 1},
        {3, 5, In(0)},
        {4, 5, In(2)}}},
      // D0..D3 through selectors 1..4, the address bits through 5 and 6, the strobe direct.
      {"Selector.sht",
       {{kStep, 0, 0, "D0=0.5", {{0, 0.5L}}},
        {kHarmonic, 0, 1, "D1=sin t"},
        {kRamp, 0, 2, "D2=0.2t", {{0, 0.2L}}},
        {108, 0, 3, "D3"},
        {kPulses, 0, 4, "A0", {{1, 1}, {2, 2}}},
        {kPulses, 0, 5, "A1", {{1, 2}, {2, 4}}},
        {kStep, 0, 6, "E=1"},
        {54, 1, 0, "1"},
        {55, 1, 1, "2"},
        {56, 1, 2, "3"},
        {57, 1, 3, "4"},
        {58, 1, 4, "5"},
        {59, 1, 5, "6"},
        {136, 2, 3, "MUX"},
        {kTimeCharacteristics, 3, 4, "A0, A1, y"}},
       {{0, 7},
        {1, 8},
        {2, 9},
        {3, 10},
        {4, 11},
        {5, 12},
        {7, 13, Top(0)},
        {8, 13, Top(1)},
        {9, 13, Top(2)},
        {10, 13, In(1)},
        {11, 13, Bottom(0)},
        {12, 13, Bottom(1)},
        {6, 13, In(2)},
        {13, 14, In(0)},
        {11, 14, In(1)},
        {12, 14, In(2)}}},
      Through("Rele1.sht", sine, {66, 0, 0, "реле"}),
      Pair("OgrRzn.sht", sine2, {67, 0, 0, "огр."}, {70, 0, 0, "реле+зона"}),
      Through("Rl_Gs.sht", sine, {71, 0, 0, "гистерезис"}),
      Through("Rele3.sht", sine, {72, 0, 0, "гист.+зона"}),
      Through("stepennaia.sht", sine2, {75, 0, 0, "2^x", {{0, 2}}}),
      Through("cuantovateli.sht", {kHarmonic, 0, 0, "x=3sin t", {{1, 3}}}, {76, 0, 0, "квант."}),
      {"el_4_3_3(4_4_1).sht",
       {{kHarmonic, 0, 1, "x=sin t"},
        {123, 1, 0, "max"},
        {124, 1, 2, "min"},
        {78, 1, 3, "режим"},
        {kTimeCharacteristics, 2, 1, "y(t)"}},
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4, In(0)}, {2, 4, In(2)}}},
      Controlled("Parab3.sht", {kStep, 0, 0, "b=-6", {{0, -6}}}, {kRamp, 0, 0, "x=t"},
                 {kStep, 0, 0, "c=5", {{0, 5}}}, {79, 0, 0, "x^2+bx+c"}),
      Through("comutator.sht", {81, 0, 0, "T=1", {{0, 1}}}, {22, 0, 0, "W=k/(Tp+1)"}),
      Controlled("ASME2.sht", {kPulses, 0, 0, "s1"}, {kStep, 0, 0, "x=1"},
                 {kHarmonic, 0, 0, "s2=sin t"}, {83, 0, 0, "АСМЭ 2"}),
      {"Compar.sht",
       {{kHarmonic, 0, 0, "x=sin t"},
        {111, 0, 1, "пила"},
        {kPulses, 0, 3, "импульсы"},
        {kSelector1, 1, 0, "1"},
        {kSelector2, 1, 1, "2"},
        {84, 2, 0, "компаратор"},
        {kTimeCharacteristics, 3, 0, "y(t)"},
        {kTimeCharacteristics, 1, 3, "y(t)"}},
       {{0, 3},
        {1, 4},
        {3, 5, In(1)},
        {4, 5, In(2)},
        {3, 6, In(0), Gap(-1)},
        {5, 6, In(1)},
        {4, 6, In(2), Gap(1)},
        {2, 7}}},
      Pair("SnCn.sht", {kRamp, 0, 0, "x=t"}, {85, 0, 0, "sin x"}, {86, 0, 0, "cos x"}),
      Pair("Tg.sht", {kHarmonic, 0, 0, "x=1.4sin t", {{1, 1.4L}}}, {87, 0, 0, "tg x"},
           {88, 0, 0, "arctg x"}),
      {"Lexp.sht",
       {sine2, {89, 1, 0, "e^x"}, {90, 2, 0, "ln"}, {kTimeCharacteristics, 3, 0, "y(t)"}},
       {{0, 1}, {1, 2}, {2, 3}, {1, 3, In(0), Gap(-1)}, {0, 3, In(2), Gap(0)}}},
      {"Ynorx.sht",
       {{kPulses, 0, 0, "x1"},
        {kPulses, 0, 1, "x2", {{1, 1}, {2, 2}}},
        {91, 1, 0, "НЕ"},
        {95, 1, 1, "ИЛИ-НЕ"},
        {kTimeCharacteristics, 2, 0, "y(t)"},
        {kTimeCharacteristics, 2, 1, "y(t)"}},
       {{0, 2},
        {0, 3, In(0)},
        {1, 3, In(1)},
        {2, 4, In(1)},
        {0, 4, In(0), Gap(-1)},
        {3, 5, In(1)},
        {0, 5, In(0), Gap(0)},
        {1, 5, In(2), Gap(1)}}},
      Gate("YandX.sht", 92, "3И", 3),
      Gate("Yorx.sht", 93, "3ИЛИ", 3),
      Gate("ine.sht", 94, "3И-НЕ", 3),
      Gate("Xor.sht", 96, "искл. ИЛИ", 2),
      {"MxMn.sht",
       {sine,
        {kHarmonic, 0, 1, "cos t", {{0, 1.5707963L}}},
        {kRamp, 0, 2, "0.1t", {{0, 0.1L}}},
        {100, 2, 0, "max"},
        {101, 2, 2, "min"},
        {kTimeCharacteristics, 3, 1, "y(t)"}},
       {{0, 3, In(1)},
        {0, 4, In(0)},
        {1, 3, In(2), kDirect, SlotX(2) - 3},
        {1, 4, In(1), kDirect, SlotX(2) - 4},
        {2, 4, In(2), kDirect, SlotX(2) - 5},
        {2, 3, In(0), kDirect, SlotX(2) - 6},
        {1, 5, In(1), kDirect, SlotX(3) - 2},
        {3, 5, In(0)},
        {4, 5, In(2)}}},
      Controlled("Comutator1.sht", sine, {109, 0, 0, "c", {{2, 1}, {3, 1}}},
                 {kStep, 0, 0, "0.5", {{0, 0.5L}}}, {125, 0, 0, "коммутатор I"}),
      Controlled("Comutator2.sht", sine, {kPulses, 0, 0, "c", {{1, 1}, {2, 2}}},
                 {kStep, 0, 0, "0.5", {{0, 0.5L}}}, {126, 0, 0, "коммутатор II"}),
      {"RS_trig.sht",
       {{kPulse, 0, 0, "S", {{1, 1}, {2, 1.5L}}},
        {kPulse, 0, 2, "R", {{1, 4}, {2, 4.5L}}},
        {kSelector1, 1, 0, "S"},
        {kSelector2, 1, 2, "R"},
        {127, 2, 1, "RS"},
        {kTimeCharacteristics, 3, 1, "S, Q, R"}},
       {{0, 2},
        {1, 3},
        {2, 4, In(0)},
        {3, 4, In(2)},
        {4, 5, In(1)},
        {2, 5, In(0), Gap(-1)},
        {3, 5, In(2), Gap(2)}}},
      Through("T_trigTest.sht", {kPulses, 0, 0, "T"}, {129, 0, 0, "T"}),
      // The D input and the clock C; Q on the same time characteristic.
      DTrigger("D_trigTest.sht", 132),
      {"RCStr.sht",
       {{kPulse, 0, 0, "S", {{1, 1.2L}, {2, 2.7L}}},
        {kPulses, 0, 1, "C"},
        {kPulse, 0, 2, "R", {{1, 5.2L}, {2, 6.7L}}},
        {kSelector1, 1, 0, "S"},
        {kSelector2, 1, 2, "R"},
        {133, 2, 1, "RS"},
        {kTimeCharacteristics, 3, 1, "C, S, Q"},
        {kTimeCharacteristics, 2, 3, "R(t)"}},
       {{0, 3},
        {2, 4},
        {3, 5, In(0)},
        {1, 5, In(1)},
        {4, 5, In(2)},
        {5, 6, In(1)},
        {3, 6, In(0), Gap(-1)},
        {1, 6, In(2), Gap(1)},
        {4, 7, In(0)}}},
      DTrigger("D_TTrig.sht", 135),
  };
}

// ---- Drawing ----

using Side = zarvex::cell_side::Side;
using enum zarvex::cell_side::Side;
using zarvex::ArrowCode;
using zarvex::LineCode;

struct Cell {
  int x;
  int y;
  bool operator<(const Cell& o) const { return std::pair(x, y) < std::pair(o.x, o.y); }
  bool operator==(const Cell& o) const = default;
};

// The cells a block covers: 3 x 3 from its slot's corner, or the slot's centre for the
// one-cell kinds.
struct Box {
  int x0, y0, x1, y1;
};

Box BoxOf(const Piece& p) {
  const int x = SlotX(p.column);
  const int y = SlotY(p.row);
  if (Scheme::IsLargeCode(p.code)) return {x, y, x + 2, y + 2};
  return {x + 1, y + 1, x + 1, y + 1};
}

Cell Anchor(const Piece& p) {
  const Box b = BoxOf(p);
  return {b.x0, b.y0};
}

std::runtime_error Fault(const TestScheme& test, const std::string& what) {
  return std::runtime_error(std::string(test.file) + ": " + what);
}

// The corner points of a wire, from the cell right of its source to its arrow.
std::vector<Cell> Route(const TestScheme& test, const Wire& w, Side& arrow) {
  const Box from = BoxOf(test.parts.at(static_cast<std::size_t>(w.from)));
  const Box to = BoxOf(test.parts.at(static_cast<std::size_t>(w.to)));
  const Cell start{from.x1 + 1, (from.y0 + from.y1) / 2};
  const int k = w.entry % 3;
  const Cell turn{start.x + 1, start.y};
  std::vector<Cell> points{start};
  if (w.entry < Top(0)) {
    arrow = kRight;
    const Cell end{to.x0 - 1, std::min(to.y0 + k, to.y1)};
    const int column = w.column != 0 ? w.column : end.x - 1;
    if (w.lane != kDirect) points.insert(points.end(), {turn, {turn.x, w.lane}, {column, w.lane}});
    points.insert(points.end(), {{column, points.back().y}, {column, end.y}, end});
    return points;
  }
  const bool fromAbove = w.entry < Bottom(0);
  arrow = fromAbove ? kDown : kUp;
  const Cell end{std::min(to.x0 + k, to.x1), fromAbove ? to.y0 - 1 : to.y1 + 1};
  if (w.lane != kDirect) points.insert(points.end(), {turn, {turn.x, w.lane}});
  points.insert(points.end(), {{end.x, points.back().y}, end});
  return points;
}

// Every drawn cell: the sides each source's wires give it, or the arrow that ends a wire.
struct Drawing {
  std::map<Cell, std::vector<std::pair<int, unsigned>>> lines;  // per wire: source, sides
  std::map<Cell, Side> arrows;
};

void Draw(const TestScheme& test, const Wire& w, Drawing& d) {
  Side arrow = kRight;
  const std::vector<Cell> points = Route(test, w, arrow);
  std::map<Cell, unsigned> own;
  Cell at = points.front();
  Side entered = kLeft;  // the first cell touches the source's right side
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Cell target = points[i];
    if (target.x != at.x && target.y != at.y) throw Fault(test, "a wire bends off the grid");
    while (!(at == target)) {
      const Side travel = target.x > at.x   ? kRight
                          : target.x < at.x ? kLeft
                          : target.y > at.y ? kDown
                                            : kUp;
      own[at] |= entered | travel;
      at = travel == kRight  ? Cell{at.x + 1, at.y}
           : travel == kLeft ? Cell{at.x - 1, at.y}
           : travel == kDown ? Cell{at.x, at.y + 1}
                             : Cell{at.x, at.y - 1};
      entered = zarvex::OppositeSide(travel);
    }
  }
  if (entered != zarvex::OppositeSide(arrow) || d.arrows.contains(at) || d.lines.contains(at))
    throw Fault(test, "a wire does not end in its own arrow");
  d.arrows[at] = arrow;
  for (const auto& [cell, sides] : own) {
    if (d.arrows.contains(cell)) throw Fault(test, "a wire runs over an arrow");
    d.lines[cell].emplace_back(w.from, sides);
  }
}

// Wires that only pass straight through a cell cross without joining, even when they carry the
// same signal: joined, they would close a loop that leads the signal back to its source.
std::uint8_t CodeOf(const TestScheme& test, const std::vector<std::pair<int, unsigned>>& wires) {
  const unsigned horizontal = kLeft | kRight;
  const unsigned vertical = kUp | kDown;
  unsigned sides = 0;
  bool turns = false;
  bool oneSignal = true;
  for (const auto& [source, s] : wires) {
    turns |= s != horizontal && s != vertical;
    sides |= s;
    oneSignal &= source == wires.front().first;
  }
  if (!turns && sides == (horizontal | vertical)) return 11;
  if (!oneSignal) throw Fault(test, "wires of different signals join");
  const std::uint8_t code = LineCode(sides);
  if (code == 0) throw Fault(test, "a wire ends in a line cell");
  return code;
}

void Build(Scheme& scheme, const TestScheme& test) {
  for (const Piece& p : test.parts) {
    const Cell a = Anchor(p);
    scheme.PutCell(a.x, a.y, p.code);
    zarvex::Block* block = scheme.BlockWithAnchor(a.x, a.y);
    if (block == nullptr) throw Fault(test, "a block was not placed");
    for (const Value& v : p.values)
      block->Parameter(static_cast<std::size_t>(v.index)).value = v.value;
    if (!p.denominator.empty()) {
      dynamic_cast<zarvex::TransferFunctionBlock&>(*block).SetPolynomials(
          zarvex::MakePolynom(p.numerator), zarvex::MakePolynom(p.denominator));
    }
  }
  if (scheme.BlockCount() != static_cast<int>(test.parts.size()))
    throw Fault(test, "blocks too close together");

  Drawing d;
  for (const Wire& w : test.wires)
    Draw(test, w, d);
  const auto put = [&](Cell c, std::uint8_t code) {
    if (!Scheme::InGrid(c.x, c.y) || scheme.CellCode(c.x, c.y) != 0)
      throw Fault(test, "a wire runs into a block");
    scheme.PutCell(c.x, c.y, code);
  };
  for (const auto& [cell, wires] : d.lines)
    put(cell, CodeOf(test, wires));
  for (const auto& [cell, travel] : d.arrows)
    put(cell, ArrowCode(travel));

  for (const Piece& p : test.parts) {
    const Cell a = Anchor(p);
    scheme.descriptions.at(scheme.BlockWithAnchor(a.x, a.y)->number) = p.label;
  }
}

// The drawing read back the way Run mode reads it must give exactly the wires described.
void Check(const Scheme& scheme, const TestScheme& test) {
  const zarvex::TraceResult traced = zarvex::TraceConnections(scheme);
  if (!traced.errors.empty()) {
    const zarvex::CellPos c = traced.errors.front();
    throw Fault(test, "broken connection at " + std::to_string(c.x) + ", " + std::to_string(c.y));
  }
  const auto number = [&](int part) {
    const Cell a = Anchor(test.parts.at(static_cast<std::size_t>(part)));
    return static_cast<int>(scheme.BlockWithAnchor(a.x, a.y)->number);
  };
  std::map<std::pair<int, int>, bool> expected;
  for (const Wire& w : test.wires)
    expected[{number(w.from), number(w.to)}] = true;
  const int n = traced.matrix.Size();
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const bool wired = traced.matrix.At(i, j) != zarvex::ConnectionMatrix::kNone;
      if (wired != expected.contains({i, j}))
        throw Fault(test, "block " + std::to_string(i) + " and block " + std::to_string(j) +
                              (wired ? " are joined by mistake" : " are not joined"));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zarvex_test_schemes OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const TestScheme& test : Schemes()) {
      Scheme scheme;
      Build(scheme, test);
      Check(scheme, test);
      zarvex::WriteScheme(scheme, folder / test.file);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
