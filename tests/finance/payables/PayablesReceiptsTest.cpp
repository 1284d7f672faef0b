/*
 * Checks the settling of payable titles and the printing of supplier receipts at three levels: the
 * static functions of PayablesReceipts, the report built from their rows, and the forms that lead
 * there. The tests share the four titles inserted in SetUp, and the settlements start from the
 * valid values of baixa(). Registers go through linhas, which orders them and totals them by
 * supplier, then to recibos, whose PDF is turned back into text for checking. Modal dialogs go to
 * a driver and messages to boxes_, so nobody has to answer them.
 */
#include "SettlementFixture.h"
#include "support/FormPictures.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "finance/payables/PayablesReceipts.h"
#include "finance/payables/TRltRecibosCPagar.h"
#include "finance/payables/forms/TFrmRecibosCPagar.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QToolButton>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

using R = PayablesReceipts;

// Titles 101 and 102 of supplier 1 (a company), 103 of supplier 2 (a
// person), 104 of supplier 1 in company 0002; due in April.
class PayablesReceiptsTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        // One supplier has a CNPJ and the other a CPF, so a receipt run over both covers the two
        // document formats.
        exec("UPDATE FORNECEDORES SET FO_TIPO = 'J', FO_CNPJ = '12345678000195' WHERE CFCODIGO = 1");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_TIPO, FO_CPF) VALUES "
             "(2, "
             "'0001', '00002', 'JOSE DA SILVA', 'F', '11122233344')");
        exec("UPDATE EMPRESAS SET EM_ENDERECO = 'RUA UM', EM_NUMERO = '10', EM_BAIRRO = 'CENTRO', "
             "EM_CIDADE = 'BELO HORIZONTE', EM_ESTADO = 'MG', EM_CEP = '30100000', EM_INSCESTADUAL = "
             "'062123456789' WHERE CECODEMP = '0001'");
        aberto(101, "100.00");
        // Due on 5 April, ahead of 101, so sorting by due date gives a different order from
        // sorting by register.
        aberto(102, "50.25", {}, "0001", {.vencimento = QDate(2026, 4, 5)});
        aberto(103, "30.00", {}, "0001", {.fornecedor = 2});
        aberto(104, "10.00", {}, "0002");
        configuracaoGlobal().municipio = "BELO HORIZONTE";
    }
    void TearDown() override
    {
        // A driver may hold references to locals of a test that has already ended. It is dropped
        // first, so nothing opened while the preview closes can reach them.
        ModalRunner::setDriver({});
        if (ui::TFrmQckrptPreview* p = ui::TFrmQckrptPreview::instancia())
            p->close();
        QApplication::processEvents();
        SettlementFixture::TearDown();
    }
    static R::Baixa baixa()
    {
        R::Baixa b;
        // Today's date keeps the settlement valid whenever the tests run, since a date too far in
        // the past is refused.
        b.data = QDate::currentDate().toString("dd/MM/yyyy");
        b.empresa = "0001";
        b.conta = "70";
        return b;
    }
    QString campo(const QString& sql)
    {
        // Returns the first column of the first row. No row, a failed query and a NULL all come
        // back as an empty string, which is why queries on TI_BAIXADO use coalesce where the title
        // may still be open.
        QSqlQuery q(db());
        q.exec(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
    QString pdfTexto(const ui::ReportDocument& d)
    {
        const QString arquivo = home() + "/recibos.pdf";
        d.savePdf(arquivo);
        if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty())
            d.savePdf(pasta + "/TRltRecibosCPagar.pdf");
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        // ASSERT_TRUE cannot be used here because it returns without a value, and this function
        // returns a string.
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput());
    }
};

TEST_F(PayablesReceiptsTest, TheEntriesAndTheirTotal)
{
    // The entry is 3 digits, 17 spaces and the 8 characters of 1.234,50, which makes the 28
    // checked next.
    EXPECT_EQ(R::textoEntrada(101, Decimal::fromString("1234.5")), "101" + QString(17, ' ') + "1.234,50");
    EXPECT_EQ(R::textoEntrada(101, Decimal::fromString("1234.5")).size(), 28);
    // A zero total prints the label alone, with no 0,00 after the arrow; the form shows this same
    // text once its list is emptied.
    EXPECT_EQ(R::textoTotal(Decimal()), QString::fromUtf8("Total dos Lançamentos ->"));
    EXPECT_EQ(R::textoTotal(Decimal::fromString("150.25")),
              QString::fromUtf8("Total dos Lançamentos -> 150,25"));
    const auto t = R::titulo(104);  // any company
    ASSERT_TRUE(t);
    EXPECT_EQ(t->empresa, "0002");
    EXPECT_EQ(t->valor, Decimal(10));
    EXPECT_FALSE(R::titulo(999));
}

