#pragma once

#include <QObject>

#include "core/config/test_schemes.h"

namespace zarvex::app {

class MainWindow;
class ParameterFeatures;
class WindowSet;

// The help pop-up's test-scheme commands: the test scheme of a block type, read from the tests
// folder that the settings file names at the moment of the click, and the description of the
// test scheme that is open.
class TestSchemeCommands : public QObject {
  Q_OBJECT

 public:
  // Plugs itself into the help pop-up of the parameter features, and opens that pop-up over a
  // large block of the scheme in "Run".
  TestSchemeCommands(MainWindow& main, ParameterFeatures& parameters, WindowSet& windows);

  // "&Загрузить тестовую схему" for a block type.
  TestSchemeLoad::Outcome Load(int blockType);
  // "&Описание": the description window, with the open test scheme's text when its description
  // file has one.
  void Describe();
  // Whether the open file is a test scheme (a ".sht" file).
  [[nodiscard]] bool TestSchemeOpen() const;

 private:
  void SchemeClicked(QPoint pixel, Qt::MouseButton button);

  MainWindow& main_;
  ParameterFeatures& parameters_;
  WindowSet& windows_;
};

}  // namespace zarvex::app
