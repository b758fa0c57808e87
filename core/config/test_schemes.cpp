/*
 * Finds the test scheme that belongs to a block kind, reads its description and loads it into the
 * session. One table maps ranges of kind codes to file names and another says which kinds are
 * enabled; nothing ties the two together, so a new kind may need an entry in both. The name from
 * TestSchemeFile is also the section name under which a description is looked up. LoadTestScheme
 * checks the folder, then the file, then asks the user, and ends a run only after a yes.
 */
#include "core/config/test_schemes.h"

#include <exception>
#include <system_error>

#include "core/blocks/block_kind.h"
#include "core/config/folders.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"
#include "core/sim/run_mode.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

// An inclusive range of kind codes that share one file; a row for a single kind has first equal to
// last.
struct TestScheme {
  BlockKind first;
  BlockKind last;
  std::string_view file;
};

// Code 144, past the block kinds, names the user's own function in the list of test schemes.
constexpr int kUserFunctionCode = 144;
// Unlike the names in the table it has no ".sht" ending, which is what the SHT test in
// LoadTestScheme looks for.
constexpr std::string_view kUserFunctionFile = "Functia polizovatelea";

// Rows are searched from the top and the first match wins, so a range overlapping an earlier row
// has no effect on the shared codes. One file may serve several rows: "Nelin.sht" stands in three.
constexpr TestScheme kTestSchemes[] = {
    {BlockKind::kAperiodicLink, BlockKind::kAperiodicLink, "aperiodic.sht"},
    {BlockKind::kRealDifferentiatingLink, BlockKind::kRealDifferentiatingLink, "der_real.sht"},
    {BlockKind::kIntegroDifferentiatingLink, BlockKind::kIntegroDifferentiatingLink,
     "el_1_1_3(1_4_1,1_4_2).sht"},
    {BlockKind::kDelayLink, BlockKind::kInverter, "el_1_1_3(1_4_1,1_4_2).sht"},
    {BlockKind::kPiRegulator, BlockKind::kPiRegulator, "el_1_2_1(1_2_3,1_3_2).sht"},
    {BlockKind::kIntegratingLink, BlockKind::kIntegratingLink, "el_1_2_1(1_2_3,1_3_2).sht"},
    {BlockKind::kIdealDifferentiatingLink, BlockKind::kIdealDifferentiatingLink,
     "el_1_2_1(1_2_3,1_3_2).sht"},
    {BlockKind::kOscillatoryLink, BlockKind::kOscillatoryLink, "el_1_2_2.sht"},
    {BlockKind::kArbitraryLink, BlockKind::kArbitraryLink, "el_1_3_1.sht"},
    {BlockKind::kAmplifier, BlockKind::kAmplifier, "amplific.sht"},
    {BlockKind::kModulus, BlockKind::kModulus, "Nelin.sht"},
    {BlockKind::kInverseProportionality, BlockKind::kInverseProportionality, "Nelin.sht"},
    {BlockKind::kSaturationDeadZone, BlockKind::kDeadZone, "Nelin.sht"},
    {BlockKind::kImpulseElement, BlockKind::kImpulseElement, "ImpZp.sht"},
    {BlockKind::kControlledDelayLink, BlockKind::kControlledDelayLink, "ImpZp.sht"},
    {BlockKind::kParabola, BlockKind::kParabola, "Signum.sht"},
    {BlockKind::kSignumRelay, BlockKind::kSignumRelay, "Signum.sht"},
    {BlockKind::kBacklash, BlockKind::kBacklash, "Luft.sht"},
    {BlockKind::kOptimisation, BlockKind::kOptimisation, "optim.sht"},
    {BlockKind::kAnalogueToLogic, BlockKind::kAnalogueToLogic, "acp.sht"},
    {BlockKind::kNormallyClosedContact, BlockKind::kNormallyOpenContact, "acp.sht"},
    {BlockKind::kIntegratorHeldAtZero, BlockKind::kIntegratorHeldAtNonZero, "Integ10.sht"},
    {BlockKind::kAdditionalInput1, BlockKind::kAdditionalInput6, "Selector.sht"},
    {BlockKind::kMultiplexer, BlockKind::kMultiplexer, "Selector.sht"},
    {BlockKind::kIdealRelay, BlockKind::kIdealRelay, "Rele1.sht"},
    {BlockKind::kSaturation, BlockKind::kSaturation, "OgrRzn.sht"},
    {BlockKind::kDeadZoneRelay, BlockKind::kDeadZoneRelay, "OgrRzn.sht"},
    {BlockKind::kHysteresisRelay, BlockKind::kHysteresisRelay, "Rl_Gs.sht"},
    {BlockKind::kHysteresisDeadZoneRelay, BlockKind::kHysteresisDeadZoneRelay, "Rele3.sht"},
    {BlockKind::kPowersOfA, BlockKind::kPowersOfA, "stepennaia.sht"},
    {BlockKind::kUniversalQuantiser, BlockKind::kUniversalQuantiser, "cuantovateli.sht"},
    {BlockKind::kRegimeParameters, BlockKind::kRegimeParameters, "el_4_3_3(4_4_1).sht"},
    {BlockKind::kMaximumMemory, BlockKind::kMinimumMemory, "el_4_3_3(4_4_1).sht"},
    {BlockKind::kQuadraticFunction, BlockKind::kQuadraticFunction, "Parab3.sht"},
    {BlockKind::kCommutator, BlockKind::kCommutator, "comutator.sht"},
    {BlockKind::kTypicalStructure2, BlockKind::kTypicalStructure2, "ASME2.sht"},
    {BlockKind::kComparator, BlockKind::kComparator, "Compar.sht"},
    {BlockKind::kRectangularPulseTrain, BlockKind::kRectangularPulseTrain, "Compar.sht"},
    {BlockKind::kSawtooth3, BlockKind::kSawtooth3, "Compar.sht"},
    {BlockKind::kSine, BlockKind::kCosine, "SnCn.sht"},
    {BlockKind::kTangent, BlockKind::kArctangent, "Tg.sht"},
    {BlockKind::kExponential, BlockKind::kLogarithm, "Lexp.sht"},
    {BlockKind::kNot, BlockKind::kNot, "Ynorx.sht"},
    {BlockKind::kNor3, BlockKind::kNor3, "Ynorx.sht"},
    {BlockKind::kAnd3, BlockKind::kAnd3, "YandX.sht"},
    {BlockKind::kOr3, BlockKind::kOr3, "Yorx.sht"},
    {BlockKind::kNand3, BlockKind::kNand3, "ine.sht"},
    {BlockKind::kExclusiveOr, BlockKind::kExclusiveOr, "Xor.sht"},
    {BlockKind::kMaximumSelector, BlockKind::kMinimumSelector, "MxMn.sht"},
    {BlockKind::kCommutatorI, BlockKind::kCommutatorI, "Comutator1.sht"},
    {BlockKind::kCommutatorII, BlockKind::kCommutatorII, "Comutator2.sht"},
    {BlockKind::kAsynchronousRsTrigger, BlockKind::kAsynchronousRsTrigger, "RS_trig.sht"},
    {BlockKind::kTTrigger, BlockKind::kTTrigger, "T_trigTest.sht"},
    {BlockKind::kLevelDTrigger, BlockKind::kLevelDTrigger, "D_trigTest.sht"},
    {BlockKind::kEdgeRsTrigger, BlockKind::kEdgeRsTrigger, "RCStr.sht"},
    {BlockKind::kEdgeDTrigger, BlockKind::kEdgeDTrigger, "D_TTrig.sht"},
};

