#pragma once

#include <QObject>

#include "core/config/test_schemes.h"

namespace zarvex::app {

class MainWindow;

// The help pop-up's test-scheme command: the test scheme of a block type, read from the tests
// folder that the settings file names at the moment of the click.
class TestSchemeCommands : public QObject {
  Q_OBJECT

 public:
  // Plugs itself into the help pop-up of the main window's parameter features.
  explicit TestSchemeCommands(MainWindow& main);

  // "&Загрузить тестовую схему" for a block type.
  TestSchemeLoad::Outcome Load(int blockType);

 private:
  MainWindow& main_;
};

}  // namespace zarvex::app
