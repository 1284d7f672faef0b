/*
 * Drives the import process form and its additions dialog as a user would, then checks the data
 * sets and the saved rows. Form, dialog and test work on the same data sets in dados, so what is
 * typed in one is seen by the others at once. The modal dialog is run by a callback that has to be
 * set before the click that opens it, and message boxes are recorded by a scripted answerer, whose
 * replies must be queued before the question is asked. The last test instead goes through the form
 * register, where the form uses the invoice module's data sets.
 */
#include "ImportacaoFixture.h"

#include "finance/recurring/EconomicIndices.h"
#include "incoming/GravacaoProcessoImportacao.h"
#include "incoming/forms/IncomingForms.h"
#include "incoming/forms/TfmImportacao_Ad_Itens.h"
#include "incoming/forms/TfmImportacaoProcesso.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/FormPictures.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kv::test {
namespace {

using finance::recurring::EconomicIndices;
using incoming::TfmImportacao_Ad_Itens;
using incoming::TfmImportacaoProcesso;

// Types into a field and leaves it, as a user tabbing on.
void digitar(QLineEdit* campo, const QString& texto)
{
    // Both steps are needed: the lookups and padding checked in these tests follow from leaving
    // the field, not from the text alone.
    typeInto(campo, texto);
    leaveEdit(campo);
}

// Supplier 7 (reduced 00007), operation 0031 with CFOP 3102, product 000010,
// the tax situations the additions use, and the currency 220 with a value on
// 09/03/2026.
class ProcessFormTest : public ImportacaoTest {
protected:
    void SetUp() override
    {
        // The base setup precedes the inserts and the company setting, which need what it
        // prepares.
        ImportacaoTest::SetUp();
        respostas = std::make_unique<ScriptedAnswerer>();
        configuracaoEmpresa().EM_FORNECEDORCOD = "0001";
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (7, '0001', '00007', "
             "'EXPORTER INC')");
        // The keys differ from the codes on purpose of the checks: CFOP 3102 has key 4 and
        // operation 0031 has key 9, so a saved code in place of a key would show.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (4, '3102', 'COMPRA EXTERIOR')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO) values "
             "(9, '0001', '0031', 'IMPORTACAO', 4)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDCOMPRA) values "
             "(1, '0001', '000010', 'PECA', 'CX')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) values (1, '000', '1')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO) values (1, '050')");
        exec("insert into PISCOFINSTRIB (RTP_REGISTRO, RTP_CODIGO) values (1, '01')");
        // The returned key, not the currency code 220, is what the value below is stored under and
        // what indiceAtual() is compared with.
        dolar = EconomicIndices::gravarIndice(0, 220, "DOLAR", EconomicIndices::kMoeda);
        EconomicIndices::gravarValor(dolar, EconomicIndices::kMoeda, {}, QDate(2026, 3, 9), dec("5.1234"), false);
    }
    void TearDown() override
    {
        // The driver goes first because it can hold references to locals of the finished test;
        // left in place, a dialog opened later would call into them.
        ModalRunner::setDriver({});
        respostas.reset();
        ImportacaoTest::TearDown();
    }
    // The additions dialog driven by `passos` each time the form opens it.
    void aoAbrirDialogo(std::function<void(TfmImportacao_Ad_Itens&)> passos)
    {
        // The steps are copied into the driver, but what they capture by reference is not, so
        // those locals must outlive each dialog that is opened.
        ModalRunner::setDriver([passos](QDialog& d) {
            // The cast is unchecked: while this driver is set, the form may open no other kind of
            // modal dialog.
            auto& dialogo = static_cast<TfmImportacao_Ad_Itens&>(d);
            passos(dialogo);
            // Going through QDialog uses its public done(), whatever access the derived class
            // gives it, and a virtual override still runs. It is called even when an ASSERT ended
            // the steps early, as that leaves only the callback, so the dialog does not stay open.
            static_cast<QDialog&>(dialogo).done(QDialog::Accepted);
            return int(QDialog::Accepted);
        });
    }
    // The Part's whole addition: II 10 %, IPI 5 %, ICMS 18 %, PIS 2.1 %,
    // COFINS 9.65 %, freight 50.00 included, insurance 20.00 not.
    static void digitarAdicao(TfmImportacao_Ad_Itens& d)
    {
        // Short codes are typed and completed on leaving the field, as "77" becomes "077" in the
        // checks further down. Each situation is entered before its rate, because leaving the PIS
        // situation sets the PIS rate back to zero.
        digitar(d.EdRTICMS, "0");
        digitar(d.EdRTIPI, "50");
        digitar(d.EdAlqII, "10");
        digitar(d.EdAlqIPI, "5");
        digitar(d.EdAlqICMS, "18");
        digitar(d.EdSTPIS, "1");
        digitar(d.EdAlqPIS, "2,1");
        digitar(d.EdSTCOFINS, "1");
        digitar(d.EdAlqCOFINS, "9,65");
        digitar(d.EdFrete, "50");
        d.CkIncFrete->click();
        digitar(d.EdSeguro, "20");
    }
    static void digitarItem(TfmImportacao_Ad_Itens& d, const char* quantidade)
    {
        // The order matters: the operation fills the CFOP, the product fills the description, and
        // the national unit value comes after the foreign one so that the typed 100 is what
        // remains.
        digitar(d.EdOperacao, "31");
        leaveEdit(d.EdCFOP);  // filled from the operation, tabbed through
        digitar(d.EdProduto, "000010");
        digitar(d.EdQuantidade, QString::fromLatin1(quantidade));
        digitar(d.EdVlrUnitEx, "20");
        digitar(d.EdVlrUnit, "100");
    }
    // The query must give a single value, as only one is read.
    QString texto(const char* sql) { return lido(QString::fromUtf8(sql)).toString(); }

