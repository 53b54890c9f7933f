// The state of one round: the words, the cells they are cut into, the tiles that show the
// cells, the round parameters, counters and flags. The main window owns the one board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ruzoror::platform {
class Panel;
}

namespace ruzoror::game {

constexpr int MaxCells = 250;
constexpr int MinWords = 4;
constexpr int MaxWords = 45;
constexpr int RowWidth = 222;
// `WordIndex` of a cell that merging has retired from its row.
constexpr std::int32_t RetiredWord = 99;

// Play states are the tiles' font colours; play compares these exact values.
namespace tileColors {
constexpr std::uint32_t Red = 251;
constexpr std::uint32_t Green = 0x66AA00;
constexpr std::uint32_t Blue = 0xEC0000;
constexpr std::uint32_t Retired = 0;
}  // namespace tileColors

struct tWord {
  std::string Text;        // upper case, as it must be formed on its row
  std::string Definition;  // empty when definitions are not wanted or none exists
};

struct tTile {
  std::int32_t WordIndex = 0;
  std::int32_t Column = 0;
  std::int32_t RowInColumn = 0;
  platform::Panel* Tile = nullptr;  // tile n always shows cell n
  std::string HomeText;
  std::string StartText;
  std::uint16_t PartCount = 0;
  bool Fixed = false;
  std::string Word;
  std::uint16_t HomeWidth = 0;
  std::uint16_t HomeLeft = 0;
  bool FirstInWord = false;
};

struct BoardModel {
  // Indexed 1..250 as the tiles are numbered; element 0 is unused.
  std::array<tTile, MaxCells + 1> Cells{};
  std::uint16_t CellCount = 0;
  std::vector<tWord> RoundWords;
  // One line per word of the round: the word, ",", its definition.
  std::vector<std::string> WordPool;

  // Scratch of the round builder.
  std::array<std::int32_t, 6> PartLengths{};  // 1..5
  std::uint16_t PartTotal = 0;
  std::array<bool, 5> FixedParts{};  // 0..4

  std::uint16_t WordsWanted = 0;
  std::int32_t WordsLeft = 0;
  std::int32_t CluesLeft = 0;
  char TimerPhase = '\0';
  bool Building = false;
  // A round is on the board and may still be played: from a finished build until it is won,
  // lost, solved, or replaced. Clue, Solve and the penalty timer act only while it is set.
  bool RoundInPlay = false;
  bool DragHelpShown = false;
  bool ShowRoundParameters = false;

  // Round parameters: never reset between rounds, each round starts from what the last left.
  std::int32_t level = 0;
  std::int32_t pop = 0;
  std::int32_t penalty = 0;
  std::int32_t good = 0;
  std::int32_t bad = 0;
  std::int32_t word = 0;
  std::int32_t start = 0;
  std::int32_t delay = 0;
  // What a clue costs. Two points: in a first round a placed part earns one (good), so a clue
  // costs more than the part it places; yet the two points a finished three-part word brings
  // make up for it, so a player with clues to spare can still see a round through with them.
  std::int32_t ClueCost = 2;
};

}  // namespace ruzoror::game
