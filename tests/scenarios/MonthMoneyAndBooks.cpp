/*
 * Takes a company through a month of money: bank collection, payables, a transfer, contract
 * billing, accounting integration, reports and fiscal files. Program code does the work, and the
 * rows and files it leaves are compared with figures the caller hands in. MonthMoney carries the
 * keys, codes and folders between steps; moneyOfTheCompany starts it, and the payables, contract
 * and books functions complete it before the steps that read those fields. Steps meet in the
 * database and in the folder m.pasta, and leave the keys of titles they create in MoneyDone. Order
 * matters, because several checks count every row on an account or above a remembered key.
 */
#include "MonthMoneyAndBooks.h"

#include "MonthClosing.h"
#include "MonthFigures.h"

#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRun.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "finance/bank/AccountStatement.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/BalanceQuery.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "finance/receivables/RemainderTitles.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "finance/recurring/ContractReadjustment.h"
#include "finance/recurring/FixedRevenues.h"
#include "finance/recurring/MonthlyBilling.h"
#include "finance/recurring/MonthlyBillingRun.h"
#include "finance/reports/AnnualPlanning.h"
#include "finance/reports/Budget.h"
#include "finance/reports/BudgetAnalysis.h"
#include "finance/reports/CashFlowRun.h"
#include "finance/reports/HorizontalAnalysisRun.h"
#include "finance/reports/MonthlyComparativeRun.h"
#include "finance/reports/VerticalAnalysisRun.h"
#include "fiscal/GeracaoIn86.h"
#include "fiscal/GeracaoTextoFiscal.h"
#include "platform/gui/ModalRunner.h"
#include "support/ScriptedAnswerer.h"
#include "ui/TKvQuery.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include "ScenarioBooks.h"
#include "ScenarioCompany.h"  // also how a QString prints in a failure
#include "support/PxDump.h"

#include <gtest/gtest.h>

