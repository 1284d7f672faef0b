/*
 * Checks the rules that turn configuration, user rights and the current invoice into what the
 * invoice window shows and allows. The functions under test take the data module `dm`, and most
 * results land in its `formulario` state, where the tests read them through f(). Much depends on
 * whether the invoice is being edited or browsed: novaNota() starts an edit, and gravar() followed
 * by LocalizarRegistro() ends in browsing. For the free body lines, ContarLinhasDesconto has to
 * run before CalcularLinhasLivres, which works from its counts.
 */
#include "CabecalhoFixture.h"

#include "invoicing/AberturaNota.h"
#include "invoicing/BarraNota.h"
#include "invoicing/ConfiguracaoNota.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/SituacaoNota.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::BotoesNota;
using invoicing::CabecalhoTela;
using invoicing::CorSituacao;
using invoicing::NotaSaidaFormState;
using invoicing::TipoNotaModulo;

class InvoiceFormRulesTest : public CabecalhoTest {
protected:
    // Gives the live state by reference, so a test can plant values in it before the call as well
    // as read them afterwards.
    NotaSaidaFormState& f() { return dm->formulario; }
    // A saved invoice opened for browsing.
    int notaGravada(const std::function<void()>& mais = {})
    {
        // `mais` runs between novaNota() and gravar(), the span in which the header is open for
        // editing, so its values are saved with the invoice. The record is then located again to
        // leave it in browsing state.
        novaNota();
        if (mais)
            mais();
        gravar();
        const int id = dm->registroNota();
        dm->LocalizarRegistro(id);
        return id;
    }
};

TEST_F(InvoiceFormRulesTest, WithoutAConfigurationRowTheFormTakesTwentyLinesTwoStampsAndLayoutOne)
{
    exec("delete from CODIGOS");
    // Values that differ from the defaults are planted first, so the test fails if the load merely
    // leaves the state as it was.
    f().QtdCarimbos = 9;
    f().LayoutNota = "x";
    f().LimitarLinhasCorpo = false;
    CarregarConfiguracaoNota(*dm, 0);
    EXPECT_EQ(f().TotalLinhasCorpo, 20);
    EXPECT_EQ(f().LinhasLivres, 20);
    EXPECT_TRUE(f().LimitarLinhasCorpo);
    EXPECT_EQ(f().QtdCarimbos, 2);
    EXPECT_EQ(f().LayoutNota, "1");
    EXPECT_FALSE(f().FreteNoItem);
    EXPECT_FALSE(f().PodeAlterarNFe);
}

TEST_F(InvoiceFormRulesTest, TheConfigurationRowGivesLinesStampsLayoutAndFreightPerItem)
{
    exec("update CODIGOS set CO_NFSAIDAITENS = 15, CO_NFSAIDAITENS_LIMITE = 'N', CO_NFSAIDACARIMBOS = 4, "
         "CO_CODIGO_LAYOUT_NF = 29, CO_FRETEITEM = 'S'");
    // With no row in CERTIFICADOS_NFE the certificate texts come from the company record, trimmed,
    // and `certificado` stays false.
    exec("update EMPRESAS set EM_CERTIFICADO1 = ' LOTE 1 ', EM_CERTIFICADO2 = 'LOTE 2'");
    // PodeAlterarNFe belongs to the user whose number is passed to the load, here 5. The test
    // above passes 0 and gets false.
    exec("insert into USUARIOS (US_REGISTRO, US_NOME, US_ALTERANFE) values (5, 'ANA', 'S')");
    CarregarConfiguracaoNota(*dm, 5);
    EXPECT_EQ(f().TotalLinhasCorpo, 15);
    EXPECT_EQ(f().LinhasLivres, 15);
    EXPECT_FALSE(f().LimitarLinhasCorpo);
    EXPECT_EQ(f().QtdCarimbos, 4);
    EXPECT_EQ(f().LayoutNota, "29");
    EXPECT_TRUE(f().FreteNoItem);
    EXPECT_FALSE(f().certificado);
    EXPECT_EQ(f().Certificados[0], "LOTE 1");
    EXPECT_EQ(f().Certificados[1], "LOTE 2");
    EXPECT_EQ(f().Certificados[2], "");
    EXPECT_TRUE(f().PodeAlterarNFe);
    EXPECT_EQ(f().usuario, 5);
}