struct Span {
  BlockKind first;
  BlockKind last;
};

// Both ends count. The comparison is on numeric codes, so a span also covers kinds it does not
// name, and renumbering the kinds or adding one between the ends changes what the rows cover.
bool InSpan(int code, BlockKind first, BlockKind last) {
  return code >= CodeOf(first) && code <= CodeOf(last);
}

// The order of the spans does not matter, since one hit is enough. Code 144 lies past the block
// kinds, so it is in no span even though TestSchemeFile has a name for it.
constexpr Span kEnabled[] = {{BlockKind::kAperiodicLink, BlockKind::kStepInput},
                             {BlockKind::kModulus, BlockKind::kBacklash},
                             {BlockKind::kOptimisation, BlockKind::kAnalogueToLogic},
                             {BlockKind::kIntegratorHeldAtZero, BlockKind::kAdditionalInput6},
                             {BlockKind::kControlledDelayLink, BlockKind::kControlledDelayLink},
                             {BlockKind::kPowersOfA, BlockKind::kUniversalQuantiser},
                             {BlockKind::kRegimeParameters, BlockKind::kCommutator},
                             {BlockKind::kTypicalStructure2, BlockKind::kExclusiveOr},
                             {BlockKind::kMaximumSelector, BlockKind::kMinimumSelector},
                             {BlockKind::kRectangularPulseTrain, BlockKind::kRectangularPulseTrain},
                             {BlockKind::kSawtooth3, BlockKind::kSawtooth3},
                             {BlockKind::kMaximumMemory, BlockKind::kPulseCounter}};

