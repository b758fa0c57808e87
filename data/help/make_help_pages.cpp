// Writes the block pages of the help, one per help topic, from the block catalogue and a table of
// English notes (code, name, law, explanation separated by tabs), so that names, inputs and
// parameters in the help can never disagree with the program. Also writes the contents page.
//
//   zarvex_help_pages NOTES.tsv OUTPUT_FOLDER
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/blocks/catalogue.h"
#include "core/text/number_format.h"

namespace {

struct Note {
  std::string name;
  std::string law;
  std::string explanation;
};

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

std::map<int, Note> ReadNotes(const std::string& path) {
  std::map<int, Note> notes;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream s(line);
    std::string field;
    while (std::getline(s, field, '\t'))
      fields.push_back(field);
    if (fields.size() < 4) continue;
    notes[std::stoi(fields[0])] = {fields[1], fields[2], fields[3]};
  }
  return notes;
}

std::string InputsText(int inputs) {
  switch (inputs) {
    case 0:
      return "none (a source)";
    case 1:
      return "one";
    default:
      return "up to " + std::to_string(inputs);
  }
}

std::string Section(int code, const Note* note) {
  const zarvex::KindInfo& kind = zarvex::KindOf(code);
  const std::string english = note != nullptr ? note->name : std::string(kind.nameRu);
  std::string html = "<h2>" + Escape(english) + "</h2>\n<table border=\"1\" cellpadding=\"3\">\n";
  html += "<tr><td>Block type</td><td>" + std::to_string(code) + "</td></tr>\n";
  html += "<tr><td>Name in the bank (Russian)</td><td>" + Escape(zarvex::CellNameRu(code)) +
          "</td></tr>\n";
  html += "<tr><td>Name (Romanian)</td><td>" + Escape(zarvex::CellNameRo(code)) + "</td></tr>\n";
  html += "<tr><td>Inputs</td><td>" + InputsText(kind.inputs) + "</td></tr>\n</table>\n";
  if (kind.parameters.empty()) {
    html += "<p>Parameters: none.</p>\n";
  } else {
    html += "<p>Parameters (Enter on the block in Run mode, or the parameter table):</p>\n";
    html += "<table border=\"1\" cellpadding=\"3\"><tr><th>Name</th><th>Default</th></tr>\n";
    for (const zarvex::ParameterSpec& p : kind.parameters) {
      const std::string name =
          p.name.empty() ? std::string("(unnamed value)") : std::string(p.name);
      html += "<tr><td>" + Escape(name) + "</td><td>" +
              Escape(zarvex::FormatGeneral(p.defaultValue, 9)) + "</td></tr>\n";
    }
    html += "</table>\n";
  }
  if (note != nullptr) {
    html += "<p><b>Law:</b> " + Escape(note->law) + "</p>\n";
    html += "<p>" + Escape(note->explanation) + "</p>\n";
  }
  return html;
}

const char* const kGeneralPages[][2] = {
    {"topic_6.html", "The scheme editor"},
    {"topic_13.html", "Run mode: checking, parameters and solving"},
    {"topic_4.html", "Connection lines and arrows"},
    {"topic_0.html", "The body of a large block"},
    {"analyses.html", "Analyses: characteristics, stability, quality, synthesis"},
    {"graph_viewer.html", "The graph viewer"},
    {"how_to_use_help.html", "How to use help"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zarvex_help_pages NOTES.tsv OUTPUT_FOLDER\n";
    return 1;
  }
  const std::map<int, Note> notes = ReadNotes(argv[1]);
  const std::string folder = argv[2];
  std::map<int, std::vector<int>> byTopic;
  for (int code = zarvex::kFirstKindCode; code <= zarvex::kLastKindCode; ++code) {
    const int topic = zarvex::KindOf(code).helpContext;
    if (topic >= 0) byTopic[topic].push_back(code);
  }
  std::string contents =
      "<html><head><meta charset=\"utf-8\"><title>ZARVEX Help: Contents</title></head><body>\n"
      "<h1>ZARVEX Help</h1>\n<h2>Working with the program</h2>\n<ul>\n";
  for (const auto& page : kGeneralPages)
    contents += std::string("<li><a href=\"") + page[0] + "\">" + page[1] + "</a></li>\n";
  contents += "</ul>\n<h2>Blocks</h2>\n<ul>\n";
  for (const auto& [topic, codes] : byTopic) {
    std::string title;
    std::string body;
    for (const int code : codes) {
      const auto it = notes.find(code);
      const Note* note = it != notes.end() ? &it->second : nullptr;
      if (title.empty())
        title = note != nullptr ? note->name : std::string(zarvex::KindOf(code).nameRu);
      body += Section(code, note);
    }
    const std::string file = "topic_" + std::to_string(topic) + ".html";
    std::ofstream out(folder + "/" + file);
    out << "<html><head><meta charset=\"utf-8\"><title>" << Escape(title)
        << "</title></head><body>\n"
        << "<h1>" << Escape(title) << "</h1>\n"
        << body << "<p><a href=\"contents.html\">Contents</a></p>\n</body></html>\n";
    if (!out) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
    contents += "<li><a href=\"" + file + "\">" + Escape(title) + "</a></li>\n";
  }
  contents += "</ul>\n</body></html>\n";
  std::ofstream(folder + "/contents.html") << contents;
  return 0;
}