namespace kv::scenario {

using finance_collection::ArquivoRemessa::Gravar;

namespace {

// A record of `tamanho` blanks with each text at its 1-based position: the
// bank's return as the bank writes it.
QString registro(int tamanho, const std::vector<std::pair<int, QString>>& partes)
{
    // The blanks fix the record's length first; each text then overwrites as many characters as it
    // has, so nothing shifts. {77, "237"} replaces indexes 76 to 78. The length holds as long as
    // no text runs past `tamanho`, and where two parts overlap the later one wins.
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [p, t] : partes)
        l.replace(p - 1, t.size(), t);
    return l;
}

// Positions `de` to `ate` of a record, 1-based, inclusive.
QString campo(const QString& linha, int de, int ate)
{
    // campo(l, 77, 79) becomes mid(76, 3). A record that is too short yields a shorter or empty
    // text instead of an error, so a wrong length shows up as an unequal comparison in the caller.
    return linha.mid(de - 1, ate - de + 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Boletos, remittance and return.
//
// The collecting account: bank 237, agency 1234, account 0056789, carteira
// 09, the account's last nosso número 40, the bank's next file number 5. The
// three titles are due 10/03, 16/03 and 20/03/2026, worth 1000.00, 600.00 and
// 400.00; their nosso números, digits, bar codes and typing lines are worked
// in MonthFigures.h.
void collectThroughTheBank(const MonthMoney& m, const Cobranca& cobranca, MoneyDone& done)
{
    using namespace finance_collection;
    // Figures and title keys are paired by index from here on: cobranca.titulos[i] describes
    // m.titulosReceber[i]. The size check guards all that indexing. A failed ASSERT returns from
    // this function alone; the caller goes on unless it looks for the failure.
    const qsizetype n = cobranca.titulos.size();
    ASSERT_EQ(m.titulosReceber.size(), n);

    // The remittance first: the run draws the nosso números and writes them
    // into the titles, and the boletos printed after it carry the same ones.
    EmissaoBoletos remessa;
    remessa.EmpresaTitulos = m.empresa;
    // Operation 1 is the run that writes the bank's file to `Arquivo`; the second object below
    // uses operation 0 and receives the boletos through `Saida`. Both name the same account, by
    // key and by code, so that they cover the same titles.
    remessa.opcoes.TipoOperacao = 1;
    remessa.opcoes.ContaRegistro = m.contaCobranca;
    remessa.opcoes.ContaTexto = m.codigoContaCobranca;
    remessa.opcoes.ContaMostrada = QStringLiteral("COBRANCA");
    remessa.opcoes.Arquivo = QDir(m.pasta).filePath(QLatin1String(cobranca.remessa));
    remessa.CarteiraAberta = true;
    ASSERT_TRUE(remessa.GerarBoletos());
    EXPECT_TRUE(remessa.ArquivoGerado);
    QFile arquivo(remessa.opcoes.Arquivo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // Splitting at LF leaves an empty piece after the last record, which is skipped, and the CR is
    // taken off each record. The lengths checked on `l` are therefore 400, while the raw bytes
    // count 402 a record.
    QStringList l;
    for (const QByteArray& b : bytes.split('\n'))
        if (!b.isEmpty())
            l << QString::fromLatin1(b).remove(QLatin1Char('\r'));
    // Header, one detail a title, trailer; every record 400 characters
    // ended by CR LF.
    ASSERT_EQ(l.size(), n + 2);
    // With three titles there are five records, so 5 * 402 = 2010 bytes. Checking the raw size as
    // well proves the line ends, which the split above has thrown away.
    EXPECT_EQ(bytes.size(), (n + 2) * 402);
    for (const QString& r : l)
        EXPECT_EQ(r.size(), 400);
    EXPECT_EQ(campo(l[0], 77, 79), "237");
    EXPECT_EQ(campo(l[0], 111, 117), cobranca.numeroArquivo7);  // the bank's file number
    // Record 0 is the header, so title i sits in record i + 1. This relies on the details coming
    // out in the order of m.titulosReceber.
    for (qsizetype i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Value in cents (13), nosso número (11) with its digit.
        EXPECT_EQ(campo(l[i + 1], 127, 139), cobranca.titulos[i].valor13);
        EXPECT_EQ(campo(l[i + 1], 71, 82), cobranca.titulos[i].nossoNumero12);
    }
    EXPECT_EQ(campo(l.last(), 1, 1), "9");

    // The boletos of the same titles, printed.
    EmissaoBoletos impressao;
    QList<BoletoDados> paginas;
    impressao.EmpresaTitulos = m.empresa;
    impressao.opcoes.TipoOperacao = 0;
    impressao.opcoes.ContaRegistro = m.contaCobranca;
    impressao.opcoes.ContaTexto = m.codigoContaCobranca;
    impressao.opcoes.ContaMostrada = QStringLiteral("COBRANCA");
    impressao.CarteiraAberta = true;
    // The callback copies each boleto into `paginas`, so the pages can be compared after
    // GerarBoletos has returned, in the order they were issued.
    impressao.Saida = [&paginas](const BoletoDados& b) { paginas.append(b); };
    ASSERT_TRUE(impressao.GerarBoletos());
    ASSERT_EQ(paginas.size(), n);
    for (qsizetype i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const TituloCobrado& t = cobranca.titulos[i];
        const QString bc = paginas[i].CodigoBarra, ld = paginas[i].LinhaDigit;
        EXPECT_EQ(paginas[i].VlrDocumento, Decimal::fromString(QString::fromLatin1(t.valor)));
        // A null codigoBarras marks a title whose due date moves with the day of the run. Its bar
        // code then has no fixed text to compare with, because the due date factor and the check
        // digit change with the date.
        if (t.codigoBarras) {
            EXPECT_EQ(bc, t.codigoBarras);
            EXPECT_EQ(ld, t.linhaDigitavel);
        } else {
            // Due on a day of the run: the parts that do not depend on it.
            EXPECT_EQ(bc.left(4), "2379");
            // The value takes ten digits of the bar code but thirteen in the figures, so the three
            // leading zeros are dropped: 600.00 is 0000000060000 in the bank's file and 0000060000
            // here.
            EXPECT_EQ(bc.mid(9, 10), QString::fromLatin1(t.valor13).right(10));
            EXPECT_EQ(bc.mid(19), t.campoLivre);
            EXPECT_EQ(ld.section(QLatin1Char(' '), 0, 2), t.linhaCampos123);
            // The typing line has five groups separated by blanks. The fourth is the bar code's
            // check digit and the fifth its date factor and value, 14 digits. Neither can be
            // written down beforehand for a moving date, so the two texts are checked against each
            // other.
            EXPECT_EQ(ld.section(QLatin1Char(' '), 3, 3), bc.mid(4, 1));
            EXPECT_EQ(ld.section(QLatin1Char(' '), 4, 4), bc.mid(5, 14));
        }
    }

    // The bank's return, in the bank's layout, of what each title was paid.
    const QString dia = cobranca.dataRetorno.toString(QStringLiteral("ddMMyy"));
    // The return is built from the remittance just read, so it answers for the titles that were
    // really sent. Positions 27 to 46 of the header are copied to the same place; the last six
    // positions number the record, the header being 000001.
    QStringList retorno{registro(
        400,
        {{1, "02RETORNO01COBRANCA"}, {27, campo(l[0], 27, 46)}, {77, "237"}, {95, dia}, {395, "000001"}})};
    for (qsizetype i = 0; i < n; ++i) {
        const QString& det = l[i + 1];
        const TituloCobrado& t = cobranca.titulos[i];
        // Identification fields come from the title's own detail record. Some keep their place
        // (21, 38, 71) and others move, as the return's layout differs: 111 to 120 go to 117, and
        // 121 to 126 go to 147. Discount, paid value and interest are three adjacent fields of 13
        // digits at 241, 254 and 267, so a figure of another width would spill into its neighbour.
        // Numbering follows the header: title 0 is record 000002.
        retorno << registro(400, {{1, "1"},
                                  {21, campo(det, 21, 37)},
                                  {38, campo(det, 38, 62)},
                                  {71, campo(det, 71, 82)},
                                  {109, "06"},
                                  {111, dia},
                                  {117, campo(det, 111, 120)},
                                  {147, campo(det, 121, 126)},
                                  {153, t.valor13},
                                  {176, "0000000000000"},
                                  {241, t.desconto13},
                                  {254, t.pago13},
                                  {267, t.juros13},
                                  {296, dia},
                                  {395, QStringLiteral("%1").arg(i + 2, 6, 10, QLatin1Char('0'))}});
    }
    // The trailer takes the number after the last detail, n + 2: with three titles it is record
    // 000005.
    retorno << registro(400, {{1, "9"}, {395, QStringLiteral("%1").arg(n + 2, 6, 10, QLatin1Char('0'))}});
    const QString ret = QDir(m.pasta).filePath(QLatin1String(cobranca.retorno));
    // The file must be on disk before Baixar runs, since the settlement is given a path and not
    // the lines.
    Gravar(ret, retorno);
    BaixaAutomaticaTitulos baixa;
    baixa.Arquivo = ret;
    baixa.TipoRegistro = m.tipoCobranca;
    baixa.TipoCodigo = m.codigoTipoCobranca;
    baixa.caption = QStringLiteral("Korvane");
    ASSERT_TRUE(baixa.Baixar());
    // In the order of the occurrence code, then the line: all are 06.
    ASSERT_EQ(baixa.Linhas.size(), n);
    // All lines share one occurrence code, so their order is that of the file, and line i is again
    // title i. Both sides are checked: what the run reports about the title, and what its row
    // holds afterwards. A rejected title has its expected row in `depois` too.
    for (qsizetype i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const TituloCobrado& t = cobranca.titulos[i];
        EXPECT_EQ(baixa.Linhas[i].TI_Baixado, t.baixado);
        EXPECT_EQ(baixa.Linhas[i].Rejeitado, t.rejeitado);
        EXPECT_EQ(baixa.Linhas[i].MSG, QString::fromUtf8(t.mensagem));
        EXPECT_EQ(rowsOf(QStringLiteral("select TI_BAIXADO, TI_VLRBAIXADO, TI_VLRJUROS, TI_VLRDESCONTO from "
                                        "CLITITULOS where TI_REGISTRO = %1")
                             .arg(m.titulosReceber[i])),
                  QStringList{QString::fromLatin1(t.depois)});
    }
    // `parcial` is the index of the title paid in part, within both lists. A negative one means
    // the scenario has none; the function then ends here and done.tituloResto keeps the value it
    // came with.
    if (cobranca.parcial < 0)
        return;

    // The title paid in part taken at the settlement window, the shortfall
    // a remainder title, in the one unit of work of "&Baixar".
    {
        using finance::receivables::ReceivableSettlement;
        using finance::receivables::RemainderTitles;
        const int parcial = m.titulosReceber[cobranca.parcial];
        // The remainder title and the settlement belong together, so both are recorded under this
        // one object and commit comes last. A refusal caught by an ASSERT below returns before
        // commit is reached.
        db::UnitOfWork work;
        // propor drafts the remainder from the title and the shortfall; the due date is then
        // replaced by the scenario's. verificar answers with an empty text when it has no
        // objection, and gravar returns the new title's key, kept for later steps.
        RemainderTitles::Titulo resto = RemainderTitles::propor(
            parcial, Decimal::fromString(QString::fromLatin1(cobranca.resto)), Decimal(), 1, 0);
        resto.vencimento = cobranca.vencimentoResto;
        ASSERT_EQ(RemainderTitles::verificar(resto), QString());
        done.tituloResto = RemainderTitles::gravar(parcial, resto);
        ReceivableSettlement::Pedido p;
        p.registro = parcial;
        p.empresa = m.empresa;
        // Settlement and clearing get the same date, so the money counts in the bank on the day
        // the title is settled.
        p.dataBaixa = p.dataCompensacao = cobranca.dataParcial;
        p.contaRegistro = m.contaCobranca;
        p.tipoCodigo = m.codigoTipoCobranca;
        // The title's value is its full worth, not what is still owed; the part received goes in
        // valorBaixado. The difference between the two is what the remainder title recorded above
        // stands for.
        p.valorTitulo = Decimal::fromString(QString::fromLatin1(cobranca.titulos[cobranca.parcial].valor));
        p.valorBaixado = Decimal::fromString(QString::fromLatin1(cobranca.pagoParcial));
        p.gerarTitulos = true;
        // The refusal is optional: no value means the request may go ahead. It is asked for after
        // the remainder title is recorded and before baixar, and its text is printed if there is
        // one.
        const auto recusa = ReceivableSettlement::verificar(p);
        ASSERT_FALSE(recusa.has_value()) << recusa->texto.toStdString();
        ReceivableSettlement::baixar(p);
        work.commit();
    }
    EXPECT_EQ(rowsOf(QStringLiteral("select TI_BAIXADO, TI_VLRTITULO, TI_VLRBAIXADO from CLITITULOS "
                                    "where TI_REGISTRO = %1")
                         .arg(m.titulosReceber[cobranca.parcial])),
              QStringList{QString::fromLatin1(cobranca.parcialDepois)});
    // The remainder must be open (N), worth the shortfall, and carry in TI_ORIGEM the key of the
    // title it came from. That link is what ties the two rows together.
    EXPECT_EQ(rowsOf(QStringLiteral("select TI_BAIXADO, TI_VLRTITULO, TI_ORIGEM from CLITITULOS "
                                    "where TI_REGISTRO = %1")
                         .arg(done.tituloResto)),
              QStringList{QStringLiteral("N|%1|%2")
                              .arg(QString::fromLatin1(cobranca.restoTexto))
                              .arg(m.titulosReceber[cobranca.parcial])});
}

// Copies the scenario's codes into the record the money steps read, after inserting the collection
// type 0090 that the record names. Fields for payables, contract and books stay unset here;
// payablesOfTheCompany, contractOfTheCompany and booksOfTheCompany fill them. The order of
// `titulos` must be that of the scenario's figures, because collectThroughTheBank pairs them by
// index.
MonthMoney moneyOfTheCompany(const ScenarioCodes& c, const QString& pasta, const QList<int>& titulos)
{
    executar(
        QStringLiteral("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                       "values (%1, '%2', '0090', 'COBRANCA', 'S')")
            .arg(c.chave(90))
            .arg(c.empresa));
    MonthMoney m;
    m.empresa = c.empresa;
    m.configuracao = c.configuracao;
    m.cadastros = c.cadastros;
    m.chaves = c.chaves;
    m.pasta = pasta;
    m.cliente = c.clientePj;
    m.contaCobranca = c.conta;
    // Each account is kept twice, as a number for queries and as text for the requests that take a
    // code. Both must name the same account.
    m.codigoContaCobranca = QString::number(c.conta);
    m.contaPagadora = c.contaCaixa;
    m.codigoContaPagadora = QString::number(c.contaCaixa);
    m.tipoCobranca = c.chave(90);
    // The service supplier bills each company on an invoice of its own.
    m.documentoServico = QStringLiteral("NFS%1").arg(c.chave(77));
    // Padded to four digits: a key of 321 gives TR0321. A longer key is written in full, so the
    // documents of two companies with different keys stay different.
    m.documentoTransferencia = QStringLiteral("TR%1").arg(c.chave(321), 4, 10, QLatin1Char('0'));
    m.codigoTipoCobranca = QStringLiteral("0090");
    m.titulosReceber = titulos;
    m.vendedor = c.vendedor;
    return m;
}

// Moves the receivables to the account whose boletos collectThroughTheBank will ask for, so it
// comes before that step. It goes through the entry and save classes instead of an SQL update, so
// the edit passes through the program's own saving code. It must also precede billTheContract,
// whose operation puts its title on this same account and would raise the count checked at the
// end.
void putOnTheCollectingAccount(const MonthMoney& m)
{
    for (int titulo : m.titulosReceber) {
        SCOPED_TRACE(titulo);
        // A fresh entry for each title, so no state of the previous edit carries over. The
        // sequence is fixed: locate the title, open it for editing (an empty text means
        // permission), change the field, save.
        finance::receivables::ReceivableTitleEntry entrada;
        entrada.empresa = m.empresa;
        entrada.localizar(titulo);
        ASSERT_TRUE(entrada.temTitulo());
        ASSERT_EQ(entrada.editar(false), QString());
        entrada.QuTitulosR->setValue(QStringLiteral("CT_REGISTRO"), m.contaCobranca);
        finance::receivables::ReceivableTitleSave::gravarEdicao(entrada);
    }
    // The count has no company filter: the listed titles must be the only ones on the account, and
    // every one of them must have moved.
    EXPECT_EQ(
        rowsOf(QStringLiteral("select count(*) from CLITITULOS where CT_REGISTRO = %1").arg(m.contaCobranca)),
        QStringList{QString::number(m.titulosReceber.size())});
}

namespace {

// The reference rows the payables need and the scenario company lacks: a
// payment type that moves the bank, the service, interest and tax expense
// codes, IRRF of 1.5% withheld on the service (collected from 10.00, no base
// limit) owed to `credor`, and the configuration record's interest expense
// and minimums. No business row.
void insertPayablesReferenceRows(const MonthMoney& m, int credor)
{
    const QString e = m.empresa;
    // Shifts a base key by the company's offset, so that two companies can hold the same rows in
    // one table. With an offset of 0 the service expense is 311; with 1000 it would be 1311. Keys
    // passed on through MonthMoney have to be computed the same way.
    const auto k = [&m](int chave) { return QString::number(chave + m.chaves); };
    executar(
        QStringLiteral("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                       "values (%1, '%2', '0091', 'PAGAMENTO', 'S')")
            .arg(k(91), e));
    // `resto` is SQL text holding four values at once: the two codes, the description and
    // DS_JUROS. Rows whose second code is 0 are the group headings. Row 311, with codes 3 and 12,
    // is the expense payWithWithholding types as 003.012.
    const struct {
        int chave;
        const char* resto;
    } despesas[] = {{316, "1, 0, 'DESPESAS GERAIS', 'N'"}, {312, "1, 3, 'JUROS PAGOS', 'S'"},
                    {310, "3, 0, 'SERVICOS', 'N'"},        {311, "3, 12, 'SERVICOS PRESTADOS', 'N'"},
                    {313, "5, 0, 'IMPOSTOS', 'N'"},        {314, "5, 1, 'IRRF RETIDO', 'N'"},
                    {315, "5, 2, 'IRRF A RECOLHER', 'N'"}};
    for (const auto& d : despesas)
        executar(QStringLiteral("insert into DESPESAS (DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1, DS_JUROS, "
                                "CECODEMP) values (%1, %2, '%3')")
                     .arg(k(d.chave), QLatin1String(d.resto), e));
    // The expenses the books post to: services and interest paid.
    executar(QStringLiteral("update DESPESAS set DS_LIBERACONTABILIDADE = 'S' where CECODEMP = '%1'").arg(e));
    // Row 312 posts to account 00200 and row 311, below, to 00100. The expected balances of the
    // books name accounts, so a change here changes the figures too.
    executar(QStringLiteral("update DESPESAS set DS_CTDEB = '00200', DS_CONTACOMPLETA = '00200' "
                            "where DS_REGISTRO = %1")
                 .arg(k(312)));
    executar(QStringLiteral("update DESPESAS set DS_CTDEB = '00100', DS_CONTACOMPLETA = '00100' "
                            "where DS_REGISTRO = %1")
                 .arg(k(311)));
    // Expense 314 is the withheld tax and 315 the one given as DS_NOVA_DESPESA. At 1.5% a service
    // of 1000.00 gives 15.00, which passes the minimum of 10; one of 600.00 gives 9.00, which does
    // not. The scenario's service has to be large enough for the tax title to appear.
    executar(
        QStringLiteral(
            "insert into IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, "
            "IP_PERCENTUAL, VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC, FLG_CALC_TIPO_OPER, FLG_TIPO_GUIAS, "
            "CFCODIGO) values (%1, %2, %3, '1708', 1.5, 10, 0, 'N', 'D', %4)")
            .arg(k(1), k(314), k(315))
            .arg(credor));
    // Ties the tax to the service expense. The two titles payWithWithholding expects from one
    // entry depend on this link.
    executar(QStringLiteral("insert into TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) "
                            "values (%1, %2, '%3')")
                 .arg(k(311), k(1), e));
    // %1 appears twice and is filled by one arg, so interest and discount both go to expense 312.
    executar(
        QStringLiteral("update CODIGOS set CO_JURDESPESA = %1, CO_DESDESPESA = %1, CO_VLRMINIMOIRRF = 10, "
                       "CO_VLRMINIMOINSS = 10, CO_BASEMINIMACOFINS = 0 where CO_REGISTRO = %2")
            .arg(k(312))
            .arg(m.configuracao));
    // Its own expenses; the suppliers of the register it uses.
    executar(QStringLiteral("update EMPRESAS set EM_RECDESPCOD = '%1', EM_FORNECEDORCOD = '%2' "
                            "where CECODEMP = '%1'")
                 .arg(e, m.cadastros));
    // The SQL above changes the row; the configuration object in memory is given the same two
    // values so that both agree. Code reading either one then finds the company's own expenses and
    // the shared supplier register.
    configuracaoEmpresa().EM_RECDESPCOD = e;
    configuracaoEmpresa().EM_FORNECEDORCOD = m.cadastros;
}

}  // namespace

// Gives the accounts, revenues and configuration their bookkeeping accounts, then prepares the
// books on disk. m.pastaContabil is set last, and only if prepararLivros had no fatal failure;
// integrationOfThePeriod and entriesOfThePeriod build their paths from it, so this comes before
// postTheBooks. The account numbers written here are the ones the expected balances are listed
// under.
void booksOfTheCompany(MonthMoney& m, const ScenarioCodes& c, const QString& pastaContabil)
{
    // Reference rows of the company, with the accounts the books post to:
    // the two bank accounts, sales, and the revenues of interest received and
    // discount granted the settlements name. The client's and the supplier's
    // accounts came with their registry saves.
    executar(QStringLiteral("update CONTAS set CT_CTCTB = '00050', CT_CONTACOMPLETA = '00050', "
                            "CT_LIBERACONTABILIDADE = 'S' where CT_REGISTRO = %1")
                 .arg(c.conta));
    executar(QStringLiteral("update CONTAS set CT_CTCTB = '00051', CT_CONTACOMPLETA = '00051', "
                            "CT_LIBERACONTABILIDADE = 'S' where CT_REGISTRO = %1")
                 .arg(c.contaCaixa));
    executar(QStringLiteral("update RECEITAS set RE_LIBERACONTABILIDADE = 'S', RE_CTCRE = '00111', "
                            "RE_CONTACOMPLETACRED = '00111' where RE_REGISTRO = %1")
                 .arg(c.receita));
    // Interest received is a revenue, so it carries a credit account, 00201, in the credit
    // columns.
    executar(QStringLiteral(
                 "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_REDUTOR, "
                 "RE_JUROS, RE_DESCONTO, RE_LIBERACONTABILIDADE, RE_CTCRE, RE_CONTACOMPLETACRED) values "
                 "(%1, '%2', 1, 2, 'JUROS RECEBIDOS', 'N', 'S', 'N', 'S', '00201', '00201')")
                 .arg(c.chave(402))
                 .arg(c.empresa));
    // A discount granted lowers revenue: the row is marked RE_REDUTOR and has its account, 00220,
    // in the debit columns, the opposite of the interest row above.
    executar(
        QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_REDUTOR, "
                       "RE_JUROS, RE_DESCONTO, RE_LIBERACONTABILIDADE, RE_CTDEB, RE_CONTACOMPLETA) values "
                       "(%1, '%2', 1, 3, 'DESCONTOS CONCEDIDOS', 'S', 'N', 'S', 'S', '00220', '00220')")
            .arg(c.chave(403))
            .arg(c.empresa));
    // Names the two revenues just inserted as those for interest and discount. The keys must be
    // the same 402 and 403, shifted for the company, or the configuration would point at rows that
    // do not exist.
    executar(
        QStringLiteral("update CODIGOS set CO_JURRECEITA = %1, CO_DESRECEITA = %2 where CO_REGISTRO = %3")
            .arg(c.chave(402))
            .arg(c.chave(403))
            .arg(c.configuracao));
    configurarContabilidade(c.empresa, c.configuracao);
    ASSERT_NO_FATAL_FAILURE(prepararLivros(c.empresa, pastaContabil));
    m.pastaContabil = pastaContabil;
}

// Adds the rows the contract's billing reads and fills the contract fields of MonthMoney, so it
// belongs before billTheContract. The operation inserted first decides the revenue, title type and
// account of the billed title.
void contractOfTheCompany(MonthMoney& m, const ScenarioCodes& c)
{
    // What the billing run reads and the scenario company lacks: service
    // invoices allowed, their series, the registries' companies, and the
    // billing's own outgoing operation 0001 (posting to receivables, its
    // titles VENDAS as BOLETO on the collecting account). No business row.
    executar(
        QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, "
                       "RE_REGISTRO, TP_REGISTRO, CT_REGISTRO) values (%1, '%2', '0001', 'FATURAMENTO', 'S', "
                       "%3, %4, %5)")
            .arg(c.operacaoContrato)
            .arg(c.empresa)
            .arg(c.receita)
            .arg(c.tipoTitulo)
            .arg(c.conta));
    // Clients and products both come from the register company, c.cadastros, which may differ from
    // the company being billed; %1 fills both columns. The assignments below repeat the same
    // values in the configuration held in memory.
    executar(QStringLiteral(
                 "update EMPRESAS set EM_NOTASERVICOS = 'S', EM_CLIENTECOD = '%1', EM_PRODUTOCOD = '%1' "
                 "where CECODEMP = '%2'")
                 .arg(c.cadastros, c.empresa));
    executar(
        QStringLiteral("update CODIGOS set CO_SERIES1 = '1' where CO_REGISTRO = %1").arg(c.configuracao));
    configuracaoEmpresa().EM_CLIENTECOD = c.cadastros;
    configuracaoEmpresa().EM_PRODUTOCOD = c.cadastros;
    m.produtoContrato = c.montagem;
    m.receitaContrato = c.receita;
    m.operacaoContrato = c.operacaoContrato;
}

// Prepares the payables side and must run before payWithWithholding. The tax authority comes first
// because the tax row needs its key as creditor; the reference rows follow, and then the fields
// that point at them.
void payablesOfTheCompany(MonthMoney& m, const ScenarioCodes& c)
{
    // The tax authority, creditor of the withheld tax, as the supplier window
    // saves it.
    // A company that uses another's supplier register finds it there.
    const QStringList registrada = rowsOf(
        QStringLiteral("select CFCODIGO from FORNECEDORES where CECODEMP = '%1' and FO_REDUZIDO = '00009'")
            .arg(c.cadastros));
    // Two companies sharing a register would otherwise save supplier 00009 twice. The first one
    // creates it, and the next finds the row and uses its key.
    const int receita = !registrada.isEmpty() ? registrada.first().toInt()
                                              : gravarFornecedor(c.cadastros, QStringLiteral("00009"),
                                                                 {{"FO_RAZAO", "RECEITA FEDERAL"},
                                                                  {"FO_CNPJ", "00394460000141"},
                                                                  {"FO_EST", "DF"},
                                                                  {"FO_CIDADE", "BRASILIA"}});
    // toInt gives 0 for a text that is not a number, so this check covers the key read from the
    // row as well as the one returned by the save.
    ASSERT_GT(receita, 0);
    insertPayablesReferenceRows(m, receita);
    m.fornecedor = c.fornecedorA;
    m.fornecedorReduzido = c.fornecedorAReduzido;
    // Must equal the key insertPayablesReferenceRows gave type 0091, which is 91 plus the
    // company's offset.
    m.tipoPagamento = c.chave(91);
    m.codigoTipoPagamento = QStringLiteral("0091");
    m.despesaServico = QStringLiteral("003.012");
}

// ---------------------------------------------------------------------------
// The service payable and its cheque.
void payWithWithholding(const MonthMoney& m, const Pagamento& pagamento, MoneyDone& done)
{
    using finance::payables::PayableSettlement;
    using finance::payables::TfrmPagarTit;
    // Installed before the window opens, because saving the payable brings up TfrmGerarTitulo, a
    // dialog that belongs to the receivables forms.
    finance::receivables::installReceivablesForms();
    // The highest key before the entry; titles created below are recognised by a greater one. On
    // an empty table coalesce gives 0, so every title then counts as new.
    const int antes =
        rowsOf(QStringLiteral("select coalesce(max(TI_REGISTRO), 0) from FORTITULOS")).value(0).toInt();
    {
        TfrmPagarTit f;
        // The form lives on the stack. With delete-on-close left on, closing it would make Qt
        // delete an object it did not allocate.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        // The window must be in insertion before any field is filled, and the rights set above
        // have to allow it. Texts are then set by code, which moves no focus, so the Exit handlers
        // that normally follow the typing are called by hand: company first, then supplier.
        f.TBtnIncluirClick();
        // Going through toInt drops leading zeros, as a user would type the code: 003 is entered
        // as 3.
        f.Edt_Empresa->setText(QString::number(m.empresa.toInt()));
        f.Edt_EmpresaExit();
        f.MaFo_Reduzido->setText(m.fornecedorReduzido);
        f.MaFo_ReduzidoExit();
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), pagamento.emissao);
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), pagamento.vencimento);
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), m.documentoServico);
        // The grid's first row holds the expense in column 0 and its value in column 2. This
        // expense is the one tied to the tax, so the value typed here is the base of the
        // withholding.
        f.DBGrid2->item(0, 0)->setText(m.despesaServico);
        f.DBGrid2->item(0, 2)->setText(QString::fromLatin1(pagamento.servicoDigitado));
        f.MaParcela->setText(QStringLiteral("001/001"));
        // Stands in for the user at the modal dialog, which would otherwise wait for input. The
        // cast is to a reference, so a dialog of another type throws std::bad_cast instead of
        // being answered by mistake. It must be set before BtnGravarClick.
        ModalRunner::setDriver([](QDialog& d) {
            auto& dialogo = dynamic_cast<finance::receivables::TfrmGerarTitulo&>(d);
            dialogo.findChild<QPushButton*>(QStringLiteral("BT_Gravar"))->click();
            return dialogo.result();
        });
        f.BtnGravarClick();
        ModalRunner::setDriver({});
        EXPECT_FALSE(f.entrada->editando());
    }
    const QStringList gravados = rowsOf(
        QStringLiteral(
            "select TI_REGISTRO, coalesce(TI_ORIGEM, 0), TI_VLRTITULO from FORTITULOS where TI_REGISTRO > %1 "
            "order by TI_REGISTRO")
            .arg(antes));
    // Exactly two rows: the supplier's title and the tax's. They are told apart by key order, the
    // supplier's being recorded first; the comparison below confirms it, since only the second has
    // an origin.
    ASSERT_EQ(gravados.size(), 2) << gravados.join(QLatin1Char(' ')).toStdString();
    done.tituloPagar = gravados[0].section(QLatin1Char('|'), 0, 0).toInt();
    done.tituloImposto = gravados[1].section(QLatin1Char('|'), 0, 0).toInt();
    // The supplier's title is the service less the withheld tax; the tax's
    // title points back at it.
    EXPECT_EQ(gravados,
              (QStringList{QStringLiteral("%1|0|%2").arg(done.tituloPagar).arg(pagamento.liquidoTexto),
                           QStringLiteral("%1|%2|%3")
                               .arg(done.tituloImposto)
                               .arg(done.tituloPagar)
                               .arg(pagamento.retidoTexto)}));

    // Paid by cheque with interest, from the paying account.
    PayableSettlement::Pedido p;
    // The settlement is based on the title as stored, which supplies the supplier's origin for the
    // request.
    const QVariantMap t = PayableSettlement::carregar(done.tituloPagar).value();
    p.registro = done.tituloPagar;
    p.empresa = p.empresaTitulo = m.empresa;
    p.fornecedorOrigem = t.value(QStringLiteral("FO_ORIGEM")).toInt();
    p.contaCodigo = m.codigoContaPagadora;
    p.contaRegistro = m.contaPagadora;
    p.tipoCodigo = m.codigoTipoPagamento;
    p.tipoRegistro = m.tipoPagamento;
    p.cheque = QStringLiteral("000101");
    p.dataBaixa = pagamento.pagamento;
    // The title's value is the net left after withholding, not the service typed in the window.
    // What is paid and the interest come as separate figures, so the three must agree with one
    // another in the scenario.
    p.valorTitulo = Decimal::fromString(pagamento.liquido);
    p.valorBaixado = Decimal::fromString(pagamento.pago);
    p.juros = Decimal::fromString(pagamento.juros);
    PayableSettlement::baixar(p);
    EXPECT_EQ(
        rowsOf(QStringLiteral("select TI_BAIXADO, TI_VLRBAIXADO, TI_VLRJUROS, TI_CHEQUE from FORTITULOS "
                              "where TI_REGISTRO = %1")
                   .arg(done.tituloPagar)),
        QStringList{QString::fromLatin1(pagamento.depois)});
    // One bank movement out of the paying account, for the cheque.
    EXPECT_EQ(
        rowsOf(QStringLiteral("select MB_TIPO, MB_VALOR, MB_DOCUMENTO from BANCOMOV where CT_REGISTRO = %1")
                   .arg(m.contaPagadora)),
        QStringList{QStringLiteral("C|%1|000101").arg(pagamento.pago)});
}

