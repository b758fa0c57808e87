#include "app/port/replacing_write.h"

#include <QFile>
#include <QTemporaryDir>
#include <span>

#include "core/blocks/payload.h"
#include "core/scheme/file_io.h"

namespace zarvex::app {

bool WriteReplacing(const QString& target, const std::function<bool(const QString& scratch)>& write,
                    QString* error) {
  const auto fail = [&](const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  // Painters and printers write to a file name, so the scratch copy is a file of its own; the
  // core's staged write then gives it the same guarantees as every other file of the program.
  const QTemporaryDir scratchDir;
  if (!scratchDir.isValid()) return fail(QStringLiteral("No scratch folder for ") + target);
  const QString scratch = scratchDir.filePath(QStringLiteral("export"));
  if (!write(scratch)) return fail(QStringLiteral("Could not write ") + target);
  QFile made(scratch);
  if (!made.open(QIODevice::ReadOnly)) return fail(QStringLiteral("Could not write ") + target);
  const QByteArray bytes = made.readAll();
  try {
    WriteFileAtomically(target.toStdString(),
                        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
  } catch (const SchemeFileError& e) {
    return fail(QString::fromStdString(e.what()));
  }
  return true;
}

}  // namespace zarvex::app
