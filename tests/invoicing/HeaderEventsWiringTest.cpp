/*
 * Follows the smaller events of the outgoing invoice header from the rule functions up to the
 * widgets that call them. Some tests call the rules directly on the data module, others drive
 * InvoiceHeaderPanel alone or the whole TfmNotaSaida, and the outcome is read from the header
 * record h(), the screen values tela() and the form state f(). Many rules write only while the
 * header is being edited, so the tests open a new invoice first and use gravar() to reach the
 * browsing state.
 */
#include "CabecalhoFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/VolumesPesos.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

namespace kv::test {
namespace {

using invoicing::InvoiceHeaderPanel;
using invoicing::TfmNotaSaida;

// The small header events as the user meets them: a new invoice with seller
// 13, payment form 5, stamp 3 and a Simples rate band.
class HeaderEventsWiringTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S'");
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_NFSAIDAITENS = 20, CO_NFSAIDACARIMBOS = 2");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) "
             "values (13, '0001', 3, 'BRUNO', 2.5)");
        exec("insert into CARIMBOSNF (CR_REGISTRO) values (3)");
        exec("insert into PLANILHA_SIMPLES_ICMS (PSI_REGISTRO, PSI_FAIXA_DE, PSI_FAIXA_ATE, PSI_ALIQ_ICMS) "
             "values (1, 0, 1000000, 2.56)");
        // Accepts every dialog that goes through ModalRunner, so that none waits for a user. The
        // driver is static and is therefore removed in TearDown.
        ModalRunner::setDriver([](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        CabecalhoTest::TearDown();
    }
    // Delivers the focus event straight to the widget, so its handler runs even when the test
    // window is not active. It does not move the focus itself, which is why some callers also use
    // setFocus.
    static void entrar(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    static void sair(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }
    invoicing::CabecalhoTela& tela() { return dm->formulario.tela; }
    invoicing::NotaSaidaFormState& f() { return dm->formulario; }
    template <class W> static W* w(QWidget& pai, const char* nome) { return control<W>(pai, nome); }
};

TEST_F(HeaderEventsWiringTest, TheSmallHeaderRulesOnAnOpenAndOnABrowsedInvoice)
{
    novaNota();
    // A commission edit is skipped while its seller is blank (null or 0).
    const struct {
        const char* coluna;
        QVariant valor;
        int vendedor;
        bool pula;
    } comissoes[] = {
        {"VE_REGISTRO", QVariant(), 1, true},
        {"VE_REGISTRO", 13, 1, false},
        {"VE_REGISTRO2", 0, 2, true},
        {"VE_REGISTRO2", 13, 2, false},
    };
    // Each seller has its own column. By the third row VE_REGISTRO still holds 13, yet seller 2 is
    // skipped because VE_REGISTRO2 is 0.
    for (const auto& c : comissoes) {
        h().setValue(c.coluna, c.valor);
        EXPECT_EQ(invoicing::PularComissao(*dm, c.vendedor), c.pula)
            << c.coluna << c.valor.toString().toStdString();
    }

    // Only a date made of nothing but the mask empties the exit date.
    const struct {
        const char* texto;
        bool esvazia;
    } datas[] = {
        {"  /  /    ", true}, {"__/__/____", true}, {"", true}, {"16/12/2026", false}, {"16/  /", false}};
    // The date is set again in every round, so an earlier emptying cannot pass for a later one. A
    // half-typed "16/  /" still holds digits and leaves the stored date alone.
    for (const auto& d : datas) {
        h().setValue("NF_DTASAIDA", QDate(2026, 12, 1));
        EXPECT_EQ(invoicing::DigitarDataSaida(*dm, QString::fromLatin1(d.texto)), d.esvazia) << d.texto;
        EXPECT_EQ(h().field("NF_DTASAIDA").isNull(), d.esvazia) << d.texto;
    }

    h().setValue("NF_VEICULOUF", "SP");
    EXPECT_TRUE(invoicing::LimparUfVeiculo(*dm));
    EXPECT_TRUE(h().field("NF_VEICULOUF").isNull());

    h().setValue("FO_REGISTRO", 5);
    invoicing::LembrarFormaPagto(*dm);
    EXPECT_EQ(f().FormaPagtoTitulos, 5);

    // Browsing: nothing is written.
    h().setValue("NF_VEICULOUF", "RJ");
    // Saving ends the edit, and from here both rules return false and leave the header as stored,
    // RJ included.
    gravar();
    ASSERT_FALSE(h().isEditing());
    EXPECT_FALSE(invoicing::LimparUfVeiculo(*dm));
    EXPECT_EQ(h().field("NF_VEICULOUF").asString(), "RJ");
    EXPECT_FALSE(invoicing::DigitarDataSaida(*dm, QStringLiteral("  /  /    ")));
}

TEST_F(HeaderEventsWiringTest, TheIssueDateGivesASimplesCompanyItsRateAndLeavesOthersAlone)
{
    novaNota();
    h().setValue("NF_DTAEMISSAO", QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    InvoiceHeaderPanel painel(*dm);
    painel.show();
    const struct {
        const char* eppme;
        const char* taxa;
    } casos[] = {{"N", "0"}, {"S", "2.56"}};
    // The rate is zeroed before each case, so 2.56 can only come from the lookup made when the
    // date edit is left. CO_EPPME is changed in the loaded settings, not in the table.
    for (const auto& c : casos) {
        f().aliquotaIcmsSimples = Decimal();
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_EPPME"), QString::fromLatin1(c.eppme));
        emit painel.DBEdNF_DTAEMISSAO->editingFinished();
        EXPECT_EQ(f().aliquotaIcmsSimples, dec(c.taxa)) << c.eppme;
    }
}

TEST_F(HeaderEventsWiringTest, ThePanelWiresTheSellerCommissionPaymentDateAndStampEvents)
{
    novaNota();
    InvoiceHeaderPanel painel(*dm);
    painel.show();

    // Entering a seller edit makes it the current seller.
    for (const char* nome : {"EdVe_Registro3", "EdVe_Registro2", "EdVe_Registro4", "EdVe_Registro"}) {
        entrar(w<QLineEdit>(painel, nome));
        // The expected seller is the last character of the name when that is 2 to 4.
        // "EdVe_Registro3" gives 3, while the plain "EdVe_Registro" ends in a letter and means
        // seller 1.
        const int esperado = QByteArray(nome).back() >= '2' && QByteArray(nome).back() <= '4'
                                 ? QByteArray(nome).back() - '0'
                                 : 1;
        EXPECT_EQ(tela().vendedorAtual, esperado) << nome;
    }

    // The commission of a blank seller passes the focus on.
    QLineEdit* comissao1 = w<QLineEdit>(painel, "DBEditComissao1");
    // setFocus records the edit as the panel's focus widget and entrar runs the entry handler.
    // With no seller the handler must move the focus away; once VE_REGISTRO is 13 it must leave it
    // there.
    comissao1->setFocus();
    entrar(comissao1);
    EXPECT_NE(painel.focusWidget(), comissao1);
    h().setValue("VE_REGISTRO", 13);
    comissao1->setFocus();
    entrar(comissao1);
    EXPECT_EQ(painel.focusWidget(), comissao1);

    // A changed payment form is remembered for the titles.
    h().setValue("FO_REGISTRO", 5);
    // The typed 2 only sets off the change event. What is remembered is the header's FO_REGISTRO,
    // still 5 at this point.
    typeInto(w<QLineEdit>(painel, "EdFo_registro"), QStringLiteral("2"));
    EXPECT_EQ(f().FormaPagtoTitulos, 5);

    // Wiping the typed exit date empties it.
    h().setValue("NF_DTASAIDA", QDate(2026, 12, 1));
    typeInto(painel.DBEdNF_DTASAIDA, QString());
    EXPECT_TRUE(h().field("NF_DTASAIDA").isNull());

    // Leaving stamps 1 to 4 looks the stamp up and asks for the items page;
    // stamp 5 only looks up.
    std::vector<int> pedidos;
    QObject::connect(&painel, &InvoiceHeaderPanel::carimboDeixado, &painel,
                     [&](int carimbo, bool) { pedidos.push_back(carimbo); });
    // The edits are indexed from 0, hence slot - 1. Stamp 3 exists in the fixture, so each slot
    // stores it in its own CR_CARIMBO column, but only slots 2 and 4 send the signal.
    for (int slot : {2, 4, 5}) {
        QLineEdit* e = painel.DBEdCR_CARIMBO[slot - 1];
        typeInto(e, QStringLiteral("3"));
        leaveEdit(e);
        EXPECT_EQ(h().field(QStringLiteral("CR_CARIMBO0%1").arg(slot)).asInteger(), 3) << slot;
    }
    EXPECT_EQ(pedidos, (std::vector<int>{2, 4}));
}

TEST_F(HeaderEventsWiringTest, TheFormWiresTheTabsTheMemosTheVehicleStateAndTheImportFreight)
{
    TfmNotaSaida form(*dm);
    users::Rights todos;
    // The rights are granted before the insert button is clicked, and the assertion after the
    // click makes sure that a header is really open, which all the later steps rely on.
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_TRUE(h().isEditing());
    const int itens = form.PaCoPadrao->indexOf(form.TaShItens);

    // The pages show once operation and client are in; emptied again, a
    // page change goes back to the first page with the reason.
    tela().codigoOperacao = QStringLiteral("0012");
    tela().codigoParceiro = QStringLiteral("00001");
    // Writing to tela() changes no dataset, so the handler that decides which pages are visible is
    // called by hand.
    form.DaSoPadraoDataChange();
    ASSERT_TRUE(form.PaCoPadrao->isTabVisible(itens));
    const struct {
        const char* operacao;
        const char* cliente;
        const char* motivo;
    } faltas[] = {{"", "00001", "Informe a operação!"}, {"0012", "", "Informe o cliente!"}};
    // Each refusal brings the control back to page 0, which makes the next setCurrentIndex a real
    // page change that is checked again.
    for (const auto& falta : faltas) {
        tela().codigoOperacao = QString::fromLatin1(falta.operacao);
        tela().codigoParceiro = QString::fromLatin1(falta.cliente);
        form.PaCoPadrao->setCurrentIndex(itens);
        EXPECT_EQ(form.PaCoPadrao->currentIndex(), 0) << falta.motivo;
        EXPECT_EQ(caixas().last().text, QString::fromUtf8(falta.motivo));
    }
    tela().codigoOperacao = QStringLiteral("0012");
    tela().codigoParceiro = QStringLiteral("00001");
    form.PaCoPadrao->setCurrentIndex(itens);
    EXPECT_EQ(form.PaCoPadrao->currentIndex(), itens);
    form.PaCoPadrao->setCurrentIndex(0);

    // Leaving a stamp forwards shows the items: stamp 4 always, stamps 1 to
    // 3 when the next slot is closed.
    const struct {
        int carimbo;
        bool ignorar;
        bool proximoAberto;
        bool troca;
    } saidas[] = {{4, true, true, false},  {4, false, true, true},  {1, false, true, false},
                  {1, false, false, true}, {2, false, false, true}, {3, true, false, false}};
    for (const auto& c : saidas) {
        form.PaCoPadrao->setCurrentIndex(0);
        // The array counts from 0 while stamps count from 1, so index carimbo is the edit of the
        // following slot: for stamp 1 it is the edit of stamp 2. Stamp 4 is left out because its
        // outcome does not depend on the next slot.
        if (c.carimbo < 4)
            form.cabecalho()->DBEdCR_CARIMBO[c.carimbo]->setEnabled(c.proximoAberto);
        emit form.cabecalho()->carimboDeixado(c.carimbo, c.ignorar);
        EXPECT_EQ(form.PaCoPadrao->currentIndex() == itens, c.troca)
            << c.carimbo << c.ignorar << c.proximoAberto;
    }

    // The stamp-5 memo: seven lines of which two are blank pass; six lines
    // give the message and keep the focus.
    const int antes = static_cast<int>(caixas().shown().size());
    form.mmCarimbo5->setPlainText(QStringLiteral("a\n\nb\nc\n  \nd\ne"));
    sair(form.mmCarimbo5);
    EXPECT_EQ(form.mmCarimbo5->toPlainText(), QStringLiteral("a\nb\nc\nd\ne"));
    EXPECT_EQ(static_cast<int>(caixas().shown().size()), antes);
    form.mmCarimbo5->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    sair(form.mmCarimbo5);
    EXPECT_EQ(
        caixas().last().text,
        QStringLiteral("O limite máximo de 5 linhas para esse carimbo foi ultrapassado, favor verificar..."));
    EXPECT_EQ(form.focusWidget(), form.mmCarimbo5);

    // The DANFE's additional data loses its blank lines on the way out.
    form.mmDadosAdicionais->setPlainText(QStringLiteral("linha 1\n\n   \nlinha 2\n"));
    // Removing the blank lines also drops the final line break, and the result goes to the header
    // field.
    sair(form.mmDadosAdicionais);
    EXPECT_EQ(h().field("NF_DADOSADICIONAIS").asString(), "linha 1\nlinha 2");

    // Esc in the vehicle's state.
    h().setValue("NF_VEICULOUF", "MG");
    pressKey(form.DBCL_EST, Qt::Key_Escape);
    EXPECT_TRUE(h().field("NF_VEICULOUF").isNull());
    EXPECT_TRUE(form.DBCL_EST->text().isEmpty());

    // An import nature locks the freight and other expenses once the items
    // change; another nature opens them again.
    const struct {
        const char* natureza;
        bool travado;
    } naturezas[] = {{"3102", true}, {"5102", false}};
    // Changing the nature alone is not enough here; adding an item sets off the check. The edits
    // become read-only, and the freight edit also refuses the focus, so Tab passes over it.
    for (const auto& n : naturezas) {
        tela().codigoNatureza = QString::fromLatin1(n.natureza);
        adicionarItem({});
        EXPECT_EQ(form.DBEdNF_VLRFRETE->isReadOnly(), n.travado) << n.natureza;
        EXPECT_EQ(form.DBEdNF_VLROUTRASDESP->isReadOnly(), n.travado) << n.natureza;
        EXPECT_EQ(form.DBEdNF_VLRFRETE->focusPolicy() == Qt::NoFocus, n.travado) << n.natureza;
    }
}

TEST_F(HeaderEventsWiringTest, TheKindsOfVolumesAreThoseOfAllInvoicesAndTheFormOffersThem)
{
    // The rows cover what the list has to merge: "CAIXA" and "CAIXA " are one kind, blank and null
    // kinds are left out, company 0002 counts as well as 0001, and incoming invoices add BARRIL
    // and AMARRADO. The result is sorted.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_ESPESIE1, NF_ESPESIE2) "
         "values (901, '0001', '1', 7, 'CAIXA', '  ')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_ESPESIE1, NF_ESPESIE2) "
         "values (902, '0002', '1', 8, 'CAIXA ', 'FARDO')");
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_ESPESIE1, NF_ESPESIE2) values (1, '0001', NULL, "
         "'BARRIL')");
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_ESPESIE1) values (2, '0001', 'AMARRADO')");
    const QStringList esperadas{"AMARRADO", "BARRIL", "CAIXA", "FARDO"};
    EXPECT_EQ(invoicing::EspeciesVolumes(), esperadas);