// ---------------------------------------------------------------------------
// The transfer, the statement and the balances.
void transferAndBalances(const MonthMoney& m, const Saldos& saldosEsperados)
{
    using namespace finance::bank;
    // Moves money from the collecting account to the paying one. payWithWithholding expects a
    // single movement on the paying account, so the transfer has to come after it; the balances
    // below also count on the settlements already made.
    AccountTransfer::Transferencia t;
    t.data = saldosEsperados.data;
    t.documento = m.documentoTransferencia;
    t.valor = Decimal::fromString(saldosEsperados.valor);
    t.contaOrigem = m.codigoContaCobranca;
    t.contaDestino = m.codigoContaPagadora;
    // The histories cross over: the origin's entry is described by the destination account, and
    // the destination's by the origin.
    t.historicoOrigem = AccountTransfer::historicoOrigem(AccountTransfer::conta(t.contaDestino));
    t.historicoDestino = AccountTransfer::historicoDestino(AccountTransfer::conta(t.contaOrigem));
    // Asked before recording, since a similar transfer must not exist yet. The document number,
    // which varies with the company, helps keep two companies' transfers apart.
    ASSERT_FALSE(AccountTransfer::existeParecida(t));
    const AccountTransfer::Resultado r = AccountTransfer::gravar(t);
    EXPECT_GT(r.numero, 0);

    // The collecting account's statement, cleared movements by date, each
    // with its running balance (worked in MonthFigures.h).
    AccountStatement::Filtro e;
    e.conta = m.contaCobranca;
    e.inicio = saldosEsperados.inicio;
    e.fim = saldosEsperados.fim;
    const AccountStatement::Extrato extrato = AccountStatement::resumido(e);
    // A zero opening balance means nothing cleared on the account before the period, so the
    // running balances below start from nothing.
    EXPECT_EQ(extrato.saldoAnterior, Decimal());
    QStringList movimentos;
    for (const AccountStatement::Linha& l : extrato.linhas)
        movimentos << QStringLiteral("%1|%2|%3|%4")
                          .arg(l.movimento.efetiva.toString(QStringLiteral("dd/MM")), l.movimento.tipo,
                               l.movimento.valor.toString(2), l.saldo.toString(2));
    EXPECT_EQ(movimentos, saldosEsperados.extrato);
    EXPECT_EQ(extrato.saldoReal, Decimal::fromString(saldosEsperados.saldoCobranca));

    // The balance query at the month's end.
    BalanceQuery::Filtro f;
    f.data = saldosEsperados.fim;
    f.empresa = m.empresa;
    // The query must return exactly the two accounts, the collecting one first. Their balances are
    // compared as text with two decimals and the total on its own.
    const BalanceQuery::Resultado saldos = BalanceQuery::consultar(f);
    QStringList porConta;
    for (const BalanceQuery::Linha& l : saldos.linhas)
        porConta << QStringLiteral("%1|%2").arg(l.registro).arg(l.saldo.toString(2));
    EXPECT_EQ(porConta,
              (QStringList{QStringLiteral("%1|%2").arg(m.contaCobranca).arg(saldosEsperados.saldoCobranca),
                           QStringLiteral("%1|%2").arg(m.contaPagadora).arg(saldosEsperados.saldoPagadora)}));
    EXPECT_EQ(saldos.total, Decimal::fromString(saldosEsperados.total));
}

