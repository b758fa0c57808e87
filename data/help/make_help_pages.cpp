// Writes the block pages of the help in one language, one page per help topic, from the block
// catalogue and a table of notes in that language (code, name, law, explanation separated by
// tabs), so that codes, inputs and parameters in the help can never disagree with the program.
// Also writes the contents page, listing the written general pages by their own titles; those
// pages must be in the output folder already.
//
//   zarvex_help_pages LANG NOTES.tsv OUTPUT_FOLDER     (LANG: en, ru or ro)
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/blocks/catalogue.h"
#include "core/text/number_format.h"

namespace {

// One row of the notes table without its code, which becomes the map key. The texts are kept as
// read and escaped only when the HTML is built.
struct Note {
  std::string name;
  std::string law;
  std::string explanation;
};

// The few fixed phrases of a page; everything else comes from the notes of the language.
struct Phrases {
  std::string_view language;
  std::string_view helpTitle;
  std::string_view contents;
  std::string_view workingTitle;
  std::string_view blocksTitle;
  std::string_view blockType;
  std::string_view russianName;
  std::string_view romanianName;
  std::string_view inputs;
  std::string_view inputsNone;
  std::string_view inputsOne;
  std::string_view inputsUpTo;
  std::string_view parametersNone;
  std::string_view parametersIntro;
  std::string_view parameterName;
  std::string_view parameterDefault;
  std::string_view unnamedValue;
  std::string_view law;
  // The block's name in the catalogue in this language, preferred to the name of the notes.
  std::string_view (*catalogueName)(int code);
};

// The empty result makes BlockName fall through to the name in the notes, and to the Russian
// catalogue name when the code has no note.
std::string_view NoCatalogueName(int /*code*/) {
  return {};
}

// The entries are matched to the fields of Phrases by position, and nearly all are plain strings,
// so two swapped phrases would still compile. A new field needs a value at the same place in every
// language. The "up to" phrases end with a space because InputsText appends the number directly.
const Phrases kLanguages[] = {
    {"en", "ZARVEX Help", "Contents", "Working with the program", "Blocks", "Block type",
     "Name in the bank (Russian)", "Name (Romanian)", "Inputs", "none (a source)", "one", "up to ",
     "Parameters: none.", "Parameters (Enter on the block in Run mode, or the parameter table):",
     "Name", "Default", "(unnamed value)", "Law:", &NoCatalogueName},
    {"ru", "Справка ZARVEX", "Содержание", "Работа с программой", "Блоки", "Тип блока",
     "Название в банке блоков", "Название (румынское)", "Входы", "нет (источник)", "один", "до ",
     "Параметров нет.", "Параметры (Enter на блоке в режиме Run или таблица параметров):", "Имя",
     "По умолчанию", "(значение без имени)", "Закон:", &zarvex::CellNameRu},
    {"ro", "Ajutor ZARVEX", "Cuprins", "Lucrul cu programul", "Blocuri", "Tipul blocului",
     "Denumirea în banca de blocuri (rusă)", "Denumirea (română)", "Intrări", "niciuna (sursă)",
     "una", "până la ", "Parametri: niciunul.",
     "Parametri (Enter pe bloc în regimul Run sau tabelul parametrilor):", "Nume", "Implicit",
     "(valoare fără nume)", "Legea:", &zarvex::CellNameRo},
};

// The contents page lists these in this order. A page that cannot be read is still linked, with
// its file name as the link text.
const char* const kGeneralPages[] = {
    "topic_6.html",  "topic_13.html",     "topic_4.html",         "topic_0.html",
    "analyses.html", "graph_viewer.html", "how_to_use_help.html",
};

// Works byte by byte, which is safe for UTF-8 because the bytes of a multi-byte character are
// never equal to these ASCII signs. Quotes are left alone, so the result suits element text, not
// attribute values.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// When a code occurs twice, the later row replaces the earlier one.
std::map<int, Note> ReadNotes(const std::string& path) {
  std::map<int, Note> notes;
  std::ifstream in(path);
  // Pages without their laws must not ship quietly because a file name was mistyped.
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream s(line);
    std::string field;
    // An empty last column yields no field: "5", "A", "B" and a final tab give three fields, so
    // the row is skipped below. Columns after the fourth are ignored.
    while (std::getline(s, field, '\t'))
      fields.push_back(field);
    if (fields.size() < 4) continue;
    // A code that does not start with a number makes std::stoi throw, and main then stops before
    // any page is written.
    notes[std::stoi(fields[0])] = {fields[1], fields[2], fields[3]};
  }
  return notes;
}

// The title a written page gives itself, so the contents follow the page in every language.
std::string TitleOf(const std::string& path) {
  std::ifstream in(path);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t start = html.find("<title>");
  const std::size_t end = html.find("</title>");
  // A file that cannot be opened reads as empty text, so it also ends here with an empty title.
  // The tags are matched exactly, in lower case and without attributes.
  if (start == std::string::npos || end == std::string::npos || end < start) return {};
  // 7 is the length of the opening tag. With that tag at 0 and the closing one at 9, the title is
  // the 2 characters from position 7.
  return html.substr(start + 7, end - start - 7);
}

// The catalogue name in the page's language comes first, then the name in the notes, then the
// Russian catalogue name. The note may be null.
std::string BlockName(const Phrases& lang, int code, const Note* note) {
  const std::string_view catalogue = lang.catalogueName(code);
  if (!catalogue.empty()) return std::string(catalogue);
  if (note != nullptr) return note->name;
  return std::string(zarvex::CellNameRu(code));
}

