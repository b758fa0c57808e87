#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zarvex::cli {

struct HarmonicCommandOptions {
  std::string scheme;
  std::vector<std::string> assignments;
  bool check = false;
  bool json = false;
};

struct PopovCommandOptions {
  std::string scheme;
  std::vector<std::string> assignments;
  bool json = false;
};

struct CorrectCommandOptions {
  std::string scheme;
  std::vector<std::string> assignments;
  int block = 0;
  double tmax = 0.8;
  double sigma = 30.0;
  double k = 200.0;
  bool json = false;
};

// The commands of the nonlinear analyses: harmonic, popov, correct.
class NonlinearCommands {
 public:
  explicit NonlinearCommands(CLI::App& app);
  // The exit code of the command given, or nullopt when none of these was given.
  [[nodiscard]] std::optional<int> Run() const;

 private:
  HarmonicCommandOptions harmonic_;
  PopovCommandOptions popov_;
  CorrectCommandOptions correct_;
  CLI::App* harmonicCommand_ = nullptr;
  CLI::App* popovCommand_ = nullptr;
  CLI::App* correctCommand_ = nullptr;
};

int RunHarmonic(const HarmonicCommandOptions& options);
int RunPopov(const PopovCommandOptions& options);
int RunCorrect(const CorrectCommandOptions& options);

}  // namespace zarvex::cli
