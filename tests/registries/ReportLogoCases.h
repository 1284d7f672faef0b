#pragma once

#include "common/ConfiguracaoGlobal.h"
#include "ui/ReportDocument.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::registries::casos {

// Gives the workstation's company a JPEG logo of 60x40 pixels.
inline void logoNaEmpresa(QSqlDatabase db, const QString& empresa)
{
    QImage logo(60, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "JPG"));
    QSqlQuery q(db);
    q.prepare("update or insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_IMAGEM) values (?, 'MATRIZ LTDA', ?) "
              "matching (CECODEMP)");
    q.addBindValue(empresa);
    q.addBindValue(jpeg);
    ASSERT_TRUE(q.exec());
    configuracaoGlobal().codigo = empresa;
}

// The images of a report's PDF as pdfimages lists them, one a page.
inline int imagensNoPdf(const ui::ReportDocument& doc, const QString& arquivo)
{
    doc.savePdf(arquivo);
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo});
    EXPECT_TRUE(p.waitForFinished(20000));
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    int imagens = 0;
    for (const QString& l : linhas.mid(2))  // two heading lines
        if (l.simplified().split(' ').value(2) == QLatin1String("image"))
            ++imagens;
    return imagens;
}

}  // namespace kv::registries::casos
