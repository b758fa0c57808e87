#pragma once

#include <QString>
#include <QStringList>

#include "register/startup.h"
#include "register/xdg_dirs.h"

class QTextStream;

namespace zarvex::registration {

// What `register --help` prints.
QString UsageText();
// Whether the arguments ask for the usage text.
bool AsksForHelp(const QStringList& arguments);

// Whether a window can be shown: a display to connect to, or a platform chosen on purpose.
bool DisplayAvailable();

// The message of a start without the main program beside the utility, naming the file looked for.
QString MissingMainProgramText(const QString& folder);

// The unattended modes without a window, for an installer or a terminal without a display: the
// same run with the same waits, its steps written to out, a failure to err. The exit status.
int RunSilently(Mode mode, const QString& current_folder, const XdgDirs& xdg, QTextStream& out,
                QTextStream& err);

}  // namespace zarvex::registration
