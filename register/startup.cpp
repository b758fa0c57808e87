/*
 * Reads the mode from the command line and looks for the main program on disk. Only the last
 * argument counts, so "1 2" means removal, and "1" followed by anything else is interactive.
 */
#include "register/startup.h"

#include <QFileInfo>

#include "register/registry_entries.h"

namespace zarvex::registration {

Mode ModeFromArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return Mode::kInteractive;
  if (arguments.last() == u"1") return Mode::kAutomaticRegistration;
  if (arguments.last() == u"2") return Mode::kAutomaticRemoval;
  return Mode::kInteractive;
}

bool MainProgramFound(const QString& folder) {
  // A folder of that name does not count, while a link to a file does.
  return QFileInfo(folder + u'/' + kMainProgramName).isFile();
}

}  // namespace zarvex::registration
