#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/blocks/block.h"
#include "core/numeric/polynom.h"
#include "tests/blocks/block_harness.h"

namespace zarvex::testing {

using Complex = std::complex<long double>;

inline std::vector<double> Coefs(const Polynom& p) {
  std::vector<double> out;
  for (const Real6 c : p.coef)
    out.push_back(c.Value());
  return out;
}

inline Complex EvalAt(const Polynom& p, Complex s) {
  Complex acc = 0.0L;
  for (int i = p.degree; i >= 0; --i)
    acc = acc * s + static_cast<long double>(p.coef[i]);
  return acc;
}

// The block's own transfer function B(s) / A(s).
inline Complex TransferAt(const Block& block, Complex s) {
  Polynom num;
  Polynom den;
  block.Numerator(num);
  block.Denominator(den);
  return EvalAt(num, s) / EvalAt(den, s);
}

// The linear state form x' = A x + B u, y = C x + D u read back from a block by probing its
// StateOutput and StateDerivative with unit vectors, then C (sI - A)^-1 B + D at s. Independent
// of the block's Numerator and Denominator, so the two can be checked against each other.
inline Complex StateFormTransferAt(BlockHarness& bench, Complex s) {
  Block& block = bench.block();
  const int n = StateCount(block);
  const auto size = static_cast<std::size_t>(n);
  std::vector<long double> x(size, 0.0L);
  std::vector<long double> dx(size, 0.0L);
  auto probe = [&](long double u, std::vector<long double>& derivative) {
    bench.SetInput(u);
    block.StateOutput(1, x);
    block.StateDerivative(1, x, dx);
    derivative = dx;
    return static_cast<long double>(block.output);
  };
  std::vector<long double> b;
  const long double d = probe(1.0L, b);
  std::vector<std::vector<Complex>> m(size, std::vector<Complex>(size + 1));
  std::vector<long double> c(size);
  for (std::size_t j = 0; j < size; ++j) {
    std::fill(x.begin(), x.end(), 0.0L);
    x[j] = 1.0L;
    std::vector<long double> column;
    c[j] = probe(0.0L, column);
    for (std::size_t i = 0; i < size; ++i)
      m[i][j] = (i == j ? s : Complex(0)) - column[i];
  }
  for (std::size_t i = 0; i < size; ++i)
    m[i][size] = b[i];
  // Gaussian elimination with partial pivoting on [sI - A | B].
  for (std::size_t k = 0; k < size; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < size; ++i) {
      if (std::abs(m[i][k]) > std::abs(m[pivot][k])) pivot = i;
    }
    std::swap(m[k], m[pivot]);
    for (std::size_t i = k + 1; i < size; ++i) {
      const Complex f = m[i][k] / m[k][k];
      for (std::size_t j = k; j <= size; ++j)
        m[i][j] -= f * m[k][j];
    }
  }
  std::vector<Complex> v(size);
  for (std::size_t k = size; k-- > 0;) {
    Complex acc = m[k][size];
    for (std::size_t j = k + 1; j < size; ++j)
      acc -= m[k][j] * v[j];
    v[k] = acc / m[k][k];
  }
  Complex y = d;
  for (std::size_t j = 0; j < size; ++j)
    y += c[j] * v[j];
  return y;
}

// Integrates a block's state form with the classical fourth-order Runge-Kutta method (far more
// accurate than any law under test), the states starting at the output after Prepare as the
// variable-step driver starts them. Returns the output at t = steps * h.
inline long double IntegrateStateForm(BlockHarness& bench,
                                      const std::function<long double(long double)>& u,
                                      long double h, int steps) {
  Block& block = bench.block();
  const auto size = static_cast<std::size_t>(StateCount(block));
  std::vector<long double> x(size, static_cast<long double>(block.output));
  std::vector<long double> k1(size), k2(size), k3(size), k4(size), tmp(size);
  auto eval = [&](long double t, const std::vector<long double>& at, std::vector<long double>& dx) {
    bench.SetInput(u(t));
    block.StateOutput(1, at);
    block.StateDerivative(1, at, dx);
  };
  auto axpy = [&](const std::vector<long double>& k, long double a) {
    for (std::size_t i = 0; i < size; ++i)
      tmp[i] = x[i] + a * k[i];
    return tmp;
  };
  for (int i = 0; i < steps; ++i) {
    const long double t = i * h;
    eval(t, x, k1);
    eval(t + h / 2, axpy(k1, h / 2), k2);
    eval(t + h / 2, axpy(k2, h / 2), k3);
    eval(t + h, axpy(k3, h), k4);
    for (std::size_t j = 0; j < size; ++j)
      x[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
  }
  bench.SetInput(u(steps * h));
  block.StateOutput(1, x);
  return block.output;
}

// The output after the step that ends at time t, for a run with step d: step i covers
// [i d, (i + 1) d] with the input of its start, so the output after step i belongs to (i + 1) d.
inline long double OutputAt(const std::vector<long double>& outputs, long double t, long double d) {
  const auto i = static_cast<std::size_t>(std::llround(t / d)) - 1;
  return outputs.at(i);
}

inline long double UnitStep(long double /*t*/) {
  return 1.0L;
}

// Names parameterised cases after their `name` member.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
  return tested.param.name;
}

// A dialog answered with these values, the marks left as offered.
inline ScriptedUi::DialogAnswer Answer(std::vector<long double> values) {
  return {std::move(values), {}};
}

// A feeder that looks like an additional-input selector (codes 54..59) to the block it feeds.
inline std::unique_ptr<Block> SelectorFeeder(int selectorNumber, long double value) {
  auto feeder = std::make_unique<Block>(KindOf(53 + selectorNumber));
  feeder->output = value;
  return feeder;
}

}  // namespace zarvex::testing
