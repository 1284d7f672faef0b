/*
 * Adds companies, suppliers, cost centres and expenses to the settlement fixture's database, and
 * gives the report tests short ways to write titles and read results. A test calls titulo() for a
 * title with its lines, then rateio() to split a line among cost centres, and starts its filter
 * from marco(). Results are compared as two-decimal text, or as the text of the finished PDF,
 * which paginas() extracts and temLinha() searches.
 */
#pragma once

#include "SettlementFixture.h"

#include "finance/payables/PayablesReportFilter.h"
#include "finance/payables/PayablesReportSql.h"
#include "ui/ReportDocument.h"

#include <QProcess>
#include <QStringList>

namespace kv::finance::payables::test {

// Payable titles for the payables reports: suppliers 1 (PAPELARIA CENTRAL)
// and 2 (GRAFICA), cost centres 40 and 41 of 0001 and 50 of 0002 (related to
// 0003 and 0004 through CECODEMP_CC), expenses 001.002 (key 11, MATERIAL) and
// 002.001 (key 12, FRETE), and a withheld-tax expense 009.001 (key 13).
class PayablesReportsFixture : public SettlementFixture {
protected:
    void SetUp() override
    {
        // Runs first because the rows below build on what it prepares: supplier 1 and expense 11
        // are used by the defaults here but not inserted here.
        SettlementFixture::SetUp();
        // Firebird updates the row if the company already exists and inserts it otherwise, so this
        // works in both cases.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0003', 'TERCEIRA') MATCHING "
             "(CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0004', 'QUARTA') MATCHING "
             "(CECODEMP)");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) VALUES (2, "
             "'0001', "
             "'00002', 'GRAFICA', 'GRAF')");
        // No CECODEMP_CC is given, so cost centre 40 is related to no other company. Its register
        // 40 and code 10 differ, which lets a result show which of the two was used.
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (40, '0001', "
             "10, "
             "'VENDAS')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) VALUES "
             "(41, "
             "'0001', 11, 'OBRAS', '0003')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) VALUES "
             "(50, "
             "'0002', 5, 'FILIAL CC', '0004')");
        // The arguments are key, expense table, group, item and description; item 0 further down
        // is the heading of group 1.
        despesa(12, "0009", 2, 1, "FRETE");
        despesa(13, "0009", 9, 1, "IRRF RETIDO");
        despesa(14, "0009", 1, 0, "MATERIAIS");
        exec("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA) VALUES (1, 11, 13)");
    }

    // Tests name the fields they change, and C++ requires those names in declaration order, so
    // reordering the fields breaks the callers. The defaults describe an open title of company
    // 0001 due on 10 March 2026, inside the period of marco().
    struct Titulo {
        int registro;
        const char* vencimento = "2026-03-10";
        const char* baixado = "N";
        const char* empresa = "0001";
        int fornecedor = 1;
        // A QVariant so that a test can pass an empty one and store NULL; the type below works the
        // same way.
        QVariant centro = 40;
        const char* pagamento = nullptr;
        const char* emissao = "2026-03-01";
        const char* utilizacao = nullptr;
        QVariant tipo = 11;
        const char* juros = "0";
    };
    // The description and revenue code are stored as given and are not looked up from the expense,
    // so a test that changes the expense and reads them must set them too.
    struct Linha {
        const char* valor;
        int despesa = 11;
        const char* descricao = "MATERIAL";
        const char* receita = "001002";
    };

    // Writes the title row first and then its lines. The title's own value is stored as 0, so the
    // amounts in the reports have to come from the lines.
    void titulo(const Titulo& t, const QList<Linha>& linhas)
    {
        // A null pointer becomes an empty QVariant and is stored as NULL: not paid, or a flag
        // never written.
        auto v = [](const char* x) { return x ? QVariant(QString::fromUtf8(x)) : QVariant(); };
        // Account 7, instalment 1 of 1 and zero fine and discount are fixed in the statement, so
        // the 13 bound values follow the question marks and not the column list. Interest is bound
        // as text and cast, which keeps it exact.
        insert(
            "INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
            "TI_DUPLICATA, "
            "TI_PARCELA, TI_PARCELATOTAL, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA, TI_VLRTITULO, "
            "TI_BAIXADO, "
            "TI_CHEQUE, DE_REGISTRO, FLG_UTILIZACAO, TI_VLRJUROS, TI_VLRMULTA, TI_VLRDESCONTO, "
            "TI_OBSERVACAO1) "
            "VALUES (?, ?, ?, ?, 7, ?, 1, 1, ?, ?, ?, 0, ?, ?, ?, ?, CAST(? AS NUMERIC(18,4)), 0, 0, 'OBS')",
            {t.registro, t.empresa, t.fornecedor, t.tipo, QStringLiteral("00DOC%1").arg(t.registro),
             t.emissao, t.vencimento, v(t.pagamento), t.baixado, QStringLiteral("CH%1").arg(t.registro),
             t.centro, v(t.utilizacao), t.juros});
        // Lines are numbered from 1 within the title, in list order. These are the item numbers
        // that rateio() expects.
        int item = 0;
        for (const Linha& l : linhas)
            insert(
                "INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
                "IT_VLRTOTAL) VALUES (?, ?, ?, ?, ?, CAST(? AS NUMERIC(18,4)))",
                {t.registro, ++item, l.despesa, l.receita, QString::fromUtf8(l.descricao), l.valor});
    }
    // The share is not checked against the line: a line of 70 may have a single share of 30.
    void rateio(int registro, int titulo, int item, int centro, const char* valor,
                const char* empresa = "0001")
    {
        insert(
            "INSERT INTO RATEIOCENTROCUSTO (RCC_REGISTRO, CECODEMP, TI_REGISTRO, IT_REGISTRO, DE_REGISTRO, "
            "RCC_VALOR) VALUES (?, ?, ?, ?, ?, CAST(? AS NUMERIC(18,4)))",
            {registro, empresa, titulo, item, centro, valor});
    }

    // March 2026 by due date, every company.
    static PayablesReportFilter marco()
    {
        PayablesReportFilter f;
        f.inicio = QDate(2026, 3, 1);
        f.fim = QDate(2026, 3, 31);
        f.porDia = false;
        return f;
    }

    // Two fixed decimals, so 5 and 5.0000 both compare as 5.00.
    static QString texto(const Decimal& d) { return d.toString(2); }

    // The document's pages as pdftotext reads them.
    QStringList paginas(const ui::ReportDocument& doc, const QString& nome = QStringLiteral("relatorio"))
    {
        const QString pdf = home() + QLatin1Char('/') + nome + QStringLiteral(".pdf");
        doc.savePdf(pdf);
        // When the variable is set, it names a directory where a copy of the PDF is kept for
        // viewing; the working file is removed below.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + QLatin1Char('/') + nome + QStringLiteral(".pdf"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // An EXPECT and not an ASSERT, so the file is still removed if the program fails to start
        // or takes too long.
        EXPECT_TRUE(p.waitForFinished());
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    }
    // A line of the text holding every one of the words, in that order (runs
    // of blanks count as one: the PDF reader collapses them).
    static bool temLinha(const QString& texto, const QStringList& palavras)
    {
        for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
            const QString l = bruta.simplified();
            qsizetype at = 0;
            bool todas = true;
            for (const QString& palavra : palavras) {
                const QString p = palavra.simplified();
                at = l.indexOf(p, at);
                if (at < 0) {
                    todas = false;
                    break;
                }
                // The next search starts after this match, so the same word given twice must occur
                // twice. Words match inside longer ones: 10 is found in 110.
                at += p.size();
            }
            if (todas)
                return true;
        }
        return false;
    }
};

}  // namespace kv::finance::payables::test
