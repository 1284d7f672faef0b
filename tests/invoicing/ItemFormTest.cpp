#include "ItemFixture.h"

#include "invoicing/forms/InvoiceItemsPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "users/Rights.h"
#include "invoicing/forms/TfmNotaSaidaItens.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "db/DataSet.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace kv::test {
namespace {

using invoicing::InvoiceItemsPanel;
using invoicing::TfmNotaSaidaItens;

class ItemFormTest : public ItemTest {
protected:
    void TearDown() override
    {
        ModalRunner::setDriver({});
        ItemTest::TearDown();
    }
    std::unique_ptr<TfmNotaSaidaItens> abrir(int pagina)
    {
        dm->formulario.paginaItem = pagina;
        dm->formulario.ModoItem = 0;
        auto f = std::make_unique<TfmNotaSaidaItens>(*dm, nullptr, [this] { return hoje; });
        f->DBTipo->setCurrentIndex(pagina);
        f->Habilita(true);
        f->resize(900, 640);
        f->show();
        QApplication::setActiveWindow(f.get());
        return f;
    }
    void digitar(TfmNotaSaidaItens& f, const char* nome, const char* texto)
    {
        QLineEdit* e = f.edit(QString::fromLatin1(nome));
        ASSERT_TRUE(e) << nome;
        typeInto(e, QString::fromUtf8(texto));
        emit e->editingFinished();
    }
    QString texto(TfmNotaSaidaItens& f, const char* nome) { return f.edit(QString::fromLatin1(nome))->text(); }
    QLabel* rotulo(QWidget& f, const char* nome) { return control<QLabel>(f, nome); }
};

TEST_F(ItemFormTest, TypingAGoodsItemRunsTheRulesAndSaves)
{
    exec("update PRODUTOS set RTC_CODIGO = '010', PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18 where PR_REGISTRO = 1");
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_SAI_CEST) values (1, '7318.15.00', "
         "'0100100')");
    auto f = abrir(0);
    EXPECT_FALSE(control<QComboBox>(*f, "DBTipo")->isEnabled());
    EXPECT_FALSE(control<QLabel>(*f, "lbNumeroItem")->isVisible());
    EXPECT_EQ(texto(*f, "edCfop"), "5102");
    EXPECT_EQ(texto(*f, "dbeDivisao"), "1");
    digitar(*f, "dbeProduto", "100");
    EXPECT_EQ(texto(*f, "dbeDescricao"), "PARAFUSO");
    EXPECT_EQ(texto(*f, "edCfop"), "5405");
    EXPECT_EQ(texto(*f, "dbeRtIcms"), "010");
    EXPECT_TRUE(f->edit("dbeAlqIva")->isEnabled());
    EXPECT_TRUE(f->edit("dbeCest")->isEnabled());
    digitar(*f, "dbeQuantidade", "10");
    digitar(*f, "dbeAlqDesconto", "10");
    control<QComboBox>(*f, "dbcbTipoIcms")->setCurrentIndex(1);
    emit control<QComboBox>(*f, "dbcbTipoIcms")->activated(1);
    EXPECT_EQ(v("IT_VLRSUBTOTAL"), dec("90"));
    EXPECT_EQ(v("IT_VLRIPI"), dec("9"));
    EXPECT_EQ(v("IT_VLRBASEICMS"), dec("99"));
    EXPECT_EQ(v("IT_VLRICMS"), dec("17.82"));
    EXPECT_EQ(v("IT_VLRBASESUBS"), dec("138.60"));
    EXPECT_EQ(v("IT_VLRTOTAL"), dec("106.13"));
    EXPECT_EQ(texto(*f, "dbeTotal"), "106,13");
    takeShot(*f, "item-form-goods");
    control<QPushButton>(*f, "btnGravar")->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(dm->cdsNfItens.recordCount(), 1);
    EXPECT_EQ(dm->CfopItem, "5405");
    EXPECT_EQ(dm->cdsNfItens.field("NO_REGISTRO").asInteger(), 3);
}

