/*
 * Exercises the product registry rules end to end: defaults and codes for a new product, save
 * checks, tax situation lookups, the save itself, stock figures, technical descriptions and
 * pictures. Cases that touch tables share one fixture, which selects a company, seeds the tax
 * situations and creates the three data sets that ProductRecord::gravar takes. Such a case
 * typically inserts its rows, calls novo() to get a valid product being inserted, changes a field
 * or two and compares the outcome with literal values or a query. Order matters there, because
 * novo() proposes the product code from the rows present at that moment. Cases on pure functions
 * use plain TEST without the fixture.
 */
#include "support/StockPostings.h"
#include "registries/ProductRules.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "registries/ProductPictures.h"
#include "registries/ProductRecord.h"
#include "registries/ProductStock.h"
#include "registries/TCampo.h"
#include "registries/TaxSituationLookups.h"
#include "registries/TechnicalDescription.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::registries {
namespace {

// The selected company 0001 keeps its products under the registry company 0009.
class ProductRulesTest : public test::DatabaseTest {
protected:
    // The base SetUp has to come first, since the inserts below go through its connection.
    // CECODEMP and EM_PRODUTOCOD differ on purpose: a rule that searches under the selected
    // company instead of the registry company finds the wrong rows and fails its test.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0009");
        // Register numbers differ from the codes so that a test can tell which of the two was
        // stored. Of the three rows, 010 alone has SUBSTITUICAO 'S' and so triggers the CEST
        // check.
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (2, '010', "
             "'Com ST', 'S')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (3, '004', "
             "'Quatro', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida "
             "tributada')");
        produto.reset(ProductRecord::criarQuProdutos(nullptr));
        descricao.reset(ProductRecord::criarQuPrdDescricao(nullptr));
        grade.reset(ProductRecord::criarQuProdutoGrade(nullptr));
    }
    // The data sets are released before the base class tears down the database they were used
    // with. The configuration is a shared object that outlives the fixture, so it is put back to
    // its default to keep company codes from leaking into later tests.
    void TearDown() override
    {
        produto.reset();
        descricao.reset();
        grade.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // A new product as Incluir starts it, with what the checks require.
    void novo()
    {
        // Register 0 is asked for because a new product has none yet. insert() must precede
        // novoProduto(), which writes its defaults into the row being inserted. The two tax codes
        // match rows seeded in SetUp, and 000 is without substitution, so the result passes
        // verificarGravacao as it stands.
        ProductRecord::abrirProdutos(*produto, ProductRules::empresaCadastro(), 0);
        produto->insert();
        ProductRules::novoProduto(*produto);
        produto->setValue("PR_DESCRICAO", "PARAFUSO");
        produto->setValue("RTC_CODIGO", "000");
        produto->setValue("RTI_CODIGO", "050");
    }
    std::unique_ptr<db::DataSet> produto, descricao, grade;
};

TEST_F(ProductRulesTest, NewProductDefaultsAndNextCodeOfTheRegistryCompany)
{
    // This is the one row that counts towards the next code: registry company 0009 and type P, so
    // 41 leads to 42. The two rows that follow have higher codes but differ in company (90) or in
    // type (70), and would give 91 or 71 if either filter were dropped.
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (1, '0009', '000041', 'P')");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (2, '0001', '000090', 'P')");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (3, '0009', '000070', 'S')");
    novo();
    // The proposal is not padded yet; padding to six digits is the job of codigoPadronizado.
    EXPECT_EQ(produto->value("PR_CODIGO").toString(), QStringLiteral("42"));
    const std::pair<const char*, QVariant> esperados[] = {
        {"PR_SITUACAO", "A"},  {"PR_TIPOPRODUTO", "R"}, {"PR_MOV_ESTOQUE", "S"}, {"PR_EAN", 1},
        {"PR_TIPOVENDA", "Q"}, {"PR_UNDCOMPRA", "UN"},  {"PR_UNDVENDA", "UN"},
    };
    // Both sides are compared as text, so the number 1 expected for PR_EAN matches whatever type
    // the column returns.
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(produto->value(campo).toString(), valor.toString()) << campo;
    EXPECT_EQ(produto->value("PR_DTACADASTRO").toDate(), QDate::currentDate());
}