TEST_F(PayablesReceiptsTest, TheSettlementChecksComeInOrder)
{
    // Gives notice 5555 a settlement date of its own, 1 April, so that a new settlement under the
    // same number but with today's date is stopped.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-04-01', TI_CHEQUE = '5555', "
         "CT_REGISTRO = 7 "
         "WHERE TI_REGISTRO = 104");
    using P = R::Verificacao::Passo;
    // Each case changes one field of a settlement that is otherwise valid, so the step, text and
    // field name returned can only come from that change. The field name is that of the form
    // control the message concerns, and is empty when the check passes.
    const struct {
        const char* nome;
        std::function<void(R::Baixa&)> mudar;
        bool aceita;
        P passo;
        QString texto;
        const char* campo;
    } casos[] = {
        {"blank date", [](R::Baixa& b) { b.data = "  /  /    "; }, false, P::Recusa,
         QString::fromUtf8("Necessário informar a data da baixa."), "MaEdDataBaixa"},
        {"eleven years back",
         [](R::Baixa& b) { b.data = QDate::currentDate().addYears(-11).toString("dd/MM/yyyy"); }, false,
         P::Recusa, QString::fromUtf8("Data de Baixa inválida."), "MaEdDataBaixa"},
        {"no header company", [](R::Baixa& b) { b.empresa = ""; }, false, P::Recusa,
         QString::fromUtf8("Favor selecionar a empresa para o cabeçalho."), "maEmpCab"},
        {"not a date", [](R::Baixa& b) { b.data = "31/02/2026"; }, false, P::Recusa,
         QString::fromUtf8("Data inválida."), "MaEdDataBaixa"},
        {"unknown type", [](R::Baixa& b) { b.tipo = "0099"; }, false, P::Recusa,
         QString::fromUtf8("Tipo inválido."), "EdTipo"},
        {"blank account", [](R::Baixa& b) { b.conta = ""; }, false, P::Recusa,
         QString::fromUtf8("Necessário informar a conta."), "EdConta"},
        {"another company's account", [](R::Baixa& b) { b.conta = "90"; }, false, P::Pergunta,
         R::textoContaDeOutraEmpresa(), "EdConta"},
        {"accepted", [](R::Baixa& b) { b.conta = "90"; }, true, P::Ok, {}, ""},
        {"no account at all", [](R::Baixa& b) { b.conta = "55"; }, true, P::Recusa,
         QString::fromUtf8("Conta inválida."), "EdConta"},
        {"the notice's date", [](R::Baixa& b) { b.aviso = "5555"; }, false, P::DataDoAviso,
         QString::fromUtf8("A DATA DE BAIXA para o aviso nº 5555 é inválida."), "MaEdDataBaixa"},
        {"every field right", [](R::Baixa& b) { b.tipo = "0001"; }, false, P::Ok, {}, ""},
    };
    for (const auto& c : casos) {
        R::Baixa b = baixa();
        c.mudar(b);
        // The third argument says whether the user has accepted an account of another company.
        // Account 90 gives Pergunta with false and Ok with true, but account 55 is refused even
        // with true: acceptance does not excuse an account that does not exist.
        const R::Verificacao v = R::verificar(b, "0001", c.aceita);
        EXPECT_EQ(v.passo, c.passo) << c.nome;
        EXPECT_EQ(v.texto, c.texto) << c.nome;
        EXPECT_EQ(v.campo, QString(c.campo)) << c.nome;
    }
    R::Baixa b = baixa();
    b.aviso = "5555";
    // The result also carries the date already recorded for the notice, not just the refusal.
    EXPECT_EQ(R::verificar(b, "0001", false).dataDoAviso, QDate(2026, 4, 1));
    EXPECT_TRUE(R::textoContaDeOutraEmpresa().contains(
        QString::fromUtf8("Conta selecionada não pertence à empresa ATIVA!")));
}

