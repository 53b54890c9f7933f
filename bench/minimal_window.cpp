// The floor for the start-up figures: the least a Qt 6 Widgets program takes to show a window
// with a label, started and measured as the game is.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window("Ruzoror");
  window.setWindowTitle("Minimal");
  window.resize(337, 160);
  window.show();
  return QApplication::exec();
}
