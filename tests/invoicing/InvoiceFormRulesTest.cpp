#include "CabecalhoFixture.h"

#include "invoicing/ConfiguracaoNota.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/SituacaoNota.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace invoicing;

class InvoiceFormRulesTest : public CabecalhoTest {
protected:
    NotaSaidaFormState& f() { return dm->formulario; }
    // A saved invoice opened for browsing.
    int notaGravada(const std::function<void()>& mais = {})
    {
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
    exec("update EMPRESAS set EM_CERTIFICADO1 = ' LOTE 1 ', EM_CERTIFICADO2 = 'LOTE 2'");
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
    b = EstadoBotoes(*dm, nenhum);
    EXPECT_FALSE(b.Incluir || b.Editar || b.Excluir || b.Localizar || b.VerLog);
    EXPECT_TRUE(b.Sair);

    // Editing a goods invoice.
    novaNota();
    b = EstadoBotoes(*dm, todos);
    EXPECT_FALSE(b.Incluir || b.Editar || b.Excluir || b.Localizar || b.Sair || b.NFe);
    EXPECT_TRUE(b.Gravar && b.Cancelar && b.Cabecalho && b.IncluirItem);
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
    exec("update NOTASAIDA set NF_STATUS = '1'");
    dm->LocalizarRegistro(dm->registroNota());
    EXPECT_TRUE(EstadoBotoes(*dm, todos).NFeEstados);
    exec("update NOTASAIDA set NF_NUMERO = 0");
    dm->LocalizarRegistro(dm->registroNota());
    EXPECT_FALSE(EstadoBotoes(*dm, todos).NFe);
}

TEST_F(InvoiceFormRulesTest, TotalsAreComputedOnlyWhileItemsExistUnlessConsignedOrComplementary)
{
    novaNota();
    EXPECT_FALSE(TotaisSomenteLeitura(*dm));  // no items yet
    adicionarItem({});
    EXPECT_TRUE(TotaisSomenteLeitura(*dm));
    for (const char* marca : {"NF_CONSIGNACAO", "NF_COMPLEMENTAR"}) {
        h().setValue(QString::fromLatin1(marca), "S");
        EXPECT_FALSE(TotaisSomenteLeitura(*dm)) << marca;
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
        for (int i = 0; i < 3; ++i)
            exec("insert into PRDDESCRICAO (PR_REGISTRO) values (12)");
    }
    void item(int produto, const char* desconto = "0")
    {
        adicionarItem({}, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", produto);
            it.setValue("IT_ALQDESCONTO", dec(desconto));
        });
    }
};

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
        dm->LocalizarRegistro(0);
    }
}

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
        item(10, "10");
        item(10);
        h().setValue("NF_VLRDESCNOTA", dec(c.descontoNota));
        EXPECT_EQ(ContarLinhasItens(*dm), c.linhas) << c.layout << " " << c.descontoNota;
        EXPECT_EQ(itens().field("IT_NUMERO").asInteger(), 2);  // the cursor stays
        dm->LocalizarRegistro(0);
    }
}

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
    dm->LocalizarRegistro(dm->registroNota());
    ContarLinhasDesconto(*dm);
    CalcularLinhasLivres(*dm);
    EXPECT_EQ(f().LinhasDesconto, 0);
    EXPECT_EQ(f().LinhaSeparadora, 0);
    EXPECT_EQ(f().LinhasLivres, 20);

    // Stamp lines with their separator.
    f().LinhasCarimbos = 4;
    ContarLinhasDesconto(*dm);
    CalcularLinhasLivres(*dm);
    EXPECT_EQ(f().LinhasLivres, 15);
}

}  // namespace
}  // namespace kv::test
