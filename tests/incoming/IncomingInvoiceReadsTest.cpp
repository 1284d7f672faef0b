// What the incoming invoice's windows read back of a stored invoice and of
// the company's settings, on the real engine: the invoice and its items as
// the invoice's own save wrote them.

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/ConsultasItemEntrada.h"
#include "db/DatabaseError.h"
#include "registries/SupplierProducts.h"
#include "support/LoggedUserSession.h"
#include "support/QStringPrinting.h"
#include "ui/TKvQuery.h"
#include "NotaEntradaFixture.h"

#include <optional>

namespace kv::test {
namespace {

using namespace incoming;

class IncomingInvoiceReadsTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        session_.emplace(7);
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (4, "
             "'060', 'COBRADO ANTERIORMENTE', '3', 'S')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (5, "
             "'000', 'TRIBUTADA', '1', 'N')");
    }
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    std::optional<LoggedUserSession> session_;
};

// A stored invoice shown again: every code and description from the keys
// the save wrote, an empty key (no carrier) as nothing rather than "0".
TEST_F(IncomingInvoiceReadsTest, AStoredHeaderShowsTheCodesAndDescriptionsOfItsKeys)
{
    const int nota = gravarNotaEntrada(45, QDateTime(QDate(2024, 3, 10), QTime(9, 0)),
                                       QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "3", {{1, "2", "10"}});
    ASSERT_GT(nota, 0);
    dm().Abrir(nota);
    CabecalhoNotaEntrada c;
    LerCabecalhoGravado(dm(), c);
    EXPECT_EQ(QStringList({c.operacao, c.descricaoOperacao, c.integra}), QStringList({"1", "COMPRA", "S"}));
    EXPECT_EQ(QStringList({c.fornecedor, c.fantasia, c.ufFornecedor, c.documentoFornecedor}),
              QStringList({"00003", "ACME", "SP", "11222333000144"}));
    EXPECT_EQ(c.fornecedorLido, 3);
    EXPECT_EQ(QStringList({c.formaPagto, c.descricaoFormaPagto}), QStringList({"1", "30/60/90"}));
    EXPECT_EQ(c.qtdParcelas, 3);
    EXPECT_EQ(c.intervaloDias, 30);
    EXPECT_EQ(QStringList({c.natureza, c.descricaoNatureza}), QStringList({"1102", "COMPRA"}));
    EXPECT_FALSE(c.devolucao);
    EXPECT_EQ(QStringList({c.filial, c.razaoFilial}), QStringList({"0001", "MATRIZ"}));
    EXPECT_EQ(QStringList({c.transportadora, c.nomeTransportadora}), QStringList({"", ""}));

    // The change log reads the stored row, audited by its key.
    const std::unique_ptr<ui::TKvQuery> log = ConsultaLogNotaEntrada(nota);
    ASSERT_FALSE(log->isEmpty());
    EXPECT_EQ(log->field(QStringLiteral("NF_NUMERO")).asInteger(), 45);
    EXPECT_EQ(log->PrimaryKeys, QStringList{QStringLiteral("NF_REGISTRO")});

    // A new invoice stores no key yet: every code reads blank.
    dm().Abrir(0);
    CabecalhoNotaEntrada nova;
    LerCabecalhoGravado(dm(), nova);
    EXPECT_EQ(QStringList({nova.operacao, nova.fornecedor, nova.formaPagto, nova.transportadora, nova.natureza}),
              QStringList({"", "", "", "", ""}));
}

// The item editor shows a stored item's ICMS situation from the key the
// save kept, and whether a typed situation carries substitution.
TEST_F(IncomingInvoiceReadsTest, AStoredItemsIcmsSituationAndItsSubstitution)
{
    ItemDeNota item{1, "1", "10"};
    item.situacaoIcms = 4;
    const int nota = gravarNotaEntrada(46, QDateTime(QDate(2024, 3, 10), QTime(9, 0)),
                                       QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "3", {item});
    ASSERT_GT(nota, 0);
    const int guardada = scalar(QStringLiteral("select RTC_REGISTRO from NOTAENTRADAITENS where NF_REGISTRO = %1")
                                    .arg(nota))
                             .toInt();
    const SituacaoIcmsItem s = SituacaoIcmsPorRegistro(guardada);
    EXPECT_EQ(QStringList({s.codigo, s.tipo, s.descricao}), QStringList({"060", "3", "COBRADO ANTERIORMENTE"}));
    for (int registro : {0, 99}) {
        const SituacaoIcmsItem nenhuma = SituacaoIcmsPorRegistro(registro);
        EXPECT_EQ(nenhuma.codigo + nenhuma.tipo + nenhuma.descricao, "") << registro;
    }

    const std::pair<const char*, bool> casos[] = {{"060", true}, {" 060 ", true}, {"000", false}, {"999", false},
                                                  {"", false}};
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(SituacaoIcmsComSubstituicao(QLatin1String(codigo)), esperado) << codigo;
}