    int dolar = 0;
    std::unique_ptr<ScriptedAnswerer> respostas;
};

TEST_F(ProcessFormTest, ANewProcessIsEnteredWithItsAdditionAndItemsAndSavedWhole)
{
    TfmImportacaoProcesso f(*dados);
    // A fixed size keeps the picture taken below at the same dimensions.
    f.resize(1100, 760);
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.PgGeral->isEnabled());
    // The form is not shown in this test, so isVisible() would be false for every child;
    // isVisibleTo asks whether the button would appear once the form does.
    EXPECT_FALSE(f.BtnImprimir->isVisibleTo(&f));

    f.BtnIncluir->click();
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.BtnIncluir->isEnabled());
    EXPECT_EQ(dados->quImportacao.field("IP_STATUS").asString(), "P");
    EXPECT_EQ(dados->quImportacao.field("IP_DTAEMISSAO").asDateTime().date(), QDate::currentDate());
    // The second option is the default for a new process and is saved as "A", which is checked
    // after the save.
    EXPECT_TRUE(f.RbTransporte[1]->isChecked());  // "Aéreo"
    digitar(f.EdNumeroDI, "2612345678");
    // The field completes the typed 7 to the reduced code 00007, while the process row later holds
    // the key 7.
    digitar(f.EdFornecedor, "7");
    EXPECT_EQ(f.EdFornecedor->text(), "00007");
    EXPECT_EQ(f.LbFornecedor->text(), "EXPORTER INC");
    digitar(f.EdOperacao, "31");
    EXPECT_EQ(f.LbOperacao->text(), "IMPORTACAO");
    digitar(f.EdCapatazia, "30");
    digitar(f.EdSiscomex, "40");
    fotografar(f, "processo-importacao");

    // One pass: the addition, then its items until the user stops.
    int vezes = 0;
    aoAbrirDialogo([&](TfmImportacao_Ad_Itens& d) {
        ++vezes;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("ADIÇÕES"));
        digitarAdicao(d);
        fotografar(d, "adicoes");
        d.BtnGravarClick();
        // Modo 1 is the addition and Modo 2 its items. The steps after this need the item fields,
        // so the callback stops here if saving the addition was refused.
        ASSERT_EQ(d.Modo(), 2);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("ITENS DA ADIÇÃO"));
        EXPECT_EQ(d.EdOperacao->text(), "0031");  // the process's operation
        digitarItem(d, "4");
        EXPECT_EQ(d.EdCFOP->text(), "3102");
        EXPECT_EQ(d.EdDescricao->text(), "PECA");
        // Saving an item keeps the dialog in item mode, ready for the next one, so the fields can
        // be filled again at once.
        d.BtnGravarClick();
        digitarItem(d, "6");
        fotografar(d, "adicoes-itens");
        // Quantities are shown with three decimals and a comma.
        EXPECT_EQ(d.EdQuantidade->text(), "6,000");
        d.BtnGravarClick();
        // Cancelling drops only the item being entered; the two saved before it stay, as the
        // record count below confirms.
        d.BtnCancelarClick();  // the third item, left empty
    });
    f.BtnIncluirAd->click();
    // Without this check, a dialog that did not open would skip the expectations inside the
    // callback unnoticed.
    EXPECT_EQ(vezes, 1);
    ASSERT_EQ(dados->quAdicao.recordCount(), 1);
    EXPECT_EQ(dados->quAdicaoItens.recordCount(), 2);
    // Recalculated when the dialog closed: D 1080.00 ... V 309.13.
    EXPECT_EQ(campo(dados->quAdicao, "IA_VLRBASEII"), dec("1080"));
    EXPECT_EQ(campo(dados->quAdicao, "IA_VLRICMS"), dec("309.13"));

    f.BtnGravar->click();
    // A refused save would leave a message, and its text is printed to explain the failure.
    EXPECT_EQ(respostas->count(), 0) << respostas->last().text.toStdString();
    // Saved and then shown empty, as no process was searched for.
    EXPECT_TRUE(dados->quImportacao.isEmpty());
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    EXPECT_EQ(texto("select IP_NUMERO from PROCESSOIMPORTACAO"), "2612345678");
    EXPECT_EQ(lido("select FO_REGISTRO from PROCESSOIMPORTACAO").toInt(), 7);
    EXPECT_EQ(lido("select OD_REGISTRO from PROCESSOIMPORTACAO").toInt(), 9);
    EXPECT_EQ(texto("select IP_TRANSPORTE from PROCESSOIMPORTACAO"), "A");
    EXPECT_EQ(lidoDecimal("select IP_VLRFOB from PROCESSOIMPORTACAO"), dec("1155"));
    EXPECT_EQ(lidoDecimal("select IP_VLRCIF from PROCESSOIMPORTACAO"), dec("1225"));
    EXPECT_EQ(lidoDecimal("select IA_VLRTOTAL from PROCESSOIMPORTACAO_ADICOES"), dec("1070"));
    // Each entry is item number, operation key, CFOP key and unit: CX comes from the product, 9
    // and 4 from the operation. The inner query orders the items so that the joined text has a
    // fixed order.
    EXPECT_EQ(texto("select list(IT_NUMERO || ':' || OP_REGISTRO || ':' || NO_REGISTRO || ':' || IT_UNIDADE, ' ') "
                    "from (select * from PROCESSOIMPORTACAO_ADICOES_IT order by IT_NUMERO)"),
              "1:9:4:CX 2:9:4:CX");
    // The national unit value typed after the foreign one stays.
    EXPECT_EQ(lidoDecimal("select max(IT_VLRUNITARIO) from PROCESSOIMPORTACAO_ADICOES_IT"), dec("100"));
}

