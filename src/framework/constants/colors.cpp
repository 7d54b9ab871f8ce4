/*
 * Holds the colours that go with grades, qualities, camps, sexes and professions, and turns hex
 * text into colours. Each table maps a number to a colour and is built once at start-up; a number
 * it lacks gives nothing, so the caller picks the fallback. Text that is too short is logged and
 * becomes WHITE as a whole, while a bad pair of digits costs only its own component.
 */
#include "framework/constants/colors.h"

#include <charconv>
#include <initializer_list>

#include "base/log.h"
#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace COLOR3B;
using namespace GameEnum;

constexpr size_t kRgbDigits = 6;

// Gives the colours to consecutive grades: Steps(1, {BLUE, PURPLE}) makes 1 BLUE and 2 PURPLE.
GradeColors Steps(int first, std::initializer_list<Color> colors) {
  std::map<int, Color> by_grade;
  for (const Color color : colors) by_grade[first++] = color;
  return GradeColors(std::move(by_grade));
}

// The tens of a profession code count its transfers, which leave the colour alone.
GradeColors ProfessionColors() {
  std::map<int, Color> by_prof;
  // Each round adds the same four professions one ten higher, so a code with transfers is found
  // directly and needs no remainder taken at lookup.
  for (int tens = 0; tens < ROLE_PROF_54; tens += 10) {
    by_prof[tens + ROLE_PROF_1] = by_prof[tens + ROLE_PROF_4] = DARK_BLUE;
    by_prof[tens + ROLE_PROF_2] = by_prof[tens + ROLE_PROF_3] = DARK_PURPLE;
  }
  return GradeColors(std::move(by_prof));
}

uint8_t Component(std::string_view text, size_t index) {
  // The start is held to the text's length because substr throws beyond it. Past the end the
  // digits are empty, which fails to parse and gives 255.
  const std::string_view digits = text.substr(std::min(index * 2, text.size()), 2);
  const char* end = digits.data() + digits.size();
  uint8_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // The parse must use up all the digits: "1g" would otherwise pass as 1. Two hex digits reach at
  // most 255, so the value cannot overflow.
  return error == std::errc() && stop == end ? value : 255;
}

}  // namespace

const GradeColors ITEM_COLOR({{ITEM_COLOR_WHITE, WHITE},
                              {ITEM_COLOR_GREEN, DARK_GREEN},
                              {ITEM_COLOR_BLUE, DARK_BLUE},
                              {ITEM_COLOR_PURPLE, PURPLE},
                              {ITEM_COLOR_ORANGE, DARK_ORANGE},
                              {ITEM_COLOR_RED, RED},
                              {ITEM_COLOR_PINK, QUAL_PINK}});
const GradeColors JUHUN_COLOR({{JUHUN_COLOR_WHITE, WHITE},
                               {JUHUN_COLOR_BLUE, DARK_BLUE},
                               {JUHUN_COLOR_PURPLE, PURPLE},
                               {JUHUN_COLOR_ORANGE, ORANGE},
                               {JUHUN_COLOR_RED, RED}});
const GradeColors EQUIP_COLOR({{EQUIP_COLOR_GREEN, DARK_GREEN},
                               {EQUIP_COLOR_BLUE, DARK_BLUE},
                               {EQUIP_COLOR_PURPLE, PURPLE},
                               {EQUIP_COLOR_ORANGE, ORANGE},
                               {EQUIP_COLOR_RED, RED},
                               {EQUIP_COLOR_TEMP, G_Y}});
// Has the same keys as EQUIP_COLOR but not the same colours, so the two cannot stand in for each
// other.
const GradeColors ITEM_TIP_COLOR({{EQUIP_COLOR_GREEN, GREEN},
                                  {EQUIP_COLOR_BLUE, BLUE},
                                  {EQUIP_COLOR_PURPLE, PURPLE},
                                  {EQUIP_COLOR_ORANGE, ORANGE},
                                  {EQUIP_COLOR_RED, RED},
                                  {EQUIP_COLOR_TEMP, QUAL_PINK}});
const GradeColors TASK_COLOR({{TASK_TYPE_ZHU, WHITE},
                              {TASK_TYPE_ZHI, GREEN},
                              {TASK_TYPE_RI, BLUE},
                              {TASK_TYPE_HU, PURPLE},
                              {TASK_TYPE_MENG, ORANGE}});