// The text has 199 + 199 + 52 = 450 characters, so it fills two full pieces and leaves 52 for the
// third. Distinct letters show that nothing is lost or repeated at the cuts. The 'N' in
// CO_FRETEITEM is overruled by the certificate row.
TEST_F(InvoiceFormRulesTest, ACertificateRowForcesFreightPerItemAndIsCutInPiecesOf199)
{
    exec("update CODIGOS set CO_FRETEITEM = 'N'");
    const QString texto = QString(199, 'A') + QString(199, 'B') + QString(52, 'C');
    insert("insert into CERTIFICADOS_NFE (ID, CECODEMP, CERTIFICADO) values (1, '0001', ?)", {texto});
    CarregarConfiguracaoNota(*dm, 0);
    EXPECT_TRUE(f().certificado);
    EXPECT_TRUE(f().FreteNoItem);
    EXPECT_EQ(f().Certificados[0], QString(199, 'A'));
    EXPECT_EQ(f().Certificados[1], QString(199, 'B'));
    EXPECT_EQ(f().Certificados[2], QString(52, 'C'));
}

// Statuses 2 to 5 have colours of their own. Status 1 and an empty status share the green.
TEST_F(InvoiceFormRulesTest, StatusColours)
{
    const struct {
        const char* status;
        QColor cor;
    } casos[] = {{"2", QColor(255, 0, 0)},   {"3", QColor(255, 255, 0)}, {"4", QColor(128, 0, 0)},
                 {"5", QColor(128, 128, 0)}, {"1", QColor(0, 128, 0)},   {"", QColor(0, 128, 0)}};
    for (const auto& c : casos)
        EXPECT_EQ(CorSituacao(QString::fromLatin1(c.status)), c.cor) << c.status;
}

// Goes through three situations in turn: the empty form, an invoice being edited, and a saved one
// being browsed. Rights matter for the record buttons in the empty form, but during an edit those
// are off even with every right.
TEST_F(InvoiceFormRulesTest, TheButtonsFollowTheStateTheRightsTheKindAndTheStatus)
{
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = todos.VisualizaLog = true;
    users::Rights nenhum;

    // The empty form: records only by the rights; nothing to send.
    dm->LocalizarRegistro(0);
    BotoesNota b = EstadoBotoes(*dm, todos);
    EXPECT_TRUE(b.Incluir && b.Editar && b.Excluir && b.Localizar && b.Sair && b.VerLog);
    EXPECT_FALSE(b.Gravar || b.Cancelar || b.Cabecalho || b.IncluirItem || b.NFe);
    // Leaving the window needs no right, so Sair stays on for a user who has none.
    b = EstadoBotoes(*dm, nenhum);
    EXPECT_FALSE(b.Incluir || b.Editar || b.Excluir || b.Localizar || b.VerLog);
    EXPECT_TRUE(b.Sair);

    // Editing a goods invoice.
    novaNota();
    b = EstadoBotoes(*dm, todos);
    EXPECT_FALSE(b.Incluir || b.Editar || b.Excluir || b.Localizar || b.Sair || b.NFe);
    EXPECT_TRUE(b.Gravar && b.Cancelar && b.Cabecalho && b.IncluirItem);
    // An import invoice takes no items by hand, so IncluirItem goes off and the import totals come
    // on.
    h().setValue("NF_TIPO", "I");
    b = EstadoBotoes(*dm, todos);
    EXPECT_FALSE(b.IncluirItem);
    EXPECT_TRUE(b.TotaisImportacao);

    // Browsing a saved invoice: NF-e with a number; status 4 stops the state files.
    h().setValue("NF_TIPO", "M");
    h().setValue("NF_STATUS", "4");
    gravar();
    dm->LocalizarRegistro(dm->registroNota());
    b = EstadoBotoes(*dm, todos);
    EXPECT_TRUE(b.NFe);
    EXPECT_FALSE(b.NFeEstados);
    // The update goes straight to the table, so the invoice must be located again before
    // EstadoBotoes can see the new status.
    exec("update NOTASAIDA set NF_STATUS = '1'");
    dm->LocalizarRegistro(dm->registroNota());
    EXPECT_TRUE(EstadoBotoes(*dm, todos).NFeEstados);
    // An invoice numbered 0 counts as not numbered, so there is nothing to send as NF-e.
    exec("update NOTASAIDA set NF_NUMERO = 0");
    dm->LocalizarRegistro(dm->registroNota());
    EXPECT_FALSE(EstadoBotoes(*dm, todos).NFe);
}

