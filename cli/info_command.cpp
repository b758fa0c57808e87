/*
 * Lists the blocks of a scheme with their parameters and, when the scheme can enter run mode,
 * their inputs. Describe gathers everything into one JSON value, which is either dumped as it is
 * or turned into lines by PrintText, so both forms show the same data.
 */
#include "cli/info_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "core/sim/run_mode.h"
#include "core/text/number_format.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::cli {
namespace {

constexpr int kTableDigits = 9;

// Needs the result of EnterRunMode: the inputs are read only when traced is true, and otherwise
// the key is left out.
nlohmann::json Describe(const Session& session, bool traced) {
  nlohmann::json blocks = nlohmann::json::array();
  for (const auto& b : session.scheme.Blocks()) {
    nlohmann::json parameters = nlohmann::json::array();
    for (std::size_t i = 0; i < b->ParameterCount(); ++i) {
      const ParameterRecord& p = b->Parameter(i);
      parameters.push_back(
          {{"name", p.name}, {"value", p.value.Value()}, {"varied", p.varied != 0}});
    }
    nlohmann::json block = {
        {"number", b->number}, {"code", b->TypeCode()}, {"name", std::string(b->Kind().nameRu)},
        {"x", b->column},      {"y", b->row},           {"parameters", parameters}};
    if (traced) {
      nlohmann::json inputs = nlohmann::json::array();
      for (std::size_t k = 0; k < Block::kMaxInputs; ++k) {
        // Unconnected inputs are skipped, so a place in the list is not an input's index: null,
        // block 3, block 5 gives [3, 5].
        if (b->inputs[k] != nullptr) inputs.push_back(b->inputs[k]->number);
      }
      block["inputs"] = inputs;
    }
    blocks.push_back(block);
  }
  return {{"file", session.scheme.fileName}, {"traced", traced}, {"blocks", blocks}};
}

// Relies on the keys and value types Describe writes, so the two must change together.
void PrintText(const nlohmann::json& info) {
  std::cout << info["file"].get<std::string>() << ": " << info["blocks"].size() << " blocks"
            << (info["traced"].get<bool>() ? "" : " (the scheme does not trace; no inputs shown)")
            << '\n';
  for (const auto& b : info["blocks"]) {
    std::cout << b["number"].get<int>() << ". [" << b["code"].get<int>() << "] "
              << b["name"].get<std::string>() << " at (" << b["x"].get<int>() << ", "
              << b["y"].get<int>() << ")";
    // The contains test must come first, because [] on a const JSON object may not be given an
    // absent key.
    if (b.contains("inputs") && !b["inputs"].empty()) {
      std::cout << " <-";
      for (const auto& i : b["inputs"])
        std::cout << ' ' << i.get<int>();
    }
    std::cout << '\n';
    for (const auto& p : b["parameters"]) {
      std::cout << "    "
                << (p["name"].get<std::string>().empty() ? "(value)" : p["name"].get<std::string>())
                << " = " << FormatGeneral(p["value"].get<double>(), kTableDigits)
                << (p["varied"].get<bool>() ? " (varied)" : "") << '\n';
    }
  }
}

}  // namespace

int RunInfo(const InfoOptions& options) {
  ScriptedUi ui;
  Session session(ui);
  LoadScheme(session, options.scheme);
  // An empty scheme is not put into run mode. A scheme that fails to enter it is still listed,
  // without inputs, and the command still ends with kExitOk.
  const bool traced = session.scheme.BlockCount() > 0 && EnterRunMode(session);
  const nlohmann::json info = Describe(session, traced);
  if (options.json) {
    std::cout << info.dump(2) << '\n';
  } else {
    PrintText(info);
  }
  return kExitOk;
}

}  // namespace zarvex::cli