TEST_F(ProductRulesTest, CodePaddingAndCheckDigit)
{
    const std::pair<const char*, const char*> codigos[] = {
        {"57", "000057"}, {" 123456 ", "123456"}, {"ABC", "000000"}, {"0", "000000"}};
    // Surrounding blanks are trimmed, and text that is not a number counts as zero, hence ABC
    // gives 000000.
    for (const auto& [digitado, padrao] : codigos)
        EXPECT_EQ(ProductRules::codigoPadronizado(digitado), QString::fromLatin1(padrao)) << digitado;
    // Blank input gives no value at all, which keeps "nothing typed" distinct from a typed 0.
    EXPECT_FALSE(ProductRules::codigoPadronizado("  "));
    // Digits weighted 1..6, modulo 11, 10 giving 0.
    const std::pair<const char*, const char*> digitos[] = {{"000057", "1"}, {"000009", "0"}, {"000001", "6"},
                                                           {"123456", "3"}, {"000000", "0"}, {"100000", "1"},
                                                           {"000010", "5"}};
    // Worked through: 000057 gives 5*5 + 7*6 = 67, and 67 modulo 11 is 1. 000009 gives 9*6 = 54,
    // whose remainder 10 becomes 0. 123456 gives 1+4+9+16+25+36 = 91, remainder 3.
    for (const auto& [codigo, digito] : digitos)
        EXPECT_EQ(CalcularDigito(codigo), QString::fromLatin1(digito)) << codigo;
}

TEST_F(ProductRulesTest, DuplicateCodeAndAlternativeKeysLookInTheRegistryCompany)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE02, PR_TIPO) values (1, '0009', "
         "'000005', 'K2', 'P')");
    // Held by the selected company rather than the registry company, so neither its code nor its
    // key may count as taken.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE02, PR_TIPO) values (2, '0001', "
         "'000006', 'K9', 'P')");
    EXPECT_TRUE(ProductRules::codigoExiste("000005"));
    EXPECT_FALSE(ProductRules::codigoExiste("000006"));
    // The last argument is the register of the product being edited. Empty means a new product, so
    // a match on any row is a duplicate; with 1, the row that owns K2 is left out.
    EXPECT_TRUE(ProductRules::chaveAlternativaExiste("PR_CHAVE02", "K2", {}));
    EXPECT_FALSE(ProductRules::chaveAlternativaExiste("PR_CHAVE02", "K2", 1));  // the product itself
    EXPECT_FALSE(ProductRules::chaveAlternativaExiste("PR_CHAVE02", "K9", {}));
    // The column argument must be exactly a key column. Anything longer gives false, even though
    // K2 is present.
    EXPECT_FALSE(ProductRules::chaveAlternativaExiste("PR_CHAVE02 or 1=1", "K2", {}));
}