TEST_F(ProcessFormTest, OnlyPendingAndPartlyBilledProcessesAreEdited)
{
    struct Caso {
        const char* status;
        const char* mensagem;  // empty: editable
    };
    const Caso casos[] = {
        {"P", ""},
        {"A", ""},
        {"B", "Esta Importação Já Foi Baixada!!!"},
        {"C", "Esta Importação Já Foi Cancelado!!!"},
    };
    for (const Caso& c : casos) {
        // The status doubles as the DI number, which gives each case its own process.
        const int ip = novoProcesso({{"IP_NUMERO", c.status}, {"IP_STATUS", c.status}});
        ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
        TfmImportacaoProcesso f(*dados);
        f.LocalizarRegistro(ip);
        // Earlier messages are dropped so that the count covers the edit click alone.
        respostas->clear();
        f.BtnEditar->click();
        // The first character is tested: an empty text starts with the terminating zero and so
        // means that editing is allowed.
        if (*c.mensagem) {
            ASSERT_EQ(respostas->count(), 1) << c.status;
            EXPECT_EQ(respostas->last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(respostas->last().kind, MessageKind::Error);
            EXPECT_FALSE(dados->quImportacao.isEditing());
        } else {
            EXPECT_EQ(respostas->count(), 0) << c.status;
            EXPECT_TRUE(dados->quImportacao.isEditing()) << c.status;
            // The data sets are shared by all the cases, so the edit is cancelled before the next
            // process is created in them.
            f.BtnCancelar->click();
        }
    }
}

TEST_F(ProcessFormTest, TheQuoteComesFromTheExactDayUnlessTyped)
{
    TfmImportacaoProcesso f(*dados);
    f.BtnIncluir->click();
    digitar(f.EdDataCotacao, "09/03/2026");
    // A day without a currency selects no index, which is shown as 0.
    EXPECT_EQ(f.indiceAtual(), 0);
    // Leaving the currency field finds the index by its code and, as no quote was typed, takes the
    // value of the day entered before.
    digitar(f.EdMoeda, "220");
    EXPECT_EQ(f.LbMoeda->text(), "DOLAR");
    EXPECT_EQ(f.indiceAtual(), dolar);
    EXPECT_EQ(campo(dados->quImportacao, "IP_VLRMOEDA"), dec("5.1234"));

    // Typed by hand: changing the day or the currency keeps it.
    digitar(f.EdValorMoeda, "4,9");
    // The 10th has no stored value, so a new lookup here would give zero; 4.9 shows that none
    // replaced the typed quote.
    digitar(f.EdDataCotacao, "10/03/2026");
    digitar(f.EdMoeda, "220");
    EXPECT_EQ(campo(dados->quImportacao, "IP_VLRMOEDA"), dec("4.9"));
    // Cleared: the next change takes that exact day's value (none on the 10th).
    digitar(f.EdValorMoeda, "0");
    digitar(f.EdDataCotacao, "10/03/2026");
    EXPECT_TRUE(campo(dados->quImportacao, "IP_VLRMOEDA").isZero());
    // A zero quote counts as not typed, so going back to the 9th brings its value in again.
    digitar(f.EdDataCotacao, "09/03/2026");
    EXPECT_EQ(campo(dados->quImportacao, "IP_VLRMOEDA"), dec("5.1234"));
    f.BtnGravar->click();

    // A process opened with its currency: the quote button waits for one to
    // be typed or searched.
    TfmImportacaoProcesso outra(*dados);
    // The table holds one process in this test, so the query needs no filter.
    outra.LocalizarRegistro(lido("select IP_REGISTRO from PROCESSOIMPORTACAO").toInt());
    EXPECT_EQ(outra.EdMoeda->text(), "220");
    // Opening a process shows its currency but does not set the current index; typing or searching
    // does that.
    EXPECT_EQ(outra.indiceAtual(), 0);
    outra.CotacaoClick();
    // The messages were not cleared in this test, so this zero also covers the typing and the save
    // above.
    EXPECT_EQ(respostas->count(), 0);
}

TEST_F(ProcessFormTest, AnUnknownSupplierIsRefusedAndCleared)
{
    TfmImportacaoProcesso f(*dados);
    f.BtnIncluir->click();
    // A valid supplier is set first, so the zero after the unknown code proves that the old key
    // was removed.
    digitar(f.EdFornecedor, "7");
    EXPECT_EQ(dados->quImportacao.field("FO_REGISTRO").asInteger(), 7);
    // Only messages caused by the unknown code may count from here.
    respostas->clear();
    digitar(f.EdFornecedor, "8");
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Código não localizado!!!"));
    EXPECT_TRUE(f.EdFornecedor->text().isEmpty());
    EXPECT_TRUE(f.LbFornecedor->text().isEmpty());
    EXPECT_EQ(dados->quImportacao.field("FO_REGISTRO").asInteger(), 0);
    // An unknown operation is cleared without a message.
    respostas->clear();
    digitar(f.EdOperacao, "99");
    EXPECT_EQ(respostas->count(), 0);
    EXPECT_TRUE(f.EdOperacao->text().isEmpty());
    EXPECT_EQ(dados->quImportacao.field("OD_REGISTRO").asInteger(), 0);
}

TEST_F(ProcessFormTest, TheAdditionsDialogChecksSituationsAndRatesBeforeSaving)
{
    TfmImportacaoProcesso f(*dados);
    f.BtnIncluir->click();
    aoAbrirDialogo([&](TfmImportacao_Ad_Itens& d) {
        respostas->clear();
        digitar(d.EdRTICMS, "77");
        ASSERT_EQ(respostas->count(), 1);
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Situação Tributária de ICMS não cadastrada!"));
        // The refused code stays in the field in its completed form, unlike an unknown supplier,
        // which is cleared.
        EXPECT_EQ(d.EdRTICMS->text(), "077");
        digitar(d.EdRTICMS, "0");
        digitar(d.EdSTPIS, "1");
        digitar(d.EdAlqPIS, "2,1");
        EXPECT_EQ(campo(dados->quAdicao, "IA_ALQPIS"), dec("2.1"));
        // Leaving the situation again, even unchanged, resets its rate.
        digitar(d.EdSTPIS, "01");
        EXPECT_TRUE(campo(dados->quAdicao, "IA_ALQPIS").isZero());
        respostas->clear();
        // The ICMS and PIS situations are filled, so the missing IPI one is what stops the save;
        // the dialog stays in addition mode.
        d.BtnGravarClick();  // no IPI situation
        ASSERT_EQ(respostas->count(), 1);
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Informe a situação tributária..."));
        EXPECT_EQ(d.Modo(), 1);
        digitar(d.EdRTIPI, "50");
        // Ticking this opens the PIS value for typing. The rate is still zero after the reset
        // above, so a value of 5 without a rate counts as incomplete, and entering 2 is enough to
        // pass.
        d.CkAltPIS->click();
        EXPECT_FALSE(d.EdVlrPIS->isReadOnly());
        digitar(d.EdVlrPIS, "5");
        respostas->clear();
        d.BtnGravarClick();
        ASSERT_EQ(respostas->count(), 1);
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Dados do PIS Incompletos..."));
        digitar(d.EdAlqPIS, "2");
        d.BtnGravarClick();
        // The addition is accepted without a COFINS situation having been typed, and the dialog
        // moves on to the items.
        EXPECT_EQ(d.Modo(), 2);
        respostas->clear();
        d.BtnGravarClick();  // an empty item
        ASSERT_EQ(respostas->count(), 1);
        EXPECT_EQ(respostas->last().text, QString::fromUtf8("Dados Incompletos..."));
        d.BtnCancelarClick();
    });
    f.BtnIncluirAd->click();
    // Cancelling the item does not undo the addition saved before it.
    EXPECT_EQ(dados->quAdicao.recordCount(), 1);
    EXPECT_EQ(dados->quAdicaoItens.recordCount(), 0);
}

TEST_F(ProcessFormTest, DeletingAnAdditionTakesItsItemsWhateverIsListedAtTheSave)
{
    // Two additions with an item each, saved.
    const int ip = novoProcesso({{"IP_NUMERO", "77"}});
    const int primeira = novaAdicao({});
    novoItem("1", "10");
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
    // The saved process must be put in edit again before a second addition is entered.
    dados->quImportacao.edit();
    novaAdicao({});
    // The items are opened for the new addition so that the next item belongs to it and not to the
    // first.
    abrirItens(ip, int(dados->quAdicao.field("IA_REGISTRO").asInteger()));
    novoItem("2", "10");
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);

    TfmImportacaoProcesso f(*dados);
    f.LocalizarRegistro(ip);
    f.BtnEditar->click();
    ASSERT_TRUE(dados->quAdicao.locate("IA_REGISTRO", primeira));
    EXPECT_EQ(dados->quAdicaoItens.recordCount(), 2);  // the whole process's items
    // The reply is queued first, since the question is asked and answered during the click.
    respostas->reply(MessageButton::Yes);
    // This flag decides whether the buttons below act on the addition or on an item. The test sets
    // it directly instead of moving between the grids.
    f.AdicaoAtiva = true;
    f.BtnExcluirAd->click();
    ASSERT_EQ(respostas->count(), 1);
    EXPECT_EQ(respostas->last().text,
              QString::fromUtf8("Os itens relacionados a essa Adição também serão excluídos. Confirma?"));
    EXPECT_EQ(respostas->last().caption, "KVMARLO");
    EXPECT_EQ(respostas->last().defaultButton, MessageButton::No);
    // The other addition's items are listed now; the save still drops the
    // deleted addition's item.
    f.BtnGravar->click();
    EXPECT_EQ(lido("select count(*) from PROCESSOIMPORTACAO_ADICOES").toInt(), 1);
    EXPECT_EQ(lido("select count(*) from PROCESSOIMPORTACAO_ADICOES_IT").toInt(), 1);
    // Quantity 2 belongs to the second addition. One row is left, so the query needs no filter.
    EXPECT_EQ(lido("select IT_QUANTIDADE from PROCESSOIMPORTACAO_ADICOES_IT").toInt(), 2);

    // Deleting the process asks first and takes everything.
    f.LocalizarRegistro(ip);
    respostas->clear();
    respostas->reply(MessageButton::Yes);
    f.BtnExcluir->click();
    EXPECT_EQ(respostas->last().text, QString::fromUtf8("Confirma a exclusão da Importação?"));
    EXPECT_EQ(lido("select count(*) from PROCESSOIMPORTACAO").toInt(), 0);
    EXPECT_EQ(lido("select count(*) from PROCESSOIMPORTACAO_ADICOES_IT").toInt(), 0);
}

