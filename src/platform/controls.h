// The controls the game reads and writes. They are plain objects: the game sets a caption or a
// colour and the window layer draws whatever the objects hold after each event. Property names
// are the ones the game has always used for them (Caption, Left, Tag, BevelInner ...).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ruzoror::platform {

class Form;
class PopupMenu;

enum class ControlKind { Form, Panel, Label, Image, Button };

enum class Bevel { None, Lowered, Raised };
enum class BorderStyle { None, Single };
enum class DragMode { Manual, Automatic };
enum class Align { None, Top, Bottom, Left, Right, Client };
enum class TextAlign { Left, Center, Right };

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
  std::string Caption;
  std::string Hint;
  bool ShowHint = false;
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

class Panel : public Control {
 public:
  Panel(std::string name, Control* parent) : Control(ControlKind::Panel, std::move(name), parent) {}

  Bevel BevelInner = Bevel::None;
  Bevel BevelOuter = Bevel::Raised;
  int BevelWidth = 1;
  platform::BorderStyle BorderStyle = platform::BorderStyle::None;
  int BorderWidth = 0;
  TextAlign Alignment = TextAlign::Center;
  bool Locked = false;
  platform::DragMode DragMode = platform::DragMode::Manual;
  // Whether the board's drop and drag-over handlers are attached to this panel.
  bool AcceptsDrops = false;

  int ClientInset() const override {
    return BorderWidth + (BevelOuter != Bevel::None ? BevelWidth : 0) +
           (BevelInner != Bevel::None ? BevelWidth : 0) + (BorderStyle == platform::BorderStyle::Single ? 1 : 0);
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

}  // namespace ruzoror::platform