// The fallback for a missing key in a description file. It stays visible as the text, but
// ReadTestDescription removes it from the title.
constexpr std::string_view kEmpty = "Empty";

// False also when the path cannot be queried: the error-code overload does not throw for that, so
// callers treat both cases as a missing file.
bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// The result views a constant, so it stays valid for the life of the program. A code that fits no
// row gives an empty view, which callers test before they build a path.
std::string_view TestSchemeFile(int blockType) {
  for (const TestScheme& t : kTestSchemes) {
    if (InSpan(blockType, t.first, t.last)) return t.file;
  }
  if (blockType == kUserFunctionCode) return kUserFunctionFile;
  return {};
}

bool TestSchemeEnabled(int blockType) {
  for (const Span& s : kEnabled) {
    if (InSpan(blockType, s.first, s.last)) return true;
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
  // A title that is missing, or is the word "Empty" itself, becomes blank. A TF key present
  // without a value keeps its empty text, as the fallback serves only missing keys.
  if (d.title == kEmpty) d.title.clear();
  return d;
}

std::optional<DescriptionWindow> ShowTestDescription(Ui& ui, const fs::path& testsFolder,
                                                     std::string_view testSchemeFile,
                                                     bool russianBlockNames) {
  // A kind without a test scheme ends quietly, before the folder is looked at; the message box
  // below is for a description file that is absent or cannot be read.
  if (testSchemeFile.empty()) return std::nullopt;
  const fs::path dtsPath = testsFolder / DescriptionFileName(russianBlockNames);
  const std::optional<IniFile> dts = IsFile(dtsPath) ? LoadIniFile(dtsPath) : std::nullopt;
  if (!dts) {
    ui.InfoBox(std::string(russianBlockNames ? kDescriptionMissingRu : kDescriptionMissingRo));
    return std::nullopt;
  }
  // A description file without a section for this scheme still gives a window, built from the text
  // "Empty" and a blank title.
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
  // The caller's folder counts only when the key is absent. The folder is stored before the
  // checks, so the caller gets it whatever the outcome, as the error message does.
  result.testsFolder =
      FolderPath(ini.ReadString(kPathSection, kTestsKey, knownTestsFolder), programFolder);
  std::error_code ec;
  if (!fs::is_directory(result.testsFolder, ec)) {
    ui.ErrorBox(TestsFolderError(result.testsFolder));
    result.outcome = TestSchemeLoad::Outcome::kFolderUnusable;
    return result;
  }

  const std::string_view name = TestSchemeFile(blockType);
  // Checked before the question, so the user is not asked about a file that is not there. On this
  // path result.file is not set.
  if (name.empty() || !IsFile(result.testsFolder / name)) {
    ui.InfoBox(std::string(kTestFileMissing));
    result.outcome = TestSchemeLoad::Outcome::kFileMissing;
    return result;
  }
  result.file = result.testsFolder / name;

  // A no returns before LeaveRunMode and before the mode changes, so a run in progress goes on.
  if (!ui.Confirm(std::string(kLoadTestQuestion), std::string(kLoadTestCaption))) {
    result.outcome = TestSchemeLoad::Outcome::kDeclined;
    return result;
  }

  // A scheme loaded from Run ends the run: its blocks give up what the run gave them.
  LeaveRunMode(session);
  scheme.mode = SchemeMode::kFile;
  // Preset for a name without the SHT extension; the branch below replaces it with kLoaded or
  // kReadFailed.
  result.outcome = TestSchemeLoad::Outcome::kNotAScheme;
  if (ExtensionUpper(name) == "SHT") {
    try {
      ReadScheme(scheme, result.file);
    } catch (const std::exception&) {
      // By now the run has ended and the mode is kFile, and neither is undone here. The file name
      // and the current element are assigned only after a read that succeeded.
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