    TfmNotaSaida form(*dm);
    form.LocalizarRegistro(901);
    EXPECT_FALSE(h().isEditing());  // filling the lists typed nothing
    for (const char* nome : {"DBComboBox1", "DBComboBox2"}) {
        auto* especie = w<QComboBox>(form, nome);
        QStringList oferecidas;
        for (int i = 0; i < especie->count(); ++i)
            oferecidas << especie->itemText(i);
        EXPECT_EQ(oferecidas, esperadas) << nome;
        EXPECT_TRUE(especie->isEditable()) << nome;
    }
    EXPECT_EQ(w<QComboBox>(form, "DBComboBox1")->currentText(), "CAIXA");
    EXPECT_EQ(w<QComboBox>(form, "DBComboBox2")->currentText().trimmed(), "");

    h().edit();
    // Index 1 of the sorted list is BARRIL. The header was put into edit first, so the choice is
    // written to its field.
    w<QComboBox>(form, "DBComboBox2")->setCurrentIndex(1);
    EXPECT_EQ(h().field("NF_ESPESIE2").asString(), "BARRIL");
}

TEST_F(HeaderEventsWiringTest, TheStampMemosShowAndKeepTheirFiveLines)
{
    novaNota();
    // The memo's lines go into the five line columns: a missing line empties
    // its column, a line is cut at the column's 40 characters.
    const QString longa = QString(45, QLatin1Char('x'));
    const struct {
        QString texto;
        QStringList colunas;
    } casos[] = {
        {QStringLiteral("A\nB\nC\nD\nE"), {"A", "B", "C", "D", "E"}},
        {QStringLiteral("A\r\n\r\nC"), {"A", "", "C", "", ""}},
        {longa + QStringLiteral("\n1\n2\n3\n4\n5"), {QString(40, QLatin1Char('x')), "1", "2", "3", "4"}},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(invoicing::GravarLinhasCarimbo(*dm, 2, c.texto));
        QStringList lidas;
        for (int i = 1; i <= 5; ++i)
            lidas << h().field(QStringLiteral("NF_CARIMBO2LINHA%1").arg(i)).asString();
        EXPECT_EQ(lidas, c.colunas) << c.texto.toStdString();
        // Reading back always joins five lines, so the second case returns "A", an empty line, "C"
        // and two more empty lines.
        EXPECT_EQ(invoicing::LinhasCarimbo(*dm, 2), c.colunas.join(QLatin1Char('\n')));
    }

    // The panel shows a memo once its slot holds a stamp, and leaving the
    // memo writes what was typed.
    InvoiceHeaderPanel painel(*dm);
    painel.show();
    QPlainTextEdit* memo1 = w<QPlainTextEdit>(painel, "mmCarimbo1");
    EXPECT_FALSE(memo1->isVisible());
    EXPECT_TRUE(w<QPlainTextEdit>(painel, "mmCarimbo2")->isVisible());  // it holds a text
    h().setValue("CR_CARIMBO01", 3);
    // The stamp was written straight to the header, so the panel is refreshed before the memo's
    // visibility is checked.
    painel.atualizar();
    EXPECT_TRUE(memo1->isVisible());
    memo1->setPlainText(QStringLiteral("ISENTO DE IPI\nART. 1"));
    sair(memo1);
    EXPECT_EQ(h().field("NF_CARIMBO1LINHA1").asString(), "ISENTO DE IPI");
    EXPECT_EQ(h().field("NF_CARIMBO1LINHA2").asString(), "ART. 1");
    // Two lines were typed, so the third column becomes null and does not keep older text.
    EXPECT_TRUE(h().field("NF_CARIMBO1LINHA3").isNull());
    takeShot(painel, "InvoiceHeaderPanel-stamp-memos");

    gravar();
    // Once saved, the header is no longer in edit: the write is refused and, after a refresh, the
    // memo can only be read.
    EXPECT_FALSE(invoicing::GravarLinhasCarimbo(*dm, 1, QStringLiteral("x")));
    painel.atualizar();
    EXPECT_TRUE(memo1->isReadOnly());
}

}  // namespace
}  // namespace kv::test
