// The controls the game reads and writes. They are plain objects: the game sets a caption or a
// colour and the window layer draws whatever the objects hold after each event. Property names
// are the ones the game has always used for them (Caption, Left, Tag, BevelInner ...).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ruzoror::platform {

class Form;
class PopupMenu;

enum class ControlKind {
  Form,
  Panel,
  Label,
  Image,
  Button,
  CheckBox,
  RadioButton,
  GroupBox,
  RadioGroup,
  SpinEdit,
  ComboBox,
  TrackBar,
  PageControl,
  TabSheet,
  DriveList,
  FolderList,
  FileList,
  WebBrowser,
  Chart,      // report_controls.h
  StringGrid  // report_controls.h
};

enum class Bevel { None, Lowered, Raised };
enum class BorderStyle { None, Single };
enum class DragMode { Manual, Automatic };
enum class Align { None, Top, Bottom, Left, Right, Client };
enum class TextAlign { Left, Center, Right };
// A mark that tells a cell's state by shape rather than colour.
enum class PanelMark { None, Placed, Found, Answer };

// A picture is kept as the bytes of its bitmap file: that is what is loaded, shown and saved.
struct Picture {
  std::string Bytes;
  bool empty() const { return Bytes.empty(); }
};

class Control {
 public:
  Control(ControlKind kind, std::string name, Control* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  // Moves the control to another parent; the children list of both follows.
  void setParent(Control* parent);
  const std::vector<Control*>& children() const { return children_; }
  // Front-most last: the order in which siblings are stacked.
  void BringToFront();
  // Enabled, and so are all the controls it stands on: a disabled panel takes no input for
  // anything on it.
  bool EnabledWithParents() const {
    for (const Control* c = this; c; c = c->parent_)
      if (!c->Enabled) return false;
    return true;
  }
  // Places the aligned children (and theirs) inside this control's client area: top, bottom,
  // left and right ones along the edges in that order, then the client-aligned one in what is
  // left. Children with Align::None keep their place.
  void Realign();
  // The inset of the client area from the control's edges (borders and bevels of a panel).
  virtual int ClientInset() const { return 0; }

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  platform::Align Align = platform::Align::None;
  bool Visible = true;
  bool Enabled = true;
  platform::Color Color = colors::ButtonFace;
  bool ParentColor = false;
  platform::Font Font;
  // The letters' colour is chosen for the look shown already (the board's palettes have dark
  // forms of their own), so the desktop's dark look leaves it as it is.
  bool InkChosenForLook = false;
  std::string Caption;
  std::string Hint;
  bool ShowHint = false;
  // What a screen reader is told of the control: its name (the caption when empty) and a
  // description.
  std::string AccessibleName;
  std::string AccessibleDescription;
  // A text scrolling off the control one character at a time: while the caption is the tail of
  // it, a screen reader reads this whole text instead, so it hears the text once, not each step.
  std::string ScrollingText;
  // Where a screen reader meets the control among its siblings: the lower first, 0 (the
  // default) in the order they were made. A tile's place on the board, however it was stacked.
  int ReadingOrder = 0;
  long Tag = 0;
  platform::PopupMenu* PopupMenu = nullptr;

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 private:
  ControlKind kind_;
  std::string name_;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
};

// What makes a cell style: a panel's bevels and border.
struct PanelStyle {
  Bevel BevelInner = Bevel::None;
  Bevel BevelOuter = Bevel::Raised;
  int BevelWidth = 1;
  platform::BorderStyle BorderStyle = platform::BorderStyle::None;
  int BorderWidth = 0;
  bool operator==(const PanelStyle&) const = default;
};

class Panel : public Control {
 public:
  Panel(std::string name, Control* parent) : Control(ControlKind::Panel, std::move(name), parent) {}