TEST_F(ItemFormTest, TheKindDecidesCaptionsAndEdits)
{
    {
        auto f = abrir(1);
        EXPECT_EQ(control<QComboBox>(*f, "DBTipo")->currentText(), "Serviço");
        EXPECT_EQ(rotulo(*f, "lblProduto")->text(), "Serviço");
        EXPECT_EQ(rotulo(*f, "lblAlqIpi")->text(), "% ISS");
        EXPECT_EQ(rotulo(*f, "lblVlrIpi")->text(), "Valor ISS");
        EXPECT_FALSE(f->dbeDivisao->isEnabled());
        EXPECT_FALSE(f->edit("dbeRtIcms")->isEnabled());
        EXPECT_FALSE(f->edit("dbeAlqSubs")->isEnabled());
        EXPECT_TRUE(f->edit("dbeAlqIrrf")->isVisible());
        EXPECT_FALSE(f->edit("dbeAdicional")->isVisible());
        EXPECT_TRUE(control<QPushButton>(*f, "btnObservacoes")->isEnabled());
        digitar(*f, "dbeProduto", "900");
        EXPECT_EQ(texto(*f, "dbeAlqIpi"), "5,00");
        // The ISS reduction is not typed on this form.
        EXPECT_FALSE(f->edit("dbeAlqRed")->isEnabled());
        digitar(*f, "dbeVlrUnitario", "100");
        digitar(*f, "dbeQuantidade", "2");
        digitar(*f, "dbeAlqDesconto", "10");
        EXPECT_EQ(dm->cdsNfItensServ.field("IT_VLRISS").asDecimal(), dec("9"));
        EXPECT_EQ(texto(*f, "dbeVlrIpi"), "9,00");
        EXPECT_EQ(texto(*f, "dbeVlrInss"), "19,80");
        takeShot(*f, "item-form-service");
        control<QPushButton>(*f, "btnCancelar")->click();
        EXPECT_TRUE(dm->cdsNfItensServ.isEmpty());
    }
    {
        auto f = abrir(2);
        EXPECT_EQ(rotulo(*f, "lblProduto")->text(), "Código");
        EXPECT_FALSE(f->edit("dbeAlqIpi")->isEnabled());
        EXPECT_FALSE(f->edit("dbeAlqDesconto")->isEnabled());
        EXPECT_FALSE(f->edit("dbeAlqPis")->isEnabled());
        EXPECT_FALSE(f->edit("dbeAlqIrrf")->isVisible());
        EXPECT_EQ(texto(*f, "edCfop"), "5405");
        takeShot(*f, "item-form-shipment");
    }
}

TEST_F(ItemFormTest, TheInterstateTabForAFinalConsumer)
{
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, MG_) values (3, 'MG', 12, 18)");
    exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST) values (2, 'CONSUMIDOR MG', 'MG')");
    h().setValue("CFCODIGO", 2);
    dm->formulario.ufParceiro = QStringLiteral("MG");
    dm->formulario.CfopNota = QStringLiteral("6108");
    hoje = QDate(2018, 6, 1);
    auto f = abrir(0);
    auto* abas = control<QTabWidget>(*f, "pcImpostos");
    EXPECT_FALSE(abas->isTabVisible(1));
    digitar(*f, "edCfop", "6108");
    EXPECT_TRUE(abas->isTabVisible(1));
    digitar(*f, "dbeProduto", "100");
    set("IT_VLRBASEICMS", "1000");
    // Leaving the taxes for the first time goes to the interstate tab.
    f->edit("dbeFrete")->setFocus();
    control<QPushButton>(*f, "btnGravar")->setFocus();
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(v("VLR_DIFAL_DEST"), dec("48"));
    EXPECT_EQ(v("VLR_DIFAL"), dec("12"));
    digitar(*f, "dbeAlqFcp", "2");
    EXPECT_EQ(v("VLR_FUNDO_POBREZA"), dec("20"));
    takeShot(*f, "item-form-interstate");
}

