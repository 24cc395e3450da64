/*
 * Implements the control model's value checks and list bookkeeping. Setters fault with error 380
 * on a value out of range, and fire Click or Change only when the value really changes. A
 * file-scope pointer marks the registry now building, so controls created meanwhile register with
 * it. ListControl keeps its items, their item data and the selected index in step through each
 * insert and removal.
 */
#include "form/control.h"

#include "core/runtime_fault.h"
#include "core/text.h"

namespace vantorra::form {
namespace {
[[noreturn]] void InvalidPropertyValue() { throw RuntimeFault(380, "Invalid property value"); }
// The one registry open for building, shared by every form.
ControlRegistry* building = nullptr;
}  // namespace

Control* ControlRegistry::Find(std::string_view name, int index) const {
  for (auto* control : controls_) {
    // Both index and name must match; a control outside a group has index -1, which is also Find's
    // default.
    if (control->Index() == index && control->Name() == name) return control;
  }
  return nullptr;
}

void ControlRegistry::BeginBuilding() { building = this; }
void ControlRegistry::EndBuilding() {
  // Only the registry that opened building closes it, so a later form's open building is left
  // alone.
  if (building == this) building = nullptr;
}
ControlRegistry* ControlRegistry::Building() { return building; }

void CheckBox::SetValue(Integer value) {
  // 2 (grayed) is accepted, and a change made from code fires OnClick as a user's would.
  if (value < 0 || value > 2) InvalidPropertyValue();
  if (Assign(value_, value)) OnClick.Fire();
}

OptionButton::OptionButton(std::string name, int index, OptionGroup& group)
    : Control(std::move(name), index), group_(group) {
  group_.Add(this);
}

void OptionButton::SetValue(bool value) {
  // Clearing touches no sibling and fires no Click.
  if (!value) {
    Assign(value_, false);
    return;
  }
  // Already selected: setting it again fires no second Click.
  if (value_) return;
  // The siblings are cleared before this button is set, so two selected buttons are never seen
  // together.
  group_.Select(this);
  Assign(value_, true);
  OnClick.Fire();
}

void OptionGroup::Select(OptionButton* chosen) {
  for (auto* member : members_) {
    if (member != chosen) member->Clear();
  }
}

OptionButton* OptionGroup::Selected() const {
  for (auto* member : members_) {
    if (member->Value()) return member;
  }
  return nullptr;
}

const std::string& ListControl::List(int i) const {
  if (i < 0 || i >= ListCount()) InvalidPropertyValue();
  return items_[static_cast<size_t>(i)];
}

void ListControl::AddItem(std::string item) { AddItems({std::move(item)}); }

void ListControl::AddItems(std::vector<std::string> items) {
  if (items.empty()) return;
  // A sorted list puts each item after every item that is not greater, letter case aside.
  std::vector<std::string> keys;
  if (sorted_) {
    keys.reserve(items_.size() + items.size());
    // The uppercase keys run in step with items_, so each insertion compares against them without
    // recomputing them.
    for (const auto& listed : items_) keys.push_back(UCase(listed));
  }
  for (auto& item : items) {
    int at = ListCount();
    if (sorted_) {
      std::string key = UCase(item);
      at = 0;
      while (at < ListCount() && keys[static_cast<size_t>(at)] <= key) ++at;
      keys.insert(keys.begin() + at, std::move(key));
    }
    Insert(std::move(item), at);
  }
  // One view update for the whole batch.
  Changed();
}

void ListControl::AddItem(std::string item, int at) {
  if (at < 0 || at > ListCount()) InvalidPropertyValue();
  Insert(std::move(item), at);
  Changed();
}

void ListControl::Insert(std::string item, int at) {
  items_.insert(items_.begin() + at, std::move(item));
  itemData_.insert(itemData_.begin() + at, 0);
  // An insert at or before the selection shifts it, so the same item stays selected; -1 never
  // moves.
  if (listIndex_ >= at) ++listIndex_;
}

void ListControl::RemoveItem(int i) {
  if (i < 0 || i >= ListCount()) InvalidPropertyValue();
  items_.erase(items_.begin() + i);
  itemData_.erase(itemData_.begin() + i);
  // Removing the selected item leaves nothing selected, without firing Click.
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  Changed();
}

void ListControl::Clear() {
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  typed_.clear();
  Changed();
}

Long ListControl::ItemData(int i) const {
  if (i < 0 || i >= ListCount()) InvalidPropertyValue();
  return itemData_[static_cast<size_t>(i)];
}

void ListControl::SetItemData(int i, Long data) {
  if (i < 0 || i >= ListCount()) InvalidPropertyValue();
  itemData_[static_cast<size_t>(i)] = data;
}

void ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) InvalidPropertyValue();
  // An unchanged index fires nothing; selecting -1 keeps the typed text.
  if (index == listIndex_) return;
  listIndex_ = index;
  if (index >= 0) typed_ = items_[static_cast<size_t>(index)];
  Changed();
  OnClick.Fire();
}

std::string ListControl::Text() const {
  if (editable_) return typed_;
  return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : std::string();
}

void ListControl::SetText(const std::string& text) {
  int match = -1;
  for (int i = 0; i < ListCount(); ++i) {
    // The first item equal to the text, ignoring case, is the match.
    if (EqualsNoCase(items_[static_cast<size_t>(i)], text)) {
      match = i;
      break;
    }
  }
  if (!editable_) {
    // A list that takes no typed text only selects one of its own items.
    if (match < 0) throw RuntimeFault(383, "'Text' property is read-only");
    SetListIndex(match);
    return;
  }
  // The editable case keeps the text as typed and selects the matching item, or -1. For example,
  // "abc" against the item "ABC" selects it and fires Click, then fires Change if the typed text
  // differed.
  const bool textChanged = typed_ != text;
  typed_ = text;
  if (match != listIndex_) {
    listIndex_ = match;
    Changed();
    if (match >= 0) OnClick.Fire();
  } else if (textChanged) {
    Changed();
  }
  if (textChanged) OnChange.Fire();
}

void Slider::SetValue(Long value) {
  if (value < min_ || value > max_) InvalidPropertyValue();
  if (Assign(value_, value)) OnChange.Fire();
}

void Slider::SetRange(Long min, Long max) {
  if (min > max) InvalidPropertyValue();
  min_ = min;
  max_ = max;
  // These run after min_ and max_ are stored, so SetValue accepts the new bound; the clamping
  // fires OnChange.
  if (value_ < min_) SetValue(min_);
  if (value_ > max_) SetValue(max_);
  Changed();
}

}  // namespace vantorra::form