// The default case covers every count but 0 and 1; in English, 3 inputs give "up to 3".
std::string InputsText(const Phrases& lang, int inputs) {
  switch (inputs) {
    case 0:
      return std::string(lang.inputsNone);
    case 1:
      return std::string(lang.inputsOne);
    default:
      return std::string(lang.inputsUpTo) + std::to_string(inputs);
  }
}

// Both cells are escaped here, so callers pass plain text; markup would show up literally.
std::string Row(std::string_view label, std::string_view value) {
  return "<tr><td>" + Escape(label) + "</td><td>" + Escape(value) + "</td></tr>\n";
}

std::string Section(const Phrases& lang, int code, const Note* note) {
  const zarvex::KindInfo& kind = zarvex::KindOf(code);
  // The notes name the members of a family apart, where the catalogue gives them one name.
  const std::string heading = note != nullptr ? note->name : BlockName(lang, code, note);
  std::string html = "<h2>" + Escape(heading) + "</h2>\n<table border=\"1\" cellpadding=\"3\">\n";
  html += Row(lang.blockType, std::to_string(code));
  html += Row(lang.russianName, zarvex::CellNameRu(code));
  // The Romanian row is left out when the catalogue has no such name, while the Russian row is
  // written in any case.
  if (!zarvex::CellNameRo(code).empty()) html += Row(lang.romanianName, zarvex::CellNameRo(code));
  html += Row(lang.inputs, InputsText(lang, kind.inputs)) + "</table>\n";
  if (kind.parameters.empty()) {
    html += "<p>" + Escape(lang.parametersNone) + "</p>\n";
  } else {
    html += "<p>" + Escape(lang.parametersIntro) + "</p>\n";
    html += "<table border=\"1\" cellpadding=\"3\"><tr><th>" + Escape(lang.parameterName) +
            "</th><th>" + Escape(lang.parameterDefault) + "</th></tr>\n";
    for (const zarvex::ParameterSpec& p : kind.parameters)
      html += Row(p.name.empty() ? lang.unnamedValue : p.name,
                  zarvex::FormatGeneral(p.defaultValue, 9));
    html += "</table>\n";
  }
  // A block without a note still gets its tables, only without law and explanation.
  if (note != nullptr) {
    html += "<p><b>" + Escape(lang.law) + "</b> " + Escape(note->law) + "</p>\n";
    html += "<p>" + Escape(note->explanation) + "</p>\n";
  }
  return html;
}

// The folder must exist, as opening a file does not create it. A failed opening leaves the stream
// in a failed state, so the test after the output catches that too.
bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  if (!out) std::cerr << "cannot write " << path << "\n";
  return static_cast<bool>(out);
}

// The title is escaped here, but the body goes in unchanged and must already be HTML.
std::string Page(const std::string& title, const std::string& body) {
  return "<html><head><meta charset=\"utf-8\"><title>" + Escape(title) +
         "</title></head><body>\n<h1>" + Escape(title) + "</h1>\n" + body + "</body></html>\n";
}

}  // namespace

int main(int argc, char** argv) {
  const Phrases* lang = nullptr;
  for (const Phrases& l : kLanguages) {
    // The argument count is tested first, so argv[1] is compared only when it exists. A wrong
    // count or an unknown language leaves lang null and leads to the usage text.
    if (argc == 4 && l.language == argv[1]) lang = &l;
  }
  if (lang == nullptr) {
    std::cerr << "usage: zarvex_help_pages en|ru|ro NOTES.tsv OUTPUT_FOLDER\n";
    return 1;
  }
  std::map<int, Note> notes;
  try {
    notes = ReadNotes(argv[2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  const std::string folder = argv[3];
  // Several codes can share a topic and so a page. The map puts topics in ascending order, and the
  // loop adds codes in ascending order within each.
  std::map<int, std::vector<int>> byTopic;
  for (int code = zarvex::kFirstKindCode; code <= zarvex::kLastKindCode; ++code) {
    const int topic = zarvex::KindOf(code).helpContext;
    // A block with a negative help context gets no page and no line in the contents.
    if (topic >= 0) byTopic[topic].push_back(code);
  }
  const std::string contentsLink =
      "<p><a href=\"contents.html\">" + Escape(lang->contents) + "</a></p>\n";
  std::string contents = "<h2>" + Escape(lang->workingTitle) + "</h2>\n<ul>\n";
  for (const char* page : kGeneralPages) {
    const std::string title = TitleOf(folder + "/" + page);
    // The title goes in unescaped because it was cut from HTML; escaping it again would turn an
    // "&amp;amp;" into visible text.
    contents += std::string("<li><a href=\"") + page + "\">" + (title.empty() ? page : title) +
                "</a></li>\n";
  }
  contents += "</ul>\n<h2>" + Escape(lang->blocksTitle) + "</h2>\n<ul>\n";
  for (const auto& [topic, codes] : byTopic) {
    std::string title;
    std::string body;
    for (const int code : codes) {
      const auto it = notes.find(code);
      const Note* note = it != notes.end() ? &it->second : nullptr;
      // The first block with a non-empty name, normally the lowest code, titles the whole page.
      // Section prefers the note's name, so its heading can differ from this title.
      if (title.empty()) title = BlockName(*lang, code, note);
      body += Section(*lang, code, note);
    }
    const std::string file = "topic_" + std::to_string(topic) + ".html";
    // The first failed page ends the run with code 1, before the contents page is written.
    if (!Write(folder + "/" + file, Page(title, body + contentsLink))) return 1;
    contents += "<li><a href=\"" + file + "\">" + Escape(title) + "</a></li>\n";
  }
  contents += "</ul>\n";
  const std::string contentsTitle =
      std::string(lang->helpTitle) + ": " + std::string(lang->contents);
  return Write(folder + "/contents.html", Page(contentsTitle, contents)) ? 0 : 1;
}
