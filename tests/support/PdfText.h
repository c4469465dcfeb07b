#pragma once

#include <QString>
#include <QtGlobal>
#include <QtTest>

// The program the print tests read a PDF's text with: poppler's pdftotext,
// or the one that QX914B_PDFTOTEXT names. Windows has none; there the PDF is
// still made and checked, and reading its text is skipped.
inline QString PdfTextTool()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("QX914B_PDFTOTEXT");
#else
    return qEnvironmentVariable("QX914B_PDFTOTEXT", QStringLiteral("pdftotext"));
#endif
}

// Ends the test here, skipped, where no program reads a PDF's text.
#define QX_NEED_PDF_TEXT()                                                                                  \
    do {                                                                                                   \
        if (PdfTextTool().isEmpty())                                                                       \
            QSKIP("no program here reads a PDF's text (poppler's pdftotext; set QX914B_PDFTOTEXT)");      \
    } while (false)
