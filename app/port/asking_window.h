#pragma once

class QDialog;
class QWidget;

namespace zarvex::app {

// The window a message or a dialog belongs over: the modal dialog in front, else the window the
// user works in (the viewer, a table...), else the fallback. A box parented to the main window
// while another window asked would raise the main window over the one that asked.
QWidget* AskingWindow(QWidget* fallback);

// Runs a dialog created once for the whole program modally over the window that asks for it, and
// gives it back to its owner afterwards.
int ExecOver(QDialog& dialog, QWidget* asking);

}  // namespace zarvex::app