TEST_F(ProcessFormTest, AnAdditionsItemChangesAreKeptWhenAnotherAdditionIsShown)
{
    const int ip = novoProcesso({{"IP_NUMERO", "88"}});
    // Both items get the same values; 4 is the key of CFOP 3102 from the setup.
    const QVariantMap completo{{"IT_VLRUNITARIOEX", vd("2")}, {"NO_REGISTRO", 4}};
    const int primeira = novaAdicao({});
    novoItem("1", "10", completo);
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
    dados->quImportacao.edit();
    const int segunda = novaAdicao({});
    abrirItens(ip, segunda);
    novoItem("2", "10", completo);
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);

    TfmImportacaoProcesso f(*dados);
    f.LocalizarRegistro(ip);
    f.BtnEditar->click();
    ASSERT_TRUE(dados->quAdicao.locate("IA_REGISTRO", primeira));
    // The grid's model holds the items of the whole process and hides the rows of other additions,
    // so rowCount() alone would give 2 where one row is visible.
    const auto visiveis = [&] {
        int n = 0;
        for (int r = 0; r < f.DbgItens->model()->rowCount(); ++r)
            n += f.DbgItens->isRowHidden(r) ? 0 : 1;
        return n;
    };
    EXPECT_EQ(visiveis(), 1);
    // The current item must follow the addition too: the dialog edits the current record, not the
    // visible row.
    EXPECT_EQ(dados->quAdicaoItens.field("IA_REGISTRO").asInteger(), primeira);
    aoAbrirDialogo([&](TfmImportacao_Ad_Itens& d) {
        // With the flag false the dialog opens directly on the item, skipping the addition.
        EXPECT_EQ(d.Modo(), 2);
        digitar(d.EdQuantidade, "7");
        d.BtnGravarClick();
    });
    f.AdicaoAtiva = false;
    f.BtnAlterarAd->click();
    // The other addition shown: its own item only; the change waits.
    ASSERT_TRUE(dados->quAdicao.locate("IA_REGISTRO", segunda));
    EXPECT_EQ(visiveis(), 1);
    EXPECT_EQ(dados->quAdicaoItens.field("IA_REGISTRO").asInteger(), segunda);
    f.BtnGravar->click();
    EXPECT_EQ(respostas->count(), 0);
    EXPECT_EQ(lido(QStringLiteral("select IT_QUANTIDADE from PROCESSOIMPORTACAO_ADICOES_IT where IA_REGISTRO = %1")
                       .arg(primeira))
                  .toInt(),
              7);
    // The change updated the existing item; it neither added one nor lost the other addition's.
    EXPECT_EQ(lido("select count(*) from PROCESSOIMPORTACAO_ADICOES_IT").toInt(), 2);
}

