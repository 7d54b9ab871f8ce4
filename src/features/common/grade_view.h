#pragma once

namespace corvanth {

class Sprite;

// A grade in two digit pictures, tens then units. A grade below ten leaves the tens hidden; one
// above 99 shows 99.
void FlushUiGradeView(Sprite& tens, Sprite& units, int grade);

}  // namespace corvanth
