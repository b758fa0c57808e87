/*
 * Edits one list in the text of a mimeapps.list without parsing the rest. The text is split into
 * lines, the default group and the key's line are located by index, that line is changed, and the
 * lines are joined again. Both edits are pure text functions; the caller does the file access.
 */
#include "register/mimeapps_list.h"

#include <QStringList>

namespace zarvex::registration {
namespace {

constexpr QStringView kDefaultGroup = u"[Default Applications]";

struct Lines {
  QStringList lines;
  bool ends_with_newline = true;
};

Lines Split(const QString& text) {
  Lines result;
  if (text.isEmpty()) return result;
  result.lines = text.split(u'\n');
  // A final newline yields an empty last piece, which is dropped here and restored by Join().
  result.ends_with_newline = text.endsWith(u'\n');
  if (result.ends_with_newline) result.lines.removeLast();
  return result;
}

QString Join(const Lines& lines) {
  if (lines.lines.isEmpty()) return {};
  QString text = lines.lines.join(u'\n');
  if (lines.ends_with_newline) text += u'\n';
  return text;
}

bool IsGroupHeader(const QString& line) {
  // Any bracketed line ends the group before it, whatever its name.
  return line.trimmed().startsWith(u'[');
}

// The index of the group header, or -1.
qsizetype FindGroup(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed() == kDefaultGroup) return i;
  }
  return -1;
}

// The index just past the last line of the group starting at header.
qsizetype GroupEnd(const QStringList& lines, qsizetype header) {
  qsizetype end = header + 1;
  while (end < lines.size() && !IsGroupHeader(lines[end]))
    ++end;
  return end;
}

// The line "mime_type=..." within [header + 1, end), or -1.
qsizetype FindKey(const QStringList& lines, qsizetype header, qsizetype end,
                  const QString& mime_type) {
  for (qsizetype i = header + 1; i < end; ++i) {
    const qsizetype eq = lines[i].indexOf(u'=');
    // Lines without an equals sign or with nothing before it are passed over. A commented-out
    // entry does not match either, as its # is part of the compared name.
    if (eq > 0 && lines[i].left(eq).trimmed() == mime_type) return i;
  }
  return -1;
}

QStringList Applications(const QString& line) {
  const QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
  QStringList ids;
  // The list usually ends in a semicolon, which would otherwise produce an empty id.
  for (const QString& id : value.split(u';', Qt::SkipEmptyParts))
    ids.append(id.trimmed());
  return ids;
}

QString KeyLine(const QString& mime_type, const QStringList& ids) {
  return mime_type + u'=' + ids.join(u';') + u';';
}

}  // namespace

QString WithDefaultApplication(const QString& text, const QString& mime_type,
                               const QString& desktop_id) {
  Lines lines = Split(text);
  qsizetype header = FindGroup(lines.lines);
  if (header < 0) {
    // A blank line sets the new group off from existing content; WithoutDefaultApplication() takes
    // it out again.
    if (!lines.lines.isEmpty()) lines.lines.append(QString());
    lines.ends_with_newline = true;
    lines.lines.append(kDefaultGroup.toString());
    header = lines.lines.size() - 1;
  }
  const qsizetype end = GroupEnd(lines.lines, header);
  const qsizetype key = FindKey(lines.lines, header, end, mime_type);
  if (key < 0) {
    // Directly below the header, so the entry cannot end up behind blank lines that separate the
    // next group.
    lines.lines.insert(header + 1, KeyLine(mime_type, {desktop_id}));
  } else {
    QStringList ids = Applications(lines.lines[key]);
    // Removing before prepending avoids a duplicate: a.desktop;zarvexfw.desktop; becomes
    // zarvexfw.desktop;a.desktop; and a second call changes nothing.
    ids.removeAll(desktop_id);
    ids.prepend(desktop_id);
    lines.lines[key] = KeyLine(mime_type, ids);
  }
  return Join(lines);
}

QString WithoutDefaultApplication(const QString& text, const QString& mime_type,
                                  const QString& desktop_id) {
  Lines lines = Split(text);
  const qsizetype header = FindGroup(lines.lines);
  if (header < 0) return text;
  const qsizetype end = GroupEnd(lines.lines, header);
  const qsizetype key = FindKey(lines.lines, header, end, mime_type);
  if (key < 0) return text;
  QStringList ids = Applications(lines.lines[key]);
  // Returning the input itself lets the caller see that nothing changed.
  if (!ids.contains(desktop_id)) return text;
  ids.removeAll(desktop_id);
  if (!ids.isEmpty()) {
    lines.lines[key] = KeyLine(mime_type, ids);
    return Join(lines);
  }
  lines.lines.removeAt(key);
  // end was measured before the key line was removed, hence end - 1. Another entry or even a
  // comment line keeps the group alive.
  const bool group_left_empty = [&] {
    for (qsizetype i = header + 1; i < end - 1; ++i) {
      if (!lines.lines[i].trimmed().isEmpty()) return false;
    }
    return true;
  }();
  if (group_left_empty) {
    // The group's blank lines go with it, and so does the blank line that separated it from the
    // group before.
    lines.lines.remove(header, end - 1 - header);
    if (header > 0 && lines.lines[header - 1].trimmed().isEmpty()) lines.lines.removeAt(header - 1);
  }
  return Join(lines);
}

}  // namespace zarvex::registration