TEST_F(ProcessFormTest, ThePortfolioOpensTheFormOnItsCurrentProcess)
{
    const int ip = novoProcesso({{"IP_NUMERO", "555"}, {"FO_REGISTRO", 7}});
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
    incoming::installIncomingForms();
    const ui::RegisterForms::Entry* entrada = ui::RegisterForms::find("TfmImportacaoProcesso");
    // The entry is used through its pointer below, so the test must stop here if the form is not
    // registered.
    ASSERT_NE(entrada, nullptr);
    std::unique_ptr<QWidget> w(entrada->create({}));
    // The unique_ptr owns the form. If Qt also deleted it on close, it would be destroyed twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // The registered form works on the invoice module's own data sets.
    db::DataSet& lista = invoicing::TdmNotaSaida::instancia().importacao.cdsConsultaImportacao;
    lista.close();
    // The list belongs to a shared instance, so its query is kept and put back afterwards. The
    // added condition starts with "and", which relies on the query ending in its where clause, and
    // leaves this process as the current record.
    const QString sql = lista.sqlText();
    lista.setSql(sql + QStringLiteral(" and I.IP_REGISTRO = %1").arg(ip));
    lista.open();
    ui::RegisterForms::Context c;
    c.list = &lista;
    // The list must still be open here, as its current record tells the form which process to
    // show.
    entrada->locate(*w, c);
    lista.close();
    lista.setSql(sql);
    auto& f = static_cast<TfmImportacaoProcesso&>(*w);
    EXPECT_TRUE(f.AbertoDaCarteira);
    // The DI and the completed supplier code show that the whole process was loaded, not just its
    // key.
    EXPECT_EQ(f.EdNumeroDI->text(), "555");
    EXPECT_EQ(f.EdFornecedor->text(), "00007");
}

}  // namespace
}  // namespace kv::test
