#include "platform/memory/memory_services.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/files.h"

namespace ruzoror::platform {

int MemoryServices::textWidth(const Font& font, const std::string& text) {
  const int size = font.Size > 0 ? font.Size : 11;
  const int tenths = font.Bold ? 77 : 70;
  return static_cast<int>((static_cast<long>(text.size()) * size * tenths + 99) / 100);
}

namespace {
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

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

MemoryServices::MemoryServices() = default;
MemoryServices::~MemoryServices() = default;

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

void MemoryServices::errorBox(const std::string& message) {
  Log.push_back("error \"" + escaped(message) + "\"");
}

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

void MemoryServices::formShown(Form& form) {
  if (std::find(visible_.begin(), visible_.end(), &form) == visible_.end())
    visible_.push_back(&form);
  if (OnFormVisibility) OnFormVisibility(form, true);
}

void MemoryServices::formHidden(Form& form) {
  std::erase(visible_, &form);
  if (OnFormVisibility) OnFormVisibility(form, false);
}

void MemoryServices::formDestroyed(Form& form) {
  std::erase(visible_, &form);
}

void MemoryServices::processMessages() {
  ++ProcessMessagesCalls;
  runTimersUntil(Now + IdleStep);
}

void MemoryServices::advance(std::uint32_t milliseconds) {
  runTimersUntil(Now + milliseconds);
}

void MemoryServices::runTimersUntil(std::uint64_t time) {
  for (;;) {
    Timer* next = nullptr;
    std::uint64_t nextDue = 0;
    for (Timer* timer : timers_) {
      const auto it = due_.find(timer);
      if (it == due_.end() || it->second > time || firing_.count(timer)) continue;
      if (!next || it->second < nextDue) {
        next = timer;
        nextDue = it->second;
      }
    }
    if (!next) break;
    Now = std::max(Now, nextDue);
    // The next tick is due one interval on; a handler that restarts the timer moves it again.
    due_[next] = nextDue + static_cast<std::uint64_t>(next->interval());
    firing_.insert(next);
    dispatch([next] { next->fire(); });
    firing_.erase(next);
  }
  Now = std::max(Now, time);
}

bool MemoryServices::playWave(const std::string& image, bool loop) {
  // What the real mixer needs to decode an image at all: the RIFF and WAVE marks.
  const bool playable = image.size() >= 12 && image.compare(0, 4, "RIFF") == 0 &&
                        image.compare(8, 4, "WAVE") == 0;
  Log.push_back("play wave " + std::to_string(image.size()) + " bytes" + (loop ? " looping" : "") +
                (playable ? "" : " (unplayable)"));
  PlayingWave = playable ? &image : nullptr;
  WaveLoops = playable && loop;
  return playable;
}

void MemoryServices::stopSound() {
  Log.push_back("stop sound");
  PlayingWave = nullptr;
  WaveLoops = false;
}

void MemoryServices::mediaOpen(const std::string& path) {
  Log.push_back("media open " + path);
  mediaFinished_ = nullptr;
  MediaPlaying = false;
  MediaFile.clear();
  if (UnplayableMedia.count(path) || !fileExists(path))
    throw MediaError("Cannot play " + path + ": not a sound the media player knows");
  MediaFile = path;
}

void MemoryServices::mediaPlay(bool loop, std::function<void()> onFinished) {
  Log.push_back(std::string("media play") + (loop ? " looping" : ""));
  if (MediaFile.empty()) return;
  MediaPlaying = true;
  MediaLoops = loop;
  mediaFinished_ = std::move(onFinished);
}

void MemoryServices::mediaStop() {
  Log.push_back("media stop");
  MediaPlaying = false;
  mediaFinished_ = nullptr;
}

void MemoryServices::mediaClose() {
  Log.push_back("media close");
  MediaPlaying = false;
  MediaFile.clear();
  mediaFinished_ = nullptr;
}

void MemoryServices::finishMedia() {
  if (!MediaPlaying) return;
  MediaPlaying = false;
  if (auto done = std::exchange(mediaFinished_, nullptr)) dispatch(done);
}

void MemoryServices::waveOutSetVolume(std::uint32_t volume) {
  Volume = volume;
  VolumeHistory.push_back(volume);
  VolumeSetAt.push_back(Now);
}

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

bool MemoryServices::isBitmap(const std::string& bytes) {
  return bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<std::uint64_t> MemoryServices::nextTick(const Timer& timer) const {
  const auto it = due_.find(&timer);
  if (it == due_.end()) return std::nullopt;
  return it->second;
}

void MemoryServices::timerChanged(Timer& timer) {
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
  if (timer.enabled() && timer.interval() > 0)
    due_[&timer] = Now + static_cast<std::uint64_t>(timer.wait());
  else
    due_.erase(&timer);
}

void MemoryServices::timerDestroyed(Timer& timer) {
  std::erase(timers_, &timer);
  due_.erase(&timer);
}

}  // namespace ruzoror::platform
