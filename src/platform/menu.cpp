/*
 * Builds menu trees in which each item owns its children, keeps radio groups exclusive, and
 * searches a tree depth-first by shortcut or by name.
 */
#include "platform/menu.h"

namespace ruzoror::platform {

MenuItem::MenuItem(std::string name, std::string caption, int shortCut)
    : Caption(std::move(caption)), ShortCut(shortCut), name_(std::move(name)) {}

// Unchecking touches no sibling. Checking a radio item clears only the siblings with the same
// GroupIndex under the same parent. An item with CheckedWhen still reports what that function
// returns.
void MenuItem::setChecked(bool checked) {
  checked_ = checked;
  if (!checked || !RadioItem || !parent_) return;
  for (const auto& sibling : parent_->items_)
    if (sibling.get() != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex)
      sibling->checked_ = false;
}

MenuItem& MenuItem::add(std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  items_.push_back(std::move(item));
  return *items_.back();
}

MenuItem& MenuItem::add(std::string name, std::string caption, int shortCut) {
  return add(std::make_unique<MenuItem>(std::move(name), std::move(caption), shortCut));
}

// Named from the child count, so a separator added after two items is "N3".
MenuItem& MenuItem::addSeparator() {
  return add("N" + std::to_string(items_.size() + 1), "-");
}

void MenuItem::Click() {
  if (enabled() && OnClick) OnClick();
}

// Searches depth-first, in the order items were added. A disabled or hidden item hides its whole
// subtree, while a separator is skipped but its children are still searched.
MenuItem* MenuItem::findShortCut(int shortCut) {
  for (const auto& item : items_) {
    if (!item->enabled() || !item->Visible) continue;
    if (item->ShortCut == shortCut && !item->isSeparator()) return item.get();
    if (MenuItem* found = item->findShortCut(shortCut)) return found;
  }
  return nullptr;
}

// Looks only below this item and ignores enabled and visible; the first match in depth-first order
// wins.
MenuItem* MenuItem::find(const std::string& name) {
  for (const auto& item : items_) {
    if (item->name_ == name) return item.get();
    if (MenuItem* found = item->find(name)) return found;
  }
  return nullptr;
}

}  // namespace ruzoror::platform
