// Runs the program on the in-memory platform from a small text script and prints the state of
// its windows and of the board model in a stable form. A test tool: the game reads no script.
//
// A script is one command per line; blank lines and lines starting with "#" are skipped.
// Lines starting with "| " hold the output expected from the command above them (check mode).
// A command that cannot be run (an unknown control, a tile not on the board, an index with no
// item ...) outputs "error: " and the reason. In check mode a script may expect that error and
// the run goes on; an error it does not expect ends the run. Without check mode any error does.
//
//   file PATH TEXT...      write a file under the program folder (TEXT may use \r \n \t \xHH)
//   picture PATH [W H]     write a bitmap picture (1 x 1 or W x H pixels) under the program folder
//   wave PATH SAMPLES      write a wave file of that many samples under the program folder
//   unplayable PATH        the media player cannot open that file of the program folder
//   mediaend               the media player's file plays to its end
//   remove PATH            delete a file under the program folder
//   screen W H             the work area (before start)
//   volume HEX             the device volume found at start (before start)
//   idle MS                how far the clock moves each time messages are let run
//   start                  start the program and show its main window (splash, activation),
//                          with the program folder as the current folder; again after "close",
//                          the next run
//   answer yes|no|ok|cancel  the answer to the next message box
//   modal RESULT           the next modal window closes with RESULT (a number)
//   key NAME               a key goes down on the main window ("F2", "Shift+F12")
//   menu NAME              click the menu item with that component name
//   dblclick NAME          double-click the control with that component name
//   click NAME             click the control of any window with that component name
//   place TEXT             the background chooser: choose the place (drive) of that text; the
//                          places are "/" and the program folder
//   folder NAME            ... open the first folder of the folder list of that text
//   pick NAME              ... select the file of that text in the file list
//                          (TEXT and NAME: "<dir>" for the program folder, \xHH for a byte)
//   set NAME VALUE         set a control of any window as the player would and run its handler:
//                          a number for spin edits, track bars and radio groups (the index of
//                          one of its items), on|off for check boxes, anything for radio
//                          buttons, the text for lists
//   choose LIST INDEX      pick item INDEX (from 0) of a list of any window, as "set" does
//   board ROWS             a board of play from its notation (see fixture_board.h)
//   param NAME=VALUE ...   round parameters (level pop penalty good bad word start delay),
//                          clues, cost (of a clue), rating, wanted (words asked for)
//   drop TARGET SOURCE     drag tile SOURCE onto tile TARGET (tiles 1..CellCount); prints
//                          dropped or refused
//   getwords               pick the words of a round (GetWords)
//   rating DELTA           change the rating (AddToRating)
//   timer SECONDS          the penalty timer runs, first due in SECONDS, as at a round's start
//   advance MS             move the clock on, firing the timers that fall due
//   close                  close the main window from its title bar
//   print WHAT             window | menus | board | cells | timers | forms | log | volume | files
//                          | options | words | play | sound | background
//
// Output of "print":
//   window: one line per control of the main window:
//     NAME [hidden] [disabled] LEFT,TOP WIDTHxHEIGHT "CAPTION" color=0xBBGGRR
//         font=NAME/SIZE[/bold][/italic][/underline][/strikeout]/0xBBGGRR [hint="..."] [bevel=INNER/OUTER/WIDTH]
//   menus: each menu item indented under its menu:  NAME "CAPTION" [KEY] on|off [checked]
//     [radio=GROUP]; separators print as "-".
//   board: the counters, flags and round parameters as NAME=VALUE, one per line.
//   cells: one line per cell 1..CellCount.
//   timers: NAME INTERVAL on|off [next=TIME].
//   forms: the windows in their order of creation, then the visible ones.
//   log: what the program asked of the platform since the last "print log" (message boxes with
//     the answer given, error boxes, modal windows with their result, shell calls, beeps).
//   volume: the device volume and every value written to it since the last "print volume".
//   files: the files under the program folder, sorted, with their sizes.
//   options: the options dialog's settings of a round.
//   words: the words of the round with their definitions, one a line.
//   play: the board in the notation of fixture_board.h, as the tiles show it.
//   sound: the two menu switches; what the wave-sound call plays (an effect by its list name,
//     or the music) with its size; the media player's file and state; the music list and the
//     effect lists' items.
//   background: the background chooser, shown or hidden; its places; its current folder with
//     the open folders (the place's root first) and the subfolders; the files of the file list
//     (the selected item of each list marked "*", names' bytes from 0x80 up written \xHH);
//     the "Stretch" box, and the board's picture (Image2) with its size in bytes and pixels.
// The program folder is a fresh temporary folder; output names it "<dir>".
#pragma once

#include <iosfwd>
#include <string>

namespace ruzoror::scenario {

// Runs `script`; returns the output of its commands. In check mode the output is compared with
// the script's "| " lines and the return value lists the differences (empty when all agree).
struct Result {
  std::string output;
  std::string mismatches;
  bool failed = false;  // a command could not be run, and the script did not expect that
};
Result run(const std::string& script, bool check);

}  // namespace ruzoror::scenario
