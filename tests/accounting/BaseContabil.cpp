/*
 * Fills the local tables an accounting test needs: a company row, its parameter row, then the
 * chart of accounts, each table opened before its rows are appended and posted.
 */
#include "BaseContabil.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"

#include <gtest/gtest.h>

namespace kv::accounting::fixture {

// A failed ASSERT leaves only this function; the calling test continues unless it checks for fatal
// failures.
void PrepararBaseContabil(const QString& empresa, const QList<ContaPlano>& plano)
{
    LocalFiscalTables& base = LocalFiscalTables::instance();
    ASSERT_TRUE(base.AbrirArquivoEmpresa(1));
    base.empresa()->append();
    base.empresa()->setValue("CEcodemp", empresa);
    base.empresa()->setValue("CEnom", "Matriz Ltda");
    base.empresa()->post();
    base.AbrirArquivoEmpresa(2);
    ASSERT_TRUE(base.AbrirArquivoParamt(1));
    base.paramt()->append();
    base.paramt()->setValue("PaCodEmp", empresa);
    base.paramt()->setValue("PactCFGPlano", false);
    base.paramt()->post();
    base.AbrirArquivoParamt(2);

    LocalAccountingTables& t = LocalAccountingTables::instance();
    t.setFolder(QString());
    ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
    // Rows are appended in the order of the list, and an empty list leaves the chart without new
    // rows.
    for (const ContaPlano& c : plano) {
        t.TaPlano()->append();
        t.TaPlano()->setValue("Pl_Gp1", c.grupo);
        t.TaPlano()->setValue("Pl_Gra", c.grau);
        t.TaPlano()->setValue("Pl_Cta", c.conta);
        t.TaPlano()->setValue("Pl_Cus", c.centroCusto);
        t.TaPlano()->post();
    }
    t.AbrirArquivoPlanoContas(2);
}

}  // namespace kv::accounting::fixture
