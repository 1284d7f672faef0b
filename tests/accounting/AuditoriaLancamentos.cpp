/*
 * Reads a company's year of accounting files and checks that they agree with each other.
 * LerLancamentos turns the monthly entries files into one list; AuditarLancamentos adds that list
 * up per batch, per account and per month, then holds the sums against the balances file and the
 * company totals. Mismatches are mostly reported with EXPECT, so one run can show several of them.
 * Fields are looked up by name through campo and amounts go through numero, which makes a blank
 * amount count as zero.
 */
#include "AuditoriaLancamentos.h"

#include "common/Formatting.h"
#include "platform/ParadoxTable.h"
#include "support/PxDump.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

namespace kv::accounting::fixture {

namespace {

// A blank field is taken as zero before parsing, since balance columns and one-sided rows may hold
// no amount.
Decimal numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? Decimal() : Decimal::fromString(texto.trimmed());
}

// The file of `nome` in the folder, found without regard to case.
QString arquivo(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return {};
}

// Returns the trimmed text, or an empty string when the column does not exist or the row is too
// short. Callers therefore cannot tell a missing column from a blank field.
QString campo(const test::PxDump& d, const QStringList& linha, const QString& nome)
{
    const QStringList nomes = d.fieldNames();
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0)
            return linha.value(i).trimmed();
    return {};
}

}  // namespace

QList<LinhaLancada> LerLancamentos(const QString& pastaAno, const QString& codigo)
{
    QList<LinhaLancada> out;
    for (int mes = 1; mes <= 12; ++mes) {
        // Company 0001 in March gives La000103.db. A month without a file is skipped, as a year
        // need not have entries in each month.
        const QString db = arquivo(pastaAno, "La" + codigo + StrZero(mes, 2) + ".db");
        if (db.isEmpty())
            continue;
        const test::PxDump d = test::pxdump(db);
        EXPECT_TRUE(d.ok) << db.toStdString();
        for (const QStringList& r : d.rows) {
            LinhaLancada l;
            l.mes = mes;
            l.registro = campo(d, r, "Lc_Reg");
            l.lote = campo(d, r, "Lc_Ctr");
            l.identificador = campo(d, r, "Lc_Ide");
            l.dia = campo(d, r, "Lc_Dia");
            l.codigoHistorico = campo(d, r, "Lc_His");
            l.debito = campo(d, r, "Lc_Deb");
            l.credito = campo(d, r, "Lc_Cre");
            l.centroDebito = campo(d, r, "Lc_Ccd");
            l.centroCredito = campo(d, r, "Lc_Ccc");
            l.multiplo = campo(d, r, "Lc_Lcm") == QLatin1String("T");
            l.valor = numero(campo(d, r, "Lc_Vlr"));
            l.valorDebito = numero(campo(d, r, "Lc_Vld"));
            l.valorCredito = numero(campo(d, r, "Lc_Vlc"));
            // All five history lines are appended, blank ones too, so that position 0 is always
            // Lc_Ds1 and position 4 is Lc_Ds5.
            for (int i = 1; i <= 5; ++i)
                l.historico << campo(d, r, QStringLiteral("Lc_Ds%1").arg(i));
            out << l;
        }
    }
    return out;
}

