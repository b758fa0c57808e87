#pragma once

#include <QString>
#include <functional>

namespace zarvex::app {

// Writes a file the way the program writes its own: `write` makes the whole file under a scratch
// name first, and only a complete file then replaces the target (staged beside it and renamed
// over it). A failure at any step leaves the target as it was and returns false, with the reason
// naming the file in `error` when given.
bool WriteReplacing(const QString& target, const std::function<bool(const QString& scratch)>& write,
                    QString* error = nullptr);

}  // namespace zarvex::app
