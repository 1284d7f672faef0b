/*
 * Checks double-entry text records against the titles in the database. Each line is cut at fixed
 * positions by lerRegistro; a line with a document is compared with the title that lerTitulo
 * loads, and a line without one closes the entry. Debits, credits and title values therefore build
 * up from line to line and start again after each bank record, which makes the order of the
 * records matter.
 */
#include "AuditoriaRegistros.h"

#include "db/DataSet.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QSet>

#include <gtest/gtest.h>

namespace kv::accounting::fixture {

namespace {

// Layout 2: day 2, month 2, bank code 3, document 7, debit account 18, two
// debit histories of 50, credit account 18, two credit histories of 50,
// value 14.
struct Registro {
    int dia = 0, mes = 0;
    QString documento, debito, credito;
    Decimal valor;
};

// The offsets follow from the widths: the document starts at 2+2+3 = 7, the debit account at 14,
// the credit account at 14+18+100 = 132 and the value at 132+18+100 = 250. The decimal comma
// becomes a point before parsing.
Registro lerRegistro(const QString& r)
{
    Registro l;
    l.dia = r.mid(0, 2).toInt();
    l.mes = r.mid(2, 2).toInt();
    l.documento = r.mid(7, 7).trimmed();
    l.debito = r.mid(14, 18).trimmed();
    l.credito = r.mid(132, 18).trimmed();
    l.valor = Decimal::fromString(r.mid(250).trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    return l;
}

struct Titulo {
    bool existe = false;
    QDate data;
    Decimal valor;
};

// An unknown number gives existe = false and leaves the rest unset. For a title of 1.000 settled
// with 600, a settlement yields 600 and a provision 1.000.
Titulo lerTitulo(bool pagar, bool provisao, const QString& registro)
{
    db::DataSet ds;
    ds.sql() << QStringLiteral("select TI_DTAEMISSAO, TI_DTABAIXA, TI_VLRTITULO, TI_VLRBAIXADO, TI_BAIXADO from %1 "
                               "where TI_REGISTRO = :R")
                    .arg(pagar ? "FORTITULOS" : "CLITITULOS");
    ds.setParam(QStringLiteral("R"), registro.toInt());
    ds.open();
    Titulo t;
    if (ds.eof())
        return t;
    t.existe = true;
    t.data = ds.value(provisao ? QStringLiteral("TI_DTAEMISSAO") : QStringLiteral("TI_DTABAIXA")).toDate();
    // A settlement's bank record is what was paid; a provision's the title.
    const bool pago = !provisao && ds.value(QStringLiteral("TI_BAIXADO")).toString().trimmed() == QLatin1String("S") &&
                      !ds.value(QStringLiteral("TI_VLRBAIXADO")).isNull();
    t.valor = ds.field(pago ? QStringLiteral("TI_VLRBAIXADO") : QStringLiteral("TI_VLRTITULO")).asDecimal();
    return t;
}

}  // namespace

void AuditarRegistrosTexto(const QStringList& registros, bool pagar, bool provisao)
{
    Decimal debito, credito, titulos;
    QSet<QString> nomeados;
    int entrada = 1;
    for (const QString& texto : registros) {
        SCOPED_TRACE(texto.toStdString());
        const Registro r = lerRegistro(texto);
        ASSERT_TRUE(r.debito.isEmpty() != r.credito.isEmpty()) << "one side per record";
        (r.debito.isEmpty() ? credito : debito) += r.valor;
        if (!r.documento.isEmpty()) {
            const Titulo t = lerTitulo(pagar, provisao, r.documento);
            ASSERT_TRUE(t.existe) << "no title " << r.documento.toStdString();
            EXPECT_EQ(r.dia, t.data.day());
            EXPECT_EQ(r.mes, t.data.month());
            // Several records of an entry may name the same title, so its value is counted once
            // per entry.
            if (!nomeados.contains(r.documento))
                titulos += t.valor;
            nomeados << r.documento;
            continue;
        }
        // The sum of the titles may be negative while the record is compared by size alone, hence
        // abs(); the side it stands on is covered by the debit and credit check.
        EXPECT_EQ(r.valor, titulos.abs()) << "bank record of entry " << entrada;
        EXPECT_EQ(debito, credito) << "entry " << entrada;
        debito = credito = titulos = Decimal();
        nomeados.clear();
        ++entrada;
    }
    // An entry whose money adds up to 0 ends without a bank record.
    EXPECT_EQ(debito, credito) << "the last entry";
    EXPECT_TRUE(titulos.isZero()) << "the last entry without its bank record";
}

}  // namespace kv::accounting::fixture