TEST_F(PayablesReceiptsTest, OpenTitlesAreSettledAndAVanishedOneStopsBeforeAny)
{
    // Settled beforehand with a date other than today, so a second settlement of the same title
    // would show in its row.
    baixarTitulo(102, QDate(2026, 4, 1));
    R::Baixa b = baixa();
    b.aviso = "777";
    // The missing 999 stands after 101, yet 101 must stay open: the whole list is looked up before
    // the first title is settled.
    const R::Resultado nenhum = R::baixar(b, {101, 999, 103});
    EXPECT_EQ(nenhum.ausente, QString::fromUtf8("Registro não encontrado com esta empresa!!"));
    EXPECT_TRUE(nenhum.baixados.isEmpty());
    EXPECT_EQ(campo("select coalesce(TI_BAIXADO, 'N') from FORTITULOS where TI_REGISTRO = 101"), "N");

    QStringList status;
    // Of the three titles 102 is already settled and is passed over without a message, which
    // leaves two pairs of status texts. They are plural because several registers were passed; the
    // calls with false give the singular.
    const R::Resultado r = R::baixar(b, {101, 102, 103}, [&status](const QString& s) { status << s; });
    // The status line follows each title settled (102 is skipped).
    EXPECT_EQ(
        status,
        (QStringList{QString::fromUtf8("Baixando Títulos"), QString::fromUtf8("Fim da Baixados Títulos"),
                     QString::fromUtf8("Baixando Títulos"), QString::fromUtf8("Fim da Baixados Títulos")}));
    EXPECT_EQ(R::textoBaixando(false), QString::fromUtf8("Baixando Título"));
    EXPECT_EQ(R::textoFimDaBaixa(false), QString::fromUtf8("Fim da Baixado Título"));
    EXPECT_TRUE(r.ausente.isEmpty());
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.join(' ').toStdString();
    EXPECT_EQ(r.baixados, QList<int>({101, 103}));  // 102 was settled before
    // Joining with || yields NULL if one of the parts is NULL, so a match proves that all four
    // columns were written. Account 70 is stored as its register, 7.
    EXPECT_EQ(campo("select TI_BAIXADO || '|' || TI_DTABAIXA || '|' || TI_CHEQUE || '|' || CT_REGISTRO from "
                    "FORTITULOS "
                    "where TI_REGISTRO = 103"),
              QStringLiteral("S|%1|777|7").arg(QDate::currentDate().toString("yyyy-MM-dd")));
    // The skipped title keeps its first settlement date.
    EXPECT_EQ(campo("select TI_DTABAIXA from FORTITULOS where TI_REGISTRO = 102"), "2026-04-01");
}

