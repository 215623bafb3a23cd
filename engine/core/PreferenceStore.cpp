#include "engine/core/PreferenceStore.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceWriter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

static_assert(sizeof(int) == 4, "preference ints are saved as 32-bit values");

constexpr int kFormatVersion = 1;
// Indexed by the alternative of the stored value: int, float, string.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

bool SameValue(int held, int value) {
  return held == value;
}
// Bits, not ==: -0 differs from 0 and a NaN equals itself, so a change is never missed.
bool SameValue(float held, float value) {
  return Bits(held) == Bits(value);
}
bool SameValue(const std::string& held, std::string_view value) {
  return held == value;
}

void AppendHexOfBits(std::string& text, float value) {
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08x", Bits(value));
  JsonText::AppendString(text, hex);
}

std::optional<float> FloatOfHex(std::string_view text) {
  if (text.size() != 10 || !text.starts_with("0x")) return std::nullopt;
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::bit_cast<float>(bits);
}

// The shortest text that reads back as this float ("0.1", not 0.10000000149011612), as a double
// for the JSON writer, which prints doubles with round-trip digits. The reader parses a double
// and narrows it; where that double rounding would land on another float, the exact widening
// is written instead.
double FileNumber(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0.0;
  std::from_chars(text, end, shortest);
  const bool readsBack = Bits(static_cast<float>(shortest)) == Bits(value);
  return readsBack ? shortest : static_cast<double>(value);
}

struct ValueEncoder {
  std::string& text;

  void operator()(int value) const { JsonText::AppendInt(text, value); }
  // JSON has no inf or NaN, hence their bits.
  void operator()(float value) const {
    if (std::isfinite(value)) {
      JsonText::AppendNumber(text, FileNumber(value));
    } else {
      AppendHexOfBits(text, value);
    }
  }
  void operator()(const std::string& value) const { JsonText::AppendString(text, value); }
};

std::optional<int> DecodeInt(const json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= kMin && number <= kMax) return static_cast<int>(number);
  }
  return std::nullopt;
}

std::optional<float> DecodeFloat(const json& value) {
  if (value.is_string()) return FloatOfHex(value.get_ref<const std::string&>());
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Halfway between the largest float and 2^128: from here on a number rounds to infinity, which
  // a written file never holds as a number, so it is a bad hand edit.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  if (!(std::fabs(number) < kRoundsToInfinity)) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::string> DecodeString(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// An entry is an object with one member named after its type. Templated on the store's value
// type, which is private to the store.
template <typename Value>
std::optional<Value> DecodeEntry(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& type = entry.begin().key();
  const json& value = entry.begin().value();
  std::optional<Value> decoded;
  if (type == kTypeNames[0]) {
    if (auto number = DecodeInt(value)) decoded.emplace(*number);
  } else if (type == kTypeNames[1]) {
    if (auto number = DecodeFloat(value)) decoded.emplace(*number);
  } else if (type == kTypeNames[2]) {
    if (auto text = DecodeString(value)) decoded.emplace(std::move(*text));
  }
  return decoded;
}

// Why a good file has not this shape, or empty when it has.
std::string ShapeProblem(const json& root) {
  if (!root.is_object()) return "is not a JSON object";
  const auto version = root.find("version");
  if (version == root.end()) return "has no version";
  if (*version != kFormatVersion) return "has version " + version->dump() + ", not 1";
  const auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object()) return "has no \"entries\" object";
  return {};
}

fs::path FreeAsideName(const fs::path& file) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  fs::path base = file;
  base +=
      ".broken-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  fs::path name = base;
  std::error_code ignored;
  for (int copy = 2; fs::exists(name, ignored); ++copy) {
    name = base;
    name += "-" + std::to_string(copy);
  }
  return name;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file, PreferenceWriteThread thread)
    : m_file(std::move(file)), m_writer(std::make_unique<PreferenceWriter>(m_file, thread)) {
  Load();
}

// The writer, destroyed after this body, waits for the snapshot handed over here.
PreferenceStore::~PreferenceStore() {
  Commit();
}