// The company's preferences: the product search's choice is kept for the
// current company only; the account flag is the product company's.
TEST_F(IncomingInvoiceReadsTest, TheCompanysItemPreferences)
{
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
    exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO, CO_PRODFORN, FLGCCSP) values (2, "
         "'0002', '/', 'N', 'S')");
    EXPECT_FALSE(ProdutosDoFornecedorPreferidos());
    GuardarProdutosDoFornecedorPreferidos(true);
    EXPECT_TRUE(ProdutosDoFornecedorPreferidos());
    EXPECT_EQ(scalar("select CO_PRODFORN from CODIGOS where CECODEMP = '0002'").toString(), "N");
    GuardarProdutosDoFornecedorPreferidos(false);
    EXPECT_FALSE(ProdutosDoFornecedorPreferidos());

    EXPECT_FALSE(ItemTomaContaContabil());  // its own register, no flag
    exec("update EMPRESAS set EM_PRODUTOCOD = '0002' where CECODEMP = '0001'");
    EXPECT_TRUE(ItemTomaContaContabil());
}

// The supplier's product chosen by its PR_CODIGO comes back in the code
// column the company types; a column that names no code reads nothing.
TEST_F(IncomingInvoiceReadsTest, TheChosenProductInTheTypedCodeColumn)
{
    exec("update PRODUTOS set PR_CHAVE01 = 'AB-12', PR_BARRAS = '7891234567895' where PR_REGISTRO = 1");
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"000001", "Pr_Chave01", "AB-12"},      {"000001", "PR_BARRAS", "7891234567895"},
        {"000001", "PR_CODIGO", "000001"},      {"000002", "PR_CHAVE01", ""},
        {"000001", "PR_DESCRICAO", ""},         {"000001", "PR_CODIGO from PRODUTOS --", ""},
        {"", "PR_CODIGO", ""}};
    for (const auto& [codigo, coluna, esperado] : casos)
        EXPECT_EQ(CodigoProdutoNaColuna(QLatin1String(codigo), QLatin1String(coluna)), esperado) << coluna;
}

// The supplier register's product page: the last invoice item and the
// stock come from what the invoice's save wrote; a failing stock routine
// reaches the caller instead of leaving a blank that looks like no stock.
TEST_F(IncomingInvoiceReadsTest, TheSuppliersProductFiguresComeFromTheSavedInvoice)
{
    ASSERT_GT(gravarNotaEntrada(45, QDateTime(QDate(2024, 3, 10), QTime(9, 0)),
                                QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "3", {{1, "2", "10"}}),
              0);
    const int ultima = gravarNotaEntrada(46, QDateTime(QDate(2024, 3, 12), QTime(9, 0)),
                                         QDateTime(QDate(2024, 3, 11), QTime(0, 0)), "3", {{1, "3", "11.5"}});
    ASSERT_GT(ultima, 0);
    registries::SupplierProducts lista;
    lista.abrir(3, QStringLiteral("PR_CODIGO"));  // the link the invoice's save made
    ASSERT_EQ(lista.produtos().size(), 1);
    lista.calcular();
    const registries::ProdutoFornecedor& p = lista.produtos().at(0);
    EXPECT_EQ(dec(p.quantidadeUltimaCompra.toString().toLatin1().constData()), dec("3"));
    EXPECT_EQ(dec(p.valorUltimaCompra.toString().toLatin1().constData()), dec("11.5"));
    EXPECT_EQ(p.ultimaCompra.toDate(), QDate(2024, 3, 12));
    EXPECT_EQ(p.quantidadeEstoque.toDouble(), 5.0);

    exec("alter procedure SP_SALDO_PRODUTO (PR_REGISTRO integer, DATA timestamp) returns (QTDE double precision, "
         "VALOR numeric(18,4)) as begin QTDE = 1 / (PR_REGISTRO - PR_REGISTRO); suspend; end");
    EXPECT_THROW(lista.calcular(), db::DatabaseError);
}

}  // namespace
}  // namespace kv::test