TEST_F(PayablesReceiptsTest, TitlesOfTwoCompaniesAreEachSettledInTheirOwn)
{
    // The company in baixa() is 0001, but it does not decide where a title is settled: 104 stays
    // in 0002.
    const R::Resultado r = R::baixar(baixa(), {101, 104});  // 104 is company 0002's
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.join(' ').toStdString();
    EXPECT_EQ(r.baixados, QList<int>({101, 104}));
    // The inner query sorts by register before list() joins the rows, so the result can be
    // compared as one string.
    EXPECT_EQ(
        campo("select list(CECODEMP || ':' || TI_BAIXADO || ':' || CT_REGISTRO, ' ') from (select * from "
              "FORTITULOS where TI_REGISTRO in (101, 104) order by TI_REGISTRO)"),
        "0001:S:7 0002:S:7");
    // Counts the titles whose MB_REGISTRO leads to a row in BANCOMOV; 2 means that both
    // settlements reached the bank movements.
    EXPECT_EQ(
        campo("select count(*) from BANCOMOV M join FORTITULOS T on T.MB_REGISTRO = M.MB_REGISTRO where "
              "T.TI_REGISTRO in (101, 104)"),
        "2");

    // A user limited to 0001 does not settle 0002's title.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    aberto(105, "20.00", {}, "0002");
    // The login begins only here, after the two-company settlement above, and lasts to the end of
    // the test.
    kv::test::LoggedUserSession sessao(7);
    // A title the user may not settle ends up as a text in falhas, while 102 in the same call
    // still counts as settled. The failure is not ausente, which is kept for registers that cannot
    // be found.
    const R::Resultado limitado = R::baixar(baixa(), {102, 105});
    EXPECT_EQ(limitado.baixados, QList<int>({102}));
    EXPECT_EQ(limitado.falhas,
              QStringList{QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!")});
    EXPECT_EQ(campo("select coalesce(TI_BAIXADO, 'N') from FORTITULOS where TI_REGISTRO = 105"), "N");
}

TEST_F(PayablesReceiptsTest, OneReceiptPerSupplierWithItsTotalAndText)
{
    baixarTitulo(101, QDate(2026, 4, 10), {}, "2");  // 100,00 + 2,00 interest = 102,00
    // The registers are passed out of order on purpose: the rows must come back grouped by
    // supplier and then by due date.
    const QList<R::Linha> linhas = R::linhas({103, 101, 102});
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].duplicata, "D102");  // supplier 1, by due date
    EXPECT_EQ(linhas[1].duplicata, "D101");
    EXPECT_EQ(linhas[2].duplicata, "D103");
    // The first row is only D102, worth 50,25, but totalRecibo holds the sum for its supplier, so
    // the receipt total can be read from a single row.
    EXPECT_EQ(linhas[0].totalRecibo, Decimal::fromString("152.25"));  // 102,00 paid + 50,25 open
    EXPECT_EQ(linhas[2].totalRecibo, Decimal(30));
    EXPECT_EQ(linhas[1].pago, Decimal(102));
    // Takes the 2,00 interest back out of the 102,00 paid.
    EXPECT_EQ(linhas[1].valorSemEncargos(), Decimal(100));

    QList<int> muitos;  // more registers than the engine takes in a literal list
    // Adds 1999 registers, 100001 to 101999, none of which exists; only 103, appended last, may
    // come back.
    for (int i = 1; i < 2000; ++i)
        muitos << 100000 + i;
    muitos << 103;
    EXPECT_EQ(R::linhas(muitos).size(), 1);

    EXPECT_EQ(R::documento("J", "12345678000195", ""), "CNPJ 12.345.678/0001-95");
    EXPECT_EQ(R::documento("O", "12345678000195", "11122233344"), "CNPJ 12.345.678/0001-95");
    EXPECT_EQ(R::documento("F", "", "11122233344"), "CPF 111.222.333-44");
    // The type decides which number is printed. With a blank type nothing is, even though both
    // numbers are given.
    EXPECT_EQ(R::documento("", "1", "2"), "");
    // The day is written without a leading zero and the month in capitals.
    EXPECT_EQ(R::localData("BELO HORIZONTE", {2026, 3, 5}),
              QString::fromUtf8("BELO HORIZONTE, 5 de MARÇO de 2026"));

    TRltRecibosCPagar::Entradas e;
    e.empresa = R::empresaCabecalho("0001");
    e.observacao = QString::fromUtf8("referente à liquidação dos débitos acima relacionados.  ");
    e.dataImpressao = {2026, 4, 20};
    e.localidade = "BELO HORIZONTE";
    const ui::ReportDocument d = TRltRecibosCPagar::recibos(linhas, e);
    // Three rows but two suppliers, hence two pages and the word Recibo twice.
    EXPECT_EQ(d.pageCount(), 2);
    const QString texto = pdfTexto(d);
    EXPECT_EQ(texto.count("Recibo"), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Valor R\\$\\s+152,25")));
    EXPECT_TRUE(texto.contains(QRegularExpression("Valor R\\$\\s+30,00")));
    // This CNPJ, ending in 90, is that of the company in the header; the supplier's differs only
    // in its last digits, 95.
    EXPECT_TRUE(texto.contains("CNPJ: 12.345.678/0001-90   IE: 062.123.456.789")) << texto.toStdString();
    // The patterns allow any run of blanks between columns, because the gaps in the extracted text
    // depend on column widths.
    EXPECT_TRUE(texto.contains(
        QRegularExpression("D101\\s+10/04/2026\\s+0002\\s+70\\s+100,00\\s+2,00\\s+0,00\\s+0,00\\s+102,00")));
    // Sentences wrap on the printed page. Folding line breaks and repeated blanks into single
    // spaces lets them be searched as continuous text.
    const QString corrido = texto.simplified();
    EXPECT_TRUE(
        corrido.contains("Pagamos a PAPELARIA CENTRAL, CNPJ 12.345.678/0001-95, a importância supra de ("))
        << corrido.toStdString();
    EXPECT_TRUE(corrido.contains(
        "Pagamos a JOSE DA SILVA, CPF 111.222.333-44, a importância supra de (TRINTA REAIS), referente"))
        << corrido.toStdString();
    EXPECT_TRUE(corrido.contains("BELO HORIZONTE, 20 de ABRIL de 2026"));
    EXPECT_TRUE(corrido.contains("JOSE DA SILVA 111.222.333-44"));  // the signature
    EXPECT_TRUE(corrido.contains("PAPELARIA CENTRAL 12.345.678/0001-95 MATRIZ"));
}

TEST_F(PayablesReceiptsTest, TitlesPaidWithAFineOrADiscountPrintTheirValueBeforeItAndWhatWasPaid)
{
    // The last three arguments are interest, fine and discount. Each title gets just one of them,
    // so an amount printed in the wrong column cannot go unnoticed.
    baixarTitulo(101, QDate(2026, 4, 10), {}, "0", "3");         // 100,00 + 3,00 fine = 103,00
    baixarTitulo(103, QDate(2026, 4, 10), {}, "0", "0", "1.5");  // 30,00 - 1,50 discount = 28,50
    const QList<R::Linha> linhas = R::linhas({101, 103});
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].totalRecibo, Decimal(103));
    EXPECT_EQ(linhas[1].totalRecibo, Decimal::fromString("28.50"));
    // A discount is added back: 28,50 paid plus 1,50 gives the 30,00 the title was worth.
    EXPECT_EQ(linhas[1].valorSemEncargos(), Decimal(30));

    TRltRecibosCPagar::Entradas e;
    e.empresa = R::empresaCabecalho("0001");
    e.dataImpressao = {2026, 4, 20};
    e.localidade = "BELO HORIZONTE";
    const QString texto = pdfTexto(TRltRecibosCPagar::recibos(linhas, e));
    // Value, interest, fine, discount, total.
    EXPECT_TRUE(texto.contains(
        QRegularExpression("D101\\s+10/04/2026\\s+0002\\s+70\\s+100,00\\s+0,00\\s+3,00\\s+0,00\\s+103,00")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(
        QRegularExpression("D103\\s+10/04/2026\\s+0002\\s+70\\s+30,00\\s+0,00\\s+0,00\\s+1,50\\s+28,50")));
    EXPECT_TRUE(texto.contains(QRegularExpression("Valor R\\$\\s+103,00")));
    EXPECT_TRUE(texto.contains(QRegularExpression("Valor R\\$\\s+28,50")));
    // The amount in words follows what was paid, 28,50, and not the 30,00 of the title.
    EXPECT_TRUE(texto.simplified().contains("(VINTE E OITO REAIS E CINQUENTA CENTAVOS)"))
        << texto.toStdString();
}

