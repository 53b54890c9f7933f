// The in-memory dialogs: scripted answers, every box and modal window written to the log.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

namespace {
// Names used in the log lines; a value outside the listed kinds gives "?" instead of leaving the
// function without a return.
const char* kindName(MsgKind kind) {
  switch (kind) {
    case MsgKind::Plain:
      return "plain";
    case MsgKind::Information:
      return "information";
    case MsgKind::Warning:
      return "warning";
    case MsgKind::Error:
      return "error";
    case MsgKind::Confirmation:
      return "confirmation";
  }
  return "?";
}

const char* answerName(MsgResult result) {
  switch (result) {
    case MsgResult::Ok:
      return "OK";
    case MsgResult::Cancel:
      return "Cancel";
    case MsgResult::Yes:
      return "Yes";
    case MsgResult::No:
      return "No";
  }
  return "?";
}

}  // namespace

// A scripted answer is returned as is, even one the buttons could not give, such as Yes for an
// OK-only box. Without one, a Yes/No box answers No and any other box answers OK. The log line
// reads, for example, message warning "Save" "Line one\nLine two" -> No, with the caption and text
// escaped so the entry stays on one line.
MsgResult MemoryServices::messageBox(const std::string& text, const std::string& caption,
                                     MsgKind kind, MsgButtons buttons) {
  const ModalScope open(*this);
  MsgResult answer = buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  Log.push_back(std::string("message ") + kindName(kind) + " \"" + escaped(caption) + "\" \"" +
                escaped(text) + "\" -> " + answerName(answer));
  return answer;
}

// Only logged: it takes no scripted answer and opens no modal scope, so queued answers stay for
// the next message box.
void MemoryServices::errorBox(const std::string& message) {
  Log.push_back("error \"" + escaped(message) + "\"");
}

// The form is listed as visible while its scripted action runs, so the action finds it in
// visibleForms(). With no scripted close, no action runs and the result is modal::Cancel. The log
// gets the form's name and the number, e.g. "modal Options -> 1".
int MemoryServices::showModal(Form& form) {
  const ModalScope open(*this);
  formShown(form);
  ModalClosing closing{modal::Cancel, {}};
  if (!modalClosings_.empty()) {
    closing = std::move(modalClosings_.front());
    modalClosings_.pop_front();
  }
  if (closing.action) closing.action(form);
  Log.push_back("modal " + form.name() + " -> " + std::to_string(closing.result));
  formHidden(form);
  return closing.result;
}

// A form shown twice stays listed once, in its first place, but the visibility callback fires on
// every call.
void MemoryServices::formShown(Form& form) {
  if (std::find(visible_.begin(), visible_.end(), &form) == visible_.end())
    visible_.push_back(&form);
  if (OnFormVisibility) OnFormVisibility(form, true);
}

// Hiding a form that is not listed leaves the list as it is, yet still reports the form as hidden.
void MemoryServices::formHidden(Form& form) {
  std::erase(visible_, &form);
  if (OnFormVisibility) OnFormVisibility(form, false);
}

// Keeps destroyed forms out of visibleForms(); unlike hiding, it tells no callback.
void MemoryServices::formDestroyed(Form& form) {
  std::erase(visible_, &form);
}

// Each call takes one scripted entry. A scripted empty optional counts as cancelled, just like an
// empty queue.
std::optional<Color> MemoryServices::chooseColor(Color initial) {
  std::optional<Color> chosen;
  if (!colors_.empty()) {
    chosen = colors_.front();
    colors_.pop_front();
  }
  char text[64];
  std::snprintf(text, sizeof text, "color dialog from 0x%06X -> ", initial);
  Log.push_back(text + (chosen ? std::to_string(*chosen) : std::string("cancelled")));
  return chosen;
}

std::optional<Font> MemoryServices::chooseFont(const Font& initial) {
  std::optional<Font> chosen;
  if (!fonts_.empty()) {
    chosen = fonts_.front();
    fonts_.pop_front();
  }
  Log.push_back("font dialog from " + initial.Name + "/" + std::to_string(initial.Size) + " -> " +
                (chosen ? chosen->Name + "/" + std::to_string(chosen->Size) : "cancelled"));
  return chosen;
}

// Opening and saving share one queue of scripted paths, so answers must be queued in the order the
// game asks for either dialog.
std::optional<std::string> MemoryServices::chooseFileToOpen(const std::string& caption,
                                                           const std::string& filter) {
  std::optional<std::string> chosen;
  if (!files_.empty()) {
    chosen = files_.front();
    files_.pop_front();
  }
  Log.push_back("file dialog \"" + caption + "\" (" + filter + ") -> " +
                (chosen ? *chosen : std::string("cancelled")));
  return chosen;
}

std::optional<std::string> MemoryServices::chooseFileToSave(const std::string& caption,
                                                           const std::string& filter,
                                                           const std::string& name) {
  std::optional<std::string> chosen;
  if (!files_.empty()) {
    chosen = files_.front();
    files_.pop_front();
  }
  Log.push_back("save dialog \"" + caption + "\" (" + filter + ") " + name + " -> " +
                (chosen ? *chosen : std::string("cancelled")));
  return chosen;
}

}  // namespace ruzoror::platform