TEST_F(ProductRulesTest, SaveChecksInOrderWithTheirTabs)
{
    novo();
    struct Caso {
        const char* campo;
        const char* mensagem;
        ProductRules::Aba aba;
        bool aviso;
    };
    // Each row blanks one more field; the first failing check wins.
    const Caso casos[] = {
        {"PR_UNDVENDA", "Informe uma Unidade de Venda.", ProductRules::Aba::Pedidos, false},
        {"PR_UNDCOMPRA", "Informe uma Unidade de Compra.", ProductRules::Aba::Compras, false},
        {"RTC_CODIGO", "Situação Tributária de ICMS não informada!", ProductRules::Aba::Pedidos, false},
        {"RTI_CODIGO", "Situação Tributária de IPI não informada!", ProductRules::Aba::Pedidos, false},
    };
    // All four fields are blanked before the first check. The next loop then repairs them one at a
    // time, so each pass must report the following field. The rows of casos therefore have to stay
    // in the order in which verificarGravacao tests the fields.
    for (const Caso& c : casos)
        produto->setValue(c.campo, QString());
    for (const Caso& c : casos) {
        const auto f = ProductRules::verificarGravacao(*produto, {});
        ASSERT_TRUE(f) << c.campo;
        EXPECT_EQ(f->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->aba, c.aba) << c.campo;
        EXPECT_EQ(f->campo, QString::fromLatin1(c.campo));
        // The repaired codes exist in the seeded tables, and 000 is without substitution, so the
        // CEST check does not cut in before the remaining rows are reached.
        produto->setValue(c.campo, QString::fromLatin1(strcmp(c.campo, "RTC_CODIGO") == 0   ? "000"
                                                       : strcmp(c.campo, "RTI_CODIGO") == 0 ? "050"
                                                                                            : "UN"));
    }
    EXPECT_FALSE(ProductRules::verificarGravacao(*produto, {}));
}

TEST_F(ProductRulesTest, CestRequiredUnderSubstitutionOnEitherSide)
{
    novo();
    // The closing exclamation marks and the trailing space are part of the compared text.
    const QString msg =
        QString::fromUtf8("Produto com Situação Tributária precisa de um código CEST Válido!!! ");
    // The second argument is the purchase side ICMS code, while the sale side still holds 000 from
    // novo(). Only the purchase side is under substitution here, so the entry CEST is the field
    // reported.
    auto f = ProductRules::verificarGravacao(*produto, "010");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem, msg);
    EXPECT_TRUE(f->aviso);
    EXPECT_EQ(f->campo, QStringLiteral("PR_ENT_CEST"));
    produto->setValue("PR_ENT_CEST", "0100100");
    EXPECT_FALSE(ProductRules::verificarGravacao(*produto, "010"));
    // With both sides under substitution and the entry CEST already filled, the check moves on to
    // the sale side field.
    produto->setValue("RTC_CODIGO", "010");
    f = ProductRules::verificarGravacao(*produto, "010");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->campo, QStringLiteral("PR_SAI_CEST"));
}

TEST_F(ProductRulesTest, TaxSituationCodesNormalisePerSide)
{
    struct Caso {
        const char* digitado;
        const char* compra;
        const char* venda;
    };
    // The purchase side reads the text as a number, so A1 and blank both become 000. The sale side
    // only fills with zeros on the left, which keeps the letter in 0A1 and leaves blank as blank.
    const Caso casos[] = {{"4", "004", "004"}, {"A1", "000", "0A1"}, {"10", "010", "010"}, {"", "000", ""}};
    for (const Caso& c : casos) {
        EXPECT_EQ(TaxSituationLookups::codigoNumerico(c.digitado, 3), QString::fromLatin1(c.compra))
            << c.digitado;
        EXPECT_EQ(TaxSituationLookups::codigoCompletado(c.digitado, 3), QString::fromLatin1(c.venda))
            << c.digitado;
    }
    EXPECT_EQ(TaxSituationLookups::codigoCompletado("1", 2), QStringLiteral("01"));
    // The lookup needs the full three digits: 4 becomes 004, which is the seeded row Quatro.
    ASSERT_TRUE(TaxSituationLookups::icms(TaxSituationLookups::codigoNumerico("4", 3)));
    EXPECT_EQ(TaxSituationLookups::icms("004")->descricao, QStringLiteral("Quatro"));
    EXPECT_TRUE(TaxSituationLookups::icms("010")->substituicao);
    EXPECT_FALSE(TaxSituationLookups::icms("0A1"));
}

