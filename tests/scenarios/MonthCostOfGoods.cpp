#include "MonthCostOfGoods.h"

#include "MonthMoneyAndBooks.h"
#include "ScenarioCompany.h"

#include "accounting/IntegracaoContabil.h"
#include "stock/MovimentacaoAvulsa.h"
#include "stock/PlanilhaCustos.h"
#include "support/PdfText.h"
#include "ui/ReportDocument.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::scenario {

namespace {

QString dia(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// From the first day of the purchases' month to the last of the sale's.
QDate primeiroDia(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}
QDate ultimoDia(const QDate& d)
{
    return primeiroDia(d).addMonths(1).addDays(-1);
}

}  // namespace

QStringList costSheetLines(const QString& empresa, int divisao, int produto, const QDate& inicio,
                           const QDate& fim, const QString& pasta)
{
    stock::FiltroPlanilhaCustos f;
    f.empresa = empresa;
    f.divisao = divisao;
    f.produto = produto;
    f.dataInicial = inicio;
    f.dataFinal = fim;
    stock::CabecalhoPlanilha c;
    c.periodo = dia(inicio) + QString::fromUtf8(" à ") + dia(fim);
    c.empresa = empresa;
    c.usuario = QString::fromUtf8("Usuário: ANA");
    const QString pdf = QDir(pasta).filePath(QStringLiteral("planilha-custos.pdf"));
    ui::ReportStream(stock::relatorioPlanilhaCustos(stock::linhasPlanilhaCustos(f), c)).savePdf(pdf);
    QStringList linhas;
    static const QRegularExpression movimento(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
    for (QString l : kv::test::pdfPages(pdf).join(QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        l = l.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
        if (movimento.match(l).hasMatch())
            linhas << l;
    }
    return linhas;
}

void costOfTheGoodsSold(const ScenarioCodes& c, const QDate& compra, const QDate& venda, const QString& pasta)
{
    // Each line as printed: date, movement, document, the entry's or the
    // exit's quantity, unit cost and total, then the balance, the average
    // and the balance's value. The purchase set CHAPA's average at
    // 495,00 / 10 = 49,50 and the motor's at 1.600,00 / 2 = 800,00; the sale
    // took 4 plates at 49,50 = 198,00, leaving 6 x 49,50 = 297,00, and one
    // motor at 800,00, leaving 1 x 800,00. The invoice saved again in the
    // sale's step takes its stored items back (a negative exit at the same
    // cost) and posts them anew, so each good prints its exit, the take-back
    // and the exit again, and ends where the exit left it.
    const QString e = dia(compra), s = dia(venda);
    const struct {
        int produto;
        QStringList linhas;
    } folhas[] = {
        {c.chapa,
         {e + QStringLiteral(" ENTRADA 4501 10,000 49,5000 495,0000 10,000 49,5000 495,0000"),
          s + QStringLiteral(" SAIDA 1 4,000 49,5000 198,0000 6,000 49,5000 297,0000"),
          s + QStringLiteral(" SAIDA 1 -4,000 49,5000 -198,0000 10,000 49,5000 495,0000"),
          s + QStringLiteral(" SAIDA 1 4,000 49,5000 198,0000 6,000 49,5000 297,0000")}},
        {c.motor,
         {e + QStringLiteral(" ENTRADA 7702 2,000 800,0000 1.600,0000 2,000 800,0000 1.600,0000"),
          s + QStringLiteral(" SAIDA 1 1,000 800,0000 800,0000 1,000 800,0000 800,0000"),
          s + QStringLiteral(" SAIDA 1 -1,000 800,0000 -800,0000 2,000 800,0000 1.600,0000"),
          s + QStringLiteral(" SAIDA 1 1,000 800,0000 800,0000 1,000 800,0000 800,0000")}},
    };
    for (const auto& f : folhas)
        EXPECT_EQ(
            costSheetLines(c.empresa, c.divisao, f.produto, primeiroDia(compra), ultimoDia(venda), pasta),
            f.linhas);
}

void transferBetweenDivisions(const ScenarioCodes& c, const QDate& dia, const QString& pasta)
{
    // Reference rows: the transfer's movement type and the second division.
    executar(
        QStringLiteral("update or insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, "
                       "EMT_MOVIMENTA_ESTOQUE, EMT_INVENTARIO_FINAL) values (6, 'TRANSFERENCIA', 'T', 'S', "
                       "'N') matching (EMT_REGISTRO)"));
    const int deposito = c.divisao + 1;
    executar(QStringLiteral("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('%1', %2, "
                            "'DEPOSITO')")
                 .arg(c.empresa)
                 .arg(deposito));
    stock::DocumentoAvulso t;
    t.EMT_REGISTRO = 6;
    t.EMT_TIPO = QStringLiteral("T");
    t.data = dia;
    t.DV_REGISTRO = c.divisao;
    t.EMT_REGISTRO_D = 1;
    t.EMT_TIPO_D = QStringLiteral("E");
    t.DV_REGISTRO_D = deposito;
    t.US_REGISTRO = c.usuario;
    // The clerk types the price he bought at, before its IPI: the goods go
    // at their average all the same.
    ASSERT_TRUE(t.incluir(c.chapaCodigo, QStringLiteral("CHAPA DE ACO"), c.chapa, Decimal(2),
                          Decimal::fromString(QStringLiteral("45.00")), Decimal()));
    const int numero = stock::GravarMovimentacaoAvulsa(c.empresa, t);
    ASSERT_GT(numero, 0);
    // The company's division held 6 plates at 49,50 after the sale; 2 go to
    // the depot at that average, 2 x 49,50 = 99,00, not at the price typed,
    // and the depot, empty before, stands at their cost: 2 at 49,50, 99,00.
    // The division keeps 4 at 49,50 = 198,00.
    const QString d = dia.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(
        costSheetLines(c.empresa, deposito, c.chapa, dia, dia, pasta),
        QStringList{
            QStringLiteral("%1 ENTRADA %2 2,000 49,5000 99,0000 2,000 49,5000 99,0000").arg(d).arg(numero)});
    const QStringList origem = costSheetLines(c.empresa, c.divisao, c.chapa, dia, dia, pasta);
    ASSERT_EQ(origem.size(), 1) << origem.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(origem[0].startsWith(QStringLiteral("%1 TRANSFERENCIA %2 2,000 ").arg(d).arg(numero)))
        << origem[0].toStdString();
    EXPECT_TRUE(origem[0].endsWith(QStringLiteral(" 4,000 49,5000 198,0000"))) << origem[0].toStdString();
}

namespace {

accounting::ResultadoIntegracao integrarNotas(const MonthMoney& m, const QDate& compra, const QDate& venda,
                                              int modo, std::unique_ptr<accounting::IntegracaoContabil>& run)
{
    // The merchandise item alone, under an identifier of its own.
    return integrationOfThePeriod(
        m, primeiroDia(compra), ultimoDia(venda), modo, run, [&m](accounting::EscolhasIntegracao& e) {
            e.baixaFornecedor = e.baixaCliente = e.bancoMov = false;
            e.mercantil = true;
            e.identificador = QStringLiteral("MERCADORIA");
            e.caminhoTexto = QDir(m.pasta).filePath(QStringLiteral("Mercantil.Txt"));
        });
}

// The On-Line entries of the run's identifier in the books of the months
// from `compra` to `venda`, each "day|invoice|history|debit|credit|value".
QStringList lancamentosDasNotas(const MonthMoney& m, const QDate& compra, const QDate& venda)
{
    QStringList l;
    for (const test::PxDump& d : entriesOfThePeriod(m, primeiroDia(compra), ultimoDia(venda))) {
        const auto coluna = [&d](const char* nome) { return d.column(QLatin1String(nome)); };
        const QStringList ide = coluna("Lc_Ide"), dias = coluna("Lc_Dia"), his = coluna("Lc_His"),
                          ds1 = coluna("Lc_Ds1"), deb = coluna("Lc_Deb"), cre = coluna("Lc_Cre"),
                          vlr = coluna("Lc_Vlr"), vld = coluna("Lc_Vld"), vlc = coluna("Lc_Vlc");
        for (qsizetype i = 0; i < d.rows.size(); ++i) {
            if (ide[i].trimmed() != QLatin1String("MERCADORIA"))
                continue;
            const QString valor = Decimal::fromString(vlr[i]).toString(2);
            EXPECT_EQ(Decimal::fromString(vld[i]).toString(2), valor) << "debit of entry " << i;
            EXPECT_EQ(Decimal::fromString(vlc[i]).toString(2), valor) << "credit of entry " << i;
            l << QStringList{dias[i], his[i], ds1[i], deb[i], cre[i], valor}.join(QLatin1Char('|'));
        }
    }
    return l;
}

}  // namespace

void merchandiseInTheBooks(const MonthMoney& m, const QDate& compra, const QDate& venda)
{
    using namespace accounting;
    // The sales nature's accounting columns (reference data of the nature):
    // the client against sales, ICMS and ISS on sales against what is due.
    executar(QStringLiteral(
        "update NATUREZAOPE set VLROPERDEB = '00400', VLROPERCRED = '00111', VLROPERHIS = 'VENDA DE "
        "MERCADORIAS', "
        "ICMSDEB = '00112', ICMSCRED = '00310', ICMSHIS = 'ICMS SOBRE VENDAS', ISSDEB = '00113', "
        "ISSCRED = '00311', ISSHIS = 'ISS SOBRE SERVICOS', DESCONTODEB = '00220', DESCONTOCRED = '00400', "
        "DESCONTOHIS = 'DESCONTO CONCEDIDO' where NO_CODIGO = '5102'"));
    // The entries, by hand, each invoice's components above zero in their
    // order, summed over its items:
    // sale 1 (nature 5102): the operation, the subtotals 380,00 + 1.520,00 +
    //   the service's 300,00 = 2.200,00; ICMS 68,40 + 273,60 = 342,00; ISS
    //   300,00 x 5 % = 15,00; no IPI, freight or withholding; the invoice's
    //   discount is in the items' shares, not in their discount, so no
    //   discount entry;
    // incoming 4501, its items on the stock account 00150 against ACO
    //   FORTE's 00300: the operation 120,00 + 450,00 = 570,00; ICMS 21,60 +
    //   81,00 = 102,60; IPI 450,00 x 10 % = 45,00; ICMS withheld 8,64 (its
    //   freight and the invoice's discount are no purchase components);
    // the motor's classic invoice 7702 carries no item account: refused.
    // No component of the item is the cost of the goods sold: the books
    // take the sale at its price, the goods' cost stays in the stock.
    const QString d = venda.toString(QStringLiteral("dd")), e = compra.toString(QStringLiteral("dd"));
    const QStringList textos{d + QStringLiteral(";00400;00111;2200,00;VENDA DE MERCADORIAS"),
                             d + QStringLiteral(";00112;00310;342,00;ICMS SOBRE VENDAS"),
                             d + QStringLiteral(";00113;00311;15,00;ISS SOBRE SERVICOS"),
                             e + QStringLiteral(";00150;00300;570,00;Valor Da Operacao"),
                             e + QStringLiteral(";00150;00300;102,60;Valor Icms"),
                             e + QStringLiteral(";00150;00300;45,00;Valor Ipi"),
                             e + QStringLiteral(";00150;00300;8,64;Valor Icms Retido")};
    const QString recusa = QString::fromUtf8("| 7702 | Valor Da Operacao | Conta Débito está em branco.");
    const auto recusado = [&recusa](const ResultadoIntegracao& r) {
        int n = 0;
        for (const QString& l : r.log)
            n += l.simplified().contains(recusa);
        return n;
    };

    std::unique_ptr<IntegracaoContabil> run;
    ResultadoIntegracao r = integrarNotas(m, compra, venda, TextoLayout3, run);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    QStringList registros;
    for (const QString& t : run->registrosTexto)
        registros << t.trimmed();
    EXPECT_EQ(registros, textos) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(recusado(r), 1) << r.log.join(QLatin1Char('\n')).toStdString();

    // On-Line: one entry a component, the invoice's number as its history
    // code, its day, the history as the nature or the fixed text gives it.
    QStringList online;
    for (const QString& t : textos) {
        QStringList c = t.split(QLatin1Char(';'));
        const bool venda1 = c[1] != QLatin1String("00150");
        online << QStringList{c[0], venda1 ? QStringLiteral("1") : QStringLiteral("4501"), c[4], c[1],
                              c[2], c[3].replace(QLatin1Char(','), QLatin1Char('.'))}
                      .join(QLatin1Char('|'));
    }
    r = integrarNotas(m, compra, venda, OnLine, run);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(recusado(r), 1) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lancamentosDasNotas(m, compra, venda), online);
    // The same identifier again: refused, nothing posted twice.
    r = integrarNotas(m, compra, venda, OnLine, run);
    EXPECT_TRUE(
        r.log.join(QLatin1Char('\n')).contains(QString::fromUtf8("Identificador já integrado no período.")))
        << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lancamentosDasNotas(m, compra, venda), online);
}

}  // namespace kv::scenario
