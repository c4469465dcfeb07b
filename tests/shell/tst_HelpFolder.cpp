/*
 * Tests HelpFolderFor, which takes an executable's folder and returns its help folder, by laying
 * out empty page files under a temporary root and comparing the answer with an expected path. A
 * folder counts only if it holds the overview page, and the folder beside the executable is named
 * even when no folder has it.
 */
#include "shell/HelpFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The program finds its help pages from the folder of its executable: in the
// build, "help" beside it; installed, bin/../share/qx914b/help.
class HelpFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QStringList>("pages");  // files laid out under a temporary root
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("expected");
        // Only this page's presence marks a folder as holding help; the rows with another page
        // name rely on that.
        const QString overview = QStringLiteral("概述.htm");
        QTest::newRow("run from the build") << QStringList{"build/help/" + overview} << "build" << "build/help";
        QTest::newRow("installed") << QStringList{"usr/share/qx914b/help/" + overview} << "usr/bin"
                                   << "usr/share/qx914b/help";
        QTest::newRow("installed under another prefix")
            << QStringList{"opt/qx/share/qx914b/help/" + overview, "usr/share/qx914b/help/" + overview}
            << "opt/qx/bin" << "opt/qx/share/qx914b/help";
        QTest::newRow("both: the pages beside the executable win")
            << QStringList{"x/bin/help/" + overview, "x/share/qx914b/help/" + overview} << "x/bin" << "x/bin/help";
        QTest::newRow("a help folder without the overview is passed over")
            << QStringList{"usr/bin/help/文件.htm", "usr/share/qx914b/help/" + overview} << "usr/bin"
            << "usr/share/qx914b/help";
        QTest::newRow("no pages anywhere: the folder beside the executable is named")
            << QStringList{"usr/share/qx914b/help/文件.htm"} << "usr/bin" << "usr/bin/help";
    }
    void lookup()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, executableFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Made even where no page lies beneath it, as in the installed rows, so the folder passed
        // to HelpFolderFor exists.
        QVERIFY(QDir(root.path()).mkpath(executableFolder));
        for (const QString &page : pages) {
            const QString path = root.filePath(page);
            // QFile does not create missing folders, so each page's folders are made first.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            // Opening for writing creates an empty file; only its existence matters, and the QFile
            // destructor closes it.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HelpFolderFor(root.filePath(executableFolder)), root.filePath(expected));
    }

    // The program built in the tree finds the pages copied beside it.
    void theBuiltProgramFindsItsPages()
    {
        const QString folder = HelpFolderFor(QStringLiteral(QX_BINARY_DIR));
        // The expected path is cleaned, so the answer is compared in cleaned form.
        QCOMPARE(folder, QDir::cleanPath(QStringLiteral(QX_BINARY_DIR "/help")));
        QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + HelpOverviewTopic()));
    }
};

QTEST_GUILESS_MAIN(HelpFolderTest)
#include "tst_HelpFolder.moc"