TEST_F(PayablesReceiptsTest, TheFormListsTitlesAndKeepsTheTypeToOneCompany)
{
    TFrmRecibosCPagar f;
    // The form lives on the stack, so Qt must not delete it when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    f.BtnAdicionaClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Necessário informar o lançamento."));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    f.EdNumLancamento->setText("999");
    f.BtnAdicionaClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Lançamento não encontrado para esta empresa!"));
    // Adds 100,00 and 50,25, which gives the 150,25 in the total.
    for (const char* n : {"101", "102"}) {
        f.EdNumLancamento->setText(n);
        f.BtnAdicionaClick();
    }
    EXPECT_EQ(f.lblTotal->text(), QString::fromUtf8("Total dos Lançamentos -> 150,25"));
    f.EdNumLancamento->setText("101");
    f.BtnAdicionaClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Lançamento já foi anexado."));
    EXPECT_EQ(f.LiBoLancamentos->count(), 2);
    f.EdTipo->setText("0001");
    // Set by hand to a value other than zero, so the reset caused by the title of company 0002 can
    // be seen. A type belongs to one company, so it is cleared and locked while the list mixes
    // two.
    f.tipoRegistro = 11;
    f.EdNumLancamento->setText("104");  // company 0002
    f.BtnAdicionaClick();
    EXPECT_FALSE(f.EdTipo->isEnabled());
    EXPECT_EQ(f.EdTipo->text(), "");
    EXPECT_EQ(f.tipoRegistro, 0);
    // Removing it and the next one (adjacent and selected) lowers the total by both.
    f.LiBoLancamentos->clearSelection();
    // The blank after the number matters: without it a longer register beginning with 102 would
    // match as well.
    f.LiBoLancamentos->findItems("102 ", Qt::MatchStartsWith)[0]->setSelected(true);
    f.LiBoLancamentos->findItems("104 ", Qt::MatchStartsWith)[0]->setSelected(true);
    f.Button1Click();
    // With 102 and 104 gone only a title of 0001 is left, so the total falls back to 100,00 and
    // the type is unlocked again.
    EXPECT_EQ(f.registros(), QList<int>({101}));
    EXPECT_EQ(f.total(), Decimal(100));
    EXPECT_TRUE(f.EdTipo->isEnabled());
    fotografar(f, "TFrmRecibosCPagar");

    // Without settlement nothing is asked of the blank fields, and the list stays.
    f.ChBoBaixaAutomatica->setChecked(false);
    // A blank account is refused when settling, so a print that passes without a message shows
    // that those checks were skipped.
    f.EdConta->clear();
    const int caixas = boxes_->count();
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->count(), caixas) << boxes_->last().text.toStdString();
    ASSERT_TRUE(f.ultimoRelatorio().has_value());
    EXPECT_EQ(f.registros(), QList<int>({101}));
    EXPECT_EQ(campo("select coalesce(TI_BAIXADO, 'N') from FORTITULOS where TI_REGISTRO = 101"), "N");

    // With it, the list is settled and emptied.
    f.ChBoBaixaAutomatica->setChecked(true);
    // Leaving the field pads 1 to 0001 and shows the name of the company.
    f.maEmpCab->setText("1");
    f.maEmpCabExit();
    EXPECT_EQ(f.maEmpCab->text(), "0001");
    EXPECT_EQ(f.stEmpCab->text(), "MATRIZ");
    f.EdConta->setText("70");
    f.BtnImprimirClick();
    // The count is still compared with the one taken before the first print, so both prints
    // together raised no message.
    EXPECT_EQ(boxes_->count(), caixas) << boxes_->last().text.toStdString();
    EXPECT_EQ(campo("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 101"), "S");
    EXPECT_EQ(f.LiBoLancamentos->count(), 0);
    EXPECT_EQ(f.lblTotal->text(), QString::fromUtf8("Total dos Lançamentos ->"));
}

