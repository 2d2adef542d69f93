// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <set>

#include <zlib.h>

#include "persist/FileReplace.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"
#include "runs/AnswerLog.h"
#include "runs/ByteCoding.h"

namespace tw::runs {

namespace {

constexpr char kMagic[8] = {'T', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr size_t kKeptBest = 10, kKeptLast = 20;

uint32_t Crc32(std::span<const uint8_t> bytes) {
  return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// The slots file, the start state and the answers, one zlib stream.
std::vector<uint8_t> Pack(const ReplayFile& run, uint64_t& unpacked) {
  ByteWriter body;
  body.Block(run.slotsFile);
  body.Block(run.state);
  body.Block(run.answers);
  uLongf size = compressBound(static_cast<uLong>(body.bytes.size()));
  std::vector<uint8_t> packed(size);
  // Into a buffer of the bound's size zlib fails only short of memory: never a damaged run.
  if (compress2(packed.data(), &size, body.bytes.data(), static_cast<uLong>(body.bytes.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  unpacked = body.bytes.size();
  return packed;
}

bool Unpack(std::span<const uint8_t> packed, uint64_t size, ReplayFile& run) {
  if (size > kLargestReplay) return false;
  std::vector<uint8_t> body(size);
  uLongf got = static_cast<uLongf>(size);
  const int unpackedAs =
      uncompress(body.data(), &got, packed.data(), static_cast<uLong>(packed.size()));
  if (unpackedAs == Z_MEM_ERROR) throw std::bad_alloc();  // the shortage, not a damaged file
  if (unpackedAs != Z_OK || got != size) return false;
  ByteReader r(body);
  const auto slots = r.Block();
  const auto state = r.Block();
  const auto answers = r.Block();
  if (r.failed || !r.AtEnd()) return false;
  run.slotsFile.assign(slots.begin(), slots.end());
  run.state.assign(state.begin(), state.end());
  run.answers.assign(answers.begin(), answers.end());
  return true;
}

ReplayRead Refused(const char* french) {
  return {false, {}, _(french)};
}

bool FitsInt(int64_t v) {
  return v >= INT32_MIN && v <= INT32_MAX;
}

// Takes `count` digits (0: one or more) from the front of `text`.
bool TakeDigits(std::string_view& text, size_t count) {
  size_t k = 0;
  while (k < text.size() && text[k] >= '0' && text[k] <= '9' && (count == 0 || k < count)) ++k;
  if (k == 0 || (count != 0 && k != count)) return false;
  text.remove_prefix(k);
  return true;
}

bool Take(std::string_view& text, std::string_view part) {
  if (text.substr(0, part.size()) != part) return false;
  text.remove_prefix(part.size());
  return true;
}

// The end score a run's file name gives ("2026-12-15-2107-level-12-4450.twr", with "-2" before
// ".twr" for a twin); nothing for a name that is not a run's.
std::optional<long long> RunScore(std::string_view name) {
  if (!TakeDigits(name, 4) || !Take(name, "-") || !TakeDigits(name, 2) || !Take(name, "-") ||
      !TakeDigits(name, 2) || !Take(name, "-") || !TakeDigits(name, 4) || !Take(name, "-level-")) {
    return std::nullopt;
  }
  Take(name, "-");
  if (!TakeDigits(name, 0) || !Take(name, "-")) return std::nullopt;
  const std::string_view from = name;
  Take(name, "-");
  if (!TakeDigits(name, 0)) return std::nullopt;
  const std::string_view score = from.substr(0, from.size() - name.size());
  if (Take(name, "-") && !TakeDigits(name, 0)) return std::nullopt;
  if (name != ".twr") return std::nullopt;
  long long value = 0;
  std::from_chars(score.data(), score.data() + score.size(), value);
  return value;
}

}  // namespace

std::vector<uint8_t> EncodeReplay(const ReplayFile& run) {
  ByteWriter w;
  w.Raw({reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic});
  w.Fixed16(kReplayFormat);
  w.Text(run.gameVersion);
  w.Text(run.date);
  w.Text(run.difficulty);
  w.Signed(run.startLevel);
  w.Signed(run.endLevel);
  w.Signed(run.endScore);
  w.Varint(run.frames);
  w.Text(run.bindings);
  uint64_t unpacked = 0;
  const auto packed = Pack(run, unpacked);
  w.Varint(unpacked);
  w.Block(packed);
  w.Fixed32(Crc32(w.bytes));
  return w.bytes;
}

ReplayRead DecodeReplay(std::span<const uint8_t> bytes, std::string_view ourVersion) {
  ByteReader r(bytes);
  const auto magic = r.Raw(sizeof kMagic);
  if (r.failed || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
    return Refused(N_("Ce fichier n'est pas un enregistrement de partie"));
  }
  const uint16_t format = r.Fixed16();
  if (r.failed) return Refused(N_("Cet enregistrement est incomplet : le fichier a été coupé"));
  if (format > kReplayFormat) {
    return Refused(N_("Cet enregistrement vient d'une version plus récente du jeu"));
  }
  if (format < kReplayFormat) {
    return Refused(N_("Cet enregistrement est d'un format ancien que cette version ne lit plus"));
  }
  ReplayRead read;
  ReplayFile& run = read.run;
  run.gameVersion = r.Text();
  run.date = r.Text();
  run.difficulty = r.Text();
  const int64_t startLevel = r.Signed(), endLevel = r.Signed(), endScore = r.Signed();
  const uint64_t frames = r.Varint();
  run.bindings = r.Text();
  const uint64_t unpacked = r.Varint();
  const auto packed = r.Block();
  const size_t summed = r.Position();
  const uint32_t sum = r.Fixed32();
  if (r.failed) return Refused(N_("Cet enregistrement est incomplet : le fichier a été coupé"));
  if (!r.AtEnd() || sum != Crc32(bytes.first(summed))) {
    return Refused(N_("Cet enregistrement est endommagé"));
  }
  if (CompareVersions(run.gameVersion, ourVersion) > 0) {
    return Refused(N_("Cet enregistrement vient d'une version plus récente du jeu"));
  }
  if (!FitsInt(startLevel) || !FitsInt(endLevel) || !FitsInt(endScore) || frames > UINT32_MAX) {
    return Refused(N_("Cet enregistrement est endommagé"));
  }
  run.startLevel = static_cast<int>(startLevel);
  run.endLevel = static_cast<int>(endLevel);
  run.endScore = static_cast<int>(endScore);
  run.frames = static_cast<uint32_t>(frames);
  uint32_t logged = 0;
  if (!Unpack(packed, unpacked, run) || !CheckLog(run.answers, logged).empty() ||
      logged != run.frames) {
    return Refused(N_("Cet enregistrement est endommagé"));
  }
  read.ok = true;
  return read;
}

ReplayRead ReadReplayFile(const std::string& path, std::string_view ourVersion) {
  const platform::FileRead file = platform::ReadRegularFile(path, kLargestReplay);
  if (file.error == EFBIG) return Refused(N_("Ce fichier est trop grand pour un enregistrement"));
  if (file.error != 0) return {false, {}, path + " : " + persist::FileError(file.error).what()};
  return DecodeReplay({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()},
                      ourVersion);
}

std::string ReplayFileName(const ReplayFile& run) {
  std::string date = run.date;  // "2026-12-15 21:07" -> "2026-12-15-2107"
  std::replace(date.begin(), date.end(), ' ', '-');
  date.erase(std::remove(date.begin(), date.end(), ':'), date.end());
  return date + "-level-" + std::to_string(run.endLevel) + "-" + std::to_string(run.endScore) +
         ".twr";
}

std::vector<std::string> RunsToRemove(std::vector<std::string> names) {
  struct Run {
    std::string name;
    long long score;
  };
  std::vector<Run> runs;
  for (auto& name : names) {
    if (const auto score = RunScore(name)) runs.push_back({name, *score});
  }
  std::set<std::string> kept;
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.name > b.name; });
  for (size_t k = 0; k < runs.size() && k < kKeptLast; ++k) kept.insert(runs[k].name);
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& a, const Run& b) { return a.score > b.score; });
  for (size_t k = 0; k < runs.size() && k < kKeptBest; ++k) kept.insert(runs[k].name);
  std::vector<std::string> removed;
  for (const Run& run : runs) {
    if (!kept.count(run.name)) removed.push_back(run.name);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

void SaveReplay(const std::string& folder, const ReplayFile& run) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw persist::FileError(error.value());
  const std::string name = ReplayFileName(run);
  std::string path = (fs::path(folder) / name).string();
  // Two runs ended in the same minute at the same level and score keep both.
  for (int twin = 2; fs::exists(path, error); ++twin) {
    path =
        (fs::path(folder) / (name.substr(0, name.size() - 4) + "-" + std::to_string(twin) + ".twr"))
            .string();
  }
  const auto bytes = EncodeReplay(run);
  persist::ReplaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  for (const auto& old : RunsToRemove(names)) fs::remove(fs::path(folder) / old, error);
}

int CompareVersions(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    auto number = [](std::string_view& v) {
      unsigned long long n = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      v.remove_prefix(static_cast<size_t>(end - v.data()));
      if (!v.empty()) v.remove_prefix(1);  // the dot, or anything else between numbers
      return ec == std::errc() ? n : 0ull;
    };
    const auto x = number(a), y = number(b);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace tw::runs
