#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Readings of printed boletos made apart from the program, for the tests to
// check it against.
namespace kv::finance_collection::test {

// A reading of the standard written apart from the program: modulo 10 with
// weights 2, 1 from the right.
inline int referenciaModulo10(const QString& digitos)
{
    int soma = 0;
    bool dois = true;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        int p = digitos[i].digitValue() * (dois ? 2 : 1);
        soma += p / 10 + p % 10;
        dois = !dois;
    }
    return (10 - soma % 10) % 10;
}

// The bar code back from a typing line: fields 1-3 lose their check digit
// (each recomputed on the way), field 4 is the general digit, field 5 the
// factor and value.
inline QString codigoDaLinha(const QString& linha)
{
    const QStringList campos = linha.split(u' ');
    EXPECT_EQ(campos.size(), 5) << linha.toStdString();
    QStringList semPonto;
    for (int i = 0; i < 3; ++i) {
        QString c = campos.value(i);
        c.remove(u'.');
        EXPECT_EQ(referenciaModulo10(c.left(c.size() - 1)), c.right(1).toInt()) << "campo " << i + 1;
        semPonto << c.left(c.size() - 1);
    }
    return semPonto[0].left(4) + campos.value(3) + campos.value(4) + semPonto[0].mid(4) + semPonto[1] +
           semPonto[2];
}

inline QString rodar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace kv::finance_collection::test
