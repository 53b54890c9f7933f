// The one way the program loads its modules, and why it says it could not: a module that is not
// there, a file the loader refuses, a library without the entry point. And the sound, which
// without its module plays silently and says why, and with it plays.
#include "shell/module_loader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "shell/qt_audio.h"
#include "shell/qt_services.h"

using namespace ruzoror;

namespace {

// A wave image of `frames` silent frames: 16-bit stereo at 44.1 kHz.
std::string silentWave(int frames) {
  std::string image;
  const auto tag = [&](const char* fourCc) { image.append(fourCc, 4); };
  const auto number = [&](long value, int bytes) {
    for (int i = 0; i < bytes; ++i) image.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const int data = frames * 4;
  tag("RIFF");
  number(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(2, 2);
  number(44100, 4);
  number(44100 * 4, 4);
  number(4, 2);
  number(16, 2);
  tag("data");
  number(data, 4);
  image.append(static_cast<std::size_t>(data), '\0');
  return image;
}

}  // namespace

class ModuleLoaderTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // "sample" is the test's module; "garbage" a file by a module's name that is no library.
    QVERIFY(QFile::copy(RUZOROR_SAMPLE_MODULE, folder_.filePath(shell::moduleFileName("sample"))));
    QFile garbage(folder_.filePath(shell::moduleFileName("garbage")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a library at all\n");
  }

  void modulesAreFoundBesideTheProgramByTheirNameAlone() {
    QCOMPARE(shell::moduleFolder(), QCoreApplication::applicationDirPath() + "/lib");
    QCOMPARE(shell::moduleFileName("ruzoror-sound"), QString("ruzoror-sound.so"));
  }

  void aModuleIsLoadedAndItsEntryPointRuns() {
    const shell::ModuleEntry entry =
        shell::loadModule("sample", "ruzoror_sample_answer", folder_.path());
    QVERIFY2(entry, qPrintable(entry.why));
    QVERIFY(entry.why.isEmpty());
    QCOMPARE(entry.as<int (*)()>()(), 42);
  }

  void aModuleThatCannotBeHadSaysWhy_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("entryPoint");
    // How the reason begins, %1 standing for the module's path.
    QTest::addColumn<QString>("why");
    QTest::newRow("not there") << "absent" << QByteArray("ruzoror_sample_answer")
                               << "%1 is not there";
    // In the loader's own words, which name the file.
    QTest::newRow("not a library")
        << "garbage" << QByteArray("ruzoror_sample_answer") << "Cannot load library %1: ";
    QTest::newRow("no entry point") << "sample" << QByteArray("ruzoror_no_such_entry")
                                    << "%1 has no entry point ruzoror_no_such_entry";
  }

  void aModuleThatCannotBeHadSaysWhy() {
    QFETCH(QString, module);
    QFETCH(QByteArray, entryPoint);
    QFETCH(QString, why);
    const shell::ModuleEntry entry =
        shell::loadModule(module, entryPoint.constData(), folder_.path());
    QVERIFY(!entry);
    const QString expected = why.arg(folder_.filePath(shell::moduleFileName(module)));
    QVERIFY2(entry.why.startsWith(expected), qPrintable(entry.why + " <> " + expected));
  }

  void withoutTheSoundModuleTheProgramPlaysSilentlyAndSaysWhy() {
    shell::QtServices services;
    shell::QtAudio audio(services, folder_.path());
    audio.waveOutSetVolume(0x8000);
    const std::string wave = silentWave(441);
    QVERIFY(!audio.playWave(wave, false));
    audio.mediaOpen(folder_.filePath("tune.mp3").toStdString());  // and shows no error
    bool finished = false;
    audio.mediaPlay(false, [&] { finished = true; });
    audio.stopSound();
    audio.mediaClose();
    QVERIFY(!audio.hasOutput() && !finished);
    QCOMPARE(audio.waveOutGetVolume(), 0x8000u);
    QCOMPARE(audio.fallbackReason(),
             folder_.filePath(shell::moduleFileName("ruzoror-sound")) + " is not there");
  }

  void withTheSoundModuleTheProgramPlays() {
    if (QByteArray(RUZOROR_SOUND_MODULE_FOLDER).isEmpty()) QSKIP("built without the sound module");
    shell::QtServices services;
    shell::QtAudio audio(services, RUZOROR_SOUND_MODULE_FOLDER);
    const std::string wave = silentWave(441);
    QVERIFY2(audio.playWave(wave, false), qPrintable(audio.fallbackReason()));
    QVERIFY(audio.hasOutput() && audio.fallbackReason().isEmpty());
    audio.stopSound();
  }
};

QTEST_MAIN(ModuleLoaderTest)
#include "module_loader_test.moc"
