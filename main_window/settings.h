// The settings the program keeps between runs in the per-user store, under
// the application "Corvane Chess" and the section "Settings": the strength
// level ("Level", the index of the ticked "Computer strength" entry) and the
// zoom ("WSize", the index of the ticked "Zoom" entry). Plain C++, so that the
// game core and the board view can read them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Settings {

inline constexpr const char* kApplication = "Corvane Chess";
inline constexpr const char* kSection = "Settings";

inline constexpr int16_t kLevelCount = 10;
inline constexpr int16_t kZoomCount = 8;

// The window design's choices, kept when nothing usable is stored.
inline constexpr int16_t kDesignLevel = 6;  // "Level 7 - 1 sec"
inline constexpr int16_t kDesignZoom = 1;   // "100 %"

// A stored index: decimal digits with an optional sign, blanks around them
// allowed; nullopt for anything else or a value outside 0..count-1.
std::optional<int16_t> ParseStoredIndex(std::string_view text, int16_t count);

// The stored level 0..9, or nullopt when none is stored or it is unusable.
std::optional<int16_t> StoredLevel();
void StoreLevel(int16_t index);

// The stored zoom index 0..7, read under the key "WSize"; nullopt as above.
std::optional<int16_t> StoredZoom();
// Writes under the key "Wsize": the store compares keys without regard to
// case, so both spellings name one entry.
void StoreZoom(int16_t index);

}  // namespace Settings
