// The help viewer's links, followed from the keyboard as a reader does (Tab
// to the link, Enter): they stay inside the help folder, and Backspace or
// Alt+Left goes back.

#include "shell/widgets/HelpWindow.h"
#include "support/HangWatchdog.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

void WritePage(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("<html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>");
}

// A help folder beside a page that lies outside it:
//   outside.htm
//   help/start.htm       one link, a picture that is a FIFO, and a place named "end"
//   help/inner.htm
//   help/sub/page.htm
//   help/escape.htm      a symbolic link to ../outside.htm
//   help/alias.htm       a symbolic link to inner.htm
//   help/pipe.htm        a FIFO (a read from it waits for a writer for ever)
//   help/pipe.png        a FIFO
//   help/to-pipe.htm     a symbolic link to pipe.htm
// (the links and FIFOs only where the system has them: not on Windows)
struct HelpPages {
    explicit HelpPages(const QString &link)
    {
        QDir(root.path()).mkpath(QStringLiteral("help/sub"));
        WritePage(root.filePath(QStringLiteral("outside.htm")), "<p>OUTSIDE</p>");
        WritePage(Folder() + QStringLiteral("/inner.htm"), "<p>INNER</p>");
        WritePage(Folder() + QStringLiteral("/sub/page.htm"), "<p>SUB</p>");
#ifdef Q_OS_UNIX
        QFile::link(root.filePath(QStringLiteral("outside.htm")), Folder() + QStringLiteral("/escape.htm"));
        QFile::link(Folder() + QStringLiteral("/inner.htm"), Folder() + QStringLiteral("/alias.htm"));
        for (const char *fifo : {"/pipe.htm", "/pipe.png"})
            if (::mkfifo(QFile::encodeName(Folder() + QLatin1String(fifo)).constData(), 0600) != 0)
                qFatal("cannot make a FIFO");
        QFile::link(Folder() + QStringLiteral("/pipe.htm"), Folder() + QStringLiteral("/to-pipe.htm"));
#endif
        WritePage(Folder() + QStringLiteral("/start.htm"),
                  "<p>START</p><p><a href=\"" + link.toUtf8() + "\">link</a></p><p><img src=\"pipe.png\"></p>"
                  "<p><a name=\"end\">END</a></p>");
    }
    QString Folder() const { return root.filePath(QStringLiteral("help")); }

    QTemporaryDir root;
};

// Which of the pages the viewer shows.
QString PageShown(const QTextBrowser *browser)
{
    const QString text = browser->toPlainText();
    for (const char *page : {"START", "INNER", "SUB", "OUTSIDE"})
        if (text.contains(QLatin1String(page)))
            return QString::fromLatin1(page);
    return text.left(40);
}

// A key as the reader presses it, to whatever has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linksStayInsideTheHelpFolder_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");  // shown after following it
        QTest::addColumn<QKeyCombination>("back");  // the key that goes back from there
        const QKeyCombination backspace(Qt::Key_Backspace);
        const QKeyCombination altLeft(Qt::AltModifier, Qt::Key_Left);
        QTest::newRow("page of the folder") << "inner.htm" << "INNER" << backspace;
        QTest::newRow("page of a subfolder") << "sub/page.htm" << "SUB" << altLeft;
        QTest::newRow("through a subfolder and back") << "sub/../inner.htm" << "INNER" << backspace;
        QTest::newRow("place on the page") << "#end" << "START" << backspace;
        QTest::newRow("out with ../") << "../outside.htm" << "START" << backspace;
        QTest::newRow("far out with ../") << "../../../../../../etc/passwd" << "START" << backspace;
        QTest::newRow("absolute path") << "/etc/passwd" << "START" << backspace;
        QTest::newRow("file address") << "file:///etc/passwd" << "START" << backspace;
        QTest::newRow("web address") << "http://example.com/index.htm" << "START" << backspace;
#ifdef Q_OS_UNIX
        QTest::newRow("link in the folder leading out") << "escape.htm" << "START" << backspace;
        QTest::newRow("link in the folder to a page of it") << "alias.htm" << "INNER" << backspace;
        QTest::newRow("FIFO in the folder") << "pipe.htm" << "START" << backspace;
        QTest::newRow("link in the folder to a FIFO of it") << "to-pipe.htm" << "START" << backspace;
#endif
    }
    void linksStayInsideTheHelpFolder()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QFETCH(QKeyCombination, back);
        const HangWatchdog dog("help link " + link.toStdString());
        HelpPages pages(link);
        HelpWindow window(pages.Folder(), QStringLiteral("start.htm"), nullptr);
        auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        browser->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), browser);
        QCOMPARE(PageShown(browser), QStringLiteral("START"));

        Press(Qt::Key_Tab);     // to the link
        Press(Qt::Key_Return);  // and follow it
        QCOMPARE(PageShown(browser), page);
        QVERIFY(!browser->source().toLocalFile().contains(QStringLiteral("outside")));

        // Back, with a key a web browser uses for it; on the first page
        // there is nothing to go back to.
        Press(back.key(), back.keyboardModifiers());
        QCOMPARE(PageShown(browser), QStringLiteral("START"));
    }

    // An overview page that is no regular file is no help: said, and
    // nothing waits.
    void overviewThatIsAFifo()
    {
#ifndef Q_OS_UNIX
        QSKIP("this system has no FIFOs");
#else
        const HangWatchdog dog("help overview as a FIFO");
        QTemporaryDir root;
        const QString page = root.filePath(QStringLiteral("概述.htm"));
        QCOMPARE(::mkfifo(QFile::encodeName(page).constData(), 0600), 0);
        ScriptedDialogs dialogs;
        ShowHelp(root.path(), dialogs, nullptr);
        QCOMPARE(dialogs.MessageTexts().size(), 1);
        QVERIFY(dialogs.MessageTexts().first().startsWith(QStringLiteral("找不到帮助文件：")));
        for (const QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(widget->objectName() != QStringLiteral("HelpWindow"));
#endif
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_HelpWindow.moc"
