// Where an incoming product item's ST margin and rate come from: its fiscal
// classification for the company's state, else the product's margin, else
// the state's internal rate.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "incoming/SubstituicaoItemEntrada.h"
#include "registries/FiscalClassification.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace kv::test {
namespace {

using registries::FiscalClassification;

class IncomingItemSubstitutionTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (1, 'SP', 17, 12)");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // A classification saved as its registry saves it, with IVA and ICMS
    // typed on its São Paulo row.
    void classificacao(const QString& codigo, const char* iva, const char* icms)
    {
        std::unique_ptr<db::DataSet> classe(FiscalClassification::criarQuClass(nullptr));
        std::unique_ptr<db::DataSet> uf(FiscalClassification::criarQuClassUF(nullptr));
        classe->setParam(QStringLiteral("Data1"), 0);
        classe->open();
        classe->insert();
        const int chave = FiscalClassification::novaChave();
        classe->setValue(QStringLiteral("CF_REGISTRO"), chave);
        classe->setValue(QStringLiteral("CF_TIPO_CODIGO"), QStringLiteral("N"));
        uf->setParam(QStringLiteral("Data1"), chave);
        uf->open();
        FiscalClassification::acrescentarEstados(*uf, chave, QString());
        classe->setValue(QStringLiteral("CF_CODIGO"), codigo);
        const int sp = int(FiscalClassification::estados().indexOf(QStringLiteral("SP")));
        FiscalClassification::replicar(*uf, {sp}, dec(iva), dec(icms), dec("0"));
        FiscalClassification::gravar(*classe, *uf);
    }
};

TEST_F(IncomingItemSubstitutionTest, MarginAndRateFallBackOneByOne)
{
    classificacao(QStringLiteral("1111.11.11"), "40", "18");
    classificacao(QStringLiteral("2222.22.22"), "0", "0");
    struct Caso {
        const char* classe;
        const char* margem;
        const char* iva;
        const char* aliquota;
    } const casos[] = {
        {" 1111.11.11 ", "35", "40", "18"},  // the classification's row, typed with blanks
        {"2222.22.22", "35", "35", "17"},    // a row of zeros: the product and the state
        {"9999.99.99", "35", "35", "17"},    // no row
        {"", "0", "0", "17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        const incoming::DadosSubstituicao d =
            incoming::DadosSubstituicaoProduto(QString::fromLatin1(c.classe), dec(c.margem));
        EXPECT_EQ(d.iva, dec(c.iva));
        EXPECT_EQ(d.aliquota, dec(c.aliquota));
    }
}

}  // namespace
}  // namespace kv::test
