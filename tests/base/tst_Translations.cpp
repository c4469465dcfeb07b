// The English translation: every text of the sources is in it, every entry is
// finished and keeps the markers the program fills in, and the program carries
// the compiled translation of exactly that file.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <tuple>

namespace {

const QString kTranslationFile = QStringLiteral(QX_SOURCE_DIR "/translations/qx914b_en.ts");

// One entry of a Linguist file: its context, source text and disambiguating
// comment, and what the file holds for it.
struct Key {
    QString context;
    QString source;
    QString comment;
    bool operator<(const Key &other) const
    {
        return std::tie(context, source, comment) < std::tie(other.context, other.source, other.comment);
    }
    QString Describe() const
    {
        return QStringLiteral("%1: \"%2\"%3").arg(context, source, comment.isEmpty() ? QString() : " (" + comment + ")");
    }
};
struct Entry {
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished entry
};

std::map<Key, Entry> ReadLinguistFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::map<Key, Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Key key;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            key = {context, {}, {}};
            entry = {};
        } else if (xml.name() == u"source") {
            key.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            key.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.translation = xml.readElementText();
            entries[key] = entry;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// The markers the program relies on in a text: the places filled in (%1,
// %2), the line breaks, and whether it carries an access key ("&").
QString Markers(const QString &text)
{
    QStringList markers;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        markers << m.captured();
    markers.removeDuplicates();
    markers.sort();
    markers << QString::number(text.count(QLatin1Char('\n'))) + QStringLiteral(" line breaks");
    if (QRegularExpression(QStringLiteral("&[^& ]")).match(text).hasMatch())
        markers << QStringLiteral("access key");
    return markers.join(QLatin1Char(' '));
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // lupdate's list of the texts in the sources is exactly the list of the
    // file: no text of the program goes untranslated, and the file keeps no
    // entry the program no longer shows.
    void everySourceTextIsInTheFile()
    {
#ifdef Q_OS_WIN
        QSKIP("lupdate is a program of the Linux build machine; the Linux build runs this check");
#endif
        QTemporaryDir dir;
        const QString scanned = dir.filePath(QStringLiteral("scanned.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(QX_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                   QStringLiteral("none"), QStringLiteral(QX_SOURCE_DIR "/src"),
                                                   QStringLiteral("-ts"), scanned});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        const std::map<Key, Entry> inSources = ReadLinguistFile(scanned);
        const std::map<Key, Entry> inFile = ReadLinguistFile(kTranslationFile);
        QStringList missing;
        QStringList stale;
        for (const auto &[key, entry] : inSources)
            if (!inFile.contains(key))
                missing << key.Describe();
        for (const auto &[key, entry] : inFile)
            if (!inSources.contains(key))
                stale << key.Describe();
        QVERIFY2(missing.isEmpty(), qPrintable("not in the translation (run the target update_translations):\n"
                                               + missing.join(QLatin1Char('\n'))));
        QVERIFY2(stale.isEmpty(), qPrintable("no longer in the sources:\n" + stale.join(QLatin1Char('\n'))));
        QVERIFY(inSources.size() > 100);  // the scan found the program's texts at all
    }

    // Every entry is finished, and its translation keeps the source's
    // markers: a "%1" the program fills in, a line break, an access key.
    void everyEntryIsFinished()
    {
        QStringList faults;
        for (const auto &[key, entry] : ReadLinguistFile(kTranslationFile)) {
            if (!entry.type.isEmpty() || entry.translation.isEmpty())
                faults << key.Describe() + QStringLiteral(": not finished");
            else if (Markers(entry.translation) != Markers(key.source))
                faults << key.Describe() + QStringLiteral(": \"%1\" has %2, the source %3")
                                               .arg(entry.translation, Markers(entry.translation), Markers(key.source));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The program carries the translation compiled from this file.
    void compiledTranslationIsBuiltIn()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/qx914b_en.qm")));
        QStringList differ;
        for (const auto &[key, entry] : ReadLinguistFile(kTranslationFile)) {
            const QString compiled = translator.translate(key.context.toUtf8().constData(), key.source.toUtf8().constData(),
                                                          key.comment.isEmpty() ? nullptr : key.comment.toUtf8().constData());
            if (compiled != entry.translation)
                differ << key.Describe() + QStringLiteral(": \"%1\"").arg(compiled);
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_Translations.moc"