// The totals are read-only only when three things hold: the invoice is being edited, it has an
// item, and it is neither consigned nor complementary.
TEST_F(InvoiceFormRulesTest, TotalsAreComputedOnlyWhileItemsExistUnlessConsignedOrComplementary)
{
    novaNota();
    EXPECT_FALSE(TotaisSomenteLeitura(*dm));  // no items yet
    adicionarItem({});
    EXPECT_TRUE(TotaisSomenteLeitura(*dm));
    for (const char* marca : {"NF_CONSIGNACAO", "NF_COMPLEMENTAR"}) {
        h().setValue(QString::fromLatin1(marca), "S");
        EXPECT_FALSE(TotaisSomenteLeitura(*dm)) << marca;
        // Set back to N so that the second flag is tested on its own.
        h().setValue(QString::fromLatin1(marca), "N");
    }
    gravar();
    dm->LocalizarRegistro(dm->registroNota());
    EXPECT_FALSE(TotaisSomenteLeitura(*dm));  // browsing
}

// Products: 10 has no print flags, 11 prints description and complement,
// 12 prints its three extra lines, 13 says 'N' to everything.
class BodyLinesTest : public InvoiceFormRulesTest {
protected:
    // The flags of product 10 stay null, which differs from the 'N' of product 13: the first still
    // prints one line, the second none.
    void SetUp() override
    {
        InvoiceFormRulesTest::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (10, '0001', '000010')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_IMPDESC, PR_IMPCOMPDESC) "
             "values (11, '0001', '000011', 'S', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_IMPDESC, PR_IMPCOMPDESC, PR_IMPDESCTEC) "
             "values (12, '0001', '000012', 'N', 'N', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_IMPDESC, PR_IMPCOMPDESC, PR_IMPDESCTEC) "
             "values (13, '0001', '000013', 'N', 'N', 'N')");
        // Each PRDDESCRICAO row is one extra line, so product 12 takes three although its
        // description and complement are off.
        for (int i = 0; i < 3; ++i)
            exec("insert into PRDDESCRICAO (PR_REGISTRO) values (12)");
    }
    // Adds one item to the invoice being edited. The lambda sets the fields on the new item's row,
    // with no discount unless one is given.
    void item(int produto, const char* desconto = "0")
    {
        adicionarItem({}, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", produto);
            it.setValue("IT_ALQDESCONTO", dec(desconto));
        });
    }
};

// Product 999 is not registered and still takes one line, as a product without flags does.
TEST_F(BodyLinesTest, EachItemTakesTheLinesItsProductPrints)
{
    const struct {
        int produto;
        int linhas;
    } casos[] = {{10, 1}, {11, 2}, {12, 3}, {13, 0}, {999, 1}};
    for (const auto& c : casos) {
        novaNota();
        item(c.produto);
        EXPECT_EQ(ContarLinhasItens(*dm), c.linhas) << c.produto;
        // Leaves the unsaved invoice so that the next case starts with its own single item.
        dm->LocalizarRegistro(0);
    }
}

// Two plain items make 2 lines. Layout 29 adds one for the item with a discount, and an invoice
// discount adds one except on layout 27, so layout 29 with both comes to 2 + 1 + 1 = 4.
TEST_F(BodyLinesTest, DiscountsTakeLinesByLayout)
{
    const struct {
        const char* layout;
        const char* descontoNota;
        int linhas;
    } casos[] = {
        {"1", "0", 2},   // two plain items
        {"29", "0", 3},  // the discounted item prints its discount
        {"1", "5", 3},   // the invoice discount
        {"27", "5", 2},  // not on layout 27
        {"29", "5", 4},
    };
    for (const auto& c : casos) {
        f().LayoutNota = QString::fromLatin1(c.layout);
        novaNota();
        // Only the first of the two items has a discount, so layout 29 gains one line and not two.
        item(10, "10");
        item(10);
        h().setValue("NF_VLRDESCNOTA", dec(c.descontoNota));
        EXPECT_EQ(ContarLinhasItens(*dm), c.linhas) << c.layout << " " << c.descontoNota;
        EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 2);  // the cursor stays
        dm->LocalizarRegistro(0);
    }
}