TEST_F(ProductRulesTest, SaveNewProductWithDescriptionAndGridInOneGo)
{
    // With 000001 present, novo() proposes 2. This row must be inserted before that call and the
    // rival 000002 after it, otherwise no clash would arise at save time.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (50, '0009', '000001', "
         "'P')");
    novo();
    // The proposed code was taken by another workstation meanwhile.
    produto->setValue("PR_CODIGO", "000002");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (51, '0009', '000002', "
         "'P')");
    // Substitution on the sale side makes its CEST mandatory, so both are set together.
    produto->setValue("RTC_CODIGO", "010");
    produto->setValue("PR_SAI_CEST", "0100100");
    grade->setParam("Data1", 0);
    grade->open();
    for (int item = 0; item < 2; ++item) {
        grade->append();
        grade->setValue("GR_NUMERO", ProductRecord::proximoItemGrade(*grade) - 1);
        // Register 50 is the existing product used as the item. PR_REGISTRO, the owner, is left
        // unset because the new product has no key yet; the count at the end proves that gravar
        // fills it in.
        grade->setValue("GR_PRODUTO", 50);
        grade->setValue("GR_QUANTIDADE", 2.5);
        grade->post();
    }
    ProductRules::SituacoesCompra s;  // blank: taken from the sale side
    const int chave = ProductRecord::gravar(*produto, *descricao, *grade, {"LINHA 1", "LINHA 2"}, s);
    // The structure is passed by reference and comes back filled, so the caller sees the code that
    // was taken over from the sale side.
    EXPECT_EQ(s.icms, QStringLiteral("010"));
    // The clash moved the code on to 000003. ICM_REGISTRO holds the register 2 of code 010,
    // whereas IPI_REGISTRO holds the code 050 itself, not its register 1. PR_ENT_CEST was not set
    // above and comes from the sale side CEST. A null in any column would make the whole
    // concatenation null and fail the comparison.
    EXPECT_EQ(scalar(QStringLiteral(
                         "select CECODEMP || '|' || PR_TIPO || '|' || PR_CODIGO || '|' || ICM_REGISTRO "
                         "|| '|' || IPI_REGISTRO || '|' || PR_ENT_CEST from PRODUTOS where PR_REGISTRO = %1")
                         .arg(chave))
                  .toString(),
              QStringLiteral("0009|P|000003|2|050|0100100"));
    EXPECT_EQ(scalar(QStringLiteral("select list(PD_DESCRICAO, '/') from PRDDESCRICAO where PR_REGISTRO = %1")
                         .arg(chave))
                  .toString(),
              QStringLiteral("LINHA 1/LINHA 2"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PRODUTO_GRADE where PR_REGISTRO = %1").arg(chave))
                  .toInt(),
              2);
    EXPECT_EQ(produto->state(), db::DataSet::State::Browse);
}

TEST_F(ProductRulesTest, UnknownPurchaseSituationWritesNothingAndKeepsTheInsert)
{
    novo();
    // No ICMSTRIB row has code 999. Being filled in, it is not replaced by the sale side code and
    // has to be rejected.
    ProductRules::SituacoesCompra s{QStringLiteral("999"), QString()};
    try {
        ProductRecord::gravar(*produto, *descricao, *grade, {"X"}, s);
        FAIL() << "saved";
    } catch (const ProductRecord::SituacaoInvalida& e) {
        EXPECT_EQ(e.texto, QString::fromUtf8("A Situação Tributária ICMS informada é inválida!!!"));
    }
    // The row started by novo() lives only in the data set, so a count of zero proves that the
    // failed save left nothing behind in the table. The insert state and typed values survive, so
    // the user can correct the code and save again.
    EXPECT_EQ(scalar("select count(*) from PRODUTOS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from PRDDESCRICAO").toInt(), 0);
    EXPECT_EQ(produto->state(), db::DataSet::State::Insert);
    EXPECT_EQ(produto->value("PR_DESCRICAO").toString(), QStringLiteral("PARAFUSO"));
}

