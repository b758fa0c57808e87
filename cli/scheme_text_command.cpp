/*
 * Turns a scheme file into JSON text and back so that the same bytes return. RunExport decodes the
 * file into a Scheme and a SchemeLayout, and SchemeJson writes both out; RunImport rebuilds the
 * layout with LayoutFrom, encodes it and decodes the result as a check before writing. The layout
 * determines the bytes, while the Scheme adds readable details and, on import, carries only the
 * descriptions. Where a readable value would not reproduce its bytes, a "raw" hex field goes
 * beside it and takes precedence on import.
 */
#include "cli/scheme_text_command.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_error.h"
#include "core/blocks/block.h"
#include "core/scheme/file_io.h"
#include "core/scheme/scheme_file.h"
#include "core/text/cp1251.h"

namespace zarvex::cli {
namespace {

constexpr const char* kFormatName = "zarvex-scheme";
// Import accepts exactly this version, so a change in the meaning of the format needs a new
// number.
constexpr int kFormatVersion = 1;

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (const std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    text += pair;
  }
  return text;
}

// The inverse of Hex, which also takes capital letters; what names the place in error messages.
// "0aFF" gives the bytes 10 and 255, and an empty text gives no bytes.
std::vector<std::uint8_t> FromHex(const std::string& text, const std::string& what) {
  if (text.size() % 2 != 0) throw CliError(kExitUsage, what + ": an odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const std::string pair = text.substr(i, 2);
    // std::stoi would accept a sign or a leading space, as in "+1", and stop quietly at the first
    // bad character, as in "1g", so both characters are checked first.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw CliError(kExitUsage, what + ": \"" + pair + "\" is not a hex byte");
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

// A real is written as its value; its bytes go beside it only when the value would not give
// them back (a file written by another program may hold a non-canonical encoding).
nlohmann::json FieldJson(const PayloadField& field) {
  if (field.type == PayloadField::Type::kByte) return {{"byte", field.bytes[0]}};
  Real6::Bytes raw{};
  std::copy(field.bytes.begin(), field.bytes.end(), raw.begin());
  const Real6 value = Real6::FromBytes(raw);
  nlohmann::json out = {{"real", value.Value()}};
  if (value.ToBytes() != raw) out["raw"] = Hex(field.bytes);
  return out;
}

// Reads one payload value back. "byte" is looked for first, and "raw" wins over "real", so after a
// change to "real" alone a field that has "raw" still yields the old bytes.
PayloadField FieldFrom(const nlohmann::json& j, const std::string& where) {
  if (j.contains("byte")) {
    const int b = j.at("byte").get<int>();
    if (b < 0 || b > 255) throw CliError(kExitUsage, where + ": a byte must be 0..255");
    return {PayloadField::Type::kByte, {static_cast<std::uint8_t>(b)}};
  }
  if (!j.contains("real")) throw CliError(kExitUsage, where + ": neither \"byte\" nor \"real\"");
  if (j.contains("raw")) {
    std::vector<std::uint8_t> raw = FromHex(j.at("raw").get<std::string>(), where);
    if (raw.size() != 6) throw CliError(kExitUsage, where + ": \"raw\" must hold 6 bytes");
    return {PayloadField::Type::kReal, std::move(raw)};
  }
  const Real6 value(static_cast<long double>(j.at("real").get<double>()));
  const Real6::Bytes bytes = value.ToBytes();
  return {PayloadField::Type::kReal, {bytes.begin(), bytes.end()}};
}

// Of this object LayoutFrom uses the payload, and the number for error messages; kind, name, x, y
// and parameters are there for the reader, so editing them does not change the imported file.
nlohmann::json BlockJson(const Block& b, const std::vector<PayloadField>& payload) {
  nlohmann::json parameters = nlohmann::json::array();
  for (std::size_t i = 0; i < b.ParameterCount(); ++i)
    parameters.push_back({{"name", b.Parameter(i).name}, {"value", b.Parameter(i).value.Value()}});
  nlohmann::json fields = nlohmann::json::array();
  for (const PayloadField& field : payload)
    fields.push_back(FieldJson(field));
  return {{"number", b.number}, {"kind", b.TypeCode()}, {"name", std::string(b.Kind().nameRu)},
          {"x", b.column},      {"y", b.row},           {"parameters", parameters},
          {"payload", fields}};
}

nlohmann::json TrailerJson(const std::vector<std::uint8_t>& bytes) {
  const std::string cp1251(bytes.begin(), bytes.end());
  const std::string text = Cp1251ToUtf8(cp1251);
  nlohmann::json out = {{"text", text}};
  // The text is converted back and compared, so bytes that the conversion does not restore are
  // kept in hex as well.
  if (Utf8ToCp1251(text) != cp1251) out["raw"] = Hex(bytes);
  return out;
}

std::vector<std::uint8_t> TrailerFrom(const nlohmann::json& j) {
  if (j.contains("raw")) return FromHex(j.at("raw").get<std::string>(), "trailer");
  const std::string cp1251 = Utf8ToCp1251(j.at("text").get<std::string>());
  return {cp1251.begin(), cp1251.end()};
}

nlohmann::json SchemeJson(const Scheme& scheme, const SchemeLayout& layout) {
  nlohmann::json records = nlohmann::json::array();
  for (const auto& r : layout.records)
    records.push_back({r[0], r[1], r[2]});
  nlohmann::json blocks = nlohmann::json::array();
  const auto& list = scheme.Blocks();
  for (std::size_t i = 0; i < list.size(); ++i) {
    static const std::vector<PayloadField> kNone;
    // Blocks and payloads are matched by position; a block past the end of the payload list is
    // written with an empty one.
    blocks.push_back(BlockJson(*list[i], i < layout.payloads.size() ? layout.payloads[i] : kNone));
  }
  nlohmann::json descriptions = nlohmann::json::object();
  // The index is the block number, and index 0 belongs to no block; empty descriptions are left
  // out.
  for (std::size_t k = 1; k < scheme.descriptions.size(); ++k)
    if (!scheme.descriptions[k].empty()) descriptions[std::to_string(k)] = scheme.descriptions[k];
  nlohmann::json out = {{"format", kFormatName}, {"version", kFormatVersion},
                        {"records", records},    {"terminated", layout.terminated},
                        {"blocks", blocks},      {"extra", Hex(layout.extra)},
                        {"trailer", nullptr},    {"descriptions", descriptions}};
  if (layout.trailer) out["trailer"] = TrailerJson(*layout.trailer);
  return out;
}

// Checks format and version first, then collects the parts of the layout. A missing required key
// or a wrong type makes the JSON library throw, which RunImport turns into a usage error.
SchemeLayout LayoutFrom(const nlohmann::json& j) {
  if (j.value("format", "") != kFormatName)
    throw CliError(kExitUsage, std::string("not a text form of a scheme (\"format\" is not \"") +
                                   kFormatName + "\")");
  if (j.value("version", 0) != kFormatVersion)
    throw CliError(kExitUsage, "format version " + j.at("version").dump() +
                                   " is not known; this zarvex reads version " +
                                   std::to_string(kFormatVersion));
  SchemeLayout layout;
  for (const auto& r : j.at("records")) {
    std::array<std::uint8_t, 3> record{};
    if (r.size() != 3) throw CliError(kExitUsage, "a record must be [x, y, code]: " + r.dump());
    for (std::size_t i = 0; i < 3; ++i) {
      const int v = r[i].get<int>();
      if (v < 0 || v > 255)
        throw CliError(kExitUsage, "a record value must be 0..255: " + r.dump());
      record[i] = static_cast<std::uint8_t>(v);
    }
    layout.records.push_back(record);
  }
  // terminated, extra and trailer may be missing from the text: the defaults are a terminated
  // record list, no extra bytes and no trailer.
  layout.terminated = j.value("terminated", true);
  for (const auto& block : j.at("blocks")) {
    const std::string where = "block " + block.value("number", nlohmann::json()).dump();
    auto& payload = layout.payloads.emplace_back();
    for (const auto& field : block.at("payload"))
      payload.push_back(FieldFrom(field, where));
  }
  layout.extra = FromHex(j.value("extra", ""), "extra");
  if (j.contains("trailer") && !j.at("trailer").is_null())
    layout.trailer = TrailerFrom(j.at("trailer"));
  return layout;
}

void ReadDescriptions(const nlohmann::json& j, Scheme& into) {
  if (!j.contains("descriptions")) return;
  for (const auto& [key, text] : j.at("descriptions").items()) {
    std::size_t k = 0;
    // A key that is not a number leaves k at 0, which the range check refuses with the same
    // message as a number out of range.
    try {
      k = std::stoul(key);
    } catch (const std::exception&) {
    }
    if (k < 1 || k >= into.descriptions.size())
      throw CliError(kExitUsage, "descriptions: \"" + key + "\" is not a block number 1..255");
    into.descriptions[k] = text.get<std::string>();
  }
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CliError(kExitUsage, "cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int RunExport(const ExportOptions& options) {
  Scheme scheme;
  SchemeLayout layout;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(options.scheme);
    const std::filesystem::path sdf = DescriptionsPath(options.scheme);
    // The descriptions file is optional; without it the export goes on with the scheme file alone.
    if (std::filesystem::exists(sdf)) {
      const std::vector<std::uint8_t> text = ReadFileBytes(sdf);
      DecodeDescriptions({reinterpret_cast<const char*>(text.data()), text.size()}, scheme);
    }
    DecodeScheme(bytes, scheme, &layout);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, e.Reason() + ": " + options.scheme);
  }
  // Encoding the decoded layout again has to give the original bytes; a file for which it does not
  // is refused here, before any output.
  if (EncodeLayout(layout) != bytes)
    throw CliError(kExitUsage, options.scheme +
                                   ": its cell records are cut short, so its text form could not "
                                   "give the same bytes back");
  const std::string text = SchemeJson(scheme, layout).dump(1) + "\n";
  if (options.out.empty()) {
    std::cout << text;
    return kExitOk;
  }
  try {
    WriteFileAtomically(options.out, text);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot write " + options.out + ": " + e.Reason());
  }
  return kExitOk;
}

int RunImport(const ImportOptions& options) {
  nlohmann::json j;
  SchemeLayout layout;
  Scheme scheme;
  try {
    j = nlohmann::json::parse(ReadText(options.json));
    layout = LayoutFrom(j);
    ReadDescriptions(j, scheme);
  } catch (const nlohmann::json::exception& e) {
    throw CliError(kExitUsage, options.json + ": " + e.what());
  } catch (const CliError& e) {
    // Caught and thrown again to put the JSON file's name in front while keeping the exit code, as
    // in "a.json: block 3: a byte must be 0..255".
    throw CliError(e.ExitCode(), options.json + ": " + e.what());
  }
  std::vector<std::uint8_t> bytes;
  SchemeLayout read;
  try {
    // The layout is decoded again from its own encoding. check is thrown away; read serves the
    // comparison below.
    bytes = EncodeLayout(layout);
    Scheme check;
    DecodeScheme(bytes, check, &read);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, options.json + ": does not make a readable scheme: " + e.Reason());
  }
  // The payloads lie one after another in the file, so one cut short would hand its neighbour's
  // values on: every block must read back exactly the values listed for it.
  for (std::size_t i = 0; i < std::max(read.payloads.size(), layout.payloads.size()); ++i) {
    // A payload list missing on one side counts as length 0, so a surplus block with values is
    // caught too. With 3 values listed and 2 read the import stops.
    const std::size_t given = i < layout.payloads.size() ? layout.payloads[i].size() : 0;
    const std::size_t taken = i < read.payloads.size() ? read.payloads[i].size() : 0;
    if (given != taken)
      throw CliError(kExitUsage, options.json + ": does not make a readable scheme: block " +
                                     std::to_string(i + 1) + " reads " + std::to_string(taken) +
                                     " payload values, " + std::to_string(given) + " are listed");
  }
  try {
    // scheme holds just the descriptions here, while the blocks are in bytes. Nothing has been
    // written up to this point, so a refused input leaves an existing output file as it was.
    WriteScheme(bytes, scheme, options.out);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot write " + options.out + ": " + e.Reason());
  }
  return kExitOk;
}

}  // namespace zarvex::cli
