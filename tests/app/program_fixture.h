#pragma once

#include <QMessageBox>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/calculator.h"
#include "app/file_dialogs.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/prompts.h"

namespace zarvex::app::testing {

// Message boxes recorded, questions answered from a queue (No, or Cancel where offered, when it
// runs dry).
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;  // NoButton for a plain message
  };

  void Message(QMessageBox::Icon icon, const QString& caption, const QString& text) override {
    shown.append({icon, caption, text, QMessageBox::NoButton});
  }
  QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& caption,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override {
    shown.append({icon, caption, text, buttons});
    if (!answers.isEmpty()) return answers.dequeue();
    return (buttons & QMessageBox::Cancel) != 0 ? QMessageBox::Cancel : QMessageBox::No;
  }

  QQueue<QMessageBox::StandardButton> answers;
  QList<Shown> shown;
};

// File dialogs that answer from a queue (cancel when it runs dry) and record what they offered.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::optional<QString> Open(const FileRequest& request) override {
    opened.append(request);
    return answers.isEmpty() ? std::nullopt : answers.dequeue();
  }
  std::optional<QString> Save(const FileRequest& request) override {
    saved.append(request);
    return answers.isEmpty() ? std::nullopt : answers.dequeue();
  }

  QQueue<std::optional<QString>> answers;
  QList<FileRequest> opened;
  QList<FileRequest> saved;
};

class ScriptedCalculator : public CalculatorLauncher {
 public:
  Result Start() override {
    ++starts;
    return result;
  }
  Result result = Result::kStarted;
  int starts = 0;
};

// The program with scripted boxes, dialogs and calculator, started without its splash.
struct ProgramFixture {
  explicit ProgramFixture(QStringList arguments = {}, bool start = true);

  [[nodiscard]] MainWindow& Main() const { return program->Main(); }
  // Triggers a menu item by its name.
  void Trigger(const char* name) const;
  [[nodiscard]] QString Mode() const;
  // Ends a status message still shown, so that the next one is shown rather than clearing it.
  void SettleStatus() const;
  [[nodiscard]] QString StatusText() const;

  ScriptedPrompts* prompts;
  ScriptedFileDialogs* dialogs;
  ScriptedCalculator* calculator;
  std::unique_ptr<Program> program;
};

}  // namespace zarvex::app::testing