TEST_F(ItemFormTest, TheGridsAddChangeAndDeleteThroughTheItemForm)
{
    InvoiceItemsPanel painel(*dm);
    painel.resize(900, 400);
    painel.show();
    // The user types a product and a quantity and saves.
    ModalRunner::setDriver([this](QDialog& d) {
        auto& f = static_cast<TfmNotaSaidaItens&>(d);
        f.show();
        digitar(f, "dbeProduto", "100");
        digitar(f, "dbeQuantidade", "3");
        control<QPushButton>(f, "btnGravar")->click();
        return f.result();
    });
    for (int i = 0; i < 3; ++i)
        painel.btnIncluirItens->click();
    EXPECT_EQ(dm->cdsNfItens.recordCount(), 3);
    EXPECT_EQ(painel.dbgProduto->model()->rowCount(), 3);
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("90"));
    takeShot(painel, "item-grids");

    // A change opens the item in edit, with its number shown.
    dm->cdsNfItens.setRecNo(2);
    bool numeroVisivel = false;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& f = static_cast<TfmNotaSaidaItens&>(d);
        f.show();
        numeroVisivel = control<QLabel>(f, "lbNumeroItem")->isVisible();
        EXPECT_EQ(control<QLabel>(f, "lbNumeroItem")->text(), "2");
        digitar(f, "dbeQuantidade", "5");
        control<QPushButton>(f, "btnGravar")->click();
        return f.result();
    });
    painel.btnAlteraItem->click();
    EXPECT_TRUE(numeroVisivel);
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("110"));

    // Deleting the second renumbers; the line limit then asks before any form.
    caixas().reply(MessageButton::Yes);
    painel.btnExcluirItem->click();
    EXPECT_EQ(dm->cdsNfItens.recordCount(), 2);
    dm->cdsNfItens.last();
    EXPECT_EQ(dm->cdsNfItens.field("IT_NUMERO").asInteger(), 2);
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("60"));
    int formularios = 0;
    ModalRunner::setDriver([&](QDialog&) { ++formularios; return int(QDialog::Rejected); });
    painel.setOrcamento({20, 2, true});
    bool gravou = false;
    painel.setGravarNota([&] { gravou = true; });
    painel.setPagina(1);
    caixas().reply(MessageButton::Yes);
    painel.btnIncluirItens->click();
    EXPECT_EQ(formularios, 0);
    EXPECT_TRUE(gravou);
    EXPECT_TRUE(caixas().last().text.startsWith("O configurador está limitado para um total de 20 itens."));
}

