#pragma once

#include <QString>
#include <QStringList>

namespace zarvex::registration {

enum class Mode {
  kInteractive,
  kAutomaticRegistration,  // last argument "1"
  kAutomaticRemoval,       // last argument "2"
};

// The mode is read from the last command-line argument; with no arguments that is the program's
// own name, which is no mode either.
Mode ModeFromArguments(const QStringList& arguments);

// Whether the main program is in folder; removal does not ask, so it works from anywhere.
bool MainProgramFound(const QString& folder);

}  // namespace zarvex::registration
