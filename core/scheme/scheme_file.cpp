#include "core/scheme/scheme_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "core/blocks/payload.h"
#include "core/scheme/file_io.h"
#include "core/text/cp1251.h"

namespace zarvex {
namespace {

constexpr std::uint8_t kTrailerMark = 42;
constexpr std::size_t kMaxTrailer = 255;
constexpr int kDescriptionLines = 255;

// Whether the cell starts a record: one-cell elements and the anchors of large blocks.
bool IsRecorded(const Scheme& scheme, int x, int y) {
  const std::uint8_t code = scheme.CellCode(x, y);
  return code != 0 && (!Scheme::IsLargeCode(code) || scheme.IsBlockAnchor(x, y));
}

void AppendPayloads(const Scheme& scheme, std::vector<std::uint8_t>& out) {
  PayloadWriter writer(out);
  for (const auto& block : scheme.Blocks())
    block->SaveParameters(writer);
}

void PlaceRecord(Scheme& into, int x, int y, std::uint8_t code) {
  const int extent = Scheme::IsLargeCode(code) ? 2 : 0;
  if (!Scheme::InGrid(x + extent, y + extent)) {
    throw SchemeFileError("Cell outside the scheme grid");
  }
  if (Scheme::IsBlockCode(code) && !IsKindCode(code)) throw SchemeFileError("Unknown block code");
  // The editor keeps a free margin around every block, and the grid alone tells blocks apart
  // only thanks to it. A record over a block's cells, or a block touching another, would leave a
  // block listed without its cells and the next save unreadable.
  const int margin = Scheme::IsBlockCode(code) ? 1 : 0;
  for (int i = x - margin; i <= x + extent + margin; ++i) {
    for (int j = y - margin; j <= y + extent + margin; ++j) {
      if (Scheme::IsBlockCode(into.CellCode(i, j))) throw SchemeFileError("Blocks overlap");
    }
  }
  into.StoreCell(x, y, code);
  if (Scheme::IsBlockCode(code) && into.InsertBlock(x, y, code) == nullptr) {
    throw SchemeFileError("More than 255 blocks");
  }
  for (int i = x; i <= x + extent; ++i) {
    for (int j = y; j <= y + extent; ++j)
      into.StoreCell(i, j, code);
  }
}

// Where the block data end: before the trailer when the file ends with its mark.
std::size_t TrailerStart(std::span<const std::uint8_t> bytes, std::size_t recordsEnd) {
  const std::size_t size = bytes.size();
  if (size < 2 || bytes[size - 1] != kTrailerMark) return size;
  const std::size_t n = bytes[size - 2];
  if (size < n + 2 || size - n - 2 < recordsEnd) return size;
  return size - n - 2;
}

using Blocks = std::vector<std::unique_ptr<Block>>;

// Reads the blocks' payloads in order, from the reader's position, until the blocks or the bytes
// run out. A kind whose payload does not tell its length may read its bytes in more than one way;
// when no later block can be read after the likeliest reading, the next is tried, so that a file
// the program wrote always reads back. `reserve[i]` is the least the blocks from i on need.
// Throws the first error met when no reading takes every block.
void LoadPayloads(const Blocks& blocks, PayloadReader& reader, std::size_t dataEnd,
                  const std::vector<std::size_t>& reserve,
                  std::vector<std::vector<PayloadField>>* payloads) {
  struct Choice {
    std::size_t start = 0;
    std::size_t reading = 0;
    std::size_t readings = 1;
  };
  std::vector<Choice> path;
  // Blocks that no reading can get past from a given start; remembered so that a damaged file
  // cannot make the search try the same tail again and again.
  std::set<std::pair<std::size_t, std::size_t>> dead;
  std::optional<SchemeFileError> first;
  bool retried = false;
  std::size_t start = reader.Position();
  std::size_t reading = 0;
  while (path.size() < blocks.size() && start < dataEnd) {
    const std::size_t i = path.size();
    std::size_t readings = 0;
    if (!dead.contains({i, start})) {
      reader.Restart(start, reading);
      reader.SetLimit(dataEnd > reserve[i + 1] ? dataEnd - reserve[i + 1] : 0);
      if (payloads != nullptr) {
        payloads->resize(i);
        reader.LogFieldsTo(&payloads->emplace_back());
      }
      try {
        blocks[i]->LoadParameters(reader);
        path.push_back({start, reading, reader.Readings()});
        start = reader.Position();
        reading = 0;
        continue;
      } catch (const SchemeFileError& e) {
        if (!first) first = e;
      }
      readings = reader.Readings();
    }
    if (reading + 1 < readings) {
      ++reading;
      continue;
    }
    // Block i cannot be read from here: back to the latest block with a reading left.
    dead.insert({i, start});
    retried = true;
    for (;;) {
      if (path.empty()) throw *first;
      const Choice c = path.back();
      path.pop_back();
      if (c.reading + 1 < c.readings) {
        start = c.start;
        reading = c.reading + 1;
        break;
      }
      dead.insert({path.size(), c.start});
    }
  }
  reader.LogFieldsTo(nullptr);
  if (payloads != nullptr) payloads->resize(path.size());
  reader.Restart(start, 0);
  // A block a dropped reading filled, which the bytes no longer reach, is as it was created.
  if (retried) {
    for (std::size_t i = path.size(); i < blocks.size(); ++i)
      blocks[i]->SetDefaults();
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeScheme(const Scheme& scheme) {
  std::vector<std::uint8_t> out;
  for (int x = 0; x < Scheme::kGridSize; ++x) {
    for (int y = 0; y < Scheme::kGridSize; ++y) {
      if (!IsRecorded(scheme, x, y)) continue;
      out.insert(out.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                             scheme.CellCode(x, y)});
    }
  }
  out.push_back(0);
  AppendPayloads(scheme, out);
  std::string trailer = Utf8ToCp1251(scheme.trailerText);
  if (trailer.size() > kMaxTrailer) trailer.resize(kMaxTrailer);
  out.insert(out.end(), trailer.begin(), trailer.end());
  out.push_back(static_cast<std::uint8_t>(trailer.size()));
  out.push_back(kTrailerMark);
  return out;
}

void DecodeScheme(std::span<const std::uint8_t> bytes, Scheme& into, SchemeLayout* layout) {
  SchemeLayout notes;
  notes.terminated = false;
  std::size_t pos = 0;
  // A record cut by the end of the file ends the records, as does the terminating 0.
  while (pos < bytes.size()) {
    const int x = bytes[pos++];
    notes.terminated = x == 0;
    if (x == 0 || pos + 2 > bytes.size()) break;
    const int y = bytes[pos];
    const std::uint8_t code = bytes[pos + 1];
    pos += 2;
    notes.records.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), code});
    if (code != 0) PlaceRecord(into, x, y, code);
  }
  const std::size_t dataEnd = TrailerStart(bytes, pos);

