#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace zarvex::registration {

// The stand-in for HKEY_CLASSES_ROOT: keys named with backslashes ("shmfile\Shell\open"), each
// with an optional default string value, kept in a small JSON file. It behaves like the registry
// calls the utility makes: writing a value creates the key and any missing parent keys (those get
// no value), and deleting a key that still has subkeys is refused, which is why removal goes
// deepest key first. Every change is saved at once; a store left without keys removes its file.
class KeyStore {
 public:
  explicit KeyStore(QString file_path);

  void SetValue(const QString& key, const QString& value);
  // False when the key is missing or still has subkeys.
  bool DeleteKey(const QString& key);

  [[nodiscard]] bool Contains(const QString& key) const { return keys_.contains(key); }
  // nullopt for a missing key and for a key without a default value.
  [[nodiscard]] std::optional<QString> Value(const QString& key) const;
  [[nodiscard]] QStringList Keys() const;
  [[nodiscard]] bool Empty() const { return keys_.empty(); }
  [[nodiscard]] const QString& FilePath() const { return path_; }

  // Re-reads the file; a missing or unreadable file gives an empty store.
  void Reload();

 private:
  void Save() const;
  [[nodiscard]] bool HasSubkeys(const QString& key) const;

  QString path_;
  std::map<QString, std::optional<QString>> keys_;
};

}  // namespace zarvex::registration
