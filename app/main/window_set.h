#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <vector>

namespace zarvex::app {

class AboutWindow;
class PrintPreviewWindow;

// The windows the program creates once at start, in their order, with their captions at
// creation. Those whose parts come later are placeholders until then.
class WindowSet {
 public:
  struct Entry {
    const char* className;
    const char* caption;
  };
  // Orders 0 (splash) and 1 (main window) first, then the windows this set creates.
  static std::span<const Entry> Table();

  WindowSet() = default;
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;
  ~WindowSet();

  // Creates orders 2..21 over the main window.
  void Create(QWidget* mainWindow);
  [[nodiscard]] const std::vector<QWidget*>& Created() const { return windows_; }
  [[nodiscard]] QWidget* Window(const QString& className) const;
  [[nodiscard]] PrintPreviewWindow& Preview() const;
  [[nodiscard]] AboutWindow& About() const;
  void HideAll() const;
  // Puts a real window in the place of a placeholder of the same class name, which is deleted.
  void Replace(const QString& className, QWidget* window);

 private:
  std::vector<QWidget*> windows_;
};

}  // namespace zarvex::app