  const auto& blocks = into.Blocks();
  // The smallest number of bytes the blocks after each one still need, so that a kind whose
  // payload does not state its own length knows where its bytes must end.
  std::vector<std::size_t> reserve(blocks.size() + 1, 0);
  for (std::size_t i = blocks.size(); i > 0; --i) {
    reserve[i - 1] = reserve[i] + MinimumPayloadSize(blocks[i - 1]->Kind());
  }
  PayloadReader reader(bytes.first(dataEnd), std::min(pos, dataEnd));
  LoadPayloads(blocks, reader, dataEnd, reserve, layout != nullptr ? &notes.payloads : nullptr);

  if (dataEnd < bytes.size()) {
    const auto text = bytes.subspan(dataEnd, bytes.size() - dataEnd - 2);
    into.trailerText = Cp1251ToUtf8({reinterpret_cast<const char*>(text.data()), text.size()});
    notes.trailer.emplace(text.begin(), text.end());
  }
  if (layout != nullptr) {
    const std::size_t payloadEnd = std::max(reader.Position(), std::min(pos, dataEnd));
    if (payloadEnd < dataEnd)
      notes.extra.assign(bytes.begin() + payloadEnd, bytes.begin() + dataEnd);
    *layout = std::move(notes);
  }
}

bool HasDescriptions(const Scheme& scheme) {
  return std::any_of(scheme.descriptions.begin() + 1, scheme.descriptions.end(),
                     [](const std::string& d) { return !d.empty(); });
}

std::string EncodeDescriptions(const Scheme& scheme) {
  std::string out;
  for (int k = 1; k <= kDescriptionLines; ++k) {
    out += Utf8ToCp1251(scheme.descriptions[static_cast<std::size_t>(k)]);
    out += "\r\n";
  }
  return out;
}

void DecodeDescriptions(std::string_view cp1251, Scheme& into) {
  for (int k = 1; k <= kDescriptionLines; ++k) {
    std::string& description = into.descriptions[static_cast<std::size_t>(k)];
    if (cp1251.empty()) {
      description.clear();
      continue;
    }
    const std::size_t end = cp1251.find('\n');
    std::string_view line = cp1251.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    description = Cp1251ToUtf8(line);
    cp1251.remove_prefix(end == std::string_view::npos ? cp1251.size() : end + 1);
  }
}

