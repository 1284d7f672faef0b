// The classic incoming invoice form driven as a clerk does, offscreen: the
// header's look-ups, items typed one by one with their taxes, the running
// totals, the save, the search and the delete.

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "incoming/forms/TfrmNotaEntrada.h"
#include "platform/gui/ModalRunner.h"
#include "support/DecimalText.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "support/QStringPrinting.h"
#include "NotaEntradaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace kv::test {
namespace {

using incoming::TfrmNotaEntrada;

class ClassicInvoiceFormTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        // Purchases do not integrate here: the titles' dialog is the
        // receivables' own window.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("3"));
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_CASASENTRADA"), 2);
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QStringLiteral("0"));
        configuracaoEmpresa().EM_FORNECEDORCOD = QStringLiteral("0001");
        exec("update PRODUTOS set CECODEMP = '0001', PR_ALQIPI = 10, PR_ALQICMS = 18, PR_VLRCOMPRA = 12.3456 "
             "where PR_REGISTRO = 1");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '001', 'TRIBUTADO')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (1, '000', "
             "'TRIBUTADO', '1')");
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (9, 5, 'RAPIDO')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (6, '1223', 'TRANSFERENCIA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (7, '5102', 'VENDA')");
    }
    void tudoPermitido(TfrmNotaEntrada& f)
    {
        for (QPushButton* b : {f.TBtnIncluir, f.TBtnLocalizar})
            b->setEnabled(true);
    }
    void cabecalho(TfrmNotaEntrada& f)
    {
        typeInto(f.edtNumero, QStringLiteral("77"));
        typeInto(f.edtParte, QStringLiteral("00003"));
        leaveEdit(f.edtParte);
        typeInto(f.edtOperacao, QStringLiteral("2"));
        leaveEdit(f.edtOperacao);
        typeInto(f.edtFormaPagto, QStringLiteral("1"));
        leaveEdit(f.edtFormaPagto);
        typeInto(f.edtTransportadora, QStringLiteral("5"));
        leaveEdit(f.edtTransportadora);
    }
    void item(TfrmNotaEntrada& f, const char* quantidade, const char* unitario = "")
    {
        typeInto(f.edtProduto, QStringLiteral("1"));
        typeInto(f.edtQuantidade, QLatin1String(quantidade));
        typeInto(f.edtUnitario, QLatin1String(unitario));
        typeInto(f.edtRtIcms, QStringLiteral("0"));
        f.btnIncluirItem->click();
    }
};

