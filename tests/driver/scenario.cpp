/*
 * Runs a scenario script against the game started on in-memory platform services, inside a
 * temporary program folder. `run` passes each command line to a `Session`, which splits off the
 * verb and either writes files, sets up the services (screen, volume, media, message-box answers,
 * modals, time), sends a player's action into a window through the services' dispatch, or prints
 * part of the program's state. Lines starting "| " after a command hold its expected output; in
 * check mode that output is compared when the next command comes or the script ends. The session
 * owns the folder, services and program, and most verbs need an earlier "start".
 */
#include "scenario.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <system_error>
#include <vector>

#include "board_notation.h"
#include "fixture_board.h"
#include "game/background_form.h"
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/files.h"
#include "platform/memory/memory_services.h"
#include "program_folder.h"

namespace fs = std::filesystem;

namespace ruzoror::scenario {

using namespace platform;
using game::Program;
using game::TfrmMain;

namespace {

using ruzoror::testing::Edit;
using ruzoror::testing::InFolder;

// The digits after "0x" are padded to `width` but never cut: hex(0x1F) gives "0x00001F", and
// hex(0xFFFF, 4) gives "0xFFFF".
std::string hex(std::uint32_t value, int width = 6) {
  std::ostringstream out;
  out << "0x" << std::uppercase << std::hex << std::setw(width) << std::setfill('0') << value;
  return out.str();
}

// Puts a backslash before each double quote in what `escaped` returns, then wraps the result in
// double quotes.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : escaped(text)) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 'r')
      out += '\r';
    else if (c == 'n')
      out += '\n';
    else if (c == 't')
      out += '\t';
    else if (c == 'x' && i + 2 < text.size() + 1) {
      // The two characters after 'x' are read as base 16; if they are not hex digits, `stoi`
      // throws, and `command` reports that as the command's error. `i` then skips the digits.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else
      out += c;
  }
  return out;
}

// Gives "?" for any value outside the three named cases.
const char* bevelName(Bevel bevel) {
  switch (bevel) {
    case Bevel::None:
      return "none";
    case Bevel::Lowered:
      return "lowered";
    case Bevel::Raised:
      return "raised";
  }
  return "?";
}

// A name of the background chooser quoted, its bytes from 0x80 up (Windows-1252 letters)
// written \xHH so that a script stays plain ASCII.
std::string quotedName(const std::string& text) {
  // Each byte from 0x80 up is written as two hex digits from this table, high nibble first, so
  // 0xE9 becomes \xE9. Quotes and backslashes in the name are copied as they are.
  static const char digits[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += "\\x";
      out += digits[b >> 4];
      out += digits[b & 15];
    }
  }
  return out + "\"";
}

// Width and height of a bitmap file, from its header.
std::string bitmapSize(const std::string& bytes) {
  // Both fields are 4 bytes long, at offsets 18 and 22, so a header needs 26 bytes to hold them.
  if (bytes.size() < 26) return "?x?";
  // Reads 4 little-endian bytes starting at `offset`, with the highest byte shifted in first: the
  // bytes 20 00 00 00 read as 32.
  auto at = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
      value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(value);
  };
  // A bitmap stored top-down has a negative height, so its absolute value is printed; a 4 by -3
  // header prints "4x3".
  return std::to_string(at(18)) + "x" + std::to_string(std::abs(at(22)));
}

// The state of one scenario: the temporary folder, the services the program runs on, and the
// program, which is rebuilt on each "start". Commands act on it in script order.
class Session {
 public:
  // The services report the executable inside the temporary folder, and offer two places: "/" and
  // that folder.
  Session() {
    services_.ExecutablePath = programFolder_.executable();
    services_.Places = {"/", folder_};
  }

  // Runs one command; its output goes to `out`, with the program folder written "<dir>". A
  // command that cannot be run ends its output with "error: " and the reason, and gives false.
  bool command(const std::string& line, std::ostream& out) {
    // Output is first gathered in `raw`, so the folder path can be replaced before anything
    // reaches `out`; an error message is covered by the same replacement.
    std::ostringstream raw;
    bool ran = true;
    try {
      perform(line, raw);
    } catch (const std::exception& error) {
      raw << "error: " << error.what() << "\n";
      ran = false;
    }
    std::string text = raw.str();
    // Each occurrence is replaced, not only one at the start, so a path printed in the middle of a
    // line also shows as "<dir>".
    for (auto at = text.find(folder_); at != std::string::npos; at = text.find(folder_, at))
      text.replace(at, folder_.size(), "<dir>");
    out << text;
    return ran;
  }