  Bevel BevelInner = Bevel::None;
  Bevel BevelOuter = Bevel::Raised;
  int BevelWidth = 1;
  platform::BorderStyle BorderStyle = platform::BorderStyle::None;
  int BorderWidth = 0;
  TextAlign Alignment = TextAlign::Center;
  bool Locked = false;  // kept as the original had it: set for cells in place, read by nothing
  platform::DragMode DragMode = platform::DragMode::Manual;
  // Play without dragging: the board cursor stands on the panel (it has the focus), with a
  // focus frame drawn once the keyboard plays; the panel is picked up, to be moved.
  bool Focused = false;
  bool FocusFrame = false;
  bool PickedUp = false;
  PanelMark Mark = PanelMark::None;
  // Drag and drop: whether `target` (this panel) takes `source` dropped on it, and the drop.
  // Panels without them take no drops.
  std::function<bool(Panel& target, Panel& source)> OnDragOver;
  std::function<void(Panel& target, Panel& source)> OnDragDrop;
  bool acceptsDrops() const { return static_cast<bool>(OnDragDrop); }

  PanelStyle Style() const {
    return {BevelInner, BevelOuter, BevelWidth, BorderStyle, BorderWidth};
  }
  void SetStyle(const PanelStyle& style) {
    BevelInner = style.BevelInner;
    BevelOuter = style.BevelOuter;
    BevelWidth = style.BevelWidth;
    BorderStyle = style.BorderStyle;
    BorderWidth = style.BorderWidth;
  }

  int ClientInset() const override {
    return BorderWidth + (BevelOuter != Bevel::None ? BevelWidth : 0) +
           (BevelInner != Bevel::None ? BevelWidth : 0) +
           (BorderStyle == platform::BorderStyle::Single ? 1 : 0);
  }
};

class Label : public Control {
 public:
  Label(std::string name, Control* parent) : Control(ControlKind::Label, std::move(name), parent) {
    ParentColor = true;
  }

  TextAlign Alignment = TextAlign::Left;
  bool Transparent = false;
  bool AutoSize = false;
  bool WordWrap = false;
  // Read-only text the keyboard reaches with Tab, so that a screen reader reads it there (a
  // window's summary or result), with a dotted frame while it has the focus.
  bool Focusable = false;
};

class Image : public Control {
 public:
  Image(std::string name, Control* parent) : Control(ControlKind::Image, std::move(name), parent) {}

  platform::Picture Picture;
  bool Stretch = false;
};

class Button : public Control {
 public:
  Button(std::string name, Control* parent)
      : Control(ControlKind::Button, std::move(name), parent) {}

  int ModalResult = 0;
  bool Cancel = false;
  bool Default = false;
};

class CheckBox : public Control {
 public:
  CheckBox(std::string name, Control* parent)
      : Control(ControlKind::CheckBox, std::move(name), parent) {
    ParentColor = true;
  }
  bool Checked = false;
};

// An index that names no item of a control's list, raised where the item is read, as
// "Presets: List index out of bounds (36)".
class ListIndexError : public std::out_of_range {
 public:
  ListIndexError(const std::string& control, std::ptrdiff_t index);
  std::ptrdiff_t index() const { return index_; }

 private:
  std::ptrdiff_t index_;
};

// The items of a radio group or a drop-down list: a vector of texts whose item look-ups, by []
// as well as by at(), raise ListIndexError naming the control for an index with no item, so
// that a stale or foreign index never reads outside the list. Assigning items keeps the owner.
class ItemList : public std::vector<std::string> {
 public:
  explicit ItemList(const Control& owner) : owner_(&owner) {}
  ItemList(const ItemList&) = default;
  ItemList& operator=(const ItemList& items) { return replace(items); }
  ItemList& operator=(const std::vector<std::string>& items) { return replace(items); }
  ItemList& operator=(std::initializer_list<std::string> items) {
    std::vector<std::string>::operator=(items);
    return *this;
  }

  const std::string& operator[](std::size_t index) const { return at(index); }
  std::string& operator[](std::size_t index) { return at(index); }
  const std::string& at(std::size_t index) const;
  std::string& at(std::size_t index);