TEST_F(PayablesReceiptsTest, ThePortfolioHandsOverTheTitlesOfOneSupplier)
{
    QList<int> entregues;
    QString conta;
    int abertos = 0;
    // The values are copied out while the dialog exists, since it cannot be relied on after the
    // driver returns. The counter shows whether a dialog was opened at all.
    ModalRunner::setDriver([&](QDialog& d) {
        ++abertos;
        auto* r = qobject_cast<TFrmRecibosCPagar*>(&d);
        EXPECT_NE(r, nullptr);
        if (r) {
            entregues = r->registros();
            conta = r->EdConta->text();
        }
        return 0;
    });
    TfrmConsultaForTitulos f;
    f.show();
    f.CoOrdem->setCurrentIndex(0);
    f.MaDataI->setText("01/04/2026");
    f.MaDataF->setText("30/04/2026");
    // Clearing the company brings in the titles of 0002 too; 104 is needed further down.
    f.MaEmpresa->clear();
    f.BtnLocalizarClick();
    ASSERT_GE(f.QuVw_Titulos->recordCount(), 3);
    // Walks the data set until the register matches. setRecNo counts from 1 while the grid rows
    // count from 0, so the index returned is one less than the record number, or -1 if the title
    // is not listed.
    auto linhaDe = [&f](int registro) {
        for (int i = 0; i < f.QuVw_Titulos->recordCount(); ++i) {
            f.QuVw_Titulos->setRecNo(i + 1);
            if (f.QuVw_Titulos->value("TI_REGISTRO").toInt() == registro)
                return i;
        }
        return -1;
    };
    // Select without Clear adds the whole row to what is already selected, so several calls build
    // up one selection.
    auto selecionar = [&f](int linha) {
        f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(linha, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    f.Office97Button4Click();  // nothing selected
    EXPECT_TRUE(boxes_->last().text.startsWith(QString::fromUtf8("Não é possível emitir recibo único")));
    // The rows are found first: moving the list's row moves the grid's.
    const int l101 = linhaDe(101), l103 = linhaDe(103), l104 = linhaDe(104);
    ASSERT_GE(l103, 0);
    ASSERT_GE(l104, 0);
    selecionar(l101);
    selecionar(l103);
    // Two suppliers cannot share a single receipt: exactly one message must appear and no dialog
    // may open.
    const int caixas = boxes_->count();
    f.Office97Button4Click();  // two suppliers
    EXPECT_EQ(boxes_->count(), caixas + 1);
    EXPECT_EQ(abertos, 0);

    // Needed because selecionar only adds rows; otherwise 103 would still be selected and the
    // click refused again.
    f.DBGrid1->clearSelection();
    selecionar(l101);
    selecionar(l104);  // the same supplier in another company
    f.Office97Button4Click();
    EXPECT_EQ(abertos, 1);
    // Sharing the supplier is enough, even when the companies differ, and the receipt form opens
    // with both registers already in its list.
    EXPECT_EQ(entregues, QList<int>({101, 104}));
    EXPECT_EQ(conta, "70");
}

}  // namespace
}  // namespace kv::finance::payables
