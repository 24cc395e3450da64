/*
 * Checks the tooltip helpers without a widget. It covers how the caption text is built, where the
 * frame goes around a measured label, and which calls PrepareToolTip makes on the shared tooltip,
 * as logged by RecordingToolTip.
 */
#include "controls/tooltip.h"

#include <gtest/gtest.h>

#include "button_fixture.h"

using namespace vantorra::controls;
using vantorra::testsupport::RecordingToolTip;

TEST(ToolTip, CaptionLeadsWithABlankAndBreaksLinesAtBars) {
  EXPECT_EQ(ToolTipCaption("A|B"), " A\r\nB");
  EXPECT_EQ(ToolTipCaption("Examine|"), " Examine\r\n");
  EXPECT_EQ(ToolTipCaption("x"), " x");
}

TEST(ToolTip, FrameIsTheLabelPlus60AndSits20TwipsAboveTheButton) {
  struct Case {
    const char* name;
    ToolTipSource source;
    double width, height;
    TwipRect frame;
  };
  // Worked numbers: a 400 x 195 label grows by 60 to 460 x 255. With no tag the left edge is the
  // source's 1500, and the top is 900 - 255 - 20 = 625. With a tag the right edge meets 1500 +
  // 915, so the left edge is 1955. Halves round to even, so 194.5 becomes 194 and 195.5 becomes
  // 196.
  const Case cases[] = {
      {"no tag: left edges", {"t", "", 1500, 900, 915}, 400, 195, {1500, 900 - 255 - 20, 460, 255}},
      {"tag: right edges", {"t", "x", 1500, 900, 915}, 400, 195, {1500 + 915 - 460, 625, 460, 255}},
      {"half rounds to even, down", {"t", "", 0, 1000, 900}, 400.5, 194.5, {0, 1000 - 254 - 20, 460, 254}},
      {"half rounds to even, up", {"t", "", 0, 1000, 900}, 401.5, 195.5, {0, 1000 - 256 - 20, 462, 256}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceToolTip(c.source, c.width, c.height), c.frame) << c.name;
}

TEST(ToolTip, HoverFillsPlacesAndStartsTheDelay) {
  RecordingToolTip tip;
  PrepareToolTip(tip, {"Set up|now", "", 3000, 2000, 915});
  EXPECT_EQ(tip.text, " Set up\r\nnow");
  EXPECT_EQ(tip.log, (std::vector<std::string>{"text", "place", "start"}));
  // The caption " Set up\r\nnow" has 12 characters. At 10 twips each that gives 120 + 60 = 180,
  // and the top is 2000 - 20 - 255 = 1725.
  EXPECT_EQ(tip.frame.width, static_cast<int>(tip.text.size()) * 10 + 60);
  EXPECT_EQ(tip.frame.top + tip.frame.height, 2000 - 20);
}

TEST(ToolTip, EmptyTextLeavesTheTooltipUntouched) {
  RecordingToolTip tip;
  tip.text = "before";
  // An empty caption ends PrepareToolTip before any call, so neither the text nor the log changes.
  PrepareToolTip(tip, {"", "", 3000, 2000, 915});
  EXPECT_EQ(tip.text, "before");
  EXPECT_TRUE(tip.log.empty());
}