 private:
  ItemList& replace(const std::vector<std::string>& items) {
    std::vector<std::string>::operator=(items);
    return *this;
  }
  const Control* owner_;
};

// A radio button; checking one unchecks the radio buttons beside it under the same parent.
class RadioButton : public Control {
 public:
  RadioButton(std::string name, Control* parent)
      : Control(ControlKind::RadioButton, std::move(name), parent) {
    ParentColor = true;
  }
  bool checked() const { return checked_; }
  void setChecked(bool checked);

 private:
  bool checked_ = false;
};

class GroupBox : public Control {
 public:
  GroupBox(std::string name, Control* parent)
      : Control(ControlKind::GroupBox, std::move(name), parent) {
    ParentColor = true;
  }
};

// A framed group of radio items laid out in columns, filled column by column.
class RadioGroup : public Control {
 public:
  RadioGroup(std::string name, Control* parent)
      : Control(ControlKind::RadioGroup, std::move(name), parent) {
    ParentColor = true;
  }
  ItemList Items{*this};
  int ItemIndex = -1;
  int Columns = 1;
};

class SpinEdit : public Control {
 public:
  SpinEdit(std::string name, Control* parent, int minValue, int maxValue, int value)
      : Control(ControlKind::SpinEdit, std::move(name), parent),
        MinValue(minValue),
        MaxValue(maxValue) {
    setValue(value);
  }
  const int MinValue;
  const int MaxValue;
  int value() const { return value_; }
  // Values outside the range are brought into it.
  void setValue(int value) {
    value_ = value < MinValue ? MinValue : value > MaxValue ? MaxValue : value;
  }
  std::function<void()> OnChange;

 private:
  int value_ = 0;
};

// A drop-down list. A pick-only list's text is its selected item's (empty with none selected);
// an editable one's text is whatever was typed or picked.
class ComboBox : public Control {
 public:
  ComboBox(std::string name, Control* parent, bool pickOnly)
      : Control(ControlKind::ComboBox, std::move(name), parent), PickOnly(pickOnly) {
    Color = colors::White;
  }
  const bool PickOnly;
  ItemList Items{*this};
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  const std::string& text() const { return text_; }
  // An editable list takes any text; a pick-only one selects the item of that text, if any.
  void setText(const std::string& text);
  // Empties the items, the selection and the text.
  void Clear();
  std::function<void()> OnChange;

 private:
  int itemIndex_ = -1;
  std::string text_;
};

class TrackBar : public Control {
 public:
  TrackBar(std::string name, Control* parent, int minValue, int maxValue, int position)
      : Control(ControlKind::TrackBar, std::move(name), parent), Min(minValue), Max(maxValue) {
    ParentColor = true;
    setPosition(position);
  }
  const int Min;
  const int Max;
  bool Vertical = true;  // Min at the top
  int position() const { return position_; }
  void setPosition(int position) {
    position_ = position < Min ? Min : position > Max ? Max : position;
  }
  std::function<void()> OnChange;

 private:
  int position_ = 0;
};

class TabSheet : public Control {
 public:
  TabSheet(std::string name, Control* parent)
      : Control(ControlKind::TabSheet, std::move(name), parent) {
    ParentColor = true;
  }
};

// Pages of tabs: its TabSheet children, one shown at a time.
class PageControl : public Control {
 public:
  PageControl(std::string name, Control* parent)
      : Control(ControlKind::PageControl, std::move(name), parent) {
    ParentColor = true;
  }
  TabSheet* ActivePage = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The embedded web browser: a web page shown inside a window.

// It holds the address it was last asked for; the window layer loads that page into a browser of
// its own, which shows its own error page for an address it cannot load.
class WebBrowser : public Control {
 public:
  WebBrowser(std::string name, Control* parent)
      : Control(ControlKind::WebBrowser, std::move(name), parent) {
    Color = colors::White;
  }

  // Asks for the page at `address`: a web address with its scheme ("https://...") or the full
  // path of a local file. Asking again for the same address loads it again.
  void Navigate(const std::string& address) {
    address_ = address;
    ++navigations_;
  }
  const std::string& address() const { return address_; }
  // How many times Navigate was called: the window layer loads a page once per call.
  unsigned navigations() const { return navigations_; }

