#include "fuzz_target.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {

void Fuzz(std::string_view input) {
  RichText text;
  text.SetBox({300, 0});
  text.Set(input);
  text.SetMaxLines(2);
  text.Set(input, {.from_player = true});
  text.Set(Colored(EscapeMarkup(input), kWhite));
}

}  // namespace corvanth
