#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"

namespace corvanth {

namespace COLOR3B {
inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color GREEN{1, 171, 38};
inline constexpr Color BLUE{2, 120, 255};
inline constexpr Color PURPLE{224, 34, 232};
inline constexpr Color ORANGE{254, 167, 0};
inline constexpr Color RED{223, 20, 14};
inline constexpr Color YELLOW{255, 255, 0};
inline constexpr Color G_Y{244, 255, 0};
inline constexpr Color GLOD{255, 200, 0};
inline constexpr Color BLACK{0, 0, 0};
// Lifted from a dark brown, which vanishes on the dark rows it is written on, to one that reads.
inline constexpr Color BROWN{200, 150, 105};
inline constexpr Color GRAY{166, 166, 166};
inline constexpr Color PINK{255, 105, 180};
inline constexpr Color DEEP_GREY{72, 72, 72};
inline constexpr Color GREY_BROWN{109, 85, 53};
inline constexpr Color BROWNBLACK{48, 23, 3};
inline constexpr Color DARK_BROWN{47, 22, 3};
// Lightened to read on the dark panels, as a brown still.
inline constexpr Color DEEP_BROWN{190, 128, 88};
// Lifted from a dark brown to one that reads both on the pale row plates and on the dark panels.
inline constexpr Color LIGHT_BROWN{155, 90, 38};
inline constexpr Color SKIN_PINK{200, 177, 133};
inline constexpr Color DARK_GREEN{1, 171, 36};
inline constexpr Color LIGHT_GREEN{40, 243, 40};
inline constexpr Color DARK_BLUE{1, 120, 254};
inline constexpr Color DARK_PURPLE{223, 34, 231};
inline constexpr Color DARK_RED{223, 20, 15};
inline constexpr Color DARK_YELLOW{254, 167, 0};
inline constexpr Color LEMON_YELLOW{243, 242, 50};
inline constexpr Color LIGHT_GRAY{143, 124, 104};
inline constexpr Color SILVER_GRAY{161, 161, 161};
inline constexpr Color DARK_ORANGE{211, 109, 0};
inline constexpr Color QUAL_PINK{255, 83, 136};
inline constexpr Color Y_ORANGE{255, 170, 0};
}  // namespace COLOR3B

namespace COLOR4B {
inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color RED{255, 25, 25, 255};
}  // namespace COLOR4B

// The colours of a graded thing: an item's quality, a camp, the step of a growth line.
class GradeColors {
 public:
  explicit GradeColors(std::map<int, Color> by_grade) : by_grade_(std::move(by_grade)) {}

  std::optional<Color> Find(int grade) const;
  // White for a grade that has no entry.
  Color operator[](int grade) const { return Find(grade).value_or(COLOR3B::WHITE); }

 private:
  std::map<int, Color> by_grade_;
};

// Keyed by the members of GameEnum.
extern const GradeColors ITEM_COLOR;
extern const GradeColors JUHUN_COLOR;
extern const GradeColors EQUIP_COLOR;
extern const GradeColors ITEM_TIP_COLOR;
extern const GradeColors TASK_COLOR;
extern const GradeColors CAMP_COLOR3B;
extern const GradeColors CAMP_COLOR;
extern const GradeColors SEX_COLOR;
extern const GradeColors PROF_COLOR3B;

// Keyed by a step: from 1 in the first table, from 0 in the others.
extern const GradeColors EQUIP_TIP_COLOR;
extern const GradeColors WASH_COLOR3B;
extern const GradeColors PET_COLOR3B;
extern const GradeColors DIANJI_BOOK;
extern const GradeColors CARD_COLOR3B;
extern const GradeColors GRADE_COCOR3B;
extern const GradeColors FAZHEN_COCOR3B;
extern const GradeColors NEW_EQUIP_COLOR;
extern const GradeColors ZHULING_COLOR3B;
extern const GradeColors PET_HALO_COCOR3B;
extern const GradeColors FARM_ELVES_COLOR3B;

// The sign of a sex, with the colour text that goes with it in markup; a sex other than male or
// female has none.
struct SexSign {
  std::string_view sign;
  std::string_view color_text;
};
std::optional<SexSign> GetSexSign(int sex);

// "1eff00", as markup carries a colour.
inline std::string C3b2Str(Color color) { return color.Hex(); }
// A text of the wrong length gives white, and a pair that is not hexadecimal gives 255.
Color Str2C3b(std::string_view text);
Color Str2C4b(std::string_view text);

}  // namespace corvanth
