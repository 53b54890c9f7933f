// Qt widgets for the game's input controls: check boxes, radio buttons and groups, spin edits,
// drop-down lists, track bars and pages of tabs. What the player changes goes into the control
// first, then its handler runs as an event of the game.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <vector>

#include "shell/control_widgets.h"

namespace ruzoror::shell {

class CheckBoxWidget : public QCheckBox, public ControlWidget {
 public:
  CheckBoxWidget(platform::CheckBox& box, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  // sizeHint covers the box and its text in the current font.
  int TextWidthNeeded() override { return sizeHint().width(); }

 private:
  platform::CheckBox& box_;
};

class RadioButtonWidget : public QRadioButton, public ControlWidget {
 public:
  RadioButtonWidget(platform::RadioButton& button, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override { return sizeHint().width(); }

 private:
  platform::RadioButton& button_;
};

class GroupBoxWidget : public QGroupBox, public ControlWidget {
 public:
  GroupBoxWidget(platform::GroupBox& box, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override;
};

// Shows one QRadioButton per item. They are made again when Items change and laid out in columns
// by sync.
class RadioGroupWidget : public QGroupBox, public ControlWidget {
 public:
  RadioGroupWidget(platform::RadioGroup& group, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override;
  // The item buttons, in the order of Items.
  const std::vector<QRadioButton*>& buttons() const { return buttons_; }

 private:
  void rebuild();
  platform::RadioGroup& group_;
  // The Items last built into buttons; sync compares it to decide on a rebuild.
  std::vector<std::string> shownItems_;
  // Children of this widget; rebuild deletes them before making new ones.
  std::vector<QRadioButton*> buttons_;
};

class SpinEditWidget : public QSpinBox, public ControlWidget {
 public:
  SpinEditWidget(platform::SpinEdit& edit, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::SpinEdit& edit_;
};

class ComboBoxWidget : public QComboBox, public ControlWidget {
 public:
  ComboBoxWidget(platform::ComboBox& box, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::ComboBox& box_;
  // The items last put into the list, compared in sync so the list is refilled only on a change.
  std::vector<std::string> shownItems_;
};

class TrackBarWidget : public QSlider, public ControlWidget {
 public:
  TrackBarWidget(platform::TrackBar& bar, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::TrackBar& bar_;
};

class PageControlWidget : public QTabWidget, public ControlWidget {
 public:
  PageControlWidget(platform::PageControl& pages, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  // Appends the sheet and its tab together, which keeps tab index and sheets_ index equal.
  void addPage(QWidget* page, platform::TabSheet& sheet);

 private:
  platform::PageControl& pages_;
  // Index i is the sheet of tab i.
  std::vector<platform::TabSheet*> sheets_;
};

// A page of a PageControlWidget: the tab widget places and shows it.
class TabSheetWidget : public QWidget, public ControlWidget {
 public:
  // Made without a parent: FormView::build either hands it to PageControlWidget::addPage or
  // parents it to the widget it stands on.
  TabSheetWidget(platform::TabSheet& sheet, platform::EventLoop& events)
      : QWidget(nullptr), ControlWidget(sheet, events) {
    setObjectName(QString::fromStdString(sheet.name()));
  }
  QWidget* widget() override { return this; }
  void sync() override;
};

}  // namespace ruzoror::shell
