// make-pictures FOLDER: draws the program's own pictures into FOLDER: the five splash frames
// (splash1.bmp .. splash5.bmp) and the about box's picture (about.bmp).
//
// The splash frames play a round in miniature: the parts of the name start scrambled and red,
// fall into place green one by one, and the finished word turns blue. The pictures carry no word
// but the program's name, so that they need no translation: the game speaks the player's
// language from its first window.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>
#include <vector>

namespace {

const QColor Red(251, 0, 0);
const QColor Green(0, 170, 102);
const QColor Blue(0, 0, 236);
const QColor TileFace(240, 240, 240);

struct Tile {
  QString text;
  QColor colour;
};

void drawTile(QPainter& p, const QRect& r, const Tile& tile) {
  p.fillRect(r, TileFace);
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  QFont font("DejaVu Sans");
  font.setPixelSize(r.height() * 11 / 20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(tile.colour);
  p.drawText(r, Qt::AlignCenter, tile.text);
}

void drawBoard(QPainter& p, const QRect& area) {
  QLinearGradient g(area.topLeft(), area.bottomRight());
  g.setColorAt(0, QColor(188, 156, 248));
  g.setColorAt(1, QColor(128, 128, 255));
  p.fillRect(area, g);
}

// One row of tiles filling `width`, widths by letter share.
void drawRow(QPainter& p, int left, int top, int width, int height, const std::vector<Tile>& row) {
  int letters = 0;
  for (const Tile& t : row) letters += static_cast<int>(t.text.size());
  int x = left;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int w = i + 1 == row.size() ? left + width - x
                                      : width * static_cast<int>(row[i].text.size()) / letters;
    drawTile(p, QRect(x, top, w, height), row[i]);
    x += w;
  }
}

QImage splash(int frame) {
  QImage image(177, 129, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  drawBoard(p, image.rect());

  const std::vector<Tile> frames[] = {
      {{"OR", Red}, {"ZO", Red}, {"RU", Red}},
      {{"RU", Green}, {"ZO", Red}, {"OR", Red}},
      {{"RUZO", Green}, {"OR", Red}},
      // The last part still red in front of its place.
      {{"RUZO", Green}, {"R", Red}, {"OR", Green}},
      {{"RUZOROR", Blue}},
  };
  drawRow(p, 10, 38, 152, 46, frames[frame]);
  return image;
}

QImage about() {
  QImage image(97, 66, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  drawBoard(p, image.rect());
  drawRow(p, 6, 8, 85, 22, {{"RU", Green}, {"ZO", Red}, {"ROR", Red}});
  drawRow(p, 6, 36, 85, 22, {{"RUZOROR", Blue}});
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-pictures FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int frame = 0; frame < 5; ++frame) {
    const QString path = folder + QString("/splash%1.bmp").arg(frame + 1);
    if (!splash(frame).save(path, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (!about().save(folder + "/about.bmp", "BMP")) {
    std::fprintf(stderr, "cannot write about.bmp\n");
    return 1;
  }
  return 0;
}
