// make-icons SVG FOLDER NAME SIZE...: renders the scalable icon SVG to the PNGs desktops look
// for, FOLDER/hicolor/NxN/apps/NAME.png for each SIZE.
// make-icons --check FOLDER NAME SIZE...: checks those PNGs as the desktop would find them.
//
// Qt's renderer skips what it does not support, often with no more than a warning, and an icon
// missing a part still looks like an icon; so any warning while rendering fails the build.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

namespace {

int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) ++warnings;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

QString pngPath(const QString& folder, const QString& name, int size) {
  return QString("%1/hicolor/%2x%2/apps/%3.png").arg(folder, QString::number(size), name);
}

int render(const QString& svg, const QString& folder, const QString& name,
           const std::vector<int>& sizes) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "cannot read the icon %s\n", qPrintable(svg));
    return 1;
  }
  for (const int size : sizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString path = pngPath(folder, name, size);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (warnings > 0) {
    std::fprintf(stderr, "the icon %s did not render cleanly\n", qPrintable(svg));
    return 1;
  }
  return 0;
}

// Each PNG must be there at its size with an alpha channel, and drawn: the board's rounded corner
// leaves the corner pixel clear, and the board covers the middle.
int check(const QString& folder, const QString& name, const std::vector<int>& sizes) {
  int failures = 0;
  for (const int size : sizes) {
    const QString path = pngPath(folder, name, size);
    const QImage image(path, "PNG");
    QString problem;
    if (image.isNull())
      problem = "missing or not a PNG";
    else if (image.width() != size || image.height() != size)
      problem = QString("%1x%2 pixels").arg(image.width()).arg(image.height());
    else if (!image.hasAlphaChannel())
      problem = "no alpha channel";
    else if (qAlpha(image.pixel(0, 0)) != 0)
      problem = "the corner is not transparent";
    else if (qAlpha(image.pixel(size / 2, size / 2)) != 255)
      problem = "the middle is not drawn";
    if (!problem.isEmpty()) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: make-icons SVG FOLDER NAME SIZE...\n"
               "       make-icons --check FOLDER NAME SIZE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(countWarnings);
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.size() < 4) return usage();
  std::vector<int> sizes;
  for (const QString& arg : args.mid(3)) {
    bool ok = false;
    const int size = arg.toInt(&ok);
    if (!ok || size <= 0) return usage();
    sizes.push_back(size);
  }
  if (args[0] == "--check") return check(args[1], args[2], sizes);
  return render(args[0], args[1], args[2], sizes);
}
