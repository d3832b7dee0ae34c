#include "main_window/settings.h"

#include <charconv>
#include <string>

#include "platform/settings_store.h"

namespace Settings {
namespace {

std::optional<int16_t> ReadIndex(const char* key, int16_t count) {
  return ParseStoredIndex(Platform::GetSetting(kApplication, kSection, key, ""), count);
}

void WriteIndex(const char* key, int16_t index) {
  Platform::SaveSetting(kApplication, kSection, key, std::to_string(index));
}

}  // namespace

std::optional<int16_t> ParseStoredIndex(std::string_view text, int16_t count) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value >= count) return std::nullopt;
  return static_cast<int16_t>(value);
}

std::optional<int16_t> StoredLevel() { return ReadIndex("Level", kLevelCount); }
void StoreLevel(int16_t index) { WriteIndex("Level", index); }

std::optional<int16_t> StoredZoom() { return ReadIndex("WSize", kZoomCount); }
void StoreZoom(int16_t index) { WriteIndex("Wsize", index); }

}  // namespace Settings