 private:
  // The verb is the first word and `rest` is the remainder with its leading blanks removed. Verbs
  // that take a name or path use all of `rest`, so it may hold spaces; verbs with several
  // arguments read them from `args`.
  void perform(const std::string& line, std::ostream& out) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in >> std::ws, rest);
    std::istringstream args(rest);

    // The path is one word. The rest of the line is unescaped and becomes the file's content, so
    // "\n" in a script writes a line break.
    if (verb == "file") {
      std::string path;
      args >> path;
      std::string text;
      std::getline(args >> std::ws, text);
      programFolder_.put(path, unescape(text));
    } else if (verb == "wave") {
      // wave PATH SAMPLES: a real wave file of that many samples.
      std::string path;
      // `samples` stays 0 when the number is missing.
      int samples = 0;
      args >> path >> samples;
      programFolder_.put(path, testing::waveFile(samples));
    } else if (verb == "unplayable") {
      // The full path inside the program folder is recorded.
      services_.UnplayableMedia.insert((fs::path(folder_) / rest).string());
    } else if (verb == "mediaend") {
      services_.finishMedia();
    } else if (verb == "choose") {
      // choose LIST INDEX: the player picks the list's item INDEX (0 = the first).
      std::string name;
      // An index beyond the list makes `Items.at` throw, which is reported as the command's error.
      // The chosen item's text then goes through `set`, as the ComboBox case there handles it.
      std::size_t index = 0;
      args >> name >> index;
      auto* list = dynamic_cast<ComboBox*>(findAnywhere(name));
      if (!list) throw std::runtime_error("no list " + name);
      set(name, list->Items.at(index));
    } else if (verb == "picture") {
      // picture PATH [W H]: a bitmap of 1 x 1 pixels, or of W x H.
      static const std::regex sized(R"((.*\S)\s+(\d+)\s+(\d+))");
      // The path is the longest text ending in a non-blank, followed by two numbers, so "a b.bmp 4
      // 3" gives the path "a b.bmp" and a 4 x 3 bitmap. Text without two trailing numbers is taken
      // whole as the path.
      std::smatch size;
      if (std::regex_match(rest, size, sized))
        programFolder_.put(size[1], testing::solidBitmap(std::stoi(size[2]), std::stoi(size[3])));
      else
        programFolder_.put(rest, testing::solidBitmap());
    } else if (verb == "remove") {
      // Removing a file that does not exist is no error for `fs::remove`.
      fs::remove(fs::path(folder_) / rest);
    } else if (verb == "screen") {
      args >> services_.WorkArea.Width >> services_.WorkArea.Height;
    } else if (verb == "volume") {
      // The value is read as hex: "volume FFFF" sets 0xFFFF. Text that is not hex makes `stoul`
      // throw.
      services_.Volume = static_cast<std::uint32_t>(std::stoul(rest, nullptr, 16));
    } else if (verb == "idle") {
      services_.IdleStep = static_cast<std::uint32_t>(std::stoul(rest));
    } else if (verb == "start") {
      // Again after "close": the next run of the program, in the same folder.
      program_.reset();
      // The old program is destroyed before the new one is built, so only one program uses the
      // services at a time.
      program_ = std::make_unique<Program>(services_);
      {
        // Started from its own folder, as a player's shell would: the chooser opens there.
        const InFolder here(folder_);
        program_->Start();
      }
      program_->ShowMainWindow();
    } else if (verb == "click") {
      // A click on a control of any window (the styles dialog's "Background", the chooser's OK).
      Control* control = findAnywhere(rest);
      if (!control) throw std::runtime_error("no control " + rest);
      // The handler runs through the services' dispatch, as an event from the platform would; the
      // control's pointer is captured by value.
      services_.dispatch([control] {
        if (control->OnClick) control->OnClick();
      });
    } else if (verb == "place" || verb == "folder" || verb == "pick") {
      // In the script's name, "<dir>" and \xHH escapes are turned back into the folder path and
      // the bytes before the chooser is searched.
      chooseInBackground(verb, fromScript(rest));
    } else if (verb == "answer") {
      const std::map<std::string, MsgResult> answers = {{"yes", MsgResult::Yes},
                                                        {"no", MsgResult::No},
                                                        {"ok", MsgResult::Ok},
                                                        {"cancel", MsgResult::Cancel}};
      // A word other than the four listed makes `at` throw, and the command fails.
      services_.answerMessageBox(answers.at(rest));
    } else if (verb == "modal") {
      services_.closeNextModal(std::stoi(rest));
    } else if (verb == "key") {
      // `shortCutFromText` gives 0 for text it does not know, and that is refused here.
      const int key = shortCutFromText(rest);
      if (!key) throw std::runtime_error("unknown key " + rest);
      services_.dispatch([&] { main().KeyDown(key); });
    } else if (verb == "menu") {
      // The main menu is searched first, so a name found in both menus refers to the main menu's
      // item.
      MenuItem* item = main().MainMenu1.find(rest);
      if (!item) item = main().PopupMenu1.find(rest);
      if (!item) throw std::runtime_error("no menu item " + rest);
      services_.dispatch([item] { item->Click(); });
    } else if (verb == "dblclick") {
      // Unlike "click", this searches only the main window.
      Control* control = find(main(), rest);
      if (!control) throw std::runtime_error("no control " + rest);
      services_.dispatch([control] {
        if (control->OnDblClick) control->OnDblClick();
      });
    } else if (verb == "set") {
      // The name is one word; the value is the rest of the line, and may hold spaces.
      std::string name, value;
      args >> name;
      std::getline(args >> std::ws, value);
      set(name, value);
    } else if (verb == "board") {
      // A notation with more parts than the board has cells throws `std::length_error`, and the
      // board is left as it was.
      testing::SetUpBoard(main(), rest);
    } else if (verb == "drop") {
      // A drag from tile SOURCE released over tile TARGET, as the window hands it over.
      Panel& t = tile(args);
      Panel& s = tile(args);
      // The drop is taken only while the game panel is enabled, the source drags automatically,
      // and the target's `OnDragOver` accepts it. The && order means `OnDragOver` is never called
      // on a disabled panel.
      const bool takes = main().pGame.Enabled && s.DragMode == DragMode::Automatic &&
                         t.OnDragOver && t.OnDragOver(t, s);
      // The verdict is printed before any drop handler runs, so it comes ahead of anything the
      // handler writes.
      out << (takes ? "dropped" : "refused") << "\n";
      if (takes) services_.dispatch([&] { t.OnDragDrop(t, s); });
    } else if (verb == "param") {
      // NAME=VALUE ... of the round parameters and the rating.
      std::string assignment;
      // The values are written straight into the round state; no handler runs and nothing is
      // redrawn.
      game::RoundState& state = Edit(main().Board);
      game::RoundParameters& p = state.Parameters;
      const std::map<std::string, std::int32_t*> names = {
          {"level", &p.level},  {"pop", &p.pop},     {"penalty", &p.penalty},
          {"good", &p.good},    {"bad", &p.bad},     {"word", &p.word},
          {"start", &p.start},  {"delay", &p.delay}, {"clues", &state.CluesLeft},
          {"cost", &state.ClueCost}};
      // Each word is NAME=VALUE. A name that is not "rating", "wanted" or in the map makes
      // `names.at` throw, and the words before it stay set.
      while (args >> assignment) {
        const auto eq = assignment.find('=');
        const std::string name = assignment.substr(0, eq);
        const int value = std::stoi(assignment.substr(eq + 1));
        // "rating" and "wanted" are not in the map of 32-bit fields. "wanted" is cast to 16 bits,
        // so 65537 becomes 1.
        if (name == "rating")
          state.Rating = value;
        else if (name == "wanted")
          state.WordsWanted = static_cast<std::uint16_t>(value);
        else
          *names.at(name) = value;
      }
    } else if (verb == "getwords") {
      services_.dispatch([&] { main().GetWords(); });
    } else if (verb == "rating") {
      services_.dispatch([&] { main().AddToRating(std::stoi(rest)); });
    } else if (verb == "timer") {
      // timer SECONDS: the penalty timer runs, first firing after SECONDS, as a round's start
      // sets it going.
      services_.dispatch([&] {
        // The script gives seconds and the timer takes milliseconds: "timer 5" sets 5000.
        main().Timer1.setInterval(std::stoi(rest) * 1000);
        main().Timer1.setEnabled(true);
      });
    } else if (verb == "advance") {
      services_.advance(static_cast<std::uint32_t>(std::stoul(rest)));
    } else if (verb == "close") {
      // The closing goes through dispatch. The line after it shows whether the services saw a
      // request to quit.
      services_.dispatch([&] { main().Close(); });
      out << "quit=" << (services_.QuitRequested ? "yes" : "no") << "\n";
    } else if (verb == "print") {
      print(rest, out);
    } else {
      // An unknown verb fails the command with its name in the message.
      throw std::runtime_error("unknown command " + verb);
    }
  }

  // Sets a control of any window as the player would, and runs its handler.
  Control* findAnywhere(const std::string& name) {
    // Searches the program's forms in their order, each depth-first, and returns the first control
    // with that name. A program must have been started.
    for (Form* form : program_->Forms)
      if (Control* control = find(*form, name)) return control;
    return nullptr;
  }

  // Writes the value as each kind of control takes it, then dispatches the handler a player's
  // input would fire, so the handler sees the new value.
  void set(const std::string& name, const std::string& value) {
    Control* control = findAnywhere(name);
    if (!control) throw std::runtime_error("no control " + name);
    std::function<void()> handler;
    switch (control->kind()) {
      case ControlKind::SpinEdit: {
        auto& c = static_cast<SpinEdit&>(*control);
        // Text that is not a number makes `stoi` throw before anything changes.
        c.setValue(std::stoi(value));
        handler = c.OnChange;
        break;
      }
      case ControlKind::TrackBar: {
        auto& c = static_cast<TrackBar&>(*control);
        c.setPosition(std::stoi(value));
        handler = c.OnChange;
        break;
      }
      case ControlKind::CheckBox: {
        auto& c = static_cast<CheckBox&>(*control);
        // Only "on" checks the box; any other value unchecks it.
        c.Checked = value == "on";
        handler = c.OnClick;
        break;
      }
      case ControlKind::RadioButton: {
        auto& c = static_cast<RadioButton&>(*control);
        // The value is ignored: a radio button can only be clicked on.
        c.setChecked(true);
        handler = c.OnClick;
        break;
      }
      case ControlKind::RadioGroup: {
        auto& c = static_cast<RadioGroup&>(*control);
        const int index = std::stoi(value);
        // A player clicks an item that is there: an index naming none is the list's error.
        c.Items.at(static_cast<std::size_t>(index));
        c.ItemIndex = index;
        handler = c.OnClick;
        break;
      }
      case ControlKind::ComboBox: {
        auto& c = static_cast<ComboBox&>(*control);
        // The value is written as the box's text, then its change handler runs.
        c.setText(value);
        handler = c.OnChange;
        break;
      }
      default:
        throw std::runtime_error(name + " takes no value");
    }
    // A control kind whose handler is empty is changed without dispatching anything.
    if (handler) services_.dispatch(handler);
  }

  // The tile of the next number in `args`: one of the board's cells, 1..CellCount.
  Panel& tile(std::istream& args) {
    std::string text;
    args >> text;
    const game::BoardModel& b = main().Board;
    std::size_t used = 0;
    int n = 0;
    try {
      // "3x" stops after the "3", so `used` is 1 rather than 2 and the text is refused below. Text
      // with no number makes `stoi` throw `invalid_argument`, and a huge number makes it throw
      // `out_of_range`; both are `logic_error`s.
      n = std::stoi(text, &used);
    } catch (const std::logic_error&) {
      used = 0;
    }
    if (text.empty() || used != text.size())
      throw std::runtime_error("a tile number is wanted, not \"" + text + "\"");
    // The number must name a cell and stay within `MaxCells`: on a 12-cell board, "13" gives "no
    // tile 13 on the board: its tiles are 1..12".
    if (n < 1 || n > b.CellCount() || n > game::MaxCells)
      throw std::runtime_error(
          "no tile " + text +
          (b.CellCount() ? " on the board: its tiles are 1.." + std::to_string(b.CellCount())
                       : ": the board has no tiles"));
    return main().Tile(n);
  }

  // Every verb that reaches the main window goes through here, so using one before "start" fails
  // with this message.
  TfrmMain& main() {
    if (!program_) throw std::runtime_error("the program has not been started");
    return *program_->frmMain;
  }

  // Checks the root itself first, then each child subtree in turn; the first match found is
  // returned.
  static Control* find(Control& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Control* child : root.children())
      if (Control* found = find(*child, name)) return found;
    return nullptr;
  }

  // One line per control: name, hidden/disabled marks, position, size, caption, colors and font,
  // then a hint only when there is one, with bevel and border fields for panels and the picture's
  // byte count for images.
  static void printControl(const Control& c, std::ostream& out) {
    out << c.name() << (c.Visible ? "" : " hidden") << (c.Enabled ? "" : " disabled") << " "
        << c.Left << "," << c.Top << " " << c.Width << "x" << c.Height << " " << quoted(c.Caption)
        << " color=" << hex(c.Color) << " font=" << c.Font.Name << "/" << c.Font.Size
        << (c.Font.Bold ? "/bold" : "") << (c.Font.Italic ? "/italic" : "")
        << (c.Font.Underline ? "/underline" : "") << (c.Font.StrikeOut ? "/strikeout" : "") << "/"
        << hex(c.Font.Color);
    if (!c.Hint.empty()) out << " hint=" << quoted(c.Hint);
    if (c.kind() == ControlKind::Panel) {
      const auto& p = static_cast<const Panel&>(c);
      out << " bevel=" << bevelName(p.BevelInner) << "/" << bevelName(p.BevelOuter) << "/"
          << p.BevelWidth;
      if (p.BorderStyle == BorderStyle::Single) out << " border=single";
      if (p.BorderWidth) out << " borderwidth=" << p.BorderWidth;
    }
    if (c.kind() == ControlKind::Image) {
      const auto& image = static_cast<const Image&>(c);
      out << " picture="
          << (image.Picture.empty() ? "none" : std::to_string(image.Picture.Bytes.size()) + "B")
          << (image.Stretch ? " stretch" : "");
    }
    out << "\n";
  }

  // Each level is indented two more spaces, and submenus are printed under their item; a separator
  // prints as "-".
  static void printMenu(const MenuItem& menu, int depth, std::ostream& out) {
    for (const auto& item : menu.items()) {
      out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
      if (item->isSeparator()) {
        out << "-\n";
        continue;
      }
      out << item->name() << " " << quoted(item->Caption);
      if (item->ShortCut) out << " " << shortCutText(item->ShortCut);
      out << (item->enabled() ? " on" : " off") << (item->checked() ? " checked" : "");
      if (item->RadioItem) out << " radio=" << item->GroupIndex;
      out << "\n";
      printMenu(*item, depth + 1, out);
    }
  }

  // "log" and "volume" clear what they print, so the next print shows only what came after.
  void print(const std::string& what, std::ostream& out) {
    if (what == "log") {
      for (const std::string& entry : services_.Log) out << entry << "\n";
      services_.Log.clear();
    } else if (what == "volume") {
      out << "volume=" << hex(services_.Volume, 4);
      for (std::uint32_t v : services_.VolumeHistory) out << " " << hex(v, 4);
      out << "\n";
      services_.VolumeHistory.clear();
    } else if (what == "files") {
      std::vector<std::string> files;
      // Every regular file under the program folder, at any depth, is listed as its relative path
      // and size. The list is sorted so that the order of directory iteration does not matter.
      for (const auto& entry : fs::recursive_directory_iterator(folder_))
        if (entry.is_regular_file())
          files.push_back(fs::relative(entry.path(), folder_).string() + " " +
                          std::to_string(entry.file_size()));
      std::sort(files.begin(), files.end());
      for (const std::string& f : files) out << f << "\n";
    } else if (what == "window") {
      TfrmMain& m = main();
      // The window is realigned first, so the positions printed are those its layout gives now.
      m.Realign();
      out << "frmMain" << (m.Visible ? "" : " hidden") << " " << quoted(m.Caption) << " " << m.Width
          << "x" << m.Height << " color=" << hex(m.Color) << "\n";
      std::function<void(const Control&)> visit = [&](const Control& c) {
        for (const Control* child : c.children()) {
          if (child->name().rfind("Tile", 0) == 0) continue;  // "print cells" shows the tiles
          printControl(*child, out);
          visit(*child);
        }
      };
      visit(m);
    } else if (what == "menus") {
      out << "MainMenu1\n";
      printMenu(main().MainMenu1, 1, out);
      out << "PopupMenu1\n";
      printMenu(main().PopupMenu1, 1, out);
    } else if (what == "board") {
      const game::BoardModel& b = main().Board;
      out << "CellCount=" << b.CellCount() << " WordsWanted=" << b.WordsWanted()
          << " WordsLeft=" << b.WordsLeft() << " CluesLeft=" << b.CluesLeft() << " TimerPhase="
          << (b.TimerPhase() != game::TimerPhase::None
                  ? std::string(1, static_cast<char>(b.TimerPhase()))
                  : std::string("none"))
          << "\n";
      out << "Building=" << b.Building() << " DragHelpShown=" << main().DragHelpShown
          << " ShowRoundParameters=" << main().Settings->ShowRoundParameters << "\n";
      out << "level=" << b.level() << " pop=" << b.pop() << " penalty=" << b.penalty()
          << " good=" << b.good() << " bad=" << b.bad() << " word=" << b.word() << " start=" << b.start()
          << " delay=" << b.delay() << "\n";
      out << "RoundWords=" << b.RoundWords().size() << " WordPool=" << b.WordPool().size() << "\n";
      out << "rating=" << main().Board.Rating() << " Counter=" << quoted(main().Counter.Caption)
          << " LB=" << quoted(main().LB.Caption) << " lROund=" << quoted(main().lROund.Caption)
          << "\n";
    } else if (what == "cells") {
      const game::BoardModel& b = main().Board;
      for (int n = 1; n <= b.CellCount(); ++n) {
        const game::tTile& cell = b.cell(n);
        const Panel& tile = main().Tile(n);
        out << n << " word=" << cell.WordIndex << " at=" << cell.Column << "/" << cell.RowInColumn
            << " home=" << quoted(cell.HomeText) << " shows=" << quoted(tile.Caption)
            << " color=" << hex(tile.Font.Color) << (cell.Fixed ? " fixed" : "")
            << (cell.FirstInWord ? " first" : "") << (tile.Visible ? "" : " hidden") << " "
            << tile.Left << "+" << tile.Width << "\n";
      }
    } else if (what == "timers") {
      // `next` appears only when the services have a next tick for the timer.
      for (const Timer* t : {&main().Timer1, &main().bTimer}) {
        out << t->name() << " " << t->interval() << (t->enabled() ? " on" : " off");
        if (auto next = services_.nextTick(*t)) out << " next=" << *next;
        out << "\n";
      }
    } else if (what == "options") {
      const game::Tfo& o = *program_->fo;
      std::string fixed;
      // `fixed` is the caption of the last checked button of the five, or empty when none is
      // checked.
      for (const RadioButton* b : {&o.vfirst, &o.vmiddle, &o.vlast, &o.vRandom, &o.vNotFirst})
        if (b->checked()) fixed = b->Caption;
      out << "Dictionary=" << quoted(o.Dictionary.text()) << " of";
      for (const std::string& item : o.Dictionary.Items) out << " " << quoted(item);
      // A `Presets` index of -1 prints as -1 with an empty quoted text, since the item is read
      // only for an index of 0 or more.
      out << "\nnWords=" << o.nWords.value() << " handicap=" << o.handicap.position()
          << " Def=" << (o.Def.Checked ? "on" : "off") << " fixed=" << fixed
          << " Presets=" << o.Presets.ItemIndex << " "
          << quoted(o.Presets.ItemIndex >= 0
                        ? o.Presets.Items[static_cast<std::size_t>(o.Presets.ItemIndex)]
                        : "")
          << " tbSound=" << o.tbSound.position() << "\n";
    } else if (what == "sound") {
      printSound(out);
    } else if (what == "play") {
      out << testing::DescribeBoard(main()) << "\n";
    } else if (what == "words") {
      for (const game::tWord& w : main().Board.RoundWords())
        out << quoted(w.Text) << " " << quoted(w.Definition) << "\n";
    } else if (what == "background") {
      printBackground(out);
    } else if (what == "forms") {
      out << "created:";
      for (const Form* f : program_->Forms) out << " " << f->name();
      out << "\nvisible:";
      for (const Form* f : services_.visibleForms()) out << " " << f->name();
      out << "\n";
    } else {
      throw std::runtime_error("nothing to print called " + what);
    }
  }

  // A name or path as a script writes it: "<dir>" for the program folder, \xHH for a byte.
  std::string fromScript(const std::string& text) const {
    // "<dir>" is replaced before unescaping, so the folder path itself goes through `unescape`
    // too.
    std::string out = text;
    for (auto at = out.find("<dir>"); at != std::string::npos; at = out.find("<dir>", at))
      out.replace(at, 5, folder_);
    return unescape(out);
  }

  // place TEXT, folder NAME, pick NAME: what the background chooser's widgets do with the
  // player's choice of the first item of that text.
  void chooseInBackground(const std::string& verb, const std::string& text) {
    // The item's index is found before anything is dispatched, so a name missing from the list
    // fails without touching the chooser. When the text occurs more than once, the first match is
    // taken.
    if (!program_) throw std::runtime_error("the program has not been started");
    game::TfrmBG& bg = *program_->frmBG;
    auto indexIn = [&text](const Control& list, const ItemList& items) {
      const auto it = std::find(items.begin(), items.end(), text);
      if (it == items.end()) throw std::runtime_error(list.name() + " has no " + quotedName(text));
      return static_cast<int>(it - items.begin());
    };
    if (verb == "place") {
      DriveComboBox& places = bg.DriveComboBox1;
      const int index = indexIn(places, places.items());
      services_.dispatch([&places, index] {
        places.setItemIndex(index);
        if (places.OnChange) places.OnChange();
      });
    } else if (verb == "folder") {
      DirectoryListBox& folders = bg.DirectoryListBox1;
      const int index = indexIn(folders, folders.items());
      services_.dispatch([&folders, index] {
        folders.setItemIndex(index);
        // A folder is opened as well as selected before its change handler runs.
        folders.OpenCurrent();
        if (folders.OnChange) folders.OnChange();
      });
    } else {
      FileListBox& files = bg.FileListBox1;
      const int index = indexIn(files, files.items());
      services_.dispatch([&files, index] {
        files.setItemIndex(index);
        if (files.OnChange) files.OnChange();
      });
    }
  }

  // The chooser's lists, the selected item of each marked "*", and the board's picture.
  void printBackground(std::ostream& out) {
    if (!program_) throw std::runtime_error("the program has not been started");
    const game::TfrmBG& bg = *program_->frmBG;
    // Prints items `from` to `to`, exclusive, marking the selected index with "*".
    auto items = [&out](const ItemList& list, int selected, int from, int to) {
      for (int i = from; i < to; ++i)
        out << " " << (i == selected ? "*" : "") << quotedName(list[static_cast<std::size_t>(i)]);
    };
    const DriveComboBox& places = bg.DriveComboBox1;
    const DirectoryListBox& folders = bg.DirectoryListBox1;
    const FileListBox& files = bg.FileListBox1;
    const auto size = [](const ItemList& list) { return static_cast<int>(list.size()); };
    out << "frmBG " << (bg.Visible ? "shown" : "hidden") << "\nplaces:";
    items(places.items(), places.itemIndex(), 0, size(places.items()));
    out << "\nfolder=" << quotedName(textFromFileName(folders.directory())) << " open:";
    // The folder list is printed in two parts: its first `openCount()` items under "open:", the
    // rest under "sub:".
    items(folders.items(), folders.itemIndex(), 0, folders.openCount());
    out << " sub:";
    items(folders.items(), folders.itemIndex(), folders.openCount(), size(folders.items()));
    out << "\nfiles:";
    items(files.items(), files.itemIndex(), 0, size(files.items()));
    const std::string& picture = main().Image2.Picture.Bytes;
    out << "\nStretch=" << (bg.CheckBox1.Checked ? "on" : "off") << " Image2 picture="
        << (picture.empty() ? std::string("none")
                            : std::to_string(picture.size()) + "B " + bitmapSize(picture))
        << (main().Image2.Stretch ? " stretch" : "") << "\n";
  }

  // The switches, what the wave-sound call and the media player play, and the lists.
  void printSound(std::ostream& out) {
    const TfrmMain& m = main();
    const game::Tfo& o = *program_->fo;
    // The switches are the checked states of the main window's "mSOund" and "mMusic" commands.
    out << "effects=" << (m.Command("mSOund")->checked() ? "on" : "off")
        << " music=" << (m.Command("mMusic")->checked() ? "on" : "off") << "\n";
    out << "wave=";
    const std::string* wave = services_.PlayingWave;
    if (!wave) {
      out << "none";
    } else {
      // The playing wave is named by comparing pointers: the music buffer, or a `SoundData` entry
      // i, named by `wavlist[i - 1]` because entry 0 has no name there. A buffer matching neither
      // prints only its size.
      if (wave == &o.Sounds().MusicBuffer) {
        out << "music";
      } else {
        for (std::size_t i = 1; i < o.Sounds().SoundData.size(); ++i)
          if (wave == &o.Sounds().SoundData[i]) out << "effect " << quoted(o.Sounds().wavlist[i - 1]);
      }
      out << " " << wave->size() << " bytes" << (services_.WaveLoops ? " looping" : "");
    }
    out << "\nmedia=";
    if (services_.MediaFile.empty())
      out << "none";
    else
      out << services_.MediaFile << (services_.MediaPlaying ? " playing" : " stopped")
          << (services_.MediaLoops ? " looping" : "");
    out << " Mp3Playing=" << (m.Sounds.Mp3Playing() ? "yes" : "no") << "\n";
    out << "music list:";
    for (const std::string& item : o.music.Items) out << " " << quoted(item);
    out << "\nsound list:";
    for (const std::string& item : o.GoodDropSound.Items) out << " " << quoted(item);
    out << "\n";
  }

  // Declared first, so that it goes last: the program is gone before its folder is removed.
  const testing::ProgramFolder programFolder_;
  // Members are initialized in declaration order, so `programFolder_` already exists when its path
  // is read here.
  const std::string folder_ = programFolder_.path().string();
  MemoryServices services_;
  // Declared last, so it is destroyed first, before the services it was built on.
  std::unique_ptr<Program> program_;
};

}  // namespace

