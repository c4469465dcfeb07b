// A configuration made in the English window is saved byte for byte as the
// same configuration made in the Chinese window: the window shows English
// labels and English words for the settings' Chinese values, but what the
// user picks and what the file holds are the radio's own texts. A file saved
// in one language opens as the same configuration in the other.

#include "base/GbkText.h"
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

// What a person does before picking: nothing, or the check boxes that
// enable the scan boxes (channel scan) and the priority channel box (CH01 in
// the scan list and priority scan too).
enum class Before { Nothing, ChannelScan, PriorityScan };

// The example file opened in `language`, the check boxes of `before` ticked,
// the keys typed into the focused box `box`, and the configuration saved with
// the toolbar's Save: the saved file's bytes.
QByteArray PickAndSave(Language language, Before before, const QString &box, const QString &keys,
                       const QString &path)
{
    if (!UseLanguage(language))
        qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
    ScriptedDialogs dialogs;
    MainWindow w(dialogs);
    w.Load();
    w.show();
    dialogs.filePaths.push_back(QStringLiteral(QX_TEST_DATA "/example.zlt"));
    Find<QAction>(&w, QStringLiteral("mm12"))->trigger();
    QStringList ticks;
    if (before != Before::Nothing)
        ticks << QStringLiteral("Check1");
    if (before == Before::PriorityScan)
        ticks << QStringLiteral("Check3(0)") << QStringLiteral("Check4");
    for (const QString &tick : ticks)
        QTest::mouseClick(Find<QCheckBox>(&w, tick), Qt::LeftButton);
    auto *focused = Find<QComboBox>(&w, box);
    if (!focused->isEnabled())
        qFatal("%s is disabled", qPrintable(box));
    focused->setFocus(Qt::TabFocusReason);
    QTest::keySequence(focused, QKeySequence(keys));
    dialogs.filePaths.push_back(path);
    Find<QAction>(&w, QStringLiteral("A3"))->trigger();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("nothing saved at %s", qPrintable(path));
    return file.readAll();
}

// A saved file opened in the window of `language` and saved again under
// another name: the configuration the window holds and the bytes saved.
std::pair<RadioConfiguration, QByteArray> OpenAndSaveAgain(Language language, const QString &path,
                                                          const QString &again)
{
    if (!UseLanguage(language))
        qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
    ScriptedDialogs dialogs;
    MainWindow w(dialogs);
    w.Load();
    dialogs.filePaths.push_back(path);
    Find<QAction>(&w, QStringLiteral("mm12"))->trigger();
    dialogs.filePaths.push_back(again);
    Find<QAction>(&w, QStringLiteral("mm14"))->trigger();
    if (!dialogs.MessageTexts().isEmpty())
        qFatal("unexpected messages: %s", qPrintable(dialogs.MessageTexts().join(QLatin1Char(' '))));
    QFile file(again);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("nothing saved at %s", qPrintable(again));
    return {w.Session().Configuration(), file.readAll()};
}

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Language)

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
        const QString text = DecodeGbk(chinese).value_or(QString());
        for (const char *item : {"\"Narrow\"", "\"7级\"", "\"90秒\"", "\"Monitor momentary\"", "\"时间控制方式\"",
                                 "\"2.0秒\"", "\"Priority\"", "\"20.0秒\"", "\"CH01\"", "\"410.0125 \"", "\"77.0 \"",
                                 "\"D134N\""})
            QVERIFY2(text.contains(QString::fromUtf8(item)), item);
    }

    // Every text setting picked with the keys in its box: the English window
    // saves the same file as the Chinese one, with the stored text of the
    // entry picked on the setting's line.
    void everySettingPickedByKeys_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("stored");
        QTest::newRow("model") << Before::Nothing << "Combo1" << "Down" << 1 << "QX-914B";
        QTest::newRow("band") << Before::Nothing << "Combo14" << "Down" << 2 << "406-430MHz";
        QTest::newRow("bandwidth") << Before::Nothing << "Combo13" << "Down" << 3 << "Narrow";
        QTest::newRow("squelch level") << Before::Nothing << "Combo2" << "Up, Up" << 4 << "3级";
        QTest::newRow("time-out timer") << Before::Nothing << "Combo3" << "Down" << 5 << "210秒";
        QTest::newRow("monitor key") << Before::Nothing << "Combo12" << "Up" << 6 << "Monitor Lock";
        QTest::newRow("dwell time") << Before::ChannelScan << "Combo6" << "Down" << 27 << "10.0秒";
        QTest::newRow("revert channel") << Before::ChannelScan << "Combo7" << "Down, Down, Down" << 28 << "Priority";
        QTest::newRow("priority channel") << Before::PriorityScan << "Combo9" << "Down" << 29 << "OFF";
        QTest::newRow("scan mode") << Before::ChannelScan << "Combo5" << "Down" << 30 << "时间控制方式";
        QTest::newRow("back-scan time") << Before::ChannelScan << "Combo8" << "Up" << 31 << "4.5秒";
    }
    void everySettingPickedByKeys()
    {
        QFETCH(Before, before);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(int, line);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QByteArray chinese =
            PickAndSave(Language::Chinese, before, box, keys, dir.filePath(QStringLiteral("chinese.zlt")));
        const QByteArray english =
            PickAndSave(Language::English, before, box, keys, dir.filePath(QStringLiteral("english.zlt")));
        UseLanguage(Language::Chinese);
        QCOMPARE(english, chinese);
        const QString text = DecodeGbk(english).value_or(QString());
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(line - 1), QLatin1Char('"') + stored + QLatin1Char('"'));
    }

    // A file saved in one language opens in the other as the same
    // configuration, and saves again as the same bytes.
    void opensTheSameInTheOtherLanguage_data()
    {
        QTest::addColumn<Language>("savedIn");
        QTest::addColumn<Language>("openedIn");
        QTest::newRow("saved in English, opened in Chinese") << Language::English << Language::Chinese;
        QTest::newRow("saved in Chinese, opened in English") << Language::Chinese << Language::English;
    }
    void opensTheSameInTheOtherLanguage()
    {
        QFETCH(Language, savedIn);
        QFETCH(Language, openedIn);
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.zlt"));
        const QByteArray bytes = EditAndSave(savedIn, saved);
        const auto [inSavingLanguage, savedAgain] =
            OpenAndSaveAgain(savedIn, saved, dir.filePath(QStringLiteral("again.zlt")));
        const auto [inOtherLanguage, savedInOther] =
            OpenAndSaveAgain(openedIn, saved, dir.filePath(QStringLiteral("other.zlt")));
        UseLanguage(Language::Chinese);
        QVERIFY(inOtherLanguage == inSavingLanguage);
        QCOMPARE(savedInOther, bytes);
        QCOMPARE(savedAgain, bytes);
    }
};

QTEST_MAIN(SavedInEnglishTest)
#include "tst_SavedInEnglish.moc"
