#pragma once

#include "support/PdfText.h"
#include "ui/ReportDocument.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kv::finance::reports::test {

// The text lines of a document as pdftotext reads them, blanks collapsed.
inline QStringList linhasDoPdf(const ui::ReportDocument& d)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("r.pdf"));
    d.savePdf(arquivo);
    QStringList r;
    for (const QString& pagina : kv::test::pdfPages(arquivo))
        for (const QString& l : pagina.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                r << l.simplified();
    return r;
}

}  // namespace kv::finance::reports::test
