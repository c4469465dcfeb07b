// The file dialog of Open, Save and Save As as a person sees it: Qt's own
// texts in it follow the window's language (the type of a folder, the dates
// of the files), and it gives back the file chosen, or nothing on Cancel.

#include "base/Language.h"
#include "shell/widgets/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// What a row of the dialog's detail view shows.
struct Row {
    QString type;
    QString modified;
};

// A folder with a subfolder and a radio file; the file with a known time of
// change.
struct Folder {
    Folder()
    {
        QDir(dir.path()).mkdir(QStringLiteral("子目录"));
        QFile file(File());
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(File()));
        file.write("\"QX-914B\"\r\n");
        file.flush();
        file.setFileTime(kModified, QFileDevice::FileModificationTime);
    }
    QString File() const { return dir.filePath(QStringLiteral("radio.zlt")); }

    static inline const QDateTime kModified{QDate(2024, 3, 5), QTime(14, 7)};
    QTemporaryDir dir;
};

// Runs `act` on the file dialog once it is shown, then returns what the
// dialog gave back. A dialog that nobody closes fails the test instead of
// hanging it.
std::optional<QString> WithDialog(bool save, const QString &lastPath, const std::function<void(QFileDialog *)> &act)
{
    QWidget parent;
    parent.show();
    QtDialogs dialogs(&parent);
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            return;
        act(dialog);
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    guard.start(20000);
    const FileDialogRequest request{save ? QStringLiteral("另存为") : QStringLiteral("打开文件"),
                                    QStringLiteral("对讲机文件(*.zlt)"), QStringLiteral("*.zlt"), lastPath};
    return save ? dialogs.SaveFileName(request) : dialogs.OpenFileName(request);
}

// The type and date columns of the entry `name` in the dialog's detail view,
// once the folder has been read (the dialog reads it in the background).
std::optional<Row> RowOf(QFileDialog *dialog, const QString &name)
{
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return std::nullopt;
    const QAbstractItemModel *model = view->model();
    std::optional<Row> found;
    (void)QTest::qWaitFor([&] {
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (index.data().toString() == name && !index.siblingAtColumn(3).data().toString().isEmpty()) {
                found = Row{index.siblingAtColumn(2).data().toString(), index.siblingAtColumn(3).data().toString()};
                return true;
            }
        }
        return false;
    }, 10000);
    return found;
}

void Press(QFileDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *button = buttons ? buttons->button(which) : nullptr;
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(Language)

class FileDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Chinese window shows Qt's texts in Chinese, its own missing
    // ones included, and the dates in Chinese form, whatever the system's
    // locale; the English window shows Qt's own English and the system's dates.
    void textsFollowTheWindowsLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("folderType");
        QTest::addColumn<QLocale>("dates");
        QTest::newRow("Chinese") << Language::Chinese << QStringLiteral("文件夹") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("English") << Language::English << QStringLiteral("Folder") << QLocale::system();
    }
    void textsFollowTheWindowsLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, folderType);
        QFETCH(QLocale, dates);
        UseQtTexts(language);
        Folder folder;
        std::optional<Row> subfolder;
        std::optional<Row> file;
        const std::optional<QString> chosen = WithDialog(false, folder.File(), [&](QFileDialog *dialog) {
            subfolder = RowOf(dialog, QStringLiteral("子目录"));
            file = RowOf(dialog, QStringLiteral("radio.zlt"));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        QVERIFY(!chosen);
        QVERIFY(subfolder && file);
#ifdef Q_OS_WIN
        // Windows names a folder's type itself in English ("File folder").
        if (language == Language::English)
            QVERIFY2(subfolder->type.contains(folderType, Qt::CaseInsensitive), qPrintable(subfolder->type));
        else
#endif
            QCOMPARE(subfolder->type, folderType);
        const QString modified = dates.toString(Folder::kModified, QLocale::ShortFormat);
        QCOMPARE(file->modified, modified);
        if (language == Language::Chinese)  // no month name among Chinese texts
            QVERIFY2(!modified.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(modified));
    }

    // What the dialog gives back: the file chosen, exactly as named (Save
    // adds no extension and asks nothing before a file is replaced), and
    // nothing on Cancel.
    void givesBackTheFileChosen_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");  // empty: Cancel
        QTest::addColumn<QString>("expected");
        QTest::newRow("open") << false << "radio.zlt" << "radio.zlt";
        QTest::newRow("open, cancelled") << false << "" << "";
        QTest::newRow("save, a new name without extension") << true << "new" << "new";
        QTest::newRow("save over an existing file") << true << "radio.zlt" << "radio.zlt";
        QTest::newRow("save, cancelled") << true << "" << "";
    }
    void givesBackTheFileChosen()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        UseQtTexts(Language::Chinese);
        Folder folder;
        const std::optional<QString> chosen = WithDialog(save, folder.dir.path() + QLatin1Char('/'), [&](QFileDialog *dialog) {
            if (typed.isEmpty()) {
                Press(dialog, QDialogButtonBox::Cancel);
                return;
            }
            QTest::keyClicks(QApplication::focusWidget(), typed);  // the name box has the focus
            Press(dialog, save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        });
        if (expected.isEmpty())
            QVERIFY(!chosen);
        else
            QCOMPARE(chosen, std::optional<QString>(folder.dir.filePath(expected)));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);  // no question left open
    }
};

QTEST_MAIN(FileDialogTest)
#include "tst_FileDialog.moc"
