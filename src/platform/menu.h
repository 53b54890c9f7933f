// Menus as the game sees them: items with captions, shortcut keys, checks and radio groups.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruzoror::platform {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, int shortCut = 0);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  bool isSeparator() const { return Caption == "-"; }

  std::string Caption;
  int ShortCut = 0;
  bool Enabled = true;
  bool Visible = true;
  bool RadioItem = false;
  int GroupIndex = 0;
  std::function<void()> OnClick;

  // Where the program's state decides whether an item is enabled or checked, the item asks it
  // each time: nothing has to remember to set it as that state changes.
  std::function<bool()> EnabledWhen;
  std::function<bool()> CheckedWhen;
  bool enabled() const { return EnabledWhen ? EnabledWhen() : Enabled; }
  bool checked() const { return CheckedWhen ? CheckedWhen() : checked_; }
  // Checking a radio item unchecks the other radio items of its group under the same parent.
  void setChecked(bool checked);

  MenuItem& add(std::unique_ptr<MenuItem> item);
  MenuItem& add(std::string name, std::string caption, int shortCut = 0);
  MenuItem& addSeparator();
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem* parent() const { return parent_; }

  // Runs the item's command as a click would; a disabled item does nothing.
  void Click();

  // The enabled item anywhere below this one whose shortcut is `shortCut`, or none.
  MenuItem* findShortCut(int shortCut);
  MenuItem* find(const std::string& name);

 private:
  std::string name_;
  bool checked_ = false;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// A main menu's root item holds the top-level menus; a popup menu's root holds its items.
class Menu : public MenuItem {
 public:
  explicit Menu(std::string name) : MenuItem(std::move(name), "") {}
};

class PopupMenu : public Menu {
 public:
  using Menu::Menu;
};

}  // namespace ruzoror::platform
