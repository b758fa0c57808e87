#pragma once

#include <complex>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex::testing_roots {

// lead * prod (s - r) over the roots, a complex root given once with im > 0 standing for its
// conjugate pair too.
inline Polynom FromRoots(const std::vector<std::complex<long double>>& roots,
                         long double lead = 1.0L) {
  std::vector<long double> c{lead};
  const auto multiply = [&c](const std::vector<long double>& f) {
    std::vector<long double> r(c.size() + f.size() - 1, 0.0L);
    for (std::size_t i = 0; i < c.size(); ++i) {
      for (std::size_t j = 0; j < f.size(); ++j)
        r[i + j] += c[i] * f[j];
    }
    c = r;
  };
  for (const auto& z : roots) {
    if (z.imag() == 0.0L) {
      multiply({-z.real(), 1.0L});
    } else {
      multiply({std::norm(z), -2.0L * z.real(), 1.0L});
    }
  }
  return MakePolynom(c);
}

}  // namespace zarvex::testing_roots
