/*
 * Runs the tour over a single stop made for the test and reads the faults that it reports about
 * the layout of words. Each test adds a stop named ProbeDialog, whose function opens an alert and
 * then spoils or dresses its layout; the tour calls that function, inspects what shows and returns
 * its findings as one message. The token of a stop has to be held while the tour runs, and the
 * tests let go of one before they add the next under the same name.
 */
#include "app/script/tour_runner.h"

#include <gmock/gmock.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "support/client_fixture.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

// Hides the labels at any depth below the node, but not the node itself, even if it is a label.
void HideWordsBelow(Node& node) {
  for (const auto& child : node.Children()) {
    if (dynamic_cast<Label*>(child.get())) child->SetVisible(false);
    HideWordsBelow(*child);
  }
}

class TourTest : public ClientTest {
 protected:
  // A dialog whose two buttons are laid out as they are, or one on top of the other.
  Token AddDialogStop(bool stacks_buttons) {
    // The function runs later, inside RunTour, so the flag is captured by value; the fixture that
    // it reaches through this outlives the run.
    return Tour::Add("ProbeDialog", [this, stacks_buttons] {
      dialog_ = Alert::Ask({.text = "Are you sure?", .on_ok = [] {}});
      Wait(0.5);
      if (stacks_buttons)
        FindNode("Alert/btn_ok")->SetPosition(FindNode("Alert/btn_cancel")->Position());
    });
  }

  // A dialog with a label of ours placed by `place` beside its OK button.
  Token AddLabelStop(std::function<void(Label& label, Node& ok)> place) {
    return Tour::Add("ProbeDialog", [this, place] {
      dialog_ = Alert::Ask({.text = "Are you sure?", .on_ok = [] {}});
      Wait(0.5);
      Node& ok = *FindNode("Alert/btn_ok");
      // The label becomes a sibling of the button, not its child, so both positions are in the
      // same coordinates and the z-orders compare directly.
      Label& label = ok.Parent()->Add<Label>("Probe words");
      label.SetName("lbl_probe");
      place(label, ok);
    });
  }

  // Returns an empty string when the tour finds nothing, so a check that some words are absent
  // also passes on a clean run, while a check that they are present fails.
  std::string FaultsOfTheStop() {
    const Result<> result = RunTour(GetDriver(), {}, "ProbeDialog");
    return result ? "" : result.Message();
  }

  // Kept in the fixture because the tour inspects the dialog after the stop's function has
  // returned.
  Token dialog_;
};

TEST_F(TourTest, WordsThatCoverOtherWordsInAWindowAreAFault) {
  {
    const Token stop = AddDialogStop(false);
    EXPECT_THAT(FaultsOfTheStop(), Not(HasSubstr("overlap")));
  }
  const Token stop = AddDialogStop(true);
  EXPECT_THAT(FaultsOfTheStop(),
              HasSubstr("ProbeDialog: \"Cancel\" and \"Confirm\" overlap in ui_root/Alert"));
}

TEST_F(TourTest, WordsOffTheirBoxesAreAFault) {
  struct Case {
    const char* what;
    std::function<void(Label&, Node&)> place;
    const char* finding;  // Empty where the words sit as they should.
  };
  const Case cases[] = {
      {"on the button in place of its caption, drawn after it",
       [](Label& label, Node& ok) {
         // With the caption left showing, the probe words would lie on top of other words, which
         // is a fault of its own.
         HideWordsBelow(ok);
         label.SetPosition(ok.Position());
       },
       ""},
      {"under the button",
       [](Label& label, Node& ok) {
         label.SetPosition(ok.Position());
         label.SetZOrder(-1);
       },
       "is hidden under ui_root/Alert/"},
      {"half across the button's edge",
       [](Label& label, Node& ok) {
         // Half the width takes the label from the button's middle to its edge: 60 for a button
         // 120 wide.
         label.SetPosition(ok.Position() + Vec2{ok.ContentSize().width / 2, 0});
       },
       "crosses the edge of ui_root/Alert/"},
      {"cut short by its box",
       [](Label& label, Node& ok) {
         // A box 40 wide is too narrow for "Probe words", so the label ends in an ellipsis.
         // Placing it 60 away from the button keeps the caption out of the finding.
         label.SetBox({40, 0}, Label::Overflow::kEllipsis);
         label.SetPosition(ok.Position() + Vec2{0, 60});
       },
       "\"Probe words\" is cut short at ui_root/Alert/"},
  };
  for (const Case& each : cases) {
    const Token stop = AddLabelStop(each.place);
    const std::string faults = FaultsOfTheStop();
    // Reads the first character, which is the terminating zero for an empty finding. Such a case
    // asks only that the probe words go unmentioned, whatever else is reported.
    if (*each.finding) {
      EXPECT_THAT(faults, HasSubstr(each.finding)) << each.what;
    } else {
      EXPECT_THAT(faults, Not(HasSubstr("Probe words"))) << each.what;
    }
  }
}

