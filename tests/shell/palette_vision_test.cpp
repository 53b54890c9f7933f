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
#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"

using namespace ruzoror;
using ruzoror::testing::Rgb;
using ruzoror::testing::Vision;

namespace {

constexpr double MinimumDifference = 30;
constexpr double MinimumContrast = 3;
// The high-contrast palette holds WCAG's 4.5 : 1 for body text, in both looks.
constexpr double StrongContrast = 4.5;
constexpr game::CellState States[] = {game::CellState::Red, game::CellState::Green,
                                      game::CellState::Blue, game::CellState::Answer};
constexpr const char* StateNames[] = {"to place", "placed", "found", "answer"};

double LightnessOf(platform::Color c) {
  return testing::Lightness({static_cast<double>(platform::redOf(c)),
                             static_cast<double>(platform::greenOf(c)),
                             static_cast<double>(platform::blueOf(c))});
}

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
    for (platform::Panel& tile : form.tiles) tile.InkChosenForLook = true;  // as the board's
    form.Show();
    std::string report =
        "\nCIEDE2000 between the states' letters and between each and the tile; WCAG contrast:\n";
    for (const bool dark : {false, true}) {
      for (const game::TilePalette& palette : game::TilePalettes()) {
        const std::string name = std::string(palette.Key) + (dark ? " dark" : "");
        const bool strong = std::string(palette.Key) == "strong";
        // The strongest letters are shown dark on a dark high-contrast desktop's tiles.
        shell::showDarkLook(dark, dark && strong);
        for (int i = 0; i < 4; ++i)
          form.tiles[i].Font.Color = game::StateColor(States[i], palette, dark);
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
                        "  %-18s %-13s to place-placed %5.1f  placed-found %5.1f  found-to place "
                        "%5.1f  answer-found %5.1f  | tile %5.1f %5.1f %5.1f %5.1f\n",
                        name.c_str(), testing::VisionName(v), d[0], d[1], d[2], answer,
                        testing::Difference(ink[0], tile, v), testing::Difference(ink[1], tile, v),
                        testing::Difference(ink[2], tile, v), testing::Difference(ink[3], tile, v));
          if (required && answer < MinimumDifference)
            QFAIL(qPrintable(QString("%1, %2: an answer and a word found only %3 apart")
                                 .arg(name.c_str(), testing::VisionName(v))
                                 .arg(answer, 0, 'f', 1)));
          report += line;
          for (int k = 0; k < 3; ++k) {
            worst = std::min(worst, d[k]);
            if (required && d[k] < MinimumDifference)
              QFAIL(qPrintable(QString("%1, %2: %3 and %4 only %5 apart")
                                   .arg(name.c_str(), testing::VisionName(v), StateNames[k],
                                        StateNames[(k + 1) % 3])
                                   .arg(d[k], 0, 'f', 1)));
          }
        }
        char line[160];
        std::snprintf(line, sizeof line,
                      "  %-18s contrast with the tile %.1f %.1f %.1f %.1f : 1; lightness %.0f %.0f "
                      "%.0f %.0f, tile %.0f\n",
                      name.c_str(), testing::Contrast(ink[0], tile), testing::Contrast(ink[1], tile),
                      testing::Contrast(ink[2], tile), testing::Contrast(ink[3], tile),
                      testing::Lightness(ink[0]), testing::Lightness(ink[1]),
                      testing::Lightness(ink[2]), testing::Lightness(ink[3]),
                      testing::Lightness(tile));
        report += line;
        const double minimum = strong ? StrongContrast : MinimumContrast;
        for (int k = 0; k < 4; ++k)
          if (required && testing::Contrast(ink[k], tile) < minimum)
            QFAIL(qPrintable(QString("%1: %2 stands out only %3 : 1 from the tile")
                                 .arg(name.c_str(), StateNames[k])
                                 .arg(testing::Contrast(ink[k], tile), 0, 'f', 1)));
        // The classic red and green run together for a deuteranope: what the others mend.
        if (!required) QVERIFY2(worst < MinimumDifference, "the simulation sees no confusion");
        // The states of play keep their order of lightness from light tiles to dark ones.
        const game::TilePalette& p = palette;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) {
            const double light = LightnessOf(game::StateColor(States[a], p, false)) -
                                 LightnessOf(game::StateColor(States[b], p, false));
            const double shown = LightnessOf(game::StateColor(States[a], p, true)) -
                                 LightnessOf(game::StateColor(States[b], p, true));
            if (light > 0 && shown <= 0)
              QFAIL(qPrintable(QString("%1: %2 is lighter than %3 on light tiles, not on dark ones")
                                   .arg(palette.Key, StateNames[a], StateNames[b])));
          }
      }
    }
    shell::showDarkLook(false);
    std::fputs(report.c_str(), stdout);
    form.Hide();
  }
};

QTEST_MAIN(PaletteVisionTest)
#include "palette_vision_test.moc"
