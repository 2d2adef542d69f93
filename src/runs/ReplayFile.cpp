// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ReplayFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <set>

#include <zlib.h>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"
#include "runs/ByteCoding.h"
#include "runs/CommandLog.h"

namespace tw::runs {

namespace {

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
  if (size > kLargestBody) return false;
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

constexpr const char* kCut = N_("Cet enregistrement est incomplet : le fichier a été coupé");
constexpr const char* kDamaged = N_("Cet enregistrement est endommagé");
constexpr const char* kNewer = N_("Cet enregistrement vient d'une version plus récente du jeu");
constexpr const char* kOlder =
    N_("Cet enregistrement a été fait par une version plus ancienne du jeu, que celle-ci ne lit "
       "plus");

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

// What a run's file name gives ("2026-12-15-2107-level-12-4450.twr", with "-2" before ".twr"
// for a twin): its end score and its twin's number (1 for the plain name); nothing for a name
// that is not a run's.
struct NameParts {
  long long score = 0;
  long long twin = 1;
};
std::optional<NameParts> RunName(std::string_view name) {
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
  NameParts parts;
  if (Take(name, "-")) {
    const std::string_view twin = name;
    if (!TakeDigits(name, 0)) return std::nullopt;
    std::from_chars(twin.data(), twin.data() + (twin.size() - name.size()), parts.twin);
  }
  if (name != ".twr") return std::nullopt;
  std::from_chars(score.data(), score.data() + score.size(), parts.score);
  return parts;
}

// "0.1.0-rc1" as its numbers ("0", "1", "0", without leading zeros) and its tag ("rc1").
struct VersionParts {
  std::vector<std::string_view> numbers;
  std::string_view tag;
  bool tagged = false;
};

VersionParts SplitVersion(std::string_view v) {
  VersionParts parts;
  if (const size_t dash = v.find('-'); dash != std::string_view::npos) {
    parts.tag = v.substr(dash + 1);
    parts.tagged = true;
    v = v.substr(0, dash);
  }
  while (!v.empty()) {
    const size_t dot = v.find('.');
    std::string_view number = v.substr(0, dot);
    v = dot == std::string_view::npos ? std::string_view{} : v.substr(dot + 1);
    size_t digits = 0;
    while (digits < number.size() && number[digits] >= '0' && number[digits] <= '9') ++digits;
    number = number.substr(0, digits);  // what follows a number's digits does not count
    while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);
    parts.numbers.push_back(number.empty() ? "0" : number);
  }
  return parts;
}

// Numbers of any length, as texts of digits without leading zeros.
int CompareNumbers(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The run's start and score as its header says, without reading its body.
std::optional<KeptRun> ReadKeptRun(const std::string& folder, const std::string& name) {
  const auto parts = RunName(name);
  if (!parts) return std::nullopt;
  KeptRun run{name, 0, parts->score};
  const platform::FileRead file = platform::ReadRegularFile(folder + name, kLargestReplay);
  const auto bytes =
      std::span(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  ByteReader r(bytes);
  const auto magic = r.Raw(sizeof kMagic);
  if (r.failed || std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0 ||
      r.Fixed16() != kReplayFormat) {
    return run;
  }
  r.Text();
  const int64_t start = r.Signed();
  r.Text();
  r.Text();
  r.Signed();
  r.Signed();
  const int64_t endScore = r.Signed();
  if (!r.failed) {
    run.startMs = start;
    run.score = endScore;
  }
  return run;
}

// Twins of ours that a killed game left in the folder ("….twr.tmp-XXXXXX"): only under the
// folder's lock, where no other copy is writing one.
void RemoveLeftoverTemporaries(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const size_t run = name.find(".twr.tmp");
    if (run == std::string::npos || !persist::IsTwinName(name, name.substr(0, run + 4))) continue;
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace

size_t BodySize(const ReplayFile& run) {
  ByteWriter sizes;
  sizes.Varint(run.slotsFile.size());
  sizes.Varint(run.state.size());
  sizes.Varint(run.answers.size());
  return sizes.bytes.size() + run.slotsFile.size() + run.state.size() + run.answers.size();
}

std::vector<uint8_t> EncodeReplay(const ReplayFile& run) {
  ByteWriter w;
  w.Raw({reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic});
  w.Fixed16(kReplayFormat);
  w.Text(run.gameVersion);
  w.Signed(run.startMs);
  w.Text(run.date);
  w.Text(run.difficulty);
  w.Signed(run.startLevel);
  w.Signed(run.endLevel);
  w.Signed(run.endScore);
  w.Varint(run.frames);
  w.Byte(static_cast<uint8_t>(run.end));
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
  if (r.failed) return Refused(kCut);
  if (format > kReplayFormat) return Refused(kNewer);
  if (format < kReplayFormat) return Refused(kOlder);
  ReplayRead read;
  ReplayFile& run = read.run;
  run.gameVersion = r.Text();
  run.startMs = r.Signed();
  run.date = r.Text();
  run.difficulty = r.Text();
  const int64_t startLevel = r.Signed(), endLevel = r.Signed(), endScore = r.Signed();
  const uint64_t frames = r.Varint();
  const uint8_t end = r.Byte();
  run.bindings = r.Text();
  const uint64_t unpacked = r.Varint();
  const auto packed = r.Block();
  const size_t summed = r.Position();
  const uint32_t sum = r.Fixed32();
  if (r.failed) return Refused(kCut);
  if (!r.AtEnd() || sum != Crc32(bytes.first(summed))) return Refused(kDamaged);
  if (CompareVersions(run.gameVersion, ourVersion) > 0) return Refused(kNewer);
  if (!FitsInt(startLevel) || !FitsInt(endLevel) || !FitsInt(endScore) || frames > UINT32_MAX ||
      end > static_cast<uint8_t>(RunEnd::LimitReached)) {
    return Refused(kDamaged);
  }
  run.startLevel = static_cast<int>(startLevel);
  run.endLevel = static_cast<int>(endLevel);
  run.endScore = static_cast<int>(endScore);
  run.frames = static_cast<uint32_t>(frames);
  run.end = static_cast<RunEnd>(end);
  uint32_t logged = 0;
  if (!Unpack(packed, unpacked, run) || !CheckLog(run.answers, logged).empty() ||
      logged != run.frames) {
    return Refused(kDamaged);
  }
  read.ok = true;
  return read;
}

ReplayRead ReadReplayFile(const std::string& path, std::string_view ourVersion) {
  const platform::FileRead file = platform::ReadRegularFile(path, kLargestReplay);
  ReplayRead read;
  if (file.error == EFBIG) {
    read.error = _("Ce fichier est trop grand pour un enregistrement");
  } else if (file.error != 0) {
    return {false, {}, persist::FileError(file.error, path).what()};
  } else {
    read = DecodeReplay({reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()},
                        ourVersion);
  }
  if (!read.ok) read.error = persist::FillIn(_("%s : %s"), {path, read.error});
  return read;
}

std::string ReplayFileName(const ReplayFile& run) {
  std::string date = run.date;  // "2026-12-15 21:07" -> "2026-12-15-2107"
  std::replace(date.begin(), date.end(), ' ', '-');
  date.erase(std::remove(date.begin(), date.end(), ':'), date.end());
  return date + "-level-" + std::to_string(run.endLevel) + "-" + std::to_string(run.endScore) +
         ".twr";
}

std::vector<std::string> RunsToRemove(std::vector<KeptRun> runs, const std::string& written,
                                      const std::vector<std::string>& named) {
  // Latest first: by the recorded start, then twins by their number, the higher the later.
  auto twin = [](const std::string& name) { return RunName(name).value_or(NameParts{}).twin; };
  std::sort(runs.begin(), runs.end(), [&](const KeptRun& a, const KeptRun& b) {
    if (a.startMs != b.startMs) return a.startMs > b.startMs;
    const long long ta = twin(a.name), tb = twin(b.name);
    return ta != tb ? ta > tb : a.name > b.name;
  });
  std::set<std::string> kept(named.begin(), named.end());
  kept.insert(written);
  for (size_t k = 0; k < runs.size() && k < kKeptLast; ++k) kept.insert(runs[k].name);
  std::stable_sort(runs.begin(), runs.end(),
                   [](const KeptRun& a, const KeptRun& b) { return a.score > b.score; });
  for (size_t k = 0; k < runs.size() && k < kKeptBest; ++k) kept.insert(runs[k].name);
  std::vector<std::string> removed;
  for (const KeptRun& run : runs) {
    if (!kept.count(run.name)) removed.push_back(run.name);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

std::string SaveReplay(const std::string& folder, const ReplayFile& run,
                       const std::vector<std::string>& named) {
  namespace fs = std::filesystem;
  const std::string shownFolder =
      folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
  std::error_code error;
  fs::create_directories(shownFolder, error);
  const fs::file_status folderIs = fs::status(shownFolder, error);
  if (error) throw persist::FileError(error.value(), shownFolder);
  if (!fs::is_directory(folderIs)) throw persist::FileError(ENOTDIR, shownFolder);
  if (BodySize(run) > kLargestBody) throw persist::FileError(EFBIG, shownFolder);
  const std::string dir = shownFolder + "/";
  // Another copy saving at the same moment waits here; it finds the name taken.
  const persist::FileLock lock(dir + "runs");
  RemoveLeftoverTemporaries(dir);
  const auto bytes = EncodeReplay(run);
  const std::string name = ReplayFileName(run);
  // A twin takes the number after the highest of its name's twins still here, so that twins
  // stay in the order they were written when the older ones are removed.
  const std::string stem = name.substr(0, name.size() - 4);
  long long twin = 1;
  bool taken = false;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    const std::string other = entry.path().filename().string();
    const auto parts = RunName(other);
    if (!parts || (other != name && other.rfind(stem + "-", 0) != 0)) continue;
    if (other != name && other != stem + "-" + std::to_string(parts->twin) + ".twr") continue;
    taken = true;
    twin = std::max(twin, parts->twin);
  }
  if (taken) ++twin;
  std::string written;
  for (; written.empty(); ++twin) {
    const std::string candidate =
        twin == 1 ? name : name.substr(0, name.size() - 4) + "-" + std::to_string(twin) + ".twr";
    if (persist::CreateFileOnce(dir + candidate,
                                {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
      written = candidate;
    }
  }
  std::vector<KeptRun> runs;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (auto kept = ReadKeptRun(dir, entry.path().filename().string())) runs.push_back(*kept);
  }
  for (const auto& old : RunsToRemove(runs, written, named)) fs::remove(dir + old, error);
  return dir + written;
}

int CompareVersions(std::string_view a, std::string_view b) {
  const VersionParts x = SplitVersion(a), y = SplitVersion(b);
  for (size_t k = 0; k < std::max(x.numbers.size(), y.numbers.size()); ++k) {
    const std::string_view p = k < x.numbers.size() ? x.numbers[k] : "0";
    const std::string_view q = k < y.numbers.size() ? y.numbers[k] : "0";
    if (const int c = CompareNumbers(p, q)) return c;
  }
  if (x.tagged != y.tagged) return x.tagged ? -1 : 1;
  const int c = x.tag.compare(y.tag);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace tw::runs