std::filesystem::path DescriptionsPath(const std::filesystem::path& schemePath) {
  std::filesystem::path sdf = schemePath;
  return sdf.replace_extension(".sdf");
}

// Both files are written in full before either replaces its old self, and they replace the old
// pair as one, so a failed save leaves the old scheme with its own descriptions.
void WriteScheme(const Scheme& scheme, const std::filesystem::path& path) {
  WriteScheme(EncodeScheme(scheme), scheme, path);
}

void WriteScheme(std::span<const std::uint8_t> bytes, const Scheme& scheme,
                 const std::filesystem::path& path) {
  const std::filesystem::path sdf = DescriptionsPath(path);
  StagedFile schemeFile(path, bytes);
  if (!HasDescriptions(scheme)) {
    StagedFile* files[] = {&schemeFile};
    CommitTogether(files, std::span(&sdf, 1));
    return;
  }
  const std::string text = EncodeDescriptions(scheme);
  StagedFile descriptionsFile(
      sdf, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  StagedFile* files[] = {&schemeFile, &descriptionsFile};
  CommitTogether(files);
}

void ReadScheme(Scheme& scheme, const std::filesystem::path& path) {
  Scheme loaded;
  const std::filesystem::path sdf = DescriptionsPath(path);
  std::error_code ec;
  if (std::filesystem::exists(sdf, ec)) {
    const std::vector<std::uint8_t> text = ReadFileBytes(sdf);
    DecodeDescriptions({reinterpret_cast<const char*>(text.data()), text.size()}, loaded);
  }
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  try {
    DecodeScheme(bytes, loaded);
  } catch (const SchemeFileError& e) {
    throw e.In(path.string());
  }
  scheme.TakeContents(loaded);
  scheme.marked = {1, 1, 0, 0};
}

std::vector<std::uint8_t> EncodeBlockFile(const Scheme& scheme, const CellArea& area) {
  std::vector<std::uint8_t> out;
  for (int x = area.x1; x <= area.x2; ++x) {
    for (int y = area.y1; y <= area.y2; ++y) {
      const std::uint8_t code = IsRecorded(scheme, x, y) ? scheme.CellCode(x, y) : 0;
      out.insert(out.end(), {static_cast<std::uint8_t>(x - area.x1 + 1),
                             static_cast<std::uint8_t>(y - area.y1 + 1), code});
    }
  }
  out.push_back(0);
  AppendPayloads(scheme, out);
  return out;
}

void WriteBlockFile(const Scheme& scheme, const std::filesystem::path& path, const CellArea& area) {
  if (area.Empty()) return;
  WriteFileAtomically(path, EncodeBlockFile(scheme, area));
}

void PasteBlockFile(Scheme& scheme, std::span<const std::uint8_t> bytes, int cx, int cy) {
  std::array<std::array<std::uint8_t, Scheme::kGridSize + 1>, Scheme::kGridSize + 1> buffer{};
  int w = 0;
  int h = 0;
  for (std::size_t pos = 0; pos + 3 <= bytes.size() && bytes[pos] != 0; pos += 3) {
    const int x = bytes[pos];
    const int y = bytes[pos + 1];
    if (x >= Scheme::kGridSize || y >= Scheme::kGridSize) continue;  // not a cell of any area
    buffer[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = bytes[pos + 2];
    w = std::max(w, x);
    h = std::max(h, y);
  }
  for (int x = cx; x < cx + w; ++x) {
    for (int y = cy; y < cy + h; ++y) {
      if (scheme.CellCode(x, y) != 0) scheme.PutCell(x, y, 0);
    }
  }
  for (int x = cx; x <= cx + w; ++x) {
    for (int y = cy; y <= cy + h; ++y) {
      const std::uint8_t code =
          buffer[static_cast<std::size_t>(x - cx + 1)][static_cast<std::size_t>(y - cy + 1)];
      if (code != 0) scheme.PutCell(x, y, code);
    }
  }
  CellArea& m = scheme.marked;
  m.x2 = std::min(cx + m.x2 - m.x1, Scheme::kMaxX);
  m.y2 = std::min(cy + m.y2 - m.y1, Scheme::kMaxY);
  m.x1 = cx;
  m.y1 = cy;
}

void ReadBlockFile(Scheme& scheme, const std::filesystem::path& path, int cx, int cy) {
  PasteBlockFile(scheme, ReadFileBytes(path), cx, cy);
}

}  // namespace zarvex
