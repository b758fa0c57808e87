#include "core/config/test_schemes.h"

#include <exception>
#include <system_error>

#include "core/config/folders.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"
#include "core/sim/run_mode.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

struct TestScheme {
  int first;
  int last;
  std::string_view file;
};

constexpr TestScheme kTestSchemes[] = {
    {22, 22, "aperiodic.sht"},
    {23, 23, "der_real.sht"},
    {24, 24, "el_1_1_3(1_4_1,1_4_2).sht"},
    {31, 32, "el_1_1_3(1_4_1,1_4_2).sht"},
    {25, 25, "el_1_2_1(1_2_3,1_3_2).sht"},
    {27, 27, "el_1_2_1(1_2_3,1_3_2).sht"},
    {29, 29, "el_1_2_1(1_2_3,1_3_2).sht"},
    {26, 26, "el_1_2_2.sht"},
    {28, 28, "el_1_3_1.sht"},
    {30, 30, "amplific.sht"},
    {38, 38, "Nelin.sht"},
    {65, 65, "Nelin.sht"},
    {68, 69, "Nelin.sht"},
    {39, 39, "ImpZp.sht"},
    {64, 64, "ImpZp.sht"},
    {43, 43, "Signum.sht"},
    {80, 80, "Signum.sht"},
    {45, 45, "Luft.sht"},
    {47, 47, "optim.sht"},
    {48, 48, "acp.sht"},
    {52, 53, "acp.sht"},
    {50, 51, "Integ10.sht"},
    {54, 59, "Selector.sht"},
    {136, 136, "Selector.sht"},
    {66, 66, "Rele1.sht"},
    {67, 67, "OgrRzn.sht"},
    {70, 70, "OgrRzn.sht"},
    {71, 71, "Rl_Gs.sht"},
    {72, 72, "Rele3.sht"},
    {75, 75, "stepennaia.sht"},
    {76, 76, "cuantovateli.sht"},
    {78, 78, "el_4_3_3(4_4_1).sht"},
    {123, 124, "el_4_3_3(4_4_1).sht"},
    {79, 79, "Parab3.sht"},
    {81, 81, "comutator.sht"},
    {83, 83, "ASME2.sht"},
    {84, 84, "Compar.sht"},
    {106, 106, "Compar.sht"},
    {111, 111, "Compar.sht"},
    {85, 86, "SnCn.sht"},
    {87, 88, "Tg.sht"},
    {89, 90, "Lexp.sht"},
    {91, 91, "Ynorx.sht"},
    {95, 95, "Ynorx.sht"},
    {92, 92, "YandX.sht"},
    {93, 93, "Yorx.sht"},
    {94, 94, "ine.sht"},
    {96, 96, "Xor.sht"},
    {100, 101, "MxMn.sht"},
    {125, 125, "Comutator1.sht"},
    {126, 126, "Comutator2.sht"},
    {127, 127, "RS_trig.sht"},
    {129, 129, "T_trigTest.sht"},
    {132, 132, "D_trigTest.sht"},
    {133, 133, "RCStr.sht"},
    {135, 135, "D_TTrig.sht"},
    {144, 144, "Functia polizovatelea"},
};

struct Span {
  int first;
  int last;
};

constexpr Span kEnabled[] = {{22, 33}, {38, 45}, {47, 48},   {50, 59},   {64, 64},   {75, 76},
                             {78, 81}, {83, 96}, {100, 101}, {106, 106}, {111, 111}, {123, 137}};

constexpr std::string_view kEmpty = "Empty";

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::string_view TestSchemeFile(int blockType) {
  for (const TestScheme& t : kTestSchemes) {
    if (blockType >= t.first && blockType <= t.last) return t.file;
  }
  return {};
}

bool TestSchemeEnabled(int blockType) {
  for (const Span& s : kEnabled) {
    if (blockType >= s.first && blockType <= s.last) return true;
  }
  return false;
}

std::string_view DescriptionFileName(bool russianBlockNames) {
  return russianBlockNames ? kDescriptionFileRu : kDescriptionFileRo;
}

TestDescription ReadTestDescription(const IniFile& dts, std::string_view schemeFile) {
  TestDescription d;
  d.text = dts.ReadString(schemeFile, "TF", kEmpty);
  d.title = dts.ReadString(schemeFile, "TF1", kEmpty);
  if (d.title == kEmpty) d.title.clear();
  return d;
}

std::optional<DescriptionWindow> ShowTestDescription(Ui& ui, const fs::path& testsFolder,
                                                     std::string_view testSchemeFile,
                                                     bool russianBlockNames) {
  if (testSchemeFile.empty()) return std::nullopt;
  const fs::path dtsPath = testsFolder / DescriptionFileName(russianBlockNames);
  const std::optional<IniFile> dts = IsFile(dtsPath) ? LoadIniFile(dtsPath) : std::nullopt;
  if (!dts) {
    ui.InfoBox(std::string(russianBlockNames ? kDescriptionMissingRu : kDescriptionMissingRo));
    return std::nullopt;
  }
  return DescriptionWindow{ReadTestDescription(*dts, testSchemeFile).Label()};
}

std::string TestsFolderError(const fs::path& folder) {
  return "Ошибка ввода-вывода: папка тестовых схем \"" + folder.string() + "\" недоступна.";
}

TestSchemeLoad LoadTestScheme(Session& session, ProfileFile& ini, const fs::path& programFolder,
                              std::string_view knownTestsFolder, int blockType) {
  TestSchemeLoad result;
  Scheme& scheme = session.scheme;
  Ui& ui = session.ui();
  scheme.saved = true;

  // Another window may have changed the folder since start, so the INI file is read again.
  ini.Reload();
  result.testsFolder =
      FolderPath(ini.ReadString(kPathSection, kTestsKey, knownTestsFolder), programFolder);
  std::error_code ec;
  if (!fs::is_directory(result.testsFolder, ec)) {
    ui.ErrorBox(TestsFolderError(result.testsFolder));
    result.outcome = TestSchemeLoad::Outcome::kFolderUnusable;
    return result;
  }

  const std::string_view name = TestSchemeFile(blockType);
  if (name.empty() || !IsFile(result.testsFolder / name)) {
    ui.InfoBox(std::string(kTestFileMissing));
    result.outcome = TestSchemeLoad::Outcome::kFileMissing;
    return result;
  }
  result.file = result.testsFolder / name;

  if (!ui.Confirm(std::string(kLoadTestQuestion), std::string(kLoadTestCaption))) {
    result.outcome = TestSchemeLoad::Outcome::kDeclined;
    return result;
  }

  // A scheme loaded from Run ends the run: its blocks give up what the run gave them.
  LeaveRunMode(session);
  scheme.mode = "File";
  result.outcome = TestSchemeLoad::Outcome::kNotAScheme;
  if (ExtensionUpper(name) == "SHT") {
    try {
      ReadScheme(scheme, result.file);
    } catch (const std::exception&) {
      ui.ErrorBox(OpenErrorMessage(result.file.string()));
      result.outcome = TestSchemeLoad::Outcome::kReadFailed;
      return result;
    }
    scheme.fileName = result.file.string();
    scheme.currentElement = 0;
    ui.RedrawScheme();
    result.outcome = TestSchemeLoad::Outcome::kLoaded;
  }
  ui.ShowStatus(std::string(kTestLoadedStatus));
  return result;
}

}  // namespace zarvex