TEST_F(ClassicInvoiceFormTest, AnInvoiceTypedItemByItemIsSavedFoundAndDeleted)
{
    TfrmNotaEntrada f;
    f.show();
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    ASSERT_TRUE(f.dm().emEdicao());
    EXPECT_EQ(f.edtEmissao->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    cabecalho(f);
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.lblParte->text(), "ACME LTDA");
    EXPECT_EQ(f.lblOperacao->text(), "BONIFICACAO");
    // The operation's nature fills the nature.
    EXPECT_EQ(f.edtNatureza->text(), "1102");
    EXPECT_FALSE(f.edtEmpresaOrigem->isVisibleTo(&f));
    EXPECT_EQ(f.lblTransportadora->text(), "RAPIDO");

    // 12.3456 from the product becomes 12.35; three of them 37.05, IPI 10 %
    // 3.71, ICMS 18 % of 37.05 = 6.67.
    f.ckIpiNaBase->setChecked(false);
    item(f, "3");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    item(f, "1", "10");
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 2);
    EXPECT_EQ(f.totais().subtotal, dec("47.05"));
    EXPECT_EQ(f.totais().ipi, dec("4.71"));
    EXPECT_EQ(f.totais().icms, dec("8.47"));
    EXPECT_EQ(f.totais().total, dec("51.76"));
    typeInto(f.edtFrete, QStringLiteral("5,00"));
    leaveEdit(f.edtFrete);
    EXPECT_EQ(f.edtTotal->text(), "56,76");
    takeShot(f, "nota_entrada_classica");
    f.paginas->setCurrentIndex(1);
    takeShot(f, "nota_entrada_classica_resumo");
    f.paginas->setCurrentIndex(0);

    // Deleting the second item takes exactly its amounts off.
    f.dm().QuNfItens.setRecNo(2);
    f.dbgItens->setCurrentIndex(f.dbgItens->model()->index(1, 0));
    boxes_->reply(MessageButton::Yes);
    f.btnExcluirItem->click();
    EXPECT_EQ(f.totais().subtotal, dec("37.05"));
    EXPECT_EQ(f.totais().icms, dec("6.67"));
    EXPECT_EQ(f.edtTotal->text(), "45,76");

    // One volume line.
    typeInto(f.edtMarca[0], QStringLiteral("ACME"));
    leaveEdit(f.edtMarca[0]);
    typeInto(f.edtNumeroVolume[0], QStringLiteral("1-10"));
    leaveEdit(f.edtNumeroVolume[0]);
    typeInto(f.edtQuantidadeVolume[0], QStringLiteral("10"));
    leaveEdit(f.edtQuantidadeVolume[0]);
    typeInto(f.cbEspecie[0]->lineEdit(), QStringLiteral("CAIXA"));
    leaveEdit(f.cbEspecie[0]->lineEdit());
    typeInto(f.edtPesoBruto[0], QStringLiteral("12,5"));
    leaveEdit(f.edtPesoBruto[0]);

    const int antes = boxes_->count();
    f.BtnGravar->click();
    ASSERT_EQ(boxes_->count(), antes) << boxes_->last().text.toStdString();
    EXPECT_FALSE(f.dm().emEdicao());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 1);
    EXPECT_EQ(scalar("select trim(NF_MARCA1) || '|' || trim(NF_NUMERO1) || '|' || NF_QUANTIDADE1 || '|' || "
                     "trim(NF_ESPESIE1) || '|' || NF_PESOBRUTO1 || '|' || coalesce(NF_MARCA2, '-') from NOTAENTRADA")
                  .toString()
                  .toStdString(),
              "ACME|1-10|10.00000000000000|CAIXA|12.50000000000000|-");
    EXPECT_EQ(soma("select NF_VLRTOTALNF from NOTAENTRADA"), dec("45.76"));
    EXPECT_EQ(soma("select NF_VLRICMS from NOTAENTRADA"), dec("6.67"));
    EXPECT_EQ(scalar("select TR_REGISTRO from NOTAENTRADA").toInt(), 9);
    EXPECT_EQ(scalar("select IT_VLRUNITARIO from NOTAENTRADAITENS").toString().left(5), "12.35");
    const int nota = scalar("select NF_REGISTRO from NOTAENTRADA").toInt();

    // Found again, the header shows its codes; a new invoice then starts from
    // its nature.
    f.pesquisaNota = [nota] { return QString::number(nota); };
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();
    EXPECT_EQ(f.edtParte->text(), "00003");
    EXPECT_EQ(f.edtOperacao->text(), "2");
    EXPECT_EQ(f.edtTotal->text(), "45,76");
    EXPECT_EQ(f.edtMarca[0]->text(), "ACME");
    EXPECT_GE(f.cbEspecie[1]->findText("CAIXA"), 0) << "the kinds used are offered";
    takeShot(f, "nota_entrada_classica_localizada");

    // A new invoice starts with the nature of the one shown; an order number
    // brings the order's supplier and its item, once.
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    EXPECT_EQ(f.edtNatureza->text(), "1102");
    EXPECT_EQ(f.dm().QuNfEntrada.value(QStringLiteral("NO_REGISTRO")).toInt(), 5);
    for (int vez = 0; vez < 2; ++vez) {
        typeInto(f.edtPedido, QStringLiteral("12"));
        leaveEdit(f.edtPedido);
    }
    EXPECT_EQ(f.edtParte->text(), "00003");
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 1);
    EXPECT_EQ(f.totais().subtotal, dec("100"));
    f.BtnCancelar->click();
    ASSERT_EQ(f.dm().registroNota(), 0);
    f.pesquisaNota = [nota] { return QString::number(nota); };
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();

    // Delete: yes, and no titles to ask about.
    f.TBtnExcluir->setEnabled(true);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro.");
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Orçamento"));
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADAITENS").toInt(), 0);
}

