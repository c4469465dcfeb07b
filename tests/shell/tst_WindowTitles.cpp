// Every window's title shows whole in its title bar, in Chinese and in
// English: each message box, question, file dialog, the print dialog and
// each window at its designed size is at least as wide as its title needs
// (TitleWidth: the title in the title bar's font beside the decorations).
// The windows of a fixed design keep their size; only the About window grows,
// and only where its title needs it, in English.

#include "RadioEmulator.h"
#include "alignment/widgets/AlignmentWindow.h"
#include "alignment/widgets/LoginWindow.h"
#include "base/Language.h"
#include "base/widgets/TitleWidth.h"
#include "radio/ProgrammingProtocol.h"
#include "shell/widgets/AboutWindow.h"
#include "shell/widgets/HelpWindow.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/QtDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualRadio.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The program's texts and Qt's own in `language` for as long as it lives.
struct InLanguage {
    explicit InLanguage(Language language)
    {
        if (!UseLanguage(language))
            qFatal("no texts for language %s", qPrintable(LanguageCode(language)));
        UseQtTexts(language);
    }
    ~InLanguage()
    {
        UseLanguage(Language::Chinese);
        UseQtTexts(Language::Chinese);
    }
};

// A modal dialog as it was shown: its title and its width.
struct SeenDialog {
    QString title;
    int width = 0;
};

// Runs `open`, which shows a modal dialog through the real dialogs, and
// closes the dialog once it is shown; what it was when shown. A dialog that
// never comes leaves an empty title.
SeenDialog WhenShown(const std::function<void(QtDialogs &)> &open)
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    QtDialogs dialogs(&parent);
    SeenDialog seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        seen = {dialog->windowTitle(), dialog->width()};
        dialog->close();
    });
    poll.start(10);
    QTimer guard;  // nothing shown for 20 s: give up rather than hang
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    guard.start(20000);
    open(dialogs);
    return seen;
}

using Open = std::function<void(QtDialogs &)>;

// The windows, built in the language chosen before.
struct Windows {
    std::unique_ptr<QWidget> Make(const QString &name)
    {
        if (name == QStringLiteral("main")) {
            auto main = std::make_unique<MainWindow>(dialogs);
            main->Load();
            return main;
        }
        if (name == QStringLiteral("about"))
            return std::make_unique<AboutWindow>(nullptr);
        if (name == QStringLiteral("login"))
            return std::make_unique<LoginWindow>(std::function<void()>{}, clock, dialogs, flags, QString());
        if (name == QStringLiteral("alignment"))
            return std::make_unique<AlignmentWindow>(link, clock, protocol, dialogs, flags);
        if (name == QStringLiteral("help"))
            return std::make_unique<HelpWindow>(QStringLiteral(QX_SOURCE_DIR "/help"), QStringLiteral("概述.htm"),
                                                nullptr);
        qFatal("no window %s", qPrintable(name));
    }

    Timeline timeline;
    VirtualClock clock{timeline};
    RadioEmulator radio;
    EmulatedLink link{clock, timeline, radio};
    ProgrammingProtocol protocol{link, clock};
    ScriptedDialogs dialogs;
    AlignmentFlags flags;
};

} // namespace

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Open)

class WindowTitlesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The captions of the program's message boxes and questions under the
    // shortest message, where the caption alone sets the width, and the
    // titles of the file and print dialogs.
    void dialogs_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Open>("open");
        QTest::addColumn<QString>("title");
        const auto message = [](const QString &caption) {
            return Open([caption](QtDialogs &d) { d.Message(caption, QStringLiteral("!"), MessageIcon::Warning); });
        };
        const auto plain = [](const QString &caption) {
            return Open([caption](QtDialogs &d) { d.Message(caption, QStringLiteral("!"), MessageIcon::None); });
        };
        const auto confirm = [](const QString &caption) {
            return Open([caption](QtDialogs &d) { d.Confirm(caption, QStringLiteral("?")); });
        };
        const auto askToSave = [](const QString &caption) {
            return Open([caption](QtDialogs &d) { d.AskToSave(caption, QStringLiteral("?")); });
        };
        const auto file = [](const QString &title, bool save) {
            return Open([title, save](QtDialogs &d) {
                const FileDialogRequest request{title, QStringLiteral("*.zlt"), QStringLiteral("*.zlt"), QString()};
                if (save)
                    d.SaveFileName(request);
                else
                    d.OpenFileName(request);
            });
        };
        const Open print = [](QtDialogs &d) {
            QPrinter printer;
            d.ChoosePrinter(printer);
        };
        struct Titles {
            Language language;
            const char *name;
            const char *system, *editor, *confirmation, *login, *open, *save, *saveAs, *print;
        };
        for (const Titles &t : {Titles{Language::Chinese, "Chinese", "系统信息", "Message", "请确认", "登录", "打开文件",
                                       "保存文件", "另存为", "打印"},
                                Titles{Language::English, "English", "System Information", "Message",
                                       "Please Confirm", "Login", "Open File", "Save File", "Save As", "Print"}}) {
            const auto row = [&](const char *what, const Open &open, const char *title) {
                QTest::addRow("%s, %s", t.name, what) << t.language << open << QString::fromUtf8(title);
            };
            row("message", message(QString::fromUtf8(t.system)), t.system);
            row("editor's warning", plain(QString::fromUtf8(t.editor)), t.editor);
            row("question", confirm(QString::fromUtf8(t.confirmation)), t.confirmation);
            row("save question", askToSave(QString::fromUtf8(t.confirmation)), t.confirmation);
            row("refused login", plain(QString::fromUtf8(t.login)), t.login);
            row("open", file(QString::fromUtf8(t.open), false), t.open);
            row("save", file(QString::fromUtf8(t.save), true), t.save);
            row("save as", file(QString::fromUtf8(t.saveAs), true), t.saveAs);
        }
#ifndef Q_OS_WIN
        // Qt names the print dialog itself, in the window's language. On
        // Windows the print dialog is the system's own, named by Windows.
        QTest::newRow("Chinese, print") << Language::Chinese << print << QStringLiteral("打印");
        QTest::newRow("English, print") << Language::English << print << QStringLiteral("Print");
#else
        Q_UNUSED(print);
#endif
    }
    void dialogs()
    {
        QFETCH(Language, language);
        QFETCH(Open, open);
        QFETCH(QString, title);
        InLanguage chosen(language);
        const SeenDialog seen = WhenShown(open);
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.width >= TitleWidth(seen.title),
                 qPrintable(QStringLiteral("%1 pixels wide, the title needs %2").arg(seen.width).arg(TitleWidth(seen.title))));
    }

    // Each window at its designed size in both languages. A window whose
    // size is fixed keeps its designed size, except that the About window
    // grows wider in English, where its title is longer; the main window is
    // laid out by its contents, at least at its designed size.
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<bool>("wider");  // whether it may be wider than designed
        for (const auto &[language, name] :
             {std::pair{Language::Chinese, "Chinese"}, std::pair{Language::English, "English"}}) {
            QTest::addRow("main, %s", name) << "main" << language << QSize(792, 530) << true;
            QTest::addRow("login, %s", name) << "login" << language << QSize(250, 103) << false;
            QTest::addRow("alignment, %s", name) << "alignment" << language << QSize(394, 308) << false;
            QTest::addRow("help, %s", name) << "help" << language << QSize(640, 480) << false;
        }
        QTest::newRow("about, Chinese") << "about" << Language::Chinese << QSize(382, 217) << false;
        QTest::newRow("about, English") << "about" << Language::English << QSize(382, 217) << true;
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(Language, language);
        QFETCH(QSize, designed);
        QFETCH(bool, wider);
        InLanguage chosen(language);
        Windows windows;
        const std::unique_ptr<QWidget> shown = windows.Make(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QString title = shown->windowTitle();
        QVERIFY2(shown->width() >= TitleWidth(title),
                 qPrintable(QStringLiteral("\"%1\": %2 pixels wide, the title needs %3")
                                .arg(title).arg(shown->width()).arg(TitleWidth(title))));
        if (wider) {
            QVERIFY(shown->width() >= designed.width());
            QVERIFY(shown->height() >= designed.height());
        } else {
            QCOMPARE(shown->size(), designed);
        }
        shown->close();
    }
};

QTEST_MAIN(WindowTitlesTest)
#include "tst_WindowTitles.moc"
