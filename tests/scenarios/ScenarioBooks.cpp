/*
 * Builds the accounting books a scenario's integration works on and puts the shared state back
 * afterwards. prepararLivros points the global settings at a folder before it opens a table, then
 * writes the company, its parameters and the chart through the shared table instances;
 * fecharLivros restores the routines and closes the accounting tables. configurarContabilidade
 * stands apart: it works on the main database through SQL and needs the company's rows to be there
 * already.
 */
#include "ScenarioBooks.h"

#include "ScenarioCompany.h"

#include "accounting/IntegracaoContabil.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"

#include <gtest/gtest.h>

namespace kv::scenario {

void prepararLivros(const QString& empresa, const QString& pasta)
{
    // The settings are read before three of them are replaced, so the write below starts from what
    // was read and not from whatever memory held.
    LerConfiguracoes();
    configuracaoGlobal().dados = pasta;
    configuracaoGlobal().codigo = empresa;
    configuracaoGlobal().centroDeCusto = QStringLiteral("False");
    GravarConfiguracoes();
    accounting::IntegracaoContabil::restaurarRotinas();

    // The books' company (5-digit groups).
    LocalFiscalTables& base = LocalFiscalTables::instance();
    // A failed assertion leaves only this function, so the caller must check for a fatal failure
    // before it goes on with half-written books.
    ASSERT_TRUE(base.AbrirArquivoEmpresa(1));
    base.empresa()->append();
    base.empresa()->setValue("CEcodemp", empresa);
    base.empresa()->setValue("CEnom", QStringLiteral("Matriz Ltda"));
    base.empresa()->post();
    base.AbrirArquivoEmpresa(2);
    ASSERT_TRUE(base.AbrirArquivoParamt(1));
    base.paramt()->append();
    base.paramt()->setValue("PaCodEmp", empresa);
    base.paramt()->setValue("PactCFGPlano", false);
    base.paramt()->post();
    base.AbrirArquivoParamt(2);

    // The chart: groups of the five levels, the accounts at level 5.
    LocalAccountingTables& t = LocalAccountingTables::instance();
    t.setFolder(QString());
    ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
    const struct {
        const char *grupo, *grau, *conta;
    } plano[] = {
        {"10000", "1", ""},      {"11000", "2", ""},      {"11100", "3", ""},      {"11101", "4", ""},
        {"11101", "5", "00050"}, {"11101", "5", "00051"}, {"11101", "5", "00400"}, {"11101", "5", "00150"},
        {"20000", "1", ""},      {"21000", "2", ""},      {"21100", "3", ""},      {"21101", "4", ""},
        {"21101", "5", "00300"}, {"21101", "5", "00310"}, {"21101", "5", "00311"}, {"30000", "1", ""},
        {"31000", "2", ""},      {"31100", "3", ""},      {"31101", "4", ""},      {"31101", "5", "00100"},
        {"31101", "5", "00111"}, {"31101", "5", "00200"}, {"31101", "5", "00201"}, {"31101", "5", "00220"},
        {"31101", "5", "00112"}, {"31101", "5", "00113"}};
    // Groups stand before what hangs under them: account 00050 sits in group 11101, reached
    // through 10000, 11000 and 11100. Rows of levels 1 to 4 carry an empty account.
    for (const auto& c : plano) {
        t.TaPlano()->append();
        t.TaPlano()->setValue("Pl_Gp1", QString::fromLatin1(c.grupo));
        t.TaPlano()->setValue("Pl_Gra", QString::fromLatin1(c.grau));
        t.TaPlano()->setValue("Pl_Cta", QString::fromLatin1(c.conta));
        t.TaPlano()->setValue("Pl_Cus", false);
        t.TaPlano()->post();
    }
    t.AbrirArquivoPlanoContas(2);
}

void fecharLivros()
{
    accounting::IntegracaoContabil::restaurarRotinas();
    LocalAccountingTables::instance().fecharTodas();
    // The books' folder goes with the test: a later print's preview file
    // would otherwise make the removed folder again.
    configuracaoGlobal().dados.clear();
}

void configurarContabilidade(const QString& empresa, int registroCodigos)
{
    // One arg call fills both %1 markers. An update that matches no row still succeeds, so
    // EMPRESAS and CODIGOS must already hold the two records.
    executar(QStringLiteral("update EMPRESAS set EM_CODIGOCONFURADOR = '%1' where CECODEMP = '%1'").arg(empresa));
    executar(QStringLiteral("update CODIGOS set CO_DESCRDEB1 = 'PAGTO <NDOCUMENTO>', CO_DESCRCRED1 = "
                            "'CHEQUE <CHEQUE>', CO_BXCLIDESCRDEB1 = 'AVISO <CHEQUE>', CO_BXCLIDESCRCRED1 = "
                            "'RECTO <NDOCUMENTO>', CO_PARTIDASIMPLESDESP = 'N', CO_PARTIDASIMPLESREC = 'N' "
                            "where CO_REGISTRO = %1")
                 .arg(registroCodigos));
}

}  // namespace kv::scenario