TEST_F(ClassicInvoiceFormTest, BadCodesAreAskedAboutOrRefusedWithTheirTexts)
{
    TfrmNotaEntrada f;
    f.show();
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    struct Caso {
        const char* campo;
        const char* valor;
        const char* texto;
    } casos[] = {
        {"edtProduto", "999", "Produto não Encontrado. \rDeseja Continuar ?"},
        {"edtRtIpi", "009", "Rotina de Tributação de IPI não Encontrada. \rDeseja Continuar ?"},
        {"edtRtIcms", "099", "Rotina de Tributação do ICMS não Encontrada. \rDeseja Continuar ?"},
        {"edtAlqIpi", "100", "Aliquota do IPI inválida. \rDeseja Continuar ?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        typeInto(f.edtProduto, QStringLiteral("1"));
        typeInto(f.edtQuantidade, QStringLiteral("1"));
        typeInto(f.findChild<QLineEdit*>(QLatin1String(c.campo)), QLatin1String(c.valor));
        // Yes: another value is asked for and the row stays as typed.
        boxes_->reply(MessageButton::Yes);
        f.btnIncluirItem->click();
        ASSERT_GE(boxes_->count(), 2);
        EXPECT_EQ(boxes_->shown().at(boxes_->count() - 2).text, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.findChild<QLineEdit*>(QLatin1String(c.campo))->text(), QLatin1String(c.valor));
        // No: the row goes.
        boxes_->reply(MessageButton::No);
        f.btnIncluirItem->click();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.edtProduto->text(), "");
        EXPECT_EQ(f.dm().QuNfItens.recordCount(), 0);
    }

    // An unknown operation, an unknown carrier, a nature of an exit.
    typeInto(f.edtOperacao, QStringLiteral("9"));
    leaveEdit(f.edtOperacao);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação de entrada inválida."));
    typeInto(f.edtTransportadora, QStringLiteral("77"));
    leaveEdit(f.edtTransportadora);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A Transportadora informada é inválida!!!"));
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    typeInto(f.edtNatureza, QStringLiteral("5102"));
    leaveEdit(f.edtNatureza);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Natureza de Operação inválida."));
    typeInto(f.edtNatureza, QStringLiteral("1223"));
    leaveEdit(f.edtNatureza);
    EXPECT_TRUE(f.edtEmpresaOrigem->isVisibleTo(&f));

    // Without a payment term, an integrating operation needs a payment date.
    typeInto(f.edtOperacao, QStringLiteral("1"));
    leaveEdit(f.edtOperacao);
    f.edtFormaPagto->clear();
    typeInto(f.edtCondicao, QStringLiteral("31/02/2024"));
    leaveEdit(f.edtCondicao);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Inválida."));
    const int mensagens = boxes_->count();
    typeInto(f.edtCondicao, QStringLiteral("20/04/2024"));
    leaveEdit(f.edtCondicao);
    EXPECT_EQ(boxes_->count(), mensagens);
    EXPECT_EQ(f.edtCondicao->text(), "20/04/2024");
    // A payment term: the condition is free text again, and a new invoice
    // takes the term's short text.
    exec("update FORMAPAGTO set FO_REDUZIDA = '30/60/90' where FO_REGISTRO = 1");
    typeInto(f.edtFormaPagto, QStringLiteral("1"));
    leaveEdit(f.edtFormaPagto);
    EXPECT_EQ(f.edtCondicao->text(), "30/60/90");
    EXPECT_EQ(f.dm().QuNfEntrada.value("NF_CONDICAO").toString(), "30/60/90");
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.edtCondicao, &entra);
    EXPECT_TRUE(f.edtCondicao->inputMask().isEmpty());
    f.edtFormaPagto->clear();
    QApplication::sendEvent(f.edtCondicao, &entra);
    EXPECT_FALSE(f.edtCondicao->inputMask().isEmpty());
    typeInto(f.edtCondicao, QStringLiteral("20/04/2024"));
    leaveEdit(f.edtCondicao);
    EXPECT_EQ(boxes_->count(), mensagens);

    // The save stops at the first check, nothing written.
    typeInto(f.edtNatureza, QStringLiteral("5102"));
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Natureza de Operação inválida."));
    EXPECT_TRUE(f.dm().emEdicao());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    f.BtnCancelar->click();
    EXPECT_FALSE(f.dm().emEdicao());
}

