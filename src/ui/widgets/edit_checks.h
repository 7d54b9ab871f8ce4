#pragma once

namespace corvanth {

class EditBox;

// Guards for an edit box's return callback. Lengths are in the display units of NativeBridge: a
// wide character counts two.

// Cuts the text to that length, and tells the player when it did.
void ExamineEditTextNum(EditBox& box, int most_units);
// The same, once all white space is taken out, ideographic spaces included. For names.
void ExamineEditNameNum(EditBox& box, int most_units);

}  // namespace corvanth
