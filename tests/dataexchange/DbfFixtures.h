#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <gtest/gtest.h>
#include <shapefil.h>

namespace kv::dataexchange::fixtures {

struct CampoFixture {
    const char* nome;
    DBFFieldType tipo;
    char nativo;
    int largura;
    int decimais;
};

// A dBase file as the previous version wrote it, through the same library:
// each row's values as the file holds them (texts as CP850 bytes, dates as
// yyyymmdd), a row starting with "*" marked deleted.
inline QString criarDbf(const QString& pasta, const QString& nome, const QList<CampoFixture>& campos,
                 const QList<QList<QByteArray>>& linhas, const char* paginaDeCodigo = "LDID/2")
{
    const QString base = QDir(pasta).filePath(QFileInfo(nome).completeBaseName());
    DBFHandle h = DBFCreateEx(QFile::encodeName(base + ".dbf").constData(), paginaDeCodigo);
    EXPECT_NE(h, nullptr);
    for (const CampoFixture& c : campos)
        DBFAddNativeFieldType(h, c.nome, c.nativo, c.largura, c.decimais);
    int r = 0;
    for (const QList<QByteArray>& l : linhas) {
        const bool apagado = !l.isEmpty() && l[0] == "*";
        const int inicio = apagado ? 1 : 0;
        for (int i = 0; i < campos.size(); ++i) {
            QByteArray v = l.value(i + inicio);
            if (campos[i].nativo == 'D' || campos[i].nativo == 'N') {
                // The string writer puts "0" into a D field and reads an N
                // value as a number of its own: the bytes go as they are,
                // numbers to the right as dBase keeps them.
                if (campos[i].nativo == 'N')
                    v = v.rightJustified(campos[i].largura, ' ');
                DBFWriteAttributeDirectly(h, r, i, v.data());
            }
            else
                DBFWriteStringAttribute(h, r, i, v.constData());
        }
        if (apagado)
            DBFMarkRecordDeleted(h, r, 1);
        ++r;
    }
    DBFClose(h);
    QFile::remove(base + ".cpg");
    const QString destino = QDir(pasta).filePath(nome);
    if (destino != base + ".dbf")
        QFile::rename(base + ".dbf", destino);
    return destino;
}

}  // namespace kv::dataexchange::fixtures
