#pragma once

// What the fiscal text file's tests share: a March 2024 run of company 0001
// into the test's home, and the file read back line by line.

#include "fiscal/GeracaoTextoFiscal.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

namespace kv::test {

inline fiscal::PedidoTextoFiscal PedidoMarco2024(const QString& pasta)
{
    fiscal::PedidoTextoFiscal p;
    p.inicio = {2024, 3, 1};
    p.fim = {2024, 3, 31};
    p.empresa = p.empresaClientes = p.empresaFornecedores = "0001";
    p.destino = pasta + "/NS.TXT";
    return p;
}

// The lines without their CR LF ends (each is checked to have one).
inline QList<QByteArray> LinhasDoArquivo(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> l = f.readAll().split('\n');
    l.removeLast();
    for (QByteArray& x : l) {
        EXPECT_TRUE(x.endsWith('\r'));
        x.chop(1);
    }
    return l;
}

}  // namespace kv::test
