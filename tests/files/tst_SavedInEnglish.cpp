// A configuration made in the English window is saved byte for byte as the
// same configuration made in the Chinese window: the window shows English
// labels, but what the user picks and what the file holds are the radio's own
// texts.

#include "base/Language.h"
#include "shell/widgets/MainWindow.h"
#include "support/FindWidget.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

template <typename T> T *Find(QWidget *w, const QString &name) { return FindWidget<T>(w, name); }

// The example file opened, then changed as a user changes it, and saved with
// the toolbar's Save: the saved file's bytes.
QByteArray EditAndSave(Language language, const QString &path)
{
    if (!UseLanguage(language))
        qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
    ScriptedDialogs dialogs;
    MainWindow w(dialogs);
    w.Load();
    w.show();
    dialogs.filePaths.push_back(QStringLiteral(QX_TEST_DATA "/example.zlt"));
    Find<QAction>(&w, QStringLiteral("mm12"))->trigger();

    // Each box's entry picked by its place in the list, as the user sees it:
    // a translated entry would reach the file.
    const auto pick = [&](const char *box, int index) {
        auto *combo = Find<QComboBox>(&w, QString::fromLatin1(box));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    };
    const auto tick = [&](const QString &box) { Find<QCheckBox>(&w, box)->click(); };
    pick("Combo13", 1);  // bandwidth
    pick("Combo2", 7);   // squelch level
    pick("Combo3", 2);   // time-out timer
    pick("Combo12", 0);  // monitor key
    tick(QStringLiteral("Check2"));     // battery save
    tick(QStringLiteral("Check1"));     // channel scan
    tick(QStringLiteral("Check3(0)"));  // CH01 in the scan list
    pick("Combo5", 1);   // scan mode
    pick("Combo6", 12);  // dwell time
    pick("Combo8", 3);   // back-scan time
    pick("Combo7", 3);   // revert channel "Priority": priority scan on
    pick("Combo9", 0);   // priority channel

    // A channel edited in the editor: frequencies typed, tones picked.
    auto *list = Find<QTreeWidget>(&w, QStringLiteral("ListView1"));
    list->setCurrentItem(list->topLevelItem(3));
    for (const char *box : {"Combo15", "Combo16"}) {
        auto *edit = Find<QLineEdit>(&w, QString::fromLatin1(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("410.0125"));
    }
    pick("Combo10", 5);
    pick("Combo11", 60);
    Find<QCheckBox>(&w, QStringLiteral("Check6"))->click();
    Find<QPushButton>(&w, QStringLiteral("Command2"))->click();

    dialogs.filePaths.push_back(path);
    Find<QAction>(&w, QStringLiteral("A3"))->trigger();
    if (!dialogs.MessageTexts().isEmpty())
        qFatal("unexpected messages: %s", qPrintable(dialogs.MessageTexts().join(QLatin1Char(' '))));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("nothing saved at %s", qPrintable(path));
    return file.readAll();
}

} // namespace

class SavedInEnglishTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameFileInBothLanguages()
    {
        QTemporaryDir dir;
        const QByteArray chinese = EditAndSave(Language::Chinese, dir.filePath(QStringLiteral("chinese.zlt")));
        const QByteArray english = EditAndSave(Language::English, dir.filePath(QStringLiteral("english.zlt")));
        UseLanguage(Language::Chinese);
        QCOMPARE(english, chinese);

        // The edits reached the file, with the radio's Chinese texts.
        const QString text = QStringDecoder("GBK").decode(chinese);
        for (const char *item : {"\"Narrow\"", "\"7级\"", "\"90秒\"", "\"Monitor momentary\"", "\"时间控制方式\"",
                                 "\"2.0秒\"", "\"Priority\"", "\"20.0秒\"", "\"CH01\"", "\"410.0125 \"", "\"77.0 \"",
                                 "\"D134N\""})
            QVERIFY2(text.contains(QString::fromUtf8(item)), item);
    }
};

QTEST_MAIN(SavedInEnglishTest)
#include "tst_SavedInEnglish.moc"
