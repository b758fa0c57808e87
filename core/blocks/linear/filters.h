#pragma once

#include "core/blocks/block.h"
#include "core/blocks/linear/recursions.h"

namespace zarvex {

// First-order sections the filters are built from. Each keeps its own output, so that sections
// can be put in series or side by side; W is a corner frequency.

// k / (1 + p / W).
class LowPassSection {
 public:
  void Reset() { y_ = 0.0L; }
  long double Next(long double u, long double k, long double w, long double step);

 private:
  Real6 y_;
};

// (k / W) p / (1 + p / W).
class HighPassSection {
 public:
  void Reset();
  long double Next(long double u, long double k, long double w, long double step);

 private:
  BackwardDifference input_;
  Real6 y_;
};

// Codes 138..143 (constant step only). Prepare clears every section; without input a step does
// nothing. The dialog asks the catalogue's values under their catalogue names.
class Filter : public Block {
 public:
  using Block::Block;

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 protected:
  virtual void ResetSections(long double step) = 0;
  virtual long double Filtered(long double u, long double step) = 0;
  [[nodiscard]] long double Value(std::size_t parameter) const {
    return Parameter(parameter).value;
  }
};

// Code 138: k / (1 + p / Wo).
class LowPassFilter : public Filter {
 public:
  using Filter::Filter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  LowPassSection section_;
};

// Code 139: k / (1 + 2 p / Wo + p^2 / Wo^2).
class SecondOrderLowPassFilter : public Filter {
 public:
  using Filter::Filter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  SecondOrderLag lag_;
};

// Code 140: (k / Wo) p / (1 + p / Wo).
class HighPassFilter : public Filter {
 public:
  using Filter::Filter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  HighPassSection section_;
};

// Code 141: ((k / Wo) p)^2 / (1 + p / Wo)^2, two high-pass sections in series.
class SecondOrderHighPassFilter : public Filter {
 public:
  using Filter::Filter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  HighPassSection first_;
  HighPassSection second_;
};

// Codes 142 and 143 work between two corners W1 < W2; the dialog reports a pair that is not in
// that order but keeps it.
class BandFilter : public Filter {
 public:
  using Filter::Filter;
  void EditParameters(RunContext& context) override;

 protected:
  static constexpr std::size_t kLowCorner = 0;   // W1
  static constexpr std::size_t kHighCorner = 1;  // W2
  static constexpr std::size_t kGain = 2;        // k
  // (1 + p / W1)(1 + p / W2).
  [[nodiscard]] Polynom CornerProduct() const;
};

// Code 142: (k / W1) p / ((1 + p / W1)(1 + p / W2)): a high-pass section (k, W1) followed by a
// low-pass section (1, W2).
class BandPassFilter : public BandFilter {
 public:
  using BandFilter::BandFilter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  HighPassSection highPass_;
  LowPassSection lowPass_;
};

// Code 143: k (1 + 2 p / W2 + p^2 / (W1 W2)) / ((1 + p / W1)(1 + p / W2)): a low-pass section
// (k, W1) and a high-pass section (k, W2) side by side, their outputs added.
class BandStopFilter : public BandFilter {
 public:
  using BandFilter::BandFilter;
  void Numerator(Polynom& p) const override;
  void Denominator(Polynom& p) const override;

 protected:
  void ResetSections(long double step) override;
  long double Filtered(long double u, long double step) override;

 private:
  LowPassSection lowPass_;
  HighPassSection highPass_;
};

}  // namespace zarvex