void AuditarLancamentos(const QString& pastaAno, const QString& codigo, const QString& grauAnalitico)
{
    const QList<LinhaLancada> linhas = LerLancamentos(pastaAno, codigo);

    // Entries files: ten indexes and the primary index file.
    for (int mes = 1; mes <= 12; ++mes) {
        const QString nome = "La" + codigo + StrZero(mes, 2);
        const QString db = arquivo(pastaAno, nome + ".db");
        if (db.isEmpty())
            continue;
        // The index name is built in lower case from the file found: La000103.db asks for
        // la000103.px.
        EXPECT_TRUE(test::pxdump(db).indexes.contains(QFileInfo(db).completeBaseName().toLower() + ".px")) << nome.toStdString();
        paradox::ParadoxTable t(pastaAno, nome);
        t.open();
        EXPECT_EQ(t.indexDefs().size(), 10) << nome.toStdString();
        t.close();
    }

    // Batches and single entries; the sums per account and month.
    QMap<QPair<int, QString>, QPair<Decimal, Decimal>> lotes;  // (month, batch) -> debit, credit
    QHash<QString, Decimal> debitos, creditos;                 // "MM account"
    QHash<int, Decimal> debitoMes, creditoMes;
    for (const LinhaLancada& l : linhas) {
        // A row of a multiple entry may carry one side only, so debit and credit are compared per
        // batch after all rows are read. The month is part of the key, which keeps equal batch
        // numbers of two months apart.
        if (l.multiplo) {
            EXPECT_FALSE(l.lote.isEmpty()) << l.registro.toStdString();
            auto& [d, c] = lotes[{l.mes, l.lote}];
            d += l.valorDebito;
            c += l.valorCredito;
        } else {
            EXPECT_TRUE(l.lote.isEmpty()) << l.registro.toStdString();
            EXPECT_EQ(l.valorDebito, l.valor) << l.registro.toStdString();
            EXPECT_EQ(l.valorCredito, l.valor) << l.registro.toStdString();
            EXPECT_FALSE(l.debito.isEmpty() || l.credito.isEmpty()) << l.registro.toStdString();
        }
        // The month goes into the key with two digits and a space: account 00050 in March is "03
        // 00050". The balance check below must build the same key.
        const QString mm = StrZero(l.mes, 2) + " ";
        // A row without a debit account adds nothing to the debit sums, even if it carries a
        // value; the credit side works alike.
        if (!l.debito.isEmpty()) {
            debitos[mm + l.debito] += l.valorDebito;
            debitoMes[l.mes] += l.valorDebito;
        }
        if (!l.credito.isEmpty()) {
            creditos[mm + l.credito] += l.valorCredito;
            creditoMes[l.mes] += l.valorCredito;
        }
    }
    for (auto it = lotes.constBegin(); it != lotes.constEnd(); ++it)
        EXPECT_EQ(it.value().first, it.value().second)
            << "batch " << it.key().second.toStdString() << " of month " << it.key().first;

    // Balances: postable accounts against their rows, degrees against the
    // postable accounts under them.
    const QString sa = arquivo(pastaAno, "Sa" + codigo + ".db");
    // Without a balances file the year must have no entries either. The audit ends here, as there
    // is nothing left to compare.
    if (sa.isEmpty()) {
        EXPECT_TRUE(linhas.isEmpty()) << "entries without balances in " << pastaAno.toStdString();
        return;
    }
    const test::PxDump s = test::pxdump(sa);
    ASSERT_TRUE(s.ok);
    const bool seteDigitos = grauAnalitico == QLatin1String("6");
    struct Saldo {
        QString gp1, gp2, gra, cta;
        // Thirteen places let the month number 1 to 12 be the index; place 0 stays unused.
        Decimal d[13], c[13];
    };
    QList<Saldo> postaveis, graus;
    for (const QStringList& r : s.rows) {
        Saldo x;
        x.gp1 = campo(s, r, "Sl_Gp1");
        x.gp2 = campo(s, r, "Sl_Gp2");
        x.gra = campo(s, r, "Sl_Gra");
        x.cta = campo(s, r, "Sl_Cta");
        for (int m = 1; m <= 12; ++m) {
            x.d[m] = numero(campo(s, r, "Sl_D" + StrZero(m, 2)));
            x.c[m] = numero(campo(s, r, "Sl_C" + StrZero(m, 2)));
        }
        if (!campo(s, r, "Sl_Cus").isEmpty())
            continue;  // a cost centre's row: its total row is checked
        (x.gra == grauAnalitico ? postaveis : graus) << x;
    }
    // value() gives zero for an account without entries in the month, so a balance left behind
    // with no rows to support it fails here.
    for (const Saldo& p : postaveis)
        for (int m = 1; m <= 12; ++m) {
            const QString mm = StrZero(m, 2) + " ";
            EXPECT_EQ(p.d[m], debitos.value(mm + p.cta)) << p.cta.toStdString() << " debit of month " << m;
            EXPECT_EQ(p.c[m], creditos.value(mm + p.cta)) << p.cta.toStdString() << " credit of month " << m;
        }
    for (const Saldo& g : graus) {
        const int grau = g.gra.toInt();
        // Tells whether a postable account lies under the degree, by comparing the leading digits
        // of gp1. Degree 3 with 11100 compares "111" and so takes in 11101; degree 4 compares five
        // digits, 11101 itself. With grade "6", degree 5 needs the whole of gp1 and gp2 to match.
        auto sob = [&](const Saldo& p) {
            if (seteDigitos && grau == 5)
                return p.gp1 == g.gp1 && p.gp2 == g.gp2;
            const int digitos = seteDigitos ? (grau == 4 ? 5 : grau) : grau == 4 ? 5 : grau;
            return p.gp1.left(digitos) == g.gp1.left(digitos);
        };
        for (int m = 1; m <= 12; ++m) {
            Decimal d, c;
            // Summed from the postable accounts and not from the degree just below, so a wrong
            // middle degree does not spoil the check of those above it.
            for (const Saldo& p : postaveis)
                if (sob(p)) {
                    d += p.d[m];
                    c += p.c[m];
                }
            EXPECT_EQ(g.d[m], d) << "degree " << grau << " " << g.gp1.toStdString() << " debit of month " << m;
            EXPECT_EQ(g.c[m], c) << "degree " << grau << " " << g.gp1.toStdString() << " credit of month " << m;
        }
    }

    // The company's totals of each month.
    const QString dca = arquivo(pastaAno, "Dca.db");
    if (dca.isEmpty()) {
        EXPECT_TRUE(linhas.isEmpty());
        return;
    }
    const test::PxDump t = test::pxdump(dca);
    for (const QStringList& r : t.rows) {
        // The file is filtered by company code. The month sums come from the entries, so a month
        // without entries must hold zero or a blank.
        if (campo(t, r, "Dc_Cod") != codigo)
            continue;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(numero(campo(t, r, "Dc_D" + StrZero(m, 2))), debitoMes.value(m)) << "Dc_D of month " << m;
            EXPECT_EQ(numero(campo(t, r, "Dc_C" + StrZero(m, 2))), creditoMes.value(m)) << "Dc_C of month " << m;
        }
    }
}

}  // namespace kv::accounting::fixture