// The item discount and the free zone discount take one line each, and a separator line is added:
// 20 - 2 - 1 = 17 lines left.
TEST_F(BodyLinesTest, ItemAndFreeZoneDiscountsLeaveTheBodyLessThree)
{
    f().TotalLinhasCorpo = 20;
    notaGravada([&] {
        h().setValue("NF_VLRDESCITEN", dec("3"));
        h().setValue("NF_VLRICMSZONA", dec("1.5"));
    });
    ContarLinhasDesconto(*dm);
    CalcularLinhasLivres(*dm);
    EXPECT_EQ(f().LinhasDesconto, 2);
    EXPECT_EQ(f().LinhaSeparadora, 1);
    EXPECT_EQ(f().LinhasLivres, 17);

    // The next invoice without discounts has no separator line left over.
    exec("update NOTASAIDA set NF_VLRDESCITEN = 0, NF_VLRICMSZONA = 0");
    // The form state outlives the invoice, so this second count shows that the separator is set
    // back to 0 and not just left from the first.
    dm->LocalizarRegistro(dm->registroNota());
    ContarLinhasDesconto(*dm);
    CalcularLinhasLivres(*dm);
    EXPECT_EQ(f().LinhasDesconto, 0);
    EXPECT_EQ(f().LinhaSeparadora, 0);
    EXPECT_EQ(f().LinhasLivres, 20);

    // Stamp lines with their separator.
    f().LinhasCarimbos = 4;
    // Four stamp lines and one separator leave 20 - 4 - 1 = 15.
    ContarLinhasDesconto(*dm);
    CalcularLinhasLivres(*dm);
    EXPECT_EQ(f().LinhasLivres, 15);
}

// Opening a stored invoice fills what the header shows from the registries.
TEST_F(InvoiceFormRulesTest, OpeningAnInvoiceShowsItsPartyOperationSellersAndLookups)
{
    // The seller's code is stored as the number 3 and shown in five digits as 00003. The carrier's
    // 12 likewise becomes 00012, while codes stored as text, such as 030, are shown unchanged.
    exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (13, '0001', 3, 'BRUNO')");
    exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1) "
         "values (2, '0001', '7101', 'EXPORTACAO', 1, 2)");
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) values (4, '030', 'TRINTA DIAS')");
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (6, 12, 'RAPIDO')");
    exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA' where NO_REGISTRO = 1");
    exec("update CLIENTES set CL_REDUZIDO = '00001' where CFCODIGO = 1");
    // Only register numbers are saved on the invoice. AbrirNota has to look up the codes and names
    // for them.
    const int id = notaGravada([&] {
        h().setValue("OD_REGISTRO", 2);
        h().setValue("VE_REGISTRO3", 13);
        h().setValue("FO_REGISTRO", 4);
        h().setValue("TR_REGISTRO", 6);
    });
    AbrirNota(*dm, id);
    const CabecalhoTela& t = f().tela;
    EXPECT_EQ(t.tipoParceiro, 0);
    EXPECT_EQ(t.codigoParceiro, "00001");
    EXPECT_EQ(t.nomeParceiro, "CLIENTE");
    EXPECT_EQ(t.ufParceiro, "RJ");
    EXPECT_EQ(t.codigoOperacao, "7101");
    EXPECT_EQ(t.descricaoOperacao, "EXPORTACAO");
    EXPECT_TRUE(t.mostrarLocalEmbarque);
    // The second nature comes from NO_REGISTRO1 of the operation, and is kept as text.
    EXPECT_EQ(f().NaturezasOperacao[1], "2");
    EXPECT_TRUE(t.mostrarVendedores);
    // VE_REGISTRO3 is the third seller of the invoice, hence index 2.
    EXPECT_EQ(t.vendedores[2].codigo, "00003");
    EXPECT_EQ(t.vendedores[2].descricao, "BRUNO");
    EXPECT_EQ(t.codigoFormaPagto, "030");
    EXPECT_EQ(t.descricaoFormaPagto, "TRINTA DIAS");
    EXPECT_EQ(t.codigoTransportadora, "00012");
    EXPECT_EQ(t.descricaoTransportadora, "RAPIDO");
    EXPECT_EQ(t.codigoNatureza, "5102");
    EXPECT_EQ(t.descricaoNatureza, "VENDA");
    EXPECT_EQ(TipoNotaModulo(), "M");
    EXPECT_TRUE(f().notaMercantil);

    // Id 0: nothing is shown.
    AbrirNota(*dm, 0);
    // Opening id 0 must also wipe what the previous invoice left on the screen state, and
    // TipoNotaModulo() falls from "M" to empty with it.
    EXPECT_EQ(dm->registroNota(), 0);
    EXPECT_TRUE(f().tela.nomeParceiro.isEmpty());
    EXPECT_TRUE(f().tela.codigoOperacao.isEmpty());
    EXPECT_TRUE(f().tela.vendedores[2].codigo.isEmpty());
    EXPECT_EQ(TipoNotaModulo(), "");
}

