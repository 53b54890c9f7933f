// A copy of the program's records writer on its own: adds COUNT won rounds to the records, one
// locked update each, as a running copy of the program adds the rounds it ends. The records
// test starts two at once.
//   records_writer ID COUNT
#include <QApplication>
#include <string>

#include "game/records.h"
#include "shell/qt_services.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ruzoror");
  if (argc != 3) return 2;
  const std::string id = argv[1];
  const int count = std::stoi(argv[2]);
  ruzoror::shell::QtServices services;
  for (int k = 1; k <= count; ++k) {
    ruzoror::game::RoundRecord round;
    round.Date = services.localDateTime();
    round.List = id;
    // A table of its own for every round: none pushes another out, so all must be there.
    round.Format = "writer " + id;
    round.Words = k;
    round.Rating = 50;
    std::string notice;
    ruzoror::game::RecordRound(services, round, notice);
    if (!notice.empty()) return 1;
  }
  return 0;
}