// Runs the whole script in one fresh session. In check mode the output is only compared; otherwise
// it is collected for printing.
Result run(const std::string& script, bool check) {
  Result result;
  Session session;
  std::istringstream lines(script);
  std::string line;
  std::vector<std::string> expected;
  std::string actual;
  std::string lastCommand;
  int lastLine = 0;
  int number = 0;

  // Whether the last command ended in an error; `stopsHere` reads it together with the comparison.
  bool lastFailed = false;
  // Compares the last command's output with what the script expects; false on a difference.
  auto compare = [&] {
    // Outside check mode, or before any command, there is nothing to compare. The expected lines
    // are joined with "\n", so "| Timer1 1000 on" wants the output "Timer1 1000 on\n".
    if (!check || lastCommand.empty()) return true;
    std::string wanted;
    for (const std::string& e : expected) wanted += e + "\n";
    if (wanted == actual) return true;
    result.mismatches += "line " + std::to_string(lastLine) + ": " + lastCommand +
                         "\n--- expected\n" + wanted + "--- got\n" + actual;
    return false;
  };
  // An error the script expected lets the run go on; any other ends it.
  auto stopsHere = [&] {
    // The run stops only when the last command failed and its output, error included, differed
    // from what was expected. A mismatch without an error is recorded, and the run goes on.
    if (compare() || !lastFailed) return false;
    result.failed = true;
    return true;
  };

  while (std::getline(lines, line)) {
    ++number;
    // A script with CRLF line ends reads like one with LF ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Expected lines belong to the command above them. Any before the first command are cleared
    // when that command starts.
    if (line.rfind("| ", 0) == 0 || line == "|") {
      expected.push_back(line.size() > 2 ? line.substr(2) : "");
      continue;
    }
    const auto first = line.find_first_not_of(" \t");
    // Blank lines and lines whose first non-blank character is "#" are skipped; leading blanks are
    // removed from commands.
    if (first == std::string::npos || line[first] == '#') continue;
    // The previous command is checked only now, because its expected lines follow it in the
    // script.
    if (stopsHere()) break;
    expected.clear();
    lastCommand = line.substr(first);
    lastLine = number;
    std::ostringstream out;
    lastFailed = !session.command(lastCommand, out);
    actual = out.str();
    result.output += actual;
    // Without check mode there is no expected text to accept an error, so the first failing
    // command ends the run, reported with its line number.
    if (lastFailed && !check) {
      result.failed = true;
      result.mismatches += "line " + std::to_string(number) + ": " + lastCommand + "\n" + actual;
      break;
    }
  }
  // The last command has no following command to trigger its comparison, so it is compared here,
  // unless the run already stopped on a failure.
  if (!result.failed) stopsHere();
  return result;
}

}  // namespace ruzoror::scenario
