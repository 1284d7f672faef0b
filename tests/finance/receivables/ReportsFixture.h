/*
 * Seeds the test database with six small receivable titles and gives report tests the tools to
 * query and read the result. SetUp first runs the setup of TitlesTest, then adds registry rows,
 * then inserts titles through titulo and adjusts them with UPDATEs. A test would start from the
 * fields of maio(), run a report, and compare row keys through chaves or page text through texto
 * and pdf. Expected sums and orders in the tests rest on these rows, so changing a value here
 * changes what they must expect.
 */
#pragma once

#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

#include <QProcess>

namespace kv::finance::receivables::test {

// Titles of May 2026 in two companies, for the receivables reports:
//   1 (0001) open, due 10/05, 100 in three lines: 50 VENDAS, 30 SERVICOS, 20 VENDAS; account 7, cost centre
//   31 2 (0001) settled 13/05, due 10/05, 200 with interest 5, fine 1, discount 2; one line of 194 and one of
//     interest 6 (revenue 201)
//   3 (0002) open, due 20/04 (late), 300
//   4 (0002) settled 08/05, due 10/05, 400, no account
//   5 (0001) paid from an advance balance (flag 'S'), open, due 15/05, 50
//   6 (0001) flag null, open, due 15/05, 60, no type
class ReportsTest : public TitlesTest {
protected:
    void SetUp() override
    {
        // Has to go first: the UPDATE of account 7 below changes a row that this function does not
        // insert, and an UPDATE that matches no row passes silently.
        TitlesTest::SetUp();
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (102, '0009', "
             "1, 2, 'SERVICOS')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (100, '0009', "
             "1, 0, 'GRUPO UM')");
        // Revenue 201 is the one CODIGOS names in CO_JURRECEITA and the one the second line of
        // title 2 uses; the three places must keep the same key.
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (201, '0009', "
             "9, 1, 'JUROS')");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("UPDATE CONTAS SET BC_CODIGO = 1, CT_CONTA = '1234', CT_DIG = '5' WHERE CT_REGISTRO = 7");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (31, '0001', "
             "10, 'LOJA')");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURRECEITA, CO_MULRECEITA, CO_DESRECEITA) "
             "VALUES (1, '0001', 201, 202, 203)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (2, '0009', '00002', 'MERCADO', 'MERCADO BOM PRECO')");
        // Revenue 101 comes twice, so a sum by revenue gives 70 for 101 and 30 for 102, while a
        // count of lines gives three.
        titulo(1, "0001", 1, "2026-05-10", "100", {{101, "50"}, {102, "30"}, {101, "20"}});
        exec("UPDATE CLITITULOS SET CT_REGISTRO = 7, DE_REGISTRO = 31 WHERE TI_REGISTRO = 1");
        // The lines add up to the title's 200 (194 + 6), and the 6 equals the interest 5 plus the
        // fine 1 set below.
        titulo(2, "0001", 2, "2026-05-10", "200", {{101, "194"}, {201, "6"}});
        exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-05-13', TI_VLRJUROS = 5, "
             "TI_VLRMULTA = 1, "
             "TI_VLRDESCONTO = 2, CT_REGISTRO = 8 WHERE TI_REGISTRO = 2");
        // Due before the first day of maio(), so a filter on the due date leaves it out while the
        // other five titles fall inside.
        titulo(3, "0002", 1, "2026-04-20", "300", {{101, "300"}});
        titulo(4, "0002", 2, "2026-05-10", "400", {{101, "400"}});
        exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-05-08' WHERE TI_REGISTRO = 4");
        titulo(5, "0001", 1, "2026-05-15", "50", {{101, "50"}});
        // With this and the next update the flag takes three states: 'N' from titulo, 'S' and
        // null. In SQL a null flag satisfies neither = 'S' nor <> 'S', so title 6 shows whether a
        // query handles null on its own.
        exec("UPDATE CLITITULOS SET FLG_UTILIZACAO = 'S' WHERE TI_REGISTRO = 5");
        titulo(6, "0001", 2, "2026-05-15", "60", {{101, "60"}});
        exec("UPDATE CLITITULOS SET FLG_UTILIZACAO = NULL, TP_REGISTRO = NULL WHERE TI_REGISTRO = 6");
    }

    // Inserts an open title as instalment 1 of 1, with type 11 and a fixed issue date, and then
    // its lines. The value goes into both TI_VLRTITULO and TI_VLRTOTAL. Nothing checks that the
    // lines add up to it, so the caller must pass amounts that do.
    void titulo(int registro, const char* empresa, int cliente, const char* vencimento, const char* valor,
                QList<std::pair<int, const char*>> linhas)
    {
        insert(
            "INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, TI_DUPLICATA, TI_PARCELA, "
            "TI_PARCELATOTAL, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, "
            "FLG_UTILIZACAO, TI_OBSERVACAO1) VALUES (?, ?, ?, 11, ?, 1, 1, '2026-05-01', ?, ?, ?, 'N', 'N', "
            "'NOTA')",
            {registro, empresa, cliente, QStringLiteral("NF%1").arg(registro, 4, 10, QLatin1Char('0')),
             vencimento, valor, valor});
        // Items are numbered from 1 within each title, in the order of the list.
        int item = 0;
        for (const auto& [receita, v] : linhas)
            insert("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_DESCRICAO, "
                   "IT_VLRTOTAL) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {registro, ++item, empresa, receita,
                    receita == 102   ? "SERVICOS"
                    : receita == 201 ? "JUROS"
                                     : "VENDAS",
                    v});
    }

    // The period of May 2026, ordered by due date.
    static ReceivableReportFields maio()
    {
        ReceivableReportFields f;
        f.coluna = ColunaData::Vencimento;
        f.DataInicial = QDateTime(QDate(2026, 5, 1), QTime(0, 0));
        // Ends late on the last day, so that a time during 31 May still counts as inside the
        // period.
        f.DataFinal = QDateTime(QDate(2026, 5, 31), QTime(23, 59));
        f.Filiais = {QStringLiteral("0001"), QStringLiteral("0002")};
        return f;
    }

    // Every page's text, its lines joined by " | ".
    static QString texto(const ui::ReportDocument& d)
    {
        // Pages are joined by a different mark than lines: a page with lines A and B followed by a
        // page C gives "A | B || C".
        QStringList p;
        for (int i = 0; i < d.pageCount(); ++i)
            p << d.pageText(i).replace(QLatin1Char('\n'), QStringLiteral(" | "));
        return p.join(QStringLiteral(" || "));
    }

    // The pages as pdftotext reads them, and their count by pdfinfo.
    std::pair<QString, int> pdf(const ui::ReportDocument& d, const QString& nome)
    {
        const QString arquivo = home() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
        d.savePdf(arquivo);
        QProcess t;
        // The "-" sends the text to standard output, and -layout keeps columns side by side as on
        // the page.
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        t.waitForFinished(60000);
        QProcess i;
        i.start(QStringLiteral("pdfinfo"), {arquivo});
        i.waitForFinished(60000);
        // Stays 0 if pdfinfo gives no "Pages:" line, for example when it could not run. From
        // "Pages:   3", mid(6) drops the label and trimmed the padding, leaving 3.
        int paginas = 0;
        for (const QString& l : QString::fromUtf8(i.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("Pages:")))
                paginas = l.mid(6).trimmed().toInt();
        return {QString::fromUtf8(t.readAllStandardOutput()), paginas};
    }
};

// The titles' keys of rows.
inline QList<int> chaves(const QList<QVariantMap>& linhas)
{
    // Keeps the order of the rows, so a comparison checks sorting as well as content. A row
    // without the key gives 0.
    QList<int> c;
    for (const QVariantMap& l : linhas)
        c << l.value(QStringLiteral("TI_REGISTRO")).toInt();
    return c;
}

}  // namespace kv::finance::receivables::test
