#pragma once

#include <functional>

#include "core/scheme/editor.h"
#include "core/sim/solve_dispatcher.h"

namespace zarvex::app {

// The places where the parts of the program that are built later plug into the main window:
// the keyboard editor and the bank navigation, the run preparation and the solve dispatcher, the
// parameter table, the descriptions and the languages. An empty function means the part is not
// there yet; the main window then does the least that keeps its modes consistent.
struct Features {
  // The keyboard editor: its start (cursor shown) and one key step.
  std::function<void()> startEditor;
  std::function<void(int key)> editorKey;
  // The bank navigation by keyboard: one key step, and leaving it.
  std::function<void(int key)> bankKey;
  std::function<void()> leaveBankNavigation;
  // The advanced editor: on or off, and leaving it before file commands.
  std::function<void(bool on)> advancedEditor;
  std::function<void()> leaveAdvancedEditor;
  // A Ctrl key in the advanced editor (X, C, V: its clipboard); true when it acted.
  std::function<bool(int qtKey)> advancedEditorKey;
  // The advanced editor's "clear screen" (Ctrl+Del in every mode).
  std::function<void()> clearScreen;
  // Undo and redo.
  std::function<void()> undo;
  std::function<void()> redo;
  // Commands on the marked area and block files.
  std::function<void(EditorCommand command)> editorCommand;

  // Run: checks and prepares the scheme; false when it has errors (their cells are set).
  std::function<bool()> prepareRun;
  // The solve dispatcher: called with a Run-menu command, or SolveCode::kNone at the start of a
  // prepared run.
  std::function<void(SolveCode code)> dispatchSolve;
  // A key or mouse step in Run (cursor keys, Space).
  std::function<void(int key)> runKey;
  // Frees what a prepared run holds.
  std::function<void()> releaseRunArrays;

  // The parameter table and the descriptions window.
  std::function<void()> refreshParameterTable;
  std::function<void()> clearParameterTable;
  // Whether the parameter table is open, when Enter in Run leaves the blocks alone.
  std::function<bool()> parameterTableOpen;
  std::function<void()> clearDescriptions;
  std::function<void()> refillDescriptions;
  // The language of the INI file: read at activation, written at exit.
  std::function<void()> readLanguage;
  std::function<void()> writeLanguage;
  std::function<void(int language)> setLanguage;
  // Help: contents, search, help on help.
  std::function<void(int command)> help;
  // The path window ("Path1").
  std::function<void()> showPaths;
};

}  // namespace zarvex::app