template <typename T, typename Argument>
void PreferenceStore::Set(std::string_view key, Argument value) {
  const auto entry = m_entries.find(key);
  if (entry == m_entries.end()) {
    m_entries.emplace(std::string(key), Value(std::in_place_type<T>, value));
  } else if (T* held = std::get_if<T>(&entry->second)) {
    if (SameValue(*held, value)) return;
    *held = value;  // a string keeps its buffer
  } else {
    entry->second.template emplace<T>(value);
  }
  m_dirty = true;
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto entry = m_entries.find(key);
  return entry == m_entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Set<int>(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set<float>(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, value);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  if (const float* value = Find<float>(key)) return *value;
  const int* whole = Find<int>(key);
  return whole ? static_cast<float>(*whole) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return m_entries.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto entry = m_entries.find(key);
  if (entry == m_entries.end()) return;
  m_entries.erase(entry);
  m_dirty = true;
}

void PreferenceStore::DeleteAll() {
  if (m_entries.empty()) return;
  m_entries.clear();
  m_dirty = true;
}

void PreferenceStore::Commit() {
  if (m_writer) {
    m_writer->LogFailures();
    if (m_dirty || m_writer->lastWriteFailed()) {
      Serialise(m_snapshot);
      m_writer->Submit(m_snapshot);
    }
  }
  m_dirty = false;
}

void PreferenceStore::CommitIfDirty() {
  if (m_dirty) {
    Commit();
  } else if (m_writer && m_writer->hasFailureToLog()) {
    m_writer->LogFailures();
  }
}

bool PreferenceStore::Flush() {
  // Bound to a file but without a writer: the file could not be moved aside and nothing saves.
  if (!m_writer) return m_file.empty();
  return m_writer->Flush();
}

void PreferenceStore::Load() {
  std::error_code error;
  if (fs::status(m_file, error).type() == fs::file_type::not_found) return;
  std::string problem;
  const std::optional<std::string> text = JsonFile::ReadText(m_file, problem);
  if (text) problem = Parse(*text);
  if (!problem.empty()) KeepAside(problem);
}

std::string PreferenceStore::Parse(const std::string& text) {
  const std::string name = m_file.string();
  if (text.empty()) return name + " is empty";
  // What a power cut can leave of a file whose blocks were allocated but never written.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == '\0'; })) {
    return name + " holds only zero bytes";
  }
  std::string problem;
  const std::optional<json> root = JsonFile::TryParse(text, m_file, problem);
  if (!root) return problem;
  if (std::string shape = ShapeProblem(*root); !shape.empty()) return name + " " + shape;
  for (const auto& [key, entry] : root->at("entries").items()) {
    if (std::optional<Value> value = DecodeEntry<Value>(entry)) {
      m_entries.emplace(key, std::move(*value));
    } else {
      Log::Warning("Preferences file " + name + ": skipped entry \"" + key +
                   "\" of unknown type or value " + entry.dump());
    }
  }
  return {};
}

// The broken file is kept, never overwritten, so a player's progress can still be recovered.
void PreferenceStore::KeepAside(std::string_view problem) {
  const fs::path aside = FreeAsideName(m_file);
  std::error_code error;
  fs::rename(m_file, aside, error);
  const std::string start = "Preferences file " + std::string(problem);
  if (!error) {
    Log::Warning(start + "; kept it as " + aside.string() + " and started from defaults");
    return;
  }
  const std::string notKept = start + "; could not keep it aside as " + aside.string() + " (" +
                              error.message() + "); starting from defaults";
  std::error_code ignored;
  const fs::file_type type = fs::status(m_file, ignored).type();
  if (type == fs::file_type::regular || type == fs::file_type::not_found) {
    Log::Warning(notKept);
    return;
  }
  // A save renames its file over the path, which would replace a FIFO or the like for good.
  m_writer.reset();
  Log::Error(notKept + " and saving nothing");
}

// The layout nlohmann::json's dump gives the document with an indent of 2, as files have always
// had it: members in key order, "entries" before "version". Written piece by piece into the kept
// buffer, since building the document would allocate every entry at every commit. Replacing bad
// UTF-8 keeps one odd string from stopping the save of everything else.
void PreferenceStore::Serialise(std::string& text) const {
  text.assign("{\n  \"entries\": ");
  if (m_entries.empty()) {
    text += "{}";
  } else {
    const char* separator = "{\n    ";
    for (const auto& [key, value] : m_entries) {
      text += separator;
      JsonText::AppendString(text, key);
      text += ": {\n      \"";
      text += kTypeNames[value.index()];
      text += "\": ";
      std::visit(ValueEncoder{text}, value);
      text += "\n    }";
      separator = ",\n    ";
    }
    text += "\n  }";
  }
  text += ",\n  \"version\": ";
  JsonText::AppendInt(text, kFormatVersion);
  text += "\n}\n";
}

}  // namespace engine
