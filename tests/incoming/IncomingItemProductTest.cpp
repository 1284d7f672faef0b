// The incoming item editor's product look-up (check 1) and the ICMS rate a
// product takes from it.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "incoming/ProdutoItemEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

using incoming::ProdutoItemEntrada;

// Looks products up by typed code and then asks which ICMS rate the found product brings. The
// company is in SP and the supplier in RJ unless a test says otherwise. The products differ by
// kind, company, use, ICMS situation and purchase rate, so that each rule has a row of its own to
// act on.
class IncomingItemProductTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        // The row is chosen by AL_DESTINO and the column by state. All four rates differ, so
        // reading the wrong row or column gives a visibly wrong number: the RJ row under SP_ is 7,
        // while the SP row under SP_ is 18.
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (1, 'SP', 18, 12)");
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (2, 'RJ', 7, 20)");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', '1', 'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (4, '040', '2', 'N')");
        produto(1, "0001", "000010", "P", "PARAFUSO", "R", 1, "null");
        produto(2, "0001", "000011", "P", "TONER", "C", 1, "null");
        produto(3, "0001", "000012", "P", "BROCA", "R", 1, "4.5");
        produto(4, "0001", "000013", "P", "LIVRO", "R", 4, "null");
        produto(5, "0001", "000020", "S", "MONTAGEM", "", 1, "null");
        produto(6, "0002", "000030", "P", "OUTRA", "R", 1, "null");
        produto(7, "0001", "000040", "P", "SEM UF", "C", 1, "9");
    }
    void TearDown() override
    {
        // The picker set by a test captures one of its local variables, so it has to be removed
        // before another test can call it.
        setEscolhaProdutoPorCampo({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // aliquotaCompra goes into the statement without quotes, so "null" becomes a database null and
    // "4.5" a number. The other texts are quoted and must not contain an apostrophe.
    void produto(int registro, const char* empresa, const char* codigo, const char* tipo, const char* descricao,
                 const char* tipoProduto, int icms, const char* aliquotaCompra)
    {
        // The order of the arg calls matters: each fills the lowest places still open. The record
        // takes %1, the five texts together take %2 to %6, and the situation and the rate take the
        // last two.
        exec(QStringLiteral("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, "
                            "PR_TIPOPRODUTO, ICM_REGISTRO, PR_ALIQICMSCOMP, PR_UNDVENDA) values (%1, '%2', '%3', "
                            "'%4', '%5', '%6', %7, %8, 'UN')")
                 .arg(registro)
                 .arg(QLatin1String(empresa), QLatin1String(codigo), QLatin1String(tipo), QLatin1String(descricao),
                      QLatin1String(tipoProduto))
                 .arg(icms)
                 .arg(QLatin1String(aliquotaCompra)));
    }
    static ProdutoItemEntrada buscar(const char* codigo, const char* tipo, const char* uf = "RJ")
    {
        return incoming::BuscarProdutoItem(QString::fromLatin1(codigo), QString::fromLatin1(tipo),
                                           QStringLiteral("PR_CODIGO"), QString::fromLatin1(uf));
    }
};

TEST_F(IncomingItemProductTest, CodeIsLookedUpByKindAndCompanyOrRefused)
{
    // The blanks around the code are dropped before the search.
    const ProdutoItemEntrada p = buscar(" 000010 ", "P");
    ASSERT_TRUE(p.ok()) << p.erro.toStdString();
    EXPECT_EQ(p.registro, 1);
    EXPECT_EQ(p.descricao, QStringLiteral("PARAFUSO"));
    EXPECT_EQ(p.unidade, QStringLiteral("UN"));
    EXPECT_EQ(p.situacaoIcms, QStringLiteral("000"));
    EXPECT_EQ(buscar("000020", "S").registro, 5);

    const QString invalido = QStringLiteral("O Produto informado é inválido!!!");
    struct Caso {
        const char* codigo;
        const char* tipo;
        const char* uf;
        QString erro;
        // Tells whether the editor should empty the code field. That is asked for only when a code
        // was looked up and not found; with an empty code or a blank supplier state the field is
        // left as it is.
        bool limpa;
    } const casos[] = {
        {"000020", "P", "RJ", invalido, true},  // a service asked as a product
        {"000030", "P", "RJ", invalido, true},  // another company's
        {"999999", "P", "RJ", invalido, true},
        {"1'--", "P", "RJ", invalido, true},
        {"", "P", "RJ", QStringLiteral("O Produto deve ser informado!"), false},
        {"000010", "P", " ", QStringLiteral("Fornecedor com UF Inválida!"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const ProdutoItemEntrada r = buscar(c.codigo, c.tipo, c.uf);
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_EQ(r.limparCodigo, c.limpa);
        // A refused look-up carries no product record, so 0 marks that nothing was found.
        EXPECT_EQ(r.registro, 0);
    }
}

TEST_F(IncomingItemProductTest, SeveralProductsSharingTheCodeMakeTheUserPick)
{
    // Shares code and kind with product 1, so the code alone no longer decides which one is meant.
    produto(8, "0001", "000010", "P", "PARAFUSO LONGO", "R", 1, "null");
    QString perguntado;
    // The picker answers with the product's record number as text. Keeping the value it was given
    // proves that it was called, and for which code.
    setEscolhaProdutoPorCampo([&perguntado](const QString&, const QString& valor) {
        perguntado = valor;
        return QStringLiteral("8");
    });
    const ProdutoItemEntrada p = buscar("000010", "P");
    EXPECT_EQ(perguntado, QStringLiteral("000010"));
    EXPECT_EQ(p.registro, 8);
    EXPECT_EQ(p.descricao, QStringLiteral("PARAFUSO LONGO"));
}

TEST_F(IncomingItemProductTest, IcmsRateOfTheProductOnLookup)
{
    struct Caso {
        const char* codigo;
        const char* atual;
        // An empty value means the item's rate is to be left alone, which is different from
        // setting it to zero.
        std::optional<Decimal> esperado;
    } const casos[] = {
        {"000010", "0", dec("7")},           // the company's state (SP) column of the supplier's (RJ) row
        {"000010", "12", std::nullopt},      // a typed rate stays
        {"000011", "12", dec("18")},         // consumption: the internal rate, whatever the item had
        {"000040", "12", dec("9")},          // consumption with its own purchase rate
        {"000012", "0", dec("4.5")},         // the product's purchase rate
        {"000013", "0", std::nullopt},       // an exempt situation sets no rate
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const ProdutoItemEntrada p = buscar(c.codigo, "P");
        ASSERT_TRUE(p.ok());
        // The product's own purchase rate wins over the state table: "000040" gives 9 where
        // "000011", without one, gives 18. Consumption products replace a rate already on the
        // item, while for "000010" the table's 7 is used only when the item has 0 and a 12 stays.
        EXPECT_EQ(incoming::AliquotaIcmsDoProduto(p, dec(c.atual), QStringLiteral("RJ")), c.esperado);
    }
}

}  // namespace
}  // namespace kv::test