// A count that hangs over a button's corner stands on the badge drawn behind it, not on the
// button; with no badge behind it, or with the badge drawn over it, it is a fault.
TEST_F(TourTest, ACountOnABadgeOverAButtonsCornerStandsOnTheBadge) {
  enum class Badge { kBehind, kNone, kInFront };
  const auto stop = [this](Badge badge) {
    return Tour::Add("ProbeDialog", [this, badge] {
      dialog_ = Alert::Ask({.text = "Are you sure?", .on_ok = [] {}});
      Wait(0.5);
      Node& ok = *FindNode("Alert/btn_ok");
      // On a button of 120 by 50 the corner is (100, 30). A badge of 40 by 40 anchored there
      // reaches (140, 70), 20 past both edges, and the count starts inside it at (112, 34).
      const Vec2 corner{ok.ContentSize().width - 20, ok.ContentSize().height - 20};
      if (badge != Badge::kNone) {
        Node& picture = ok.Add<Sprite>("res/xui/common/remind_bg.png", Size(40, 40));
        picture.SetAnchor(kAnchorBottomLeft);
        picture.SetPosition(corner);
        if (badge == Badge::kInFront) picture.SetZOrder(2);
      }
      Label& count = ok.Add<Label>("7");
      count.SetName("lbl_probe");
      count.SetAnchor(kAnchorBottomLeft);
      count.SetPosition(corner + Vec2{12, 4});
      // Puts the count between the two badges: one left at the default order is drawn below it,
      // one at 2 above it.
      count.SetZOrder(1);
    });
  };
  {
    const Token behind = stop(Badge::kBehind);
    EXPECT_THAT(FaultsOfTheStop(), Not(HasSubstr("lbl_probe")));
  }
  for (const Badge badge : {Badge::kNone, Badge::kInFront}) {
    const Token other = stop(badge);
    EXPECT_THAT(FaultsOfTheStop(), HasSubstr("lbl_probe leaves its frame ui_root/Alert/"));
  }
}

// Words may cross the edge of a glow laid at part opacity behind them, not that of a plate.
TEST_F(TourTest, WordsMayCrossTheEdgeOfAGlowBehindThem) {
  // 255 is fully opaque and stands for the plate; 120 lets what is behind show through and stands
  // for the glow.
  for (const int opacity : {120, 255}) {
    const Token stop = AddLabelStop([opacity](Label& label, Node& ok) {
      Node& glow = ok.Parent()->Add<Sprite>("res/xui/common/shade.png", Size(60, 60));
      glow.SetName("img_probe_glow");
      glow.SetOpacity(opacity);
      glow.SetZOrder(-1);
      glow.SetPosition(ok.Position() + Vec2{0, 80});
      // The picture is 60 wide, so 30 to the side puts the middle of the words on its edge. Its
      // distance of 80 from the button keeps the button out of the finding.
      label.SetPosition(glow.Position() + Vec2{30, 0});
    });
    const std::string faults = FaultsOfTheStop();
    if (opacity < 255) {
      EXPECT_THAT(faults, Not(HasSubstr("img_probe_glow")));
    } else {
      EXPECT_THAT(faults,
                  HasSubstr("crosses the edge of ui_root/Alert/layout_alert/img_probe_glow"));
    }
  }
}

}  // namespace
}  // namespace corvanth