 private:
  std::string address_;
  unsigned navigations_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The drive, folder and file lists of a file chooser, linked one to the next: choosing a drive
// opens its root in the folder list, opening a folder lists its files in the file list. They read
// the real file system themselves. Paths are as on disk (UTF-8); the items are the names as the
// game shows text (Windows-1252), and a name that does not survive that conversion is still
// opened by the path it was listed with.

// The files of one folder that match a mask ("*.bmp" matches "Sky.BMP" too), one selectable.
class FileListBox : public Control {
 public:
  FileListBox(std::string name, Control* parent)
      : Control(ControlKind::FileList, std::move(name), parent) {
    Color = colors::White;
  }

  const std::string& directory() const { return directory_; }
  // Lists `folder`; nothing is selected then.
  void setDirectory(const std::string& folder);
  // Plain files only, hidden ones left out; patterns separated by ";" match either.
  const std::string& mask() const { return mask_; }
  void setMask(const std::string& mask);
  // Reads the folder again; the selected file stays selected while it is there.
  void Update();

  const ItemList& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  // An index naming no item selects none.
  void setItemIndex(int index);
  // The path on disk of the selected file; empty with none selected.
  std::string fileName() const;
  // The player selected another file.
  std::function<void()> OnChange;

 private:
  std::string directory_;
  std::string mask_ = "*";
  ItemList items_{*this};
  std::vector<std::string> names_;  // the items as spelt on disk
  int itemIndex_ = -1;
};

// The open folders from the drive's root down to the current folder, then the current folder's
// subfolders; opening one of them makes it the current folder.
class DirectoryListBox : public Control {
 public:
  DirectoryListBox(std::string name, Control* parent)
      : Control(ControlKind::FolderList, std::move(name), parent) {
    Color = colors::White;
  }

  // Lists the current folder's files whenever it changes.
  FileListBox* FileList = nullptr;

  // The folder the list starts from, like a drive's root: the player can go no higher.
  const std::string& drive() const { return drive_; }
  // Makes `root` the drive and its current folder; throws FileError as setDirectory does.
  void setDrive(const std::string& root);
  const std::string& directory() const { return directory_; }
  // Makes `folder` current; one outside the drive takes "/" as its drive. Throws FileError, and
  // changes nothing, when `folder` is not a folder that exists.
  void setDirectory(const std::string& folder);
  // Reads the subfolders and the file list again.
  void Update();

  const ItemList& items() const { return items_; }
  // Items 0 .. openCount() - 1 are the open folders, the drive's root first and the current
  // folder last; the rest are the current folder's subfolders.
  int openCount() const { return openCount_; }
  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);
  // Makes the selected item's folder current.
  void OpenCurrent();
  // The current folder changed by the player's choice.
  std::function<void()> OnChange;

 private:
  void list();

  std::string drive_;
  std::string directory_;
  ItemList items_{*this};
  std::vector<std::string> paths_;  // the folders the items stand for
  int openCount_ = 0;
  int itemIndex_ = -1;
};

// The places a player looks for files, as drives: on Linux the file system's root, the home
// folder and the mounted volumes.
class DriveComboBox : public Control {
 public:
  DriveComboBox(std::string name, Control* parent)
      : Control(ControlKind::DriveList, std::move(name), parent) {
    Color = colors::White;
  }

  // Opens the chosen place's root.
  DirectoryListBox* DirList = nullptr;

  // The places on offer, as paths on disk. The selected place stays selected while it is there.
  void setPlaces(const std::vector<std::string>& places);
  const std::vector<std::string>& places() const { return places_; }
  const ItemList& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  // Chooses place `index` (none for an index naming no item) and opens its root in the folder
  // list.
  void setItemIndex(int index);
  // The chosen place; empty with none.
  std::string drive() const;
  // The index of the place holding `path` (the deepest, when places lie inside one another),
  // or -1.
  int PlaceOf(const std::string& path) const;
  // The player chose another place.
  std::function<void()> OnChange;

 private:
  std::vector<std::string> places_;
  ItemList items_{*this};
  int itemIndex_ = -1;
};

}  // namespace ruzoror::platform