// The invoice form as the clerk fills it: each item typed in the item form
// and saved there keeps "Total Produtos" and the CFOP summary current at
// once, a change and a deletion too, and the item grid shows its amounts
// the Brazilian way.
TEST_F(ItemFormTest, TheInvoiceTotalsAndSummaryFollowEachItemTypedInTheItemForm)
{
    using invoicing::TfmNotaSaida;
    TfmNotaSaida form(*dm);
    auto* painel = new InvoiceItemsPanel(*dm);
    form.setItemGrids(painel);
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
    form.setDireitos(todos);
    form.resize(1000, 760);
    form.show();
    exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO) "
         "values (1, '0001', '0012', 'VENDA DE MERCADORIAS', 1)");
    form.TBtnIncluir->click();
    ASSERT_TRUE(h().isEditing());
    h().setValue("CFCODIGO", 1);
    h().setValue("OD_REGISTRO", 1);
    h().setValue("NO_REGISTRO", 1);
    h().setValue("DV_REGISTRO", 1);
    dm->formulario.NaturezasOperacao = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4")};
    dm->formulario.ufParceiro = QStringLiteral("SP");
    dm->formulario.tela.codigoNatureza = QStringLiteral("5102");
    dm->formulario.tela.codigoOperacao = QStringLiteral("0012");
    dm->formulario.tela.codigoParceiro = QStringLiteral("00001");
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    ASSERT_EQ(form.PaCoPadrao->currentWidget(), form.TaShItens) << textos().join(" | ").toStdString();
    auto digitarItem = [this](const char* quantidade, const char* unitario) {
        ModalRunner::setDriver([=, this](QDialog& d) {
            auto& f = static_cast<TfmNotaSaidaItens&>(d);
            f.show();
            if (f.edit("dbeProduto")->isEnabled() && f.edit("dbeProduto")->text().isEmpty())
                digitar(f, "dbeProduto", "100");
            digitar(f, "dbeQuantidade", quantidade);
            digitar(f, "dbeVlrUnitario", unitario);
            control<QPushButton>(f, "btnGravar")->click();
            return f.result();
        });
    };
    auto resumo = [&] {
        QStringList linhas;
        for (int r = 0; r < form.grdTributacao->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < 3; ++c)
                celulas << (form.grdTributacao->item(r, c) ? form.grdTributacao->item(r, c)->text() : QString());
            linhas << celulas.join(' ');
        }
        return linhas.join(" | ");
    };
    auto celula = [&](int linha, const char* campo) {
        const int coluna = painel->dbgProduto->indexOfField(QString::fromLatin1(campo));
        return painel->dbgProduto->model()->index(linha, coluna).data().toString();
    };

    digitarItem("10", "10");
    form.btnIncluirItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "100,00");
    EXPECT_EQ(resumo(), "5102 100,00 18,00");
    digitarItem("1", "120,01");
    form.btnIncluirItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "220,01");
    EXPECT_EQ(resumo(), "5102 220,01 39,60");
    digitarItem("10", "0,10");
    form.btnIncluirItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "221,01");
    ASSERT_EQ(painel->dbgProduto->model()->rowCount(), 3);
    EXPECT_EQ(celula(0, "IT_VLRSUBTOTAL"), "100,00");
    EXPECT_EQ(celula(1, "IT_VLRSUBTOTAL"), "120,01");
    EXPECT_EQ(celula(1, "IT_VLRUNITARIO"), "120,01");
    EXPECT_EQ(celula(0, "IT_VLRICMSSUBS"), "0,00");
    EXPECT_EQ(celula(2, "IT_ALQICMS"), "18,00");
    EXPECT_EQ(celula(0, "IT_DESCRICAO"), "PARAFUSO");
    takeShot(form, "TfmNotaSaida-itens-digitados");

    // The second item now 2 x 120,01; then the first goes.
    dm->cdsNfItens.setRecNo(2);
    digitarItem("2", "120,01");
    form.btnAlterarItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "341,02");
    EXPECT_EQ(resumo(), "5102 341,02 61,38");
    dm->cdsNfItens.setRecNo(1);
    caixas().reply(MessageButton::Yes);
    form.btnExcluirItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "241,02");
    EXPECT_EQ(resumo(), "5102 241,02 43,38");
    EXPECT_EQ(caixas().count(), 1) << textos().join(" | ").toStdString();

    // Past a thousand the total is grouped as every amount on screen is:
    // 241,02 + 2.258,98.
    digitarItem("1", "2258,98");
    form.btnIncluirItem->click();
    EXPECT_EQ(form.lbTotalProdutos->text(), "2.500,00");
}

TEST_F(ItemFormTest, AProductSearchOpensTheBaseReductionOnlyForAProductThatIsNotIpiExempt)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
         "PR_VLRVENDA, "
         "RTC_CODIGO, RTI_CODIGO, PR_MOV_ESTOQUE) values (3, '0001', '300', 'P', 'ARRUELA', 'UN', 10, '000', "
         "'002', "
         "'S')");
    exec("update PRODUTOS set PR_REDUCAOICMS = 20 where PR_REGISTRO in (1, 3)");
    auto f = abrir(0);
    QVariant escolha;
    ModalRunner::setDriver([&](QDialog& d) {
        auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
        if (!pesquisa)
            return int(QDialog::Rejected);
        pesquisa->show();
        pesquisa->SpBtPesquisaClick();  // the whole list
        pesquisa->query()->locate(QStringLiteral("PR_REGISTRO"), escolha);
        pressKey(d.findChild<ui::TKvDBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Return);
        return d.result();
    });
    const struct {
        int produto;
        bool reduz;
        const char* reducao;
    } casos[] = {{3, false, "0"}, {1, true, "20"}, {3, false, "0"}};
    for (const auto& c : casos) {
        escolha = c.produto;
        pressKey(f->edit(QStringLiteral("dbeProduto")), Qt::Key_F2);
        ASSERT_EQ(dm->cdsNfItens.field("PR_REGISTRO").asInteger(), c.produto);
        EXPECT_EQ(f->edit(QStringLiteral("dbeAlqRed"))->isEnabled(), c.reduz) << c.produto;
        EXPECT_EQ(v("IT_ALQREDICMS"), dec(c.reducao)) << c.produto;
    }
}

