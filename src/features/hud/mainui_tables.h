#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/geometry.h"

// Fixed tables of the HUD: the recharge showcase's looks and two sets of activity types.
namespace corvanth::MainuiTables {

// Base professions 1 to 4, each with its own entry.
inline constexpr int kBaseProfessions = 4;
template <typename T>
using PerProfession = std::array<T, kBaseProfessions>;

// How the recharge showcase of a never-paying role is laid out.
struct GivingShowCfg {
  std::string_view key;
  PerProfession<int> effect_ids;
  PerProfession<int> effect_word_ids;  // The caption's effect.
  PerProfession<Size> hit_size;        // The area that takes taps.
  PerProfession<std::string_view> desc_names;
  PerProfession<Vec2> offest;  // From the screen's right and top edges.
  PerProfession<Vec2> w_pos;   // Of the caption.
  PerProfession<float> rotation;
  PerProfession<float> scale;
};

inline constexpr GivingShowCfg GivingShowCfgList[] = {{
    .key = "wuqi",  // The weapon showcase.
    .effect_ids = {10511, 10512, 10513, 10514},
    .effect_word_ids = {10029, 10029, 10029, 10029},
    .hit_size = {Size(160, 120), Size(160, 120), Size(160, 120), Size(160, 120)},
    .desc_names = {"gs_wq_1", "gs_wq_1", "gs_wq_1", "gs_wq_1"},
    .offest = {Vec2(100, 275), Vec2(100, 275), Vec2(100, 275), Vec2(100, 275)},
    .w_pos = {Vec2(75, 30), Vec2(75, 50), Vec2(75, 50), Vec2(75, 40)},
    .rotation = {0, 0, 0, 0},
    .scale = {1, 1, 1, 1},
}};

// A run of activity types, both ends included, and the mark that they carry.
struct ActTypeRun {
  int first = 0;
  int last = 0;
  int mark = 1;
};

// The activity types whose icons may be hidden, with their marks.
inline constexpr ActTypeRun CanHideActTypeList[] = {
    {2048, 2051}, {2053, 2054}, {2056, 2056}, {2082, 2083},   {2086, 2086},     {2089, 2091},
    {2095, 2096}, {2098, 2098}, {2103, 2106}, {2108, 2110},   {2112, 2112},     {2117, 2117},
    {2119, 2122}, {2125, 2125}, {2128, 2130}, {2132, 2133},   {2158, 2158},     {2169, 2171},
    {2173, 2187}, {2189, 2190}, {4000, 4002}, {10008, 10010}, {10011, 10014, 2}};

// The activity types of the daily round.
inline constexpr ActTypeRun DailyActivityType[] = {
    {1, 1},   {3, 3},   {6, 7},       {9, 9},       {15, 15},    {21, 21},
    {27, 28}, {31, 34}, {3073, 3076}, {3083, 3088}, {3091, 3091}};

// The mark of a type in one of the two lists; none for a type that it lacks.
template <size_t N>
constexpr std::optional<int> MarkOf(const ActTypeRun (&runs)[N], int act_type) {
  for (const ActTypeRun& run : runs) {
    if (act_type >= run.first && act_type <= run.last) return run.mark;
  }
  return std::nullopt;
}

}  // namespace corvanth::MainuiTables
