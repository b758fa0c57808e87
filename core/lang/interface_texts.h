#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/lang/language.h"

namespace zarvex {

// Texts by control name. Controls of the main window go by their own names ("File1", "NewBtn");
// a whole window's caption by the window's name ("TPrePrnForm"); controls of the other windows
// by window and control ("TPrePrnForm.PrintBtn"), because the print preview reuses button names
// of the main window.
using ControlTexts = std::map<std::string, std::string, std::less<>>;

// Keys that name no control of the main window.
inline constexpr std::string_view kPreviewWindow = "TPrePrnForm";
inline constexpr std::string_view kParameterDialog = "TGMenu21Form";
inline constexpr std::string_view kGraphViewerWindow = "GraphViewer";
inline constexpr std::string_view kGraphViewerPointButton = "GraphViewer.PointBtn";
// The two clock panels of the status bar.
inline constexpr std::string_view kTimeOfWorkClock = "TimeOfWorkClock";
inline constexpr std::string_view kCurrentTimeClock = "CurrentTimeClock";
// The item showing the step kind.
inline constexpr std::string_view kStepItem = "Step1";

// Everything choosing a language changes. Only the listed controls change; every other control
// keeps the text it has, which is how hints of an earlier language can outlive it.
struct LanguageSetting {
  Language language = Language::kEnglish;
  ControlTexts captions;
  ControlTexts hints;
  SharedTexts shared;
  bool russianBlockNames = true;
  std::string_view helpFile;  // inside the help folder
};

LanguageSetting SetLanguage(Language language);

std::string_view HelpFileName(Language language);

// The step item after the user chooses a step kind: Russian whatever the language.
std::string_view StepCaption(bool variableStep);

// The texts a window shows at a moment: the design texts at start, then every applied setting on
// top of the previous ones.
struct InterfaceLanguage {
  Language checked = Language::kEnglish;
  ControlTexts captions;
  ControlTexts hints;
  SharedTexts shared;
  bool russianBlockNames = true;
  std::string_view helpFile;
  // The user's option: block names stay Russian whatever the interface language.
  bool keepRussianBlockNames = false;
  // No language applied yet: the windows show their design texts, and the block names are the
  // Russian ones they start with.
  bool designTexts = true;

  // The design captions (English), Russian block names and the English help file.
  static InterfaceLanguage AtStart();
  void Apply(const LanguageSetting& setting);
  // The caption or hint a control shows; empty when nothing set one.
  [[nodiscard]] std::string Caption(std::string_view control) const;
  [[nodiscard]] std::string Hint(std::string_view control) const;
  // The language the labels, the bank and the parameter table name blocks in: the interface's
  // own, unless the user keeps the Russian names.
  [[nodiscard]] NameLanguage BlockNames() const;
};

}  // namespace zarvex
