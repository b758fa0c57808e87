#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

#include "core/lang/language.h"

class QLineEdit;
class QTextBrowser;

namespace zarvex::app {

// The help window: one HTML page per help topic and language in the help folder ("en", "ru",
// "ro" under it), a page missing in the current language shown in English.
class HelpBrowser : public QDialog {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  // Reads the interface language from `language`, the session's, which outlives the window;
  // English until then.
  void ReadLanguageFrom(const Language& language) { language_ = &language; }

  // The page of a help topic; false (and the contents shown) when there is none.
  bool ShowTopic(int context);
  void ShowContents();
  // Lists the pages whose text holds the key; an empty key just opens the search field.
  void Search(const QString& key);
  void ShowHelpOnHelp();

  // The file the browser shows; empty when none.
  [[nodiscard]] QString CurrentPage() const { return current_; }
  [[nodiscard]] QTextBrowser& Browser() const { return *browser_; }

  static QString TopicFileName(int context);

 private:
  // The page in the current language, else in English; empty when neither exists.
  [[nodiscard]] QString PagePath(const QString& fileName) const;
  bool Open(const QString& fileName);

  std::filesystem::path folder_;
  [[nodiscard]] Language CurrentLanguage() const {
    return language_ != nullptr ? *language_ : Language::kEnglish;
  }

  const Language* language_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  QString current_;
};

}  // namespace zarvex::app
