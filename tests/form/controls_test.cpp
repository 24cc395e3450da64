/*
 * Tests the behaviour of form controls. It covers CheckBox values and clicks, OptionButtons
 * sharing an OptionGroup, ListControl selection, text, sorting and bulk adding, editable combos,
 * ControlArray lookup by index, and the Watch signal. Handlers are lambdas that count their calls,
 * and the counts show exactly when a setter raises an event.
 */
#include <gtest/gtest.h>

#include "form/control.h"
#include "core/runtime_fault.h"

using namespace vantorra;
using namespace vantorra::form;

// The handler reads Value() as 2 during the click, so the click runs inside SetValue after the
// value is stored. Setting 1, 1, 2 gives two clicks because the repeat is no change. 3 is refused
// with RuntimeFault.
TEST(CheckBox, ClickRunsInsideTheSetterOnlyOnChange) {
  CheckBox box("chkX");
  int clicks = 0;
  Integer seen = -1;
  box.OnClick.Connect([&] { ++clicks; seen = box.Value(); });
  box.SetValue(1);
  box.SetValue(1);
  box.SetValue(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(seen, 2);
  EXPECT_THROW(box.SetValue(3), RuntimeFault);
}

TEST(OptionButton, SelectingClearsSiblingsAndNoneSelectedIsAllowed) {
  OptionGroup group;
  OptionButton a("optA", 0, group), b("optB", 1, group);
  int aClicks = 0, bClicks = 0;
  a.OnClick.Connect([&] { ++aClicks; });
  b.OnClick.Connect([&] { ++bClicks; });
  // Selecting b clears a without clicking a, so a's only click is its own selection. Clearing b
  // leaves the group with nothing selected and raises no click.
  a.SetValue(true);
  b.SetValue(true);
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(group.Selected(), &b);
  b.SetValue(false);
  EXPECT_EQ(group.Selected(), nullptr);
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 1);
}

TEST(ListControl, ListIndexRangeTextAndClick) {
  ListControl list("lstY");
  int clicks = 0;
  list.OnClick.Connect([&] { ++clicks; });
  list.AddItem("one");
  list.AddItem("two");
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  // SetListIndex(1) and SetText("ONE") each click once, giving the count of 2. SetText matches
  // "one" regardless of case.
  list.SetListIndex(1);
  EXPECT_EQ(list.Text(), "two");
  list.SetText("ONE");
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_THROW(list.SetListIndex(2), RuntimeFault);
  EXPECT_THROW(list.SetText("typed"), RuntimeFault);  // a plain list takes no typed text
  // Removing the selected item drops the selection back to -1 rather than moving it to a
  // neighbour.
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST(ListControl, SortedListPlacesItemsAlphabeticallyLetterCaseAside) {
  ListControl list("cmdAC");
  list.SetSorted(true);
  list.AddItem("cessna");
  list.AddItem("Boeing");
  list.AddItem("- ALL -");
  list.AddItem("Zlin");
  // Sorting ignores case and is stable, so "CESSNA" lands after "cessna". "- ALL -" sorts before
  // all letters.
  list.AddItem("CESSNA");  // equal letters go after the ones already there
  list.SetListIndex(1);
  // Trace: before this add the list is "- ALL -", Boeing, cessna, CESSNA, Zlin with Boeing at
  // index 1. Inserting "Airbus" shifts Boeing to index 2 and the selection moves with it.
  list.AddItem("Airbus");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"- ALL -", "Airbus", "Boeing", "cessna", "CESSNA", "Zlin"}));
  EXPECT_EQ(list.Text(), "Boeing");  // the selection follows its item
  // An explicit position bypasses sorting, so "Last" stays at the end.
  list.AddItem("Last", list.ListCount());  // a position given is kept
  EXPECT_EQ(list.List(list.ListCount() - 1), "Last");
}

// Several items at once land where one AddItem after another puts them, in one change.
TEST(ListControl, ItemsAddedTogetherLandAsOneByOneWithOneChange) {
  for (const bool sorted : {true, false}) {
    ListControl together("cmdAC"), oneByOne("cmdAC");
    for (ListControl* list : {&together, &oneByOne}) {
      list->SetSorted(sorted);
      list->AddItem("Boeing");
      list->AddItem("Zlin");
      list->SetListIndex(1);
    }
    const std::vector<std::string> more = {"cessna", "- ALL -", "CESSNA", "Airbus", "boeing"};
    for (const auto& item : more) oneByOne.AddItem(item);
    int changes = 0;
    together.Watch().Connect([&] { ++changes; });
    // Both lists start with Boeing and Zlin, with Zlin selected at index 1. For sorted and
    // unsorted lists alike, AddItems must give the same order as five single adds, keep Zlin
    // selected, and raise Watch only once.
    together.AddItems(more);
    EXPECT_EQ(together.Items(), oneByOne.Items()) << sorted;
    EXPECT_EQ(together.Text(), "Zlin") << sorted;  // the selection follows its item
    EXPECT_EQ(changes, 1) << sorted;
  }
}

TEST(ListControl, EditableComboKeepsTypedTextAndMatchesItems) {
  ListControl combo("MilesOut", 0, /*editable=*/true);
  int changes = 0;
  combo.OnChange.Connect([&] { ++changes; });
  combo.AddItem("3");
  combo.AddItem("5");
  // In an editable combo, typed text with no matching item is kept and the index is -1. Typing "5"
  // later selects item 1. Each SetText raises OnChange, giving two changes.
  combo.SetText("7");
  EXPECT_EQ(combo.Text(), "7");
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.SetText("5");
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(changes, 2);
}

TEST(ControlArray, MissingMemberFaults) {
  // Only member 2 exists, so lookups of 1 and 3 fault and never create a member. Add returns the
  // new member, and that member reports its own index.
  ControlArray<Label> labels("Label8");
  labels.Add(2).SetCaption("x");
  EXPECT_EQ(labels(2).Caption(), "x");
  EXPECT_EQ(labels(2).Index(), 2);
  EXPECT_THROW(labels(1), RuntimeFault);
  EXPECT_THROW(labels(3), RuntimeFault);
}

TEST(Control, WatchSeesEveryVisibleChange) {
  Label label("lblStatus");
  int changes = 0;
  label.Watch().Connect([&] { ++changes; });
  // Setting the same caption twice counts once, and Enabled and Visible each count once, for 3
  // changes in total.
  label.SetCaption("a");
  label.SetCaption("a");
  label.SetEnabled(false);
  label.SetVisible(false);
  EXPECT_EQ(changes, 3);
}