// The IPI situation, the IPI enquadramento and the CEST are searched with
// their buttons or F2; a Simples company's ICMS search offers only the
// situations from "900" up.
TEST_F(ItemFormTest, TheTaxCodesAreSearchedFromTheirButtonsAndF2)
{
    exec("delete from IPITRIB");
    exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (901, '000', 'ENTRADA TRIBUTADA')");
    exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (902, '050', 'SAIDA TRIBUTADA')");
    exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (903, '099', 'OUTRAS SAIDAS')");
    exec("insert into TAB_ENQUADRAMENTO_IPI (EN_CODIGO, EN_GRUPOCST, EN_DESCRICAO) values ('999', 'OUTROS', "
         "'TRIBUTACAO NORMAL')");
    exec("insert into TAB_CEST (COD_CEST, DES_CEST) values ('0100100', 'PARAFUSOS')");
    auto f = abrir(0);
    digitar(*f, "dbeProduto", "100");
    QStringList listados;
    QString escolhido;
    QString chave;
    ModalRunner::setDriver([&](QDialog& d) {
        auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
        if (!pesquisa)
            return int(QDialog::Rejected);
        pesquisa->show();
        pesquisa->SpBtPesquisaClick();
        listados.clear();
        db::DataSet* q = pesquisa->query();
        for (q->first(); !q->eof(); q->next())
            listados << q->field(chave).asString().trimmed();
        if (!q->locate(chave, escolhido))
            return int(QDialog::Rejected);
        pressKey(d.findChild<ui::TKvDBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Return);
        return d.result();
    });
    const auto botao = [&](const char* nome) {
        QAction* a = f->findChild<QAction*>(QString::fromLatin1(nome));
        EXPECT_NE(a, nullptr) << nome;
        return a;
    };

    chave = QStringLiteral("RTI_CODIGO");
    escolhido = QStringLiteral("099");
    botao("btnRtIpi")->trigger();
    EXPECT_EQ(listados, QStringList({"050", "099"}));
    EXPECT_EQ(texto(*f, "dbeRtIpi"), "099");
    EXPECT_EQ(dm->cdsNfItens.field("IT_RTIPI").asString().trimmed(), "099");
    // A return to a supplier lists the entry situations.
    dm->formulario.tela.tipoParceiro = 1;
    escolhido = QStringLiteral("000");
    pressKey(f->edit(QStringLiteral("dbeRtIpi")), Qt::Key_F2);
    EXPECT_EQ(listados, QStringList({"000"}));
    EXPECT_EQ(dm->cdsNfItens.field("IT_RTIPI").asString().trimmed(), "000");
    dm->formulario.tela.tipoParceiro = 0;

    chave = QStringLiteral("EN_CODIGO");
    escolhido = QStringLiteral("999");
    botao("btnEnquadramento")->trigger();
    EXPECT_EQ(dm->cdsNfItens.field("IT_ENQUADRAMENTOIPI").asString().trimmed(), "999");

    // Situation 010 carries ST: the CEST and its search are open.
    typeInto(f->edit(QStringLiteral("dbeRtIcms")), QStringLiteral("010"));
    pressKey(f->edit(QStringLiteral("dbeRtIcms")), Qt::Key_Return);
    ASSERT_TRUE(f->edit(QStringLiteral("dbeCest"))->isEnabled());
    chave = QStringLiteral("COD_CEST");
    escolhido = QStringLiteral("0100100");
    pressKey(f->edit(QStringLiteral("dbeCest")), Qt::Key_F2);
    EXPECT_EQ(dm->cdsNfItens.field("IT_CEST").asString().trimmed(), "0100100");
    takeShot(*f, "item-form-searches");

    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (991, '900', "
         "'OUTROS DO SIMPLES', '1')");
    exec("update EMPRESAS set EM_CRT = '1'");
    chave = QStringLiteral("RTC_CODIGO");
    escolhido = QStringLiteral("900");
    botao("btnRtIcms")->trigger();
    ASSERT_FALSE(listados.isEmpty());
    for (const QString& c : listados)
        EXPECT_GE(c, QStringLiteral("900")) << c.toStdString();
    EXPECT_TRUE(listados.contains("900"));
    EXPECT_EQ(texto(*f, "dbeRtIcms"), "900");
    for (const char* n : {"btnProduto", "btnCfop", "btnDivisao", "btnPis", "btnCofins"})
        EXPECT_TRUE(f->findChild<QAction*>(QString::fromLatin1(n))) << n;
}

}  // namespace
}  // namespace kv::test