TEST_F(ClassicInvoiceFormTest, AnIntegratingSaveGoesThroughTheInstalmentDialogBeforeAnythingIsWritten)
{
    finance::receivables::installReceivablesForms();
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
    TfrmNotaEntrada f;
    f.show();
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    // Operation 1 integrates with the payables.
    typeInto(f.edtOperacao, QStringLiteral("1"));
    leaveEdit(f.edtOperacao);
    item(f, "3");
    int linhas = -1;
    int notasNoDialogo = -1;
    const auto responder = [&](bool gravar) {
        ModalRunner::setDriver([&, gravar](QDialog& d) {
            auto& dialogo = dynamic_cast<finance::receivables::TfrmGerarTitulo&>(d);
            linhas = dialogo.findChild<QTableWidget*>(QStringLiteral("DG_Dados"))->rowCount();
            notasNoDialogo = scalar("select count(*) from NOTAENTRADA").toInt();
            dialogo.findChild<QPushButton*>(gravar ? QStringLiteral("BT_Gravar") : QStringLiteral("BtnCancelar"))
                ->click();
            return dialogo.result();
        });
    };
    // Left unconfirmed: nothing stored, the invoice still being typed.
    responder(false);
    f.BtnGravar->click();
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(notasNoDialogo, 0);
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    EXPECT_TRUE(f.dm().emEdicao());
    responder(true);
    f.BtnGravar->click();
    ModalRunner::setDriver({});
    EXPECT_FALSE(f.dm().emEdicao()) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from FORTITULOS where NF_REGISTRO = (select NF_REGISTRO from NOTAENTRADA)")
                  .toInt(),
              3);
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS"), soma("select NF_VLRTOTALNF from NOTAENTRADA"));

    // Reviewing a title reloads the invoice; titles that no longer add up
    // to its total are warned about, no titles said so.
    const int nota = scalar("select NF_REGISTRO from NOTAENTRADA").toInt();
    f.pesquisaNota = [nota] { return QString::number(nota); };
    const auto mostrar = [&] {
        f.TBtnLocalizar->setEnabled(true);
        f.TBtnLocalizar->click();
    };
    mostrar();
    // The payables' title form is not built in this test program: it says so.
    const QString naoConstruido = ui::RegisterForms::notBuiltMessage(QStringLiteral("TfrmPagarTit"));
    const int antes = boxes_->count();
    f.TituloClick();
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, naoConstruido);
    exec("update FORTITULOS set TI_VLRTITULO = TI_VLRTITULO + 1 where TI_PARCELA = 1");
    f.TituloClick();
    ASSERT_EQ(boxes_->count(), antes + 3);
    EXPECT_EQ(boxes_->shown()[antes + 1].text, naoConstruido);
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_TRUE(boxes_->last().text.startsWith("O Valor Total das parcelas gravadas no Contas a Pagar"));
    for (const char* t : {"RATEIOCENTROCUSTO", "FORTITITENS", "FORTITULOS"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    mostrar();
    f.TituloClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não existem lançamentos no financeiro para esta Nota Fiscal."));
    ASSERT_TRUE(f.dbgItens->popupMenu());
    EXPECT_EQ(f.dbgItens->popupMenu()->actions().value(0)->text(), "Ver Log");
}

}  // namespace
}  // namespace kv::test