TEST_F(ProductRulesTest, ReferencedProductIsFound)
{
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (1, '0009', '000001', 'P')");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (2, '0009', '000002', 'P')");
    // The product's own PRODUTOS row does not count as a reference.
    EXPECT_FALSE(ProductRules::referenciado(1));
    exec("insert into PRDDESCRICAO (PR_REGISTRO, PD_DESCRICAO) values (1, 'A')");
    EXPECT_TRUE(ProductRules::referenciado(1));
    exec("insert into PRODUTO_GRADE (PR_REGISTRO, GR_NUMERO, GR_PRODUTO) values (5, 1, 2)");
    EXPECT_FALSE(ProductRules::referenciado(2));  // named as an item, not by PR_REGISTRO
}

TEST_F(ProductRulesTest, ExpenseAndRevenueCodesLookInTheirRegistryCompany)
{
    // A third company code, different from both 0001 and 0009, so that using either of the other
    // two settings for this lookup would miss.
    configuracaoEmpresa().EM_RECDESPCOD = QStringLiteral("0005");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (10, '0005', 1, 2, "
         "'FRETE')");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (11, '0001', 1, 3, "
         "'OUTRA')");
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (20, '0005', 4, 5, "
         "'VENDAS')");
    // The typed code splits into two numbers, 1 and 2, matched against DS_COD1 and DS_COD2.
    const auto d = ProductRules::codigoFinanceiro('D', "001.002");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->registro, 10);
    EXPECT_EQ(d->descricao, QStringLiteral("FRETE"));
    EXPECT_FALSE(ProductRules::codigoFinanceiro('D', "001.003"));  // another company's
    // The dot is optional: 004005 splits after three digits into 4 and 5. value_or avoids reading
    // an empty result if the lookup misses.
    EXPECT_EQ(ProductRules::codigoFinanceiro('R', "004005").value_or(ProductRules::Achado{}).registro, 20);
    // Separators without digits give no match.
    EXPECT_FALSE(ProductRules::codigoFinanceiro('R', "..."));
}

