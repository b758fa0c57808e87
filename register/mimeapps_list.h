#pragma once

#include <QString>

namespace zarvex::registration {

// Edits the text of a mimeapps.list so that only our own entry changes: the rest of the user's
// associations stay byte for byte as they were, and adding then removing gives the original text.

// Puts desktop_id first in the [Default Applications] list of mime_type, adding the line (and
// the group) when missing.
QString WithDefaultApplication(const QString& text, const QString& mime_type,
                               const QString& desktop_id);

// Takes desktop_id out of that list; a line left empty goes, and so does a group left empty.
QString WithoutDefaultApplication(const QString& text, const QString& mime_type,
                                  const QString& desktop_id);

}  // namespace zarvex::registration
