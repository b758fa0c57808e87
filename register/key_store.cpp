/*
 * Keeps a tree of keys as a flat sorted map and mirrors it in a JSON file. The constructor loads
 * the file, and each successful change writes the whole map back. The sort order carries the
 * hierarchy: a key sorts before its subkeys, which lie next to each other.
 */
#include "register/key_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <utility>

namespace zarvex::registration {
namespace {

constexpr QStringView kRootName = u"HKEY_CLASSES_ROOT";

}  // namespace

KeyStore::KeyStore(QString file_path) : path_(std::move(file_path)) {
  Reload();
}

void KeyStore::Reload() {
  keys_.clear();
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonObject keys = root.value(kRootName).toObject();
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    if (it.value().isString()) {
      keys_[it.key()] = it.value().toString();
    } else {
      // Save() writes a key without a value as null, which comes back here; other non-string
      // values are treated alike.
      keys_[it.key()] = std::nullopt;
    }
  }
}

void KeyStore::SetValue(const QString& key, const QString& value) {
  // For a\b\c this adds a and a\b. try_emplace leaves a parent that already exists, and its value,
  // untouched.
  for (qsizetype pos = key.indexOf(u'\\'); pos > 0; pos = key.indexOf(u'\\', pos + 1)) {
    keys_.try_emplace(key.left(pos), std::nullopt);
  }
  keys_[key] = value;
  Save();
}

bool KeyStore::DeleteKey(const QString& key) {
  const auto it = keys_.find(key);
  if (it == keys_.end() || HasSubkeys(key)) return false;
  keys_.erase(it);
  Save();
  return true;
}

std::optional<QString> KeyStore::Value(const QString& key) const {
  const auto it = keys_.find(key);
  if (it == keys_.end()) return std::nullopt;
  return it->second;
}

// Sorted with parents ahead of their subkeys, so walking the list backwards meets the deepest keys
// first.
QStringList KeyStore::Keys() const {
  QStringList keys;
  for (const auto& entry : keys_)
    keys.append(entry.first);
  return keys;
}

bool KeyStore::HasSubkeys(const QString& key) const {
  const QString prefix = key + u'\\';
  // The first key not below the prefix is a subkey if there is one at all. The trailing backslash
  // keeps shmfile2 from counting as a subkey of shmfile.
  const auto first = keys_.lower_bound(prefix);
  return first != keys_.end() && first->first.startsWith(prefix);
}

void KeyStore::Save() const {
  if (keys_.empty()) {
    QFile::remove(path_);
    return;
  }
  QJsonObject keys;
  for (const auto& [key, value] : keys_) {
    keys.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
  }
  QJsonObject root;
  root.insert(kRootName, keys);
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // The old file stays in place until commit() succeeds, so an interrupted write does not damage
  // it.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
  file.commit();
}

}  // namespace zarvex::registration
