/*
 * Shows help pages from a folder per language and searches their text. Topics, links and the
 * contents all go through Open, which asks PagePath for the file in the current language or else
 * in English. When a page is missing, callers fall back to the contents, and the contents to a
 * short built-in message. Search builds its result list as a page whose links take the same route.
 */
#include "app/help/help_browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

const QString kContents = QStringLiteral("contents.html");
const QString kHelpOnHelp = QStringLiteral("how_to_use_help.html");

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpBrowser"));
  setWindowTitle(UiText::tr("ZARVEX Help"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout();
  const auto button = [this, bar](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Otherwise Enter in the search field would also press a button of the dialog, as push buttons
    // in a dialog are auto-default.
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
  };
  QPushButton* contents = button("ContentsBtn", QStringLiteral("&Contents"));
  QPushButton* back = button("BackBtn", UiText::tr("&Back"));
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QStringLiteral("SearchEdit"));
  searchField_->setPlaceholderText(QStringLiteral("Search for..."));
  bar->addWidget(searchField_, 1);
  QPushButton* search = button("SearchBtn", UiText::tr("&Search"));
  layout->addLayout(bar);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  // Keeps the browser from following links itself; anchorClicked hands them to Open, which can
  // fall back to the English page.
  browser_->setOpenLinks(false);
  layout->addWidget(browser_);
  connect(contents, &QPushButton::clicked, this, &HelpBrowser::ShowContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(search, &QPushButton::clicked, this, [this] { Search(searchField_->text()); });
  connect(searchField_, &QLineEdit::returnPressed, this, [this] { Search(searchField_->text()); });
  // Links between pages name the file only; the language folder is chosen here.
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Open(url.fileName()); });
  resize(640, 520);
}

// Context 12 gives "topic_12.html"; the page files must be named this way.
QString HelpBrowser::TopicFileName(int context) {
  return QStringLiteral("topic_%1.html").arg(context);
}

// Looks the language up on each call, so a change of interface language takes effect with the next
// page opened.
QString HelpBrowser::PagePath(const QString& fileName) const {
  const QDir base(QString::fromStdString(folder_.string()));
  for (const char* language : {LanguageCode(CurrentLanguage()), "en"}) {
    const QString path = base.filePath(QString::fromLatin1(language) + QLatin1Char('/') + fileName);
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

// On failure nothing changes: the shown page and current_ stay, and the window is not raised.
bool HelpBrowser::Open(const QString& fileName) {
  const QString path = PagePath(fileName);
  if (path.isEmpty()) return false;
  current_ = path;
  browser_->setSource(QUrl::fromLocalFile(path));
  show();
  raise();
  return true;
}

bool HelpBrowser::ShowTopic(int context) {
  if (Open(TopicFileName(context))) return true;
  ShowContents();
  return false;
}

void HelpBrowser::ShowContents() {
  if (!Open(kContents)) {
    // The message is not a file, so CurrentPage must report none.
    current_.clear();
    browser_->setHtml(QStringLiteral("<p>The help pages are not installed.</p>"));
    show();
  }
}

void HelpBrowser::ShowHelpOnHelp() {
  if (!Open(kHelpOnHelp)) ShowContents();
}

void HelpBrowser::Search(const QString& key) {
  show();
  raise();
  searchField_->setText(key);
  searchField_->setFocus();
  if (key.trimmed().isEmpty()) return;
  // Every page of the language, with the English ones that have no translation.
  QStringList files;
  const QDir base(QString::fromStdString(folder_.string()));
  for (const char* language : {LanguageCode(CurrentLanguage()), "en"}) {
    const QDir dir(base.filePath(QString::fromLatin1(language)));
    for (const QString& f : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
      // A name found in both folders is listed once; PagePath below then picks the translated
      // file. Current-language names come first, followed by those only in English.
      if (!files.contains(f)) files.append(f);
    }
  }
  // The key is escaped so that characters such as "<" show as text and do not become markup.
  QString html = QStringLiteral("<h1>Search: %1</h1><ul>").arg(key.toHtmlEscaped());
  int found = 0;
  for (const QString& f : files) {
    QFile file(PagePath(f));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    // Compares with the plain text, so a key such as "table" does not match mere tags.
    if (!page.toPlainText().contains(key, Qt::CaseInsensitive)) continue;
    const QString title = page.metaInformation(QTextDocument::DocumentTitle);
    // Both values go into one arg call, so a "%1" inside a title is not replaced. The link is the
    // bare file name, which the click handler passes to Open; a page without a title shows that
    // name.
    html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                .arg(f, (title.isEmpty() ? f : title).toHtmlEscaped());
    ++found;
  }
  if (found == 0) html += QStringLiteral("<li>Nothing found.</li>");
  html += QStringLiteral("</ul>");
  current_.clear();
  browser_->setHtml(html);
}

}  // namespace zarvex::app