// ---------------------------------------------------------------------------
// The accounting integration.
namespace {

// Reads an amount with a point for thousands and a comma for decimals: 1.234,56 becomes 1234,56
// and then 1234.56. The order is essential: if the comma were replaced first, its new point would
// be removed too and the amount would read 123456. A text that already uses a decimal point must
// not be passed here.
Decimal valorTexto(QString texto)
{
    return Decimal::fromString(
        texto.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
}

// The entries of the On-Line books of each month of the period: each
// account's debits less credits.
QMap<QString, Decimal> livrosDoPeriodo(const MonthMoney& m, const Livros& livros, int* lancamentos)
{
    QMap<QString, Decimal> saldo;
    int n = 0;
    for (const test::PxDump& d : entriesOfThePeriod(m, livros.inicio, livros.fim)) {
        // Four parallel columns, matched by row. An entry may fill one side or both, and a blank
        // account is skipped. An entry of 100.00 with debit 00050 and credit 00111 adds 100.00 to
        // the first and takes 100.00 from the second.
        const QStringList deb = d.column(QStringLiteral("Lc_Deb")), cre = d.column(QStringLiteral("Lc_Cre")),
                          vd = d.column(QStringLiteral("Lc_Vld")), vc = d.column(QStringLiteral("Lc_Vlc"));
        for (qsizetype i = 0; i < d.rows.size(); ++i) {
            if (!deb[i].trimmed().isEmpty())
                saldo[deb[i].trimmed()] += Decimal::fromString(vd[i]);
            if (!cre[i].trimmed().isEmpty())
                saldo[cre[i].trimmed()] -= Decimal::fromString(vc[i]);
        }
        n += int(d.rows.size());
    }
    // The count of entries is optional; a null pointer means the caller wants just the balances.
    if (lancamentos)
        *lancamentos = n;
    return saldo;
}

// Writes the balances as account|value lines. QMap iterates in key order, so the expected list
// must be sorted by account. Accounts whose debits and credits cancel out are left out, and must
// be left out of the figures too.
QStringList porConta(const QMap<QString, Decimal>& saldo)
{
    QStringList l;
    for (auto i = saldo.cbegin(); i != saldo.cend(); ++i)
        if (!i.value().isZero())
            l << i.key() + QLatin1Char('|') + i.value().toString(2);
    return l;
}

}  // namespace

// Prepares and executes one integration with the company as both source and destination. The run
// object goes back through `run`, replacing the one of an earlier call, so that the caller can
// read its text records. `escolher`, if given, is called after the defaults and can override any
// of them. Preparar's answer is checked with EXPECT because a fatal assertion cannot be used in a
// function that returns a value.
accounting::ResultadoIntegracao
integrationOfThePeriod(const MonthMoney& m, const QDate& inicio, const QDate& fim, int modo,
                       std::unique_ptr<accounting::IntegracaoContabil>& run,
                       const std::function<void(accounting::EscolhasIntegracao&)>& escolher)
{
    run = std::make_unique<accounting::IntegracaoContabil>();
    accounting::EscolhasIntegracao e;
    e.dataInicial = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    e.dataFinal = fim.toString(QStringLiteral("dd/MM/yyyy"));
    e.empresas = {m.empresa};
    e.destino = m.empresa;
    e.nomeDestino = QStringLiteral(" Matriz Ltda");
    e.modo = modo;
    e.tipo = QStringLiteral("Korvane");
    e.bancoMov = true;
    // Two folders are in play: the books live under m.pastaContabil, the text file goes to
    // m.pasta, where postTheBooks opens it by the same name.
    e.caminhoDados = m.pastaContabil;
    e.caminhoTexto = QDir(m.pasta).filePath(QStringLiteral("Integracao.Txt"));
    if (escolher)
        escolher(e);
    const auto falha = run->Preparar(e);
    EXPECT_FALSE(falha) << (falha ? falha->mensagem.toStdString() : "");
    return run->Executar();
}

// Reads one table of entries a month. The walk starts on the first day of the initial month, so a
// period from 15/03 to 10/04 visits 01/03 and 01/04 and stops at 01/05. Whole months come back:
// entries outside the period's days are not filtered out.
QList<test::PxDump> entriesOfThePeriod(const MonthMoney& m, const QDate& inicio, const QDate& fim)
{
    QList<test::PxDump> tabelas;
    for (QDate mes(inicio.year(), inicio.month(), 1); mes <= fim; mes = mes.addMonths(1)) {
        // For a company 001 in March 2026 the name is Contabil/2026/La00103.db: year as folder,
        // then company and two-digit month.
        const QString arquivo = QDir(m.pastaContabil)
                                    .filePath(QStringLiteral("Contabil/%1/La%2%3.db")
                                                  .arg(mes.year())
                                                  .arg(m.empresa, mes.toString(QStringLiteral("MM"))));
        // A month without a table is passed over, so a period with nothing posted gives an empty
        // list and not a failure.
        if (!QFile::exists(arquivo))
            continue;
        tabelas << test::pxdump(arquivo);
        EXPECT_TRUE(tabelas.last().ok) << arquivo.toStdString();
    }
    return tabelas;
}

// Integrates the same period three times and expects the same balances every time: as text, in the
// books, and in the books again. The text run comes first and must leave the period still open,
// since the On-Line run after it is expected to post everything. booksOfTheCompany has to have
// prepared the books.
void postTheBooks(const MonthMoney& m, const Livros& esperado)
{
    using namespace accounting;
    std::unique_ptr<IntegracaoContabil> run;

    // The third text layout: "date;debit;credit;value;..." a record.
    ResultadoIntegracao r = integrationOfThePeriod(m, esperado.inicio, esperado.fim, TextoLayout3, run);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_TRUE(r.arquivoGravado) << r.erroArquivo.toStdString() << "\n" << r.log.join(QLatin1Char('\n')).toStdString();
    QMap<QString, Decimal> texto;
    // Fields 1 and 2 are the accounts and field 3 the value, used for both sides. A record with
    // 00050, 00111 and 1.000,00 adds 1000.00 to the first account and subtracts it from the
    // second. value() gives an empty text for a field the record lacks, so a short record does not
    // index out of range.
    for (const QString& registro : run->registrosTexto) {
        const QStringList c = registro.split(QLatin1Char(';'));
        const Decimal v = valorTexto(c.value(3));
        if (!c.value(1).trimmed().isEmpty())
            texto[c.value(1).trimmed()] += v;
        if (!c.value(2).trimmed().isEmpty())
            texto[c.value(2).trimmed()] -= v;
    }
    EXPECT_EQ(porConta(texto), esperado.saldos) << run->registrosTexto.join(QLatin1Char('\n')).toStdString();
    // The file holds the same records, Windows-1252, each ended by CR LF.
    QFile arquivo(QDir(m.pasta).filePath(QStringLiteral("Integracao.Txt")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Latin-1 and Windows-1252 give the same bytes for accented Portuguese letters; they differ in
    // the range 0x80 to 0x9F. The comparison covers the whole file, including the CR LF after the
    // last record.
    EXPECT_EQ(arquivo.readAll(),
              (run->registrosTexto.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());

    // On-Line: the entries of the period in the books, then a second run
    // that finds everything integrated and posts nothing.
    r = integrationOfThePeriod(m, esperado.inicio, esperado.fim, OnLine, run);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    // The loop also passes on an empty log, so the balances read from the books below are what
    // prove that something was posted.
    for (const QString& l : r.log)
        EXPECT_TRUE(l.contains(QString::fromUtf8("Lançamento OK"))) << l.toStdString();
    int lancamentos = 0;
    EXPECT_EQ(porConta(livrosDoPeriodo(m, esperado, &lancamentos)), esperado.saldos);
    r = integrationOfThePeriod(m, esperado.inicio, esperado.fim, OnLine, run);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    int depois = 0;
    EXPECT_EQ(porConta(livrosDoPeriodo(m, esperado, &depois)), esperado.saldos);
    // Equal balances are not enough: entries posted twice that cancel each other would leave them
    // unchanged. The number of entries would still grow.
    EXPECT_EQ(depois, lancamentos) << "the second run posted again";
}

// ---------------------------------------------------------------------------
// The fixed-revenue contract and the month's billing.
namespace {

// Every row the billing run leaves past the invoice `antes` (NF_REGISTRO),
// without the keys it draws: its invoices, their items, their titles with
// their lines, and the count of every receivable title.
QStringList retratoDoFaturamento(const QString& empresa, int antes)
{
    // Every query has a fixed order and casts values to two decimals and due dates to plain dates,
    // so two snapshots can be compared as text.
    QStringList r;
    r << rowsOf(
        QStringLiteral("select NF_NUMERO, NF_SERIE, CFCODIGO, cast(NF_VLRTOTALNF as numeric(15,2)) from "
                       "NOTASAIDA where NF_REGISTRO > %1 order by NF_SERIE, NF_NUMERO")
            .arg(antes));
    r << rowsOf(
        QStringLiteral(
            "select N.NF_NUMERO, I.IT_DESCRICAO, cast(I.IT_VLRTOTAL as numeric(15,2)) from "
            "NOTASAIDAITENS I join NOTASAIDA N on N.NF_REGISTRO = I.NF_REGISTRO where N.NF_REGISTRO > "
            "%1 order by 1, 2")
            .arg(antes));
    // The value lines of a title are gathered by list into one column separated by commas, which
    // keeps one row a title.
    r << rowsOf(QStringLiteral(
                    "select N.NF_NUMERO, T.TI_DUPLICATA, cast(T.TI_DTAVENCIMENTO as date), "
                    "cast(T.TI_VLRTITULO as numeric(15,2)), (select list(cast(I.IT_VLRTOTAL as "
                    "numeric(15,2)), ',') from CLITITITENS I where I.TI_REGISTRO = T.TI_REGISTRO) from "
                    "CLITITULOS T join NOTASAIDA N on N.NF_REGISTRO = T.NF_REGISTRO where N.NF_REGISTRO > %1 "
                    "order by 1")
                    .arg(antes));
    // This count ignores `antes` and takes in the whole company, so a title created without an
    // invoice, which the join above would not show, still changes the snapshot.
    r << rowsOf(QStringLiteral("select count(*) from CLITITULOS where CECODEMP = '%1'").arg(empresa));
    return r;
}

}  // namespace

// Records a contract, readjusts it and bills the month twice. The readjustment must come before
// the billing, because the invoice is expected to carry the new value. contractOfTheCompany has to
// have run, as the product, revenue and operation come from the fields it fills. `boxes` answers
// the confirmation, and the title's key is left in done.tituloContrato.
void billTheContract(const MonthMoney& m, const Contrato& contrato, test::ScriptedAnswerer& boxes,
                     MoneyDone& done)
{
    using namespace finance::recurring;
    // The contract: one monthly service item, readjusted every year in
    // its base month, due on the 25th.
    FixedRevenues::Item item;
    item.produto = m.produtoContrato;
    item.cadastro = item.inicio = contrato.inicio;
    // The readjustment below is asked for this same month, which is what makes the item eligible
    // for it.
    item.mesBase = contrato.mes;
    item.vencimento = 25;
    item.valor = Decimal::fromString(contrato.valor);
    item.contrato = true;
    item.ativo = true;
    item.meses.fill(true);
    // A scenario without a seller has a key of 0 or less, and the item then goes in with neither
    // seller nor commission.
    if (m.vendedor > 0) {
        item.vendedor1 = m.vendedor;
        item.comissao1 = Decimal(5);
    }
    FixedRevenues::Entrada e;
    e.cliente = m.cliente;
    e.receita = m.receitaContrato;
    e.operacao = m.operacaoContrato;
    e.itens = {item};
    const int fixo = FixedRevenues::gravar(e);
    ASSERT_GT(fixo, 0);

    // The base month's readjustment by a fixed percentage.
    ContractReadjustment::Pedido r;
    r.mes = contrato.mes;
    r.ano = contrato.ano;
    r.clienteInicial = ContractReadjustment::codigoInicial(QString());
    r.clienteFinal = ContractReadjustment::codigoFinal(QString());
    r.percentual = Decimal::fromString(QString::fromLatin1(contrato.percentual));
    const QList<ContractReadjustment::Item> reajustados = ContractReadjustment::processar(r, 0);
    // Exactly one item may come back, so no other contract can share the base month at this point.
    // Old and new value are checked in the answer, and the new one again in the stored row.
    ASSERT_EQ(reajustados.size(), 1);
    EXPECT_TRUE(reajustados[0].reajustado) << reajustados[0].status.toStdString();
    EXPECT_EQ(reajustados[0].valorAnterior, Decimal::fromString(contrato.valor));
    EXPECT_EQ(reajustados[0].valorNovo, Decimal::fromString(contrato.reajustado));
    EXPECT_EQ(rowsOf(QStringLiteral("select cast(IT_VALOR as numeric(15,2)) from FIXOS_RECEITAS_ITENS where "
                                    "FR_REGISTRO = %1")
                         .arg(fixo)),
              QStringList{QString::fromLatin1(contrato.reajustadoTexto)});

    // The billing of the month, twice: the second run leaves the rows of one.
    const int antes =
        rowsOf(QStringLiteral("select coalesce(max(NF_REGISTRO), 0) from NOTASAIDA")).value(0).toInt();
    MonthlyBillingRequest p;
    // Month in two digits followed by the year: March 2026 is 032026.
    p.mesAno = QStringLiteral("%1%2").arg(contrato.mes, 2, 10, QLatin1Char('0')).arg(contrato.ano);
    p.dataEmissao = contrato.emissao.toString(QStringLiteral("dd/MM/yyyy"));
    p.serie = QStringLiteral("1");
    QStringList primeiro;
    // The answers are cleared and given afresh on each turn, so the second run does not depend on
    // what the first left in the queue. The callback gives the number 501 both times; a different
    // one would make the snapshots differ. The run reports one invoice on the second turn too, so
    // it does the billing again and does not skip it.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        boxes.clear();
        boxes.reply(MessageButton::Yes);  // the confirmation
        const MonthlyBillingRun::Resultado feito = MonthlyBillingRun::executar(
            p, 0,
            [](const QString&, const QString&) -> std::optional<QString> { return QStringLiteral("501"); },
            nullptr, contrato.emissao);
        // The lambda gathers the texts of the boxes shown. It runs only if the assertion fails,
        // since the streamed message is not evaluated otherwise.
        ASSERT_TRUE(feito.gerado) << [&boxes] {
            std::string t;
            for (const MessageRequest& q : boxes.shown())
                t += q.text.toStdString() + "\n";
            return t;
        }();
        EXPECT_EQ(feito.notas, 1);
        const QStringList agora = retratoDoFaturamento(m.empresa, antes);
        if (vez == 0)
            primeiro = agora;
        else
            EXPECT_EQ(agora, primeiro);
    }
    // One invoice of the readjusted value, its title due on the 25th with
    // its one line (figures in MonthFigures.h).
    EXPECT_EQ(primeiro, contrato.retrato);
    // Read after the loop, so the key is that of the title standing when both runs are over.
    done.tituloContrato =
        rowsOf(QStringLiteral("select T.TI_REGISTRO from CLITITULOS T where T.NF_REGISTRO > %1").arg(antes))
            .value(0)
            .toInt();
}

// ---------------------------------------------------------------------------
// The month's reports: cash flow, analyses, comparative and budget.
// ---------------------------------------------------------------------------
// The services budget and its analysis.
void budgetOfTheMonth(const MonthMoney& m, const Orcamento& esperado)
{
    using namespace finance::reports;
    EscopoOrcamento e{m.empresa, m.empresa, esperado.ano, false};
    // The scope must be prepared before its groups and lines are read.
    Budget::preparar(e);
    QStringList grupos;
    for (const GrupoOrcamento& g : Budget::grupos(e))
        grupos << g.texto;
    EXPECT_TRUE(grupos.contains(QStringLiteral("003.000 - SERVICOS")))
        << grupos.join(QLatin1Char('|')).toStdString();
    // Asks for group 3. One line is expected, that of service expense 3.12; the heading with
    // second code 0 does not count as a line.
    QList<LinhaOrcamento> linhas = Budget::linhas(e, 3);
    ASSERT_EQ(linhas.size(), 1);
    // Months are indexed from zero, so March is meses[2]. The same index is marked in `digitado`,
    // and the total checked afterwards equals this one figure, so no other cell of the scope may
    // hold a value.
    linhas[0].meses[esperado.mes - 1] = Decimal::fromString(esperado.orcado);
    linhas[0].digitado[esperado.mes - 1] = true;
    Budget::gravar(e, linhas[0]);
    EXPECT_EQ(Budget::total(e), Decimal::fromString(esperado.orcado));
    PlanningChoices pc;
    pc.ano = esperado.ano;
    pc.mesInicial = pc.mesFinal = esperado.mes;
    pc.empresas = {m.empresa};
    pc.empresaAtual = m.empresa;
    QStringList analise;
    // Lines without a budget are skipped. A budgeted line with nothing realised reads as 0.00, and
    // the text is code|realised|budget|difference.
    for (const LinhaAnaliseOrcamento& a : BudgetAnalysis::linhas(pc))
        if (a.orcamento)
            analise << QStringLiteral("%1.%2|%3|%4|%5")
                           .arg(a.linha.cod1)
                           .arg(a.linha.cod2)
                           .arg(a.realizado.value_or(Decimal()).toString(2), a.orcamento->toString(2),
                                a.diferenca().toString(2));
    EXPECT_EQ(analise, QStringList{QString::fromLatin1(esperado.analise)});
}

// ---------------------------------------------------------------------------
// The monthly comparative of settled titles.
void comparativeOfTheMonth(const MonthMoney& m, const Comparativo& esperado)
{
    using namespace finance::reports;
    // The same text goes to executar and to linhas: the rows a run stores are read back under it.
    const QString execucao = QStringLiteral("148");
    MonthlyComparativeFilter fm;
    // Only month and year are passed, so the days of the two dates do not matter here.
    fm.mesInicial = esperado.inicio.month();
    fm.anoInicial = esperado.inicio.year();
    fm.mesFinal = esperado.fim.month();
    fm.anoFinal = esperado.fim.year();
    fm.empresas = {m.empresa};
    MonthlyComparativeRun::executar(fm, execucao, QDateTime(esperado.fim, QTime(18, 0)));
    auto mc = MonthlyComparativeRun::linhas(execucao);
    QStringList meses;
    for (mc->first(); !mc->eof(); mc->next())
        meses << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(mc->field(QStringLiteral("MES")).asInteger())
                     .arg(mc->field(QStringLiteral("RECEBIMENTOS")).asDecimal().toString(2))
                     .arg(mc->field(QStringLiteral("PAGAMENTOS")).asDecimal().toString(2))
                     .arg(mc->field(QStringLiteral("SUPERAVIT")).asDecimal().toString(2))
                     .arg(mc->field(QStringLiteral("DEFICT")).asDecimal().toString(2));
    EXPECT_EQ(meses, esperado.meses);
}

// ---------------------------------------------------------------------------
// The revenues settled in a period: vertical and horizontal analyses.
void revenuesOfTheMonth(const MonthMoney& m, const ReceitasQuitadas& esperado)
{
    using namespace finance::reports;
    const QString execucao = QStringLiteral("148");
    VerticalAnalysisFilter fv;
    // This filter names no company, which is why the rows are picked by CECODEMP further down; the
    // horizontal filter below does name one.
    fv.receitas = true;
    fv.data = DataFluxo::Pagamento;
    fv.situacao = SituacaoFluxo::Quitados;
    fv.inicial = esperado.inicial;
    fv.final = esperado.final;
    VerticalAnalysisRun::executar(fv, execucao, esperado.final);
    auto av = VerticalAnalysisRun::linhas(execucao, true);
    QStringList vertical;
    // The run captures every company; the layouts read the chosen one's rows.
    for (av->first(); !av->eof(); av->next())
        if (av->field(QStringLiteral("CECODEMP")).asString().trimmed() == m.empresa)
            vertical << QStringLiteral("%1|%2.%3|%4")
                            .arg(av->field(QStringLiteral("CECODEMP")).asString())
                            .arg(av->field(QStringLiteral("RE_COD1")).asInteger())
                            .arg(av->field(QStringLiteral("RE_COD2")).asInteger())
                            .arg(av->field(QStringLiteral("VALOR")).asDecimal().toString(2));
    // Sorted as text, so the expected list must be in that order already. Text order is not
    // numeric order: 1.10 comes before 1.2.
    vertical.sort();
    // The figures name the first company; a second one's month has the same.
    QStringList esperadoVertical;
    // Everything before the first bar is replaced by the current company: 001|1.1|500.00 becomes
    // 002|1.1|500.00 for a company 002.
    for (const QString& v : esperado.vertical)
        esperadoVertical << m.empresa + v.mid(v.indexOf(QLatin1Char('|')));
    EXPECT_EQ(vertical, esperadoVertical);

    // The same revenues in one column for the period, a group as one line.
    HorizontalAnalysisFilter fh;
    fh.receitas = true;
    fh.colunas = {{esperado.inicial, esperado.final}};
    fh.data = DataFluxo::Pagamento;
    fh.situacao = SituacaoFluxo::Quitados;
    fh.empresas = {m.empresa};
    fh.codigos = {{1, std::nullopt}};
    HorizontalAnalysisRun::executar(fh, execucao, QDateTime(esperado.final, QTime(18, 0)));
    auto ah = HorizontalAnalysisRun::linhas(execucao, true);
    QStringList horizontal;
    for (ah->first(); !ah->eof(); ah->next())
        horizontal << QStringLiteral("%1.%2|%3")
                          .arg(ah->field(QStringLiteral("RE_COD1")).asInteger())
                          .arg(ah->field(QStringLiteral("RE_COD2")).asInteger())
                          .arg(ah->field(QStringLiteral("COLUNA_01")).asDecimal().toString(2));
    EXPECT_EQ(horizontal, esperado.horizontal);
}

// ---------------------------------------------------------------------------
// The cash flow of open titles by due date.
void cashFlowOfTheMonth(const MonthMoney& m, const FluxoDeCaixa& esperado)
{
    using namespace finance::reports;
    const QString execucao = QStringLiteral("148");
    CashFlowFilter fc;
    fc.inicial = esperado.inicial;
    fc.final = esperado.final;
    fc.empresas = {m.empresa};
    // The totals come back directly, while the daily rows are stored and read through linhas with
    // the same `execucao`.
    const CashFlowTotals t = CashFlowRun::executar(fc, execucao, esperado.final);
    EXPECT_EQ(t.receber, Decimal::fromString(esperado.receber));
    EXPECT_EQ(t.pagar, Decimal::fromString(esperado.pagar));
    EXPECT_EQ(t.subtotal, Decimal::fromString(esperado.subtotal));
    // daysTo leaves out the first day: from 01/03 to 31/03 it gives 30, and adding one gives the
    // 31 rows expected.
    auto dias = CashFlowRun::linhas(execucao);
    // One row a day of the period.
    EXPECT_EQ(dias->recordCount(), esperado.inicial.daysTo(esperado.final) + 1);
    // Days with nothing to receive or pay are dropped, so the expected list names just the days
    // that move. The count above has already proved that the quiet ones exist.
    QStringList movimentados;
    for (dias->first(); !dias->eof(); dias->next())
        if (!dias->field(QStringLiteral("VALOR_RECEBER")).asDecimal().isZero() ||
            !dias->field(QStringLiteral("VALOR_PAGAR")).asDecimal().isZero())
            movimentados << dias->field(QStringLiteral("DATA")).asDate().toString(QStringLiteral("dd/MM")) +
                                QLatin1Char('|') +
                                dias->field(QStringLiteral("VALOR_RECEBER")).asDecimal().toString(2) +
                                QLatin1Char('|') +
                                dias->field(QStringLiteral("VALOR_PAGAR")).asDecimal().toString(2);
    EXPECT_EQ(movimentados, esperado.dias);
}

// Runs the reports on what the earlier steps left, so the collection, the payments and the billing
// have to be finished. Each function called takes its expected figures as an argument and can be
// used for another period. The budget goes last and is the one that also writes data of its own.
void analyseTheMonth(const MonthMoney& m)
{
    using namespace finance::reports;
    const QString execucao = QStringLiteral("148");

    // Cash flow of March, open titles by due date (MonthFigures.h).
    cashFlowOfTheMonth(m, fluxoDoMes());

    // Revenues settled in March by settlement date: the vertical analysis,
    // one row a line, and the horizontal, group 001 as one line
    // (MonthFigures.h).
    revenuesOfTheMonth(m, receitasDoMes());

    // The comparative of March, settled titles by settlement date at their
    // value (MonthFigures.h).
    comparativeOfTheMonth(m, comparativoDoMes());

    // The budget of the services code for March against what was issued
    // under it (MonthFigures.h).
    budgetOfTheMonth(m, orcamentoDoMes());
}

// ---------------------------------------------------------------------------
// The fiscal text file of the period.
void fiscalFileOfTheMonth(const MonthMoney& m, const TextoFiscal& esperado)
{
    fiscal::PedidoTextoFiscal p;
    p.inicio = esperado.inicio;
    p.fim = esperado.fim;
    p.servicos = true;
    p.clientes = esperado.clientes;
    // The parties of the registers the company uses, as the window reads them.
    p.empresa = m.empresa;
    // Clients and suppliers are looked up under the register company, while the invoices belong to
    // m.empresa. The two differ when a company uses the register of another.
    p.empresaClientes = p.empresaFornecedores = m.cadastros;
    p.destino = fiscal::DestinoTextoFiscal(m.pasta, p.inicio, p.fim);
    EXPECT_TRUE(p.destino.endsWith(esperado.nome)) << p.destino.toStdString();
    // Returns the number of records written, which must match the lines that are not empty in the
    // file.
    const int escritas = fiscal::GerarTextoFiscal(p);
    QFile arquivo(p.destino);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    QStringList registros;
    for (const QByteArray& b : bytes.split('\n'))
        if (!b.isEmpty())
            registros << QString::fromLatin1(b).remove(QLatin1Char('\r'));
    EXPECT_EQ(registros.size(), escritas);
    // Each service invoice one record 40: number in nine digits, series in
    // three, issued ddMMyyyy, its services in 18 digits of cents, its ISS.
    QStringList servicos, participantes;
    Decimal total;
    for (const QString& r : registros) {
        // Records are told apart by their first two characters. Type 40 is cut into fields and
        // added up, type 10 is kept whole for the search below, and other types count only towards
        // the number of records.
        if (r.startsWith(QStringLiteral("40"))) {
            EXPECT_EQ(r.size(), 288);
            servicos << campo(r, 8, 16) + QLatin1Char('|') + campo(r, 26, 28) + QLatin1Char('|') +
                            campo(r, 29, 36) + QLatin1Char('|') + campo(r, 37, 54) + QLatin1Char('|') +
                            campo(r, 61, 78);
            // The field is a whole number of cents: 000000000000060000 gives 60000 units with two
            // decimals, 600.00. Eighteen digits fit in a 64-bit integer, and the sum stays exact
            // in Decimal.
            total += Decimal::fromUnits(campo(r, 37, 54).toLongLong(), 2);
        } else if (r.startsWith(QStringLiteral("10"))) {
            participantes << r;
        }
    }
    EXPECT_EQ(servicos, esperado.servicos);
    // Each client a record 10 that carries the accounting account its
    // registry save wrote.
    for (const char* conta : esperado.contasClientes) {
        // The array may have null entries when the scenario has fewer clients than places; they
        // are skipped.
        if (!conta)
            continue;
        // The account is searched anywhere in the record and not at a position, so this proves its
        // presence and not its place.
        EXPECT_TRUE(std::any_of(participantes.cbegin(), participantes.cend(),
                                [&](const QString& r) { return r.contains(QLatin1String(conta)); }))
            << conta << "\n" << participantes.join(QLatin1Char('\n')).toStdString();
    }
    // The file's services equal the service invoices' of the period.
    const QStringList notas = rowsOf(
        QStringLiteral("select cast(coalesce(sum(NF_VLRTOTALNF), 0) as numeric(15,2)) from NOTASAIDA "
                       "where CECODEMP = '%1' and NF_TIPO = 'S' and NF_STATUS <> '2' and NF_DTAEMISSAO "
                       "between '%2' and '%3 23:59:59'")
            .arg(m.empresa, p.inicio.toString(Qt::ISODate), p.fim.toString(Qt::ISODate)));
    // The query reads the invoices independently of the file. Its upper limit goes to 23:59:59 so
    // that invoices issued during the last day count, and those with status 2 stay out. With no
    // invoices coalesce gives 0.00, which equals the initial total.
    EXPECT_EQ(total, Decimal::fromString(notas.value(0)));
}

// ---------------------------------------------------------------------------
// The IN86 files of the period: the payable titles issued in it (421) and
// their suppliers (491).
void in86OfTheMonth(const MonthMoney& m, const In86& esperado)
{
    fiscal::PedidoIn86 p;
    p.empresas = {m.empresa};
    p.inicio = esperado.inicio;
    p.fim = esperado.fim;
    p.pasta = m.pasta;
    // A base name: the run derives each file's own from it, as IN86MES_421.txt, so the paths are
    // taken from the result and not rebuilt here.
    p.nomeArquivo = QStringLiteral("IN86MES.TXT");
    const fiscal::ResultadoIn86 r = fiscal::GerarIn86(p);
    EXPECT_TRUE(r.gerou421) << r.erro421.toStdString();
    EXPECT_TRUE(r.gerou491) << r.erro491.toStdString();
    EXPECT_EQ(QFileInfo(r.arquivo421).fileName(), "IN86MES_421.txt");
    // Each title: the creditor's document, the issue date, its value less
    // its discount in 17 digits of cents, "PPag", the due date.
    QFile f421(r.arquivo421);
    ASSERT_TRUE(f421.open(QIODevice::ReadOnly));
    QStringList titulos;
    for (const QByteArray& b : f421.readAll().split('\n'))
        if (!b.trimmed().isEmpty()) {
            // trimmed() serves only to recognise a blank line. The record itself loses just its
            // CR, because blanks at its end belong to the fixed length of 178.
            const QString l = QString::fromLatin1(b).remove(QLatin1Char('\r'));
            EXPECT_EQ(l.size(), 178);
            titulos << campo(l, 29, 42) + QLatin1Char('|') + campo(l, 43, 50) + QLatin1Char('|') +
                           campo(l, 101, 117) + QLatin1Char('|') + campo(l, 118, 121) + QLatin1Char('|') +
                           campo(l, 159, 166);
        }
    // The order in the file is not part of the check. Lines are compared in text order, which
    // starts with the creditor's document, and the expected list has to follow it.
    std::sort(titulos.begin(), titulos.end());
    EXPECT_EQ(titulos, esperado.titulos);
    // The run's own counts are compared as well. For the suppliers this count is the check made on
    // the contents, since the 491 file is not opened.
    EXPECT_EQ(r.linhas421, esperado.titulos.size());
    EXPECT_EQ(r.linhas491, esperado.fornecedores);
}

// Turns a query into one text a row, columns joined by bars and trimmed; null becomes a dash, so
// it differs from an empty text. A row of S, 1000.00 and null reads S|1000.00|-. No rows give an
// empty list, which is why callers read single values with value(0), obtaining 0 from toInt.
// Comparing whole lists also catches rows too many. Values containing a bar would confuse callers
// that cut the text again.
QStringList rowsOf(const QString& sql)
{
    db::DataSet q;
    q.sql() << sql;
    q.open();
    QStringList l;
    while (!q.eof()) {
        QStringList c;
        for (int i = 0; i < q.fieldCount(); ++i)
            c << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString().trimmed());
        l << c.join(QLatin1Char('|'));
        q.next();
    }
    return l;
}

}  // namespace kv::scenario
