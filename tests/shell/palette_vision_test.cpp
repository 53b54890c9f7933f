// The tiles' palettes as they are drawn: each state's tile rendered by the real Qt widgets, its
// letters' colour read off the picture, and the colours compared as players with each kind of
// colour vision see them (Machado 2009, severity 1.0). The measure is CIEDE2000: it weighs
// lightness, chroma and hue as eyes do, so one figure covers a pair apart by hue for one player
// and by lightness for another; a palette passes when every pair of states is at least
// MinimumDifference apart for every vision, and each state's letters stand out from the tile
// (WCAG's 3 : 1 for large text). The classic colours are reported, not required: their red and
// green are what a deuteranope cannot tell apart, which the test must see too. The answers of a
// lost round share the board with the words found only: those two are required apart as well
// (in the classic colours both are the words' blue, as the game always showed them).
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "colour_vision.h"
#include "game/palettes.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"

using namespace ruzoror;
using ruzoror::testing::Rgb;
using ruzoror::testing::Vision;

namespace {

constexpr double MinimumDifference = 30;
constexpr double MinimumContrast = 3;
constexpr game::CellState States[] = {game::CellState::Red, game::CellState::Green,
                                      game::CellState::Blue, game::CellState::Answer};
constexpr const char* StateNames[] = {"to place", "placed", "found", "answer"};

// Three tiles as the board shows them: the template tile's look, the default tile colour.
class TileForm : public platform::Form {
 public:
  explicit TileForm(platform::Services& services) : Form(services, "TileForm") {
    Width = 320;
    Height = 60;
    for (int i = 0; i < 4; ++i) {
      platform::Panel& tile = tiles[i];
      tile.Left = 10 + i * 75;
      tile.Top = 10;
      tile.Width = 66;
      tile.Height = 35;
      tile.Caption = "WOR";
      tile.BevelInner = platform::Bevel::Raised;
      tile.BevelOuter = platform::Bevel::None;
      tile.BevelWidth = 3;
      tile.Font = {"Tahoma", 13, true, false, platform::colors::Black};
    }
  }
  platform::Panel tiles[4]{{"Tile1", this}, {"Tile2", this}, {"Tile3", this}, {"Tile4", this}};
};

// The tile's own colour and its letters' colour, read off its picture: the commonest colour
// inside the bevel is the tile's; the letters' is the mean of the pixels farthest from it (the
// glyphs' cores, past their smoothed edges).
std::pair<Rgb, Rgb> TileAndInk(const QImage& image) {
  const QRect inside = image.rect().adjusted(6, 6, -6, -6);
  std::map<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
  const QColor tile(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                    })->first);
  auto distance = [&](const QColor& c) {
    return std::hypot(c.red() - tile.red(), c.green() - tile.green(), c.blue() - tile.blue());
  };
  double farthest = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      farthest = std::max(farthest, distance(image.pixelColor(x, y)));
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (distance(c) < 0.9 * farthest) continue;
      r += c.red();
      g += c.green();
      b += c.blue();
      ++n;
    }
  return {{static_cast<double>(tile.red()), static_cast<double>(tile.green()),
           static_cast<double>(tile.blue())},
          {r / n, g / n, b / n}};
}

}  // namespace

class PaletteVisionTest : public QObject {
  Q_OBJECT

 private slots:
  // Published pairs (Sharma, Wu and Dalal 2005): the measure itself is right.
  void theDifferenceIsCiede2000() {
    const struct {
      testing::Lab a, b;
      double expected;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const auto& p : pairs)
      QVERIFY2(std::abs(testing::DeltaE2000(p.a, p.b) - p.expected) < 1e-4,
               qPrintable(QString::number(testing::DeltaE2000(p.a, p.b), 'f', 4)));
  }

  void everyStateStaysApartForEveryColourVisionInTheSafePalettes() {
    shell::QtServices services;
    TileForm form(services);
    form.Show();
    std::string report =
        "\nCIEDE2000 between the states' letters and between each and the tile; WCAG contrast:\n";
    for (const game::TilePalette& palette : game::TilePalettes()) {
      for (int i = 0; i < 4; ++i) form.tiles[i].Font.Color = game::StateColor(States[i], palette);
      services.syncAll();
      Rgb tile{}, ink[4];
      for (int i = 0; i < 4; ++i) {
        const QImage image = services.viewOf(form)->widgetOf(form.tiles[i])->grab().toImage();
        std::tie(tile, ink[i]) = TileAndInk(image);
      }
      const bool required = std::string(palette.Key) != "classic";
      double worst = 1e9;
      for (Vision v : testing::Visions) {
        char line[240];
        double d[3];
        for (int k = 0; k < 3; ++k) d[k] = testing::Difference(ink[k], ink[(k + 1) % 3], v);
        const double answer = testing::Difference(ink[3], ink[2], v);
        std::snprintf(line, sizeof line,
                      "  %-13s %-13s to place-placed %5.1f  placed-found %5.1f  found-to place %5.1f"
                      "  answer-found %5.1f  | tile %5.1f %5.1f %5.1f %5.1f\n",
                      palette.Key, testing::VisionName(v), d[0], d[1], d[2], answer,
                      testing::Difference(ink[0], tile, v), testing::Difference(ink[1], tile, v),
                      testing::Difference(ink[2], tile, v), testing::Difference(ink[3], tile, v));
        if (required && answer < MinimumDifference)
          QFAIL(qPrintable(QString("%1, %2: an answer and a word found only %3 apart")
                               .arg(palette.Key, testing::VisionName(v))
                               .arg(answer, 0, 'f', 1)));
        report += line;
        for (int k = 0; k < 3; ++k) {
          worst = std::min(worst, d[k]);
          if (required && d[k] < MinimumDifference)
            QFAIL(qPrintable(QString("%1, %2: %3 and %4 only %5 apart")
                                 .arg(palette.Key, testing::VisionName(v), StateNames[k],
                                      StateNames[(k + 1) % 3])
                                 .arg(d[k], 0, 'f', 1)));
        }
      }
      char line[120];
      std::snprintf(line, sizeof line, "  %-13s contrast with the tile %.1f %.1f %.1f %.1f : 1\n",
                    palette.Key, testing::Contrast(ink[0], tile), testing::Contrast(ink[1], tile),
                    testing::Contrast(ink[2], tile), testing::Contrast(ink[3], tile));
      report += line;
      for (int k = 0; k < 4; ++k)
        if (required && testing::Contrast(ink[k], tile) < MinimumContrast)
          QFAIL(qPrintable(QString("%1: %2 stands out only %3 : 1 from the tile")
                               .arg(palette.Key, StateNames[k])
                               .arg(testing::Contrast(ink[k], tile), 0, 'f', 1)));
      // The classic red and green run together for a deuteranope: what the others mend.
      if (!required) QVERIFY2(worst < MinimumDifference, "the simulation sees no confusion");
    }
    std::fputs(report.c_str(), stdout);
    form.Hide();
  }
};

QTEST_MAIN(PaletteVisionTest)
#include "palette_vision_test.moc"