const GradeColors CAMP_COLOR3B(
    {{ROLE_CAMP_0, WHITE}, {ROLE_CAMP_1, ORANGE}, {ROLE_CAMP_2, GREEN}, {ROLE_CAMP_3, BLUE}});
const GradeColors CAMP_COLOR({{ROLE_CAMP_0, WHITE},
                              {ROLE_CAMP_1, Color::Rgb(0xff7f00)},
                              {ROLE_CAMP_2, Color::Rgb(0x1eff00)},
                              {ROLE_CAMP_3, Color::Rgb(0x36c4ff)}});
const GradeColors SEX_COLOR({{MALE, DARK_BLUE}, {FEMALE, DARK_PURPLE}});
const GradeColors PROF_COLOR3B = ProfessionColors();

// Grades start at 1 here, unlike the lists below, so grade 0 has no colour. From grade 4 on they
// are all RED.
const GradeColors EQUIP_TIP_COLOR =
    Steps(1, {BLUE, PURPLE, ORANGE, RED, RED, RED, RED, RED, RED, RED, RED, RED, RED, RED, RED});
// Three grades share each colour after WHITE: 1 to 3 are GREEN, 4 to 6 BLUE, 7 to 9 PURPLE and 10
// to 12 ORANGE.
const GradeColors WASH_COLOR3B = Steps(0, {WHITE, GREEN, GREEN, GREEN, BLUE, BLUE, BLUE, PURPLE,
                                           PURPLE, PURPLE, ORANGE, ORANGE, ORANGE});
const GradeColors PET_COLOR3B = Steps(0, {WHITE, GREEN, BLUE, PURPLE, ORANGE, RED});
const GradeColors DIANJI_BOOK = Steps(0, {DARK_GREEN, BLUE, PURPLE, G_Y, RED});
const GradeColors CARD_COLOR3B = Steps(0, {BLUE, PURPLE, ORANGE, RED});
const GradeColors GRADE_COCOR3B =
    Steps(0, {GLOD, GREEN, GREEN, BLUE, BLUE, BLUE, BLUE, PURPLE, PURPLE, PURPLE, ORANGE, ORANGE});
const GradeColors FAZHEN_COCOR3B =
    Steps(0, {WHITE, GREEN, GREEN, BLUE, BLUE, PURPLE, PURPLE, ORANGE, ORANGE, RED, RED});
const GradeColors NEW_EQUIP_COLOR = Steps(0, {WHITE, GREEN, BLUE, PURPLE, ORANGE});
const GradeColors ZHULING_COLOR3B = Steps(0, {BLUE, GREEN, RED, PURPLE});
// This and the next are copies made at start-up. Objects in one source file are initialised from
// top to bottom, so both must stay below PET_COLOR3B.
const GradeColors PET_HALO_COCOR3B = PET_COLOR3B;
const GradeColors FARM_ELVES_COLOR3B = PET_COLOR3B;

std::optional<Color> GradeColors::Find(int grade) const {
  // The namespace is spelled out because the member Find hides the free function of that name.
  const Color* color = corvanth::Find(by_grade_, grade);
  return color ? std::optional(*color) : std::nullopt;
}

std::optional<SexSign> GetSexSign(int sex) {
  if (sex == MALE) return SexSign{"♂", "00ffff"};
  if (sex == FEMALE) return SexSign{"♀", "db70db"};
  return std::nullopt;
}

Color Str2C3b(std::string_view text) {
  if (text.size() != kRgbDigits) {
    Log("Str2C3b");
    return WHITE;
  }
  // Six digits leave nothing for the fourth component, which becomes 255.
  return Str2C4b(text);
}

Color Str2C4b(std::string_view text) {
  if (text.size() < kRgbDigits) {
    Log("Str2C4b");
    return WHITE;
  }
  // "1eff00" gives 30, 255, 0 and 255. A seventh character is read alone as the fourth component,
  // so "1eff00a" ends in 10, and anything after the eighth is ignored.
  return {Component(text, 0), Component(text, 1), Component(text, 2), Component(text, 3)};
}

}  // namespace corvanth
