/*
 * Keeps controls in a tree of raw parent and child pointers, lays aligned children out inside
 * their parent, and enforces the few rules the plain property objects need. Every change of parent
 * goes through setParent, so a parent's children list and each child's parent_ always agree.
 * RadioButton, ItemList and ComboBox keep their selection state consistent and report bad indexes
 * as ListIndexError naming the control. Realign places children by their Align value in fixed
 * passes and then recurses down the tree.
 */
#include "platform/controls.h"

#include <algorithm>
#include <utility>

namespace ruzoror::platform {

Control::Control(ControlKind kind, std::string name, Control* parent)
    : kind_(kind), name_(std::move(name)) {
  setParent(parent);
}

Control::~Control() {
  // The control leaves its parent's list. Its children are not deleted but orphaned, so that their
  // own destruction later does not touch this freed object.
  setParent(nullptr);
  for (Control* child : children_) child->parent_ = nullptr;
}

void Control::setParent(Control* parent) {
  // The early return keeps a second call with the same parent from adding a duplicate entry.
  if (parent_ == parent) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void Control::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.push_back(this);
}

void RadioButton::setChecked(bool checked) {
  checked_ = checked;
  // Siblings are unchecked through checked_ directly, so no call recurses. Only radio buttons
  // under the same parent are affected, and unchecking one never checks another.
  if (!checked || !parent()) return;
  for (Control* sibling : parent()->children())
    if (sibling != this && sibling->kind() == ControlKind::RadioButton)
      static_cast<RadioButton*>(sibling)->checked_ = false;
}

ListIndexError::ListIndexError(const std::string& control, std::ptrdiff_t index)
    : std::out_of_range(control + ": List index out of bounds (" + std::to_string(index) + ")"),
      index_(index) {}

const std::string& ItemList::at(std::size_t index) const {
  // A negative index arrives here converted to a huge one: name it as it was written.
  if (index >= size()) throw ListIndexError(owner_->name(), static_cast<std::ptrdiff_t>(index));
  return std::vector<std::string>::operator[](index);
}

std::string& ItemList::at(std::size_t index) {
  // The non-const overload reuses the const one, so both raise the same error. The cast is sound
  // because *this is not const here.
  return const_cast<std::string&>(std::as_const(*this).at(index));
}

void ComboBox::setItemIndex(int index) {
  // An index naming no item selects none. A pick-only list then shows no text, while an editable
  // list keeps what was typed.
  if (index < 0 || index >= static_cast<int>(Items.size())) {
    itemIndex_ = -1;
    if (PickOnly) text_.clear();
    return;
  }
  itemIndex_ = index;
  text_ = Items[static_cast<std::size_t>(index)];
}

void ComboBox::setText(const std::string& text) {
  // The first item equal to the text is selected. An editable list given an unknown text keeps it
  // with no item selected; a pick-only one ignores it.
  const auto it = std::find(Items.begin(), Items.end(), text);
  if (it != Items.end()) {
    setItemIndex(static_cast<int>(it - Items.begin()));
    return;
  }
  if (PickOnly) return;
  itemIndex_ = -1;
  text_ = text;
}

void ComboBox::Clear() {
  Items.clear();
  itemIndex_ = -1;
  text_.clear();
}

void Control::Realign() {
  const bool isForm = kind_ == ControlKind::Form;
  const int inset = ClientInset();
  // A form lays out over its whole size, while other controls stay inside their borders and
  // bevels.
  int left = isForm ? 0 : inset;
  int top = isForm ? 0 : inset;
  int right = Width - (isForm ? 0 : inset);
  int bottom = Height - (isForm ? 0 : inset);
  // The pass order gives top and bottom children the full width and left and right ones only the
  // height left between them. In a 100-high panel with a 20-high top child and a 10-high bottom
  // child, the client child gets top 20 and height 70. Every client-aligned child gets the same
  // rest, clamped at zero size.
  for (platform::Align pass :
       {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
    for (Control* child : children_) {
      if (child->Align != pass || !child->Visible) continue;
      switch (pass) {
        case Align::Top:
          child->Left = left, child->Top = top, child->Width = right - left;
          top += child->Height;
          break;
        case Align::Bottom:
          child->Left = left, child->Width = right - left;
          bottom -= child->Height;
          child->Top = bottom;
          break;
        case Align::Left:
          child->Left = left, child->Top = top, child->Height = bottom - top;
          left += child->Width;
          break;
        case Align::Right:
          child->Top = top, child->Height = bottom - top;
          right -= child->Width;
          child->Left = right;
          break;
        case Align::Client:
          child->Left = left, child->Top = top;
          child->Width = std::max(0, right - left), child->Height = std::max(0, bottom - top);
          break;
        case Align::None:
          break;
      }
    }
  }
  // Children are laid out only after their own size has been set here, so nested alignment uses
  // the new sizes.
  for (Control* child : children_) child->Realign();
}

}  // namespace ruzoror::platform