TEST_F(ProductRulesTest, SituationDates)
{
    novo();
    const QDateTime agora(QDate(2026, 3, 4), QTime(10, 0));
    ProductRules::aplicarSituacao(*produto, "A");
    // An active product carries 1899-12-30 at midnight, day zero of OLE dates, rather than a null.
    EXPECT_EQ(produto->value("PR_DATINA").toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    ProductRules::aplicarSituacao(*produto, "I", agora);
    EXPECT_EQ(produto->value("PR_DATINA").toDateTime(), agora);
    ProductRules::aplicarSituacao(*produto, "I", agora.addDays(5));
    EXPECT_EQ(produto->value("PR_DATINA").toDateTime(), agora);  // kept
}

TEST(TCampoTest, CodeColumnByKind)
{
    const std::pair<const char*, const char*> casos[] = {
        {"0", "PR_CODIGO"},  {"1", "PR_CODIGO"}, {"2", "PR_CHAVE01"}, {"3", "PR_CHAVE02"},
        {"4", "PR_CHAVE03"}, {"5", "PR_BARRAS"}, {"6", ""},           {"x", ""}};
    // 0 and 1 share the main code column, and an unknown kind gives an empty name instead of
    // falling back to a column.
    for (const auto& [tipo, coluna] : casos)
        EXPECT_EQ(TCampo::colunaDoTipo(tipo), QString::fromLatin1(coluna)) << tipo;
}

TEST(TechnicalDescriptionTest, LimitsTypingAndPasteSplit)
{
    auto l = TechnicalDescription::limites(true, 60, 20);
    EXPECT_EQ(l.colunas, 60);
    EXPECT_EQ(l.linhas, 20);
    // Each line counts its columns plus two characters for the line break: (60 + 2) * 20 = 1240.
    EXPECT_EQ(l.tamanhoMaximo(), 1240);
    // Without the limit flag, or with limits of zero as in the next call, 90 columns by 1000 lines
    // apply.
    l = TechnicalDescription::limites(false, 60, 20);
    EXPECT_EQ(l.colunas, 90);
    EXPECT_EQ(l.linhas, 1000);
    l = TechnicalDescription::limites(true, 0, 0);
    EXPECT_EQ(l.colunas, 90);
    EXPECT_EQ(l.linhas, 1000);

    const auto n = TechnicalDescription::limites(true, 60, 20);
    struct Caso {
        int linha, coluna;
        bool controle, aceita, acrescenta;
    };
    const Caso casos[] = {{20, 0, false, false, false}, {20, 0, true, false, false},
                          {3, 10, false, true, false},  {3, 60, true, true, false},
                          {3, 60, false, true, true},   {19, 60, false, false, false}};
    for (const Caso& c : casos) {
        const auto t = TechnicalDescription::tecla(n, c.linha, c.coluna, c.controle);
        EXPECT_EQ(t.aceita, c.aceita) << c.linha << "," << c.coluna;
        EXPECT_EQ(t.acrescentarLinha, c.acrescenta) << c.linha << "," << c.coluna;
    }

    const QString longa = QString(200, QLatin1Char('a'));
    auto r = TechnicalDescription::dividirColado({longa, "fim"}, 90);
    // The rest goes in front of the next line, which is cut in turn.
    EXPECT_EQ(r, (QStringList{QString(90, 'a'), QString(90, 'a'), QString(20, 'a') + "fim"}));
    // With no following line to join, the last 20 characters get a line of their own.
    r = TechnicalDescription::dividirColado({longa}, 90);
    EXPECT_EQ(r, (QStringList{QString(90, 'a'), QString(90, 'a'), QString(20, 'a')}));
    // Here the excess goes ahead of the full line: of 70 characters, the first 10 form a new line
    // and the last 60 stay together behind it.
    r = TechnicalDescription::dividirAposDelete({"x", QString(70, 'b')}, 1, 60);
    EXPECT_EQ(r, (QStringList{"x", QString(10, 'b'), QString(60, 'b')}));
}

TEST(ProductPicturesTest, SizeLimitAndViewingNames)
{
    // The limit is inclusive: exactly 51200 bytes pass and one more is too many.
    EXPECT_FALSE(ProductPictures::grandeDemais(QByteArray(50 * 1024, 'x')));
    EXPECT_TRUE(ProductPictures::grandeDemais(QByteArray(50 * 1024 + 1, 'x')));
    EXPECT_EQ(ProductPictures::mensagemTamanho(2),
              QString::fromUtf8("O tamanho da Imagem 2 é maior que 50Kb.\rA imagem não será salva!"));
    const std::pair<const char*, const char*> nomes[] = {{"C:\\Projetos\\peca.dwg", "peca.dwg"},
                                                         {"/home/x/planta.pdf", "planta.pdf"},
                                                         {"..\\..\\win.ini", "win.ini"},
                                                         {"C:\\a\\..", nullptr},
                                                         {"C:\\virus.EXE", nullptr},
                                                         {"run.bat", nullptr},
                                                         {"", nullptr},
                                                         {"c:relatorio.txt", "crelatorio.txt"}};
    // A null name means the origin must be refused. Both kinds of slash separate folders, a bare
    // .. is no file name, the extension check ignores case, and a colon is dropped from what
    // remains.
    for (const auto& [origem, nome] : nomes) {
        const auto r = ProductPictures::nomeParaVisualizar(origem);
        if (nome)
            EXPECT_EQ(r.value_or("<refused>"), QString::fromLatin1(nome)) << origem;
        else
            EXPECT_FALSE(r) << origem;
    }
    const auto caminho = ProductPictures::escreverParaVisualizar("DADOS", "C:\\Projetos\\peca.dwg");
    ASSERT_TRUE(caminho);
    EXPECT_EQ(QFileInfo(*caminho).fileName(), QStringLiteral("peca.dwg"));
    // The folder holding the copy must grant no read permission to group or others.
    EXPECT_EQ(QFileInfo(QFileInfo(*caminho).path()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    QFile f(*caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("DADOS"));
    EXPECT_FALSE(ProductPictures::escreverParaVisualizar("X", "C:\\setup.exe"));
}

TEST_F(ProductRulesTest, PicturesOverFiftyKbAreNotStoredAndProjectIsKept)
{
    // A noisy picture whose JPEG stays above 50 KB, and a small one.
    QImage grande(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            grande.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray bmp, pequeno;
    {
        // The buffers are scoped so that they are closed before their byte arrays are used.
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        grande.save(&b, "BMP");
        QBuffer p(&pequeno);
        p.open(QIODevice::WriteOnly);
        grande.scaled(20, 20).save(&p, "BMP");
    }
    // The whole test rests on this: the size is judged after conversion for storage, so the
    // picture must still exceed the limit then.
    ASSERT_TRUE(ProductPictures::grandeDemais(ProductPictures::paraGravar(bmp)));
    QTemporaryDir dir;
    const QString projeto = dir.filePath("peca.dwg");
    {
        QFile f(projeto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PROJ");
    }
    // Slots are numbered from 1 in messages, so the oversized picture at index 1 is reported as 2.
    // Only that slot is dropped; the small picture and the project are still saved.
    QStringList msgs =
        ProductPictures::gravar("0001", 7, std::array<QByteArray, 3>{pequeno, bmp, QByteArray()}, projeto);
    EXPECT_EQ(msgs, QStringList{ProductPictures::mensagemTamanho(2)});
    auto linha = ProductPictures::carregar("0001", 7);
    ASSERT_TRUE(linha.existe);
    // FF D8 are the opening bytes of a JPEG, though the input was a BMP.
    EXPECT_TRUE(linha.imagens[0].startsWith("\xFF\xD8"));  // stored as JPEG
    EXPECT_TRUE(linha.imagens[1].isEmpty());
    EXPECT_EQ(linha.projeto, QByteArray("PROJ"));
    // A later save without a newly imported file keeps the project.
    msgs = ProductPictures::gravar("0001", 7, std::array<QByteArray, 3>{pequeno, QByteArray(), QByteArray()},
                                   QString());
    EXPECT_TRUE(msgs.isEmpty());
    EXPECT_EQ(ProductPictures::carregar("0001", 7).projeto, QByteArray("PROJ"));
    // No picture and no project: the row goes.
    ProductPictures::excluirProjeto("0001", 7);
    // The project has to be removed first, because an empty path here means "keep what is stored"
    // and the row would then survive.
    ProductPictures::gravar("0001", 7, std::array<QByteArray, 3>{}, QString());
    EXPECT_FALSE(ProductPictures::carregar("0001", 7).existe);
}

TEST_F(ProductRulesTest, StockFiguresWithoutIncomingInvoice)
{
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (1, '0009', '000001', 'P')");
    // One entry of 10 and one exit of 3 leave 7.
    test::lancarEstoque(db(), "0009", 1, 1, 1, "E", "2024-01-01", 10);
    test::lancarEstoque(db(), "0009", 1, 1, 2, "S", "2024-01-02", 3);
    const auto f = ProductStock::calcular("0009", 1);
    EXPECT_EQ(f.atual, 7);
    EXPECT_EQ(f.disponivel, 7);
    EXPECT_EQ(f.ultimaCompra, Decimal());
    // Derived from the returned average cost, so the check holds whatever that cost is, provided
    // the product is rounded to four places.
    EXPECT_EQ(f.valorTotal, (f.custoMedio * Decimal::fromDouble(f.atual)).rounded(4));
}

}  // namespace
}  // namespace kv::registries