TEST_F(InvoiceFormRulesTest, TheWalkInClientsInvoiceShowsTheNameAndStateTypedOnIt)
{
    exec("update CLIENTES set CL_REDUZIDO = '00001' where CFCODIGO = 1");
    // Naming client 1 under CFCODIGO in the company configuration makes it the walk-in client. The
    // name and state then come from the invoice itself, and only the code still comes from the
    // client's record.
    configuracaoEmpresa().codigos.insert("CFCODIGO", 1);
    const int id = notaGravada([&] {
        h().setValue("NF_RAZAO", "JOAO DA SILVA");
        h().setValue("NF_ESTADO", "MG");
    });
    AbrirNota(*dm, id);
    // tipoParceiro is 0 for a registered client, 1 for a supplier and 2 for the walk-in client.
    EXPECT_EQ(f().tela.tipoParceiro, 2);
    EXPECT_FALSE(f().tela.codigoParceiroHabilitado);
    EXPECT_EQ(f().tela.nomeParceiro, "JOAO DA SILVA");
    EXPECT_EQ(f().tela.ufParceiro, "MG");
    EXPECT_EQ(f().tela.codigoParceiro, "00001");
}

TEST_F(InvoiceFormRulesTest, ASupplierInvoiceShowsTheSupplierAndItsBuyer)
{
    exec("insert into FORNECEDORES (CFCODIGO, FO_REDUZIDO, FO_RAZAO, FO_EST) values (20, '00020', 'FORNECE', 'PR')");
    exec("insert into COMPRADORES (CO_REGISTRO, CO_CODIGO, CO_DESCRICAO) values (7, '007', 'MARIA')");
    const int id = notaGravada([&] {
        h().setValue("NF_TIPO_CLI_FOR", "F");
        h().setValue("CFCODIGO", 20);
        // On a supplier invoice VE_REGISTRO is looked up in COMPRADORES and not among the sellers,
        // so the window shows the buyer and hides the sellers.
        h().setValue("VE_REGISTRO", 7);
    });
    AbrirNota(*dm, id);
    EXPECT_EQ(f().tela.tipoParceiro, 1);
    EXPECT_EQ(f().tela.nomeParceiro, "FORNECE");
    EXPECT_EQ(f().tela.ufParceiro, "PR");
    EXPECT_TRUE(f().tela.mostrarComprador);
    EXPECT_FALSE(f().tela.mostrarVendedores);
    EXPECT_EQ(f().tela.descricaoComprador, "MARIA");
    EXPECT_TRUE(f().usoConsumo);
}

// The titles come back by due date: B is stored first, but A falls due on 10 October, ten days
// earlier, and leads the list. Title X belongs to invoice 999 and must not appear.
TEST_F(InvoiceFormRulesTest, TheTitlesOfTheInvoiceComeFromItsPartysTable)
{
    const int id = notaGravada();
    exec(QStringLiteral("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_DUPLICATA, TI_DTAVENCIMENTO) "
                        "values (1, '0001', %1, 'B', '2024-10-20')").arg(id));
    exec(QStringLiteral("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_DUPLICATA, TI_DTAVENCIMENTO) "
                        "values (2, '0001', %1, 'A', '2024-10-10')").arg(id));
    exec("insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_DUPLICATA) values (3, '0001', 999, 'X')");
    const QList<QVariantMap> t = TitulosDaNota(*dm);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].value("TI_DUPLICATA").toString(), "A");
    EXPECT_EQ(t[1].value("TI_DUPLICATA").toString(), "B");
}

}  // namespace
}  // namespace kv::test
