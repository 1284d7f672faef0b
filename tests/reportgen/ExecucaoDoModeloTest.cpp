/*
 * Runs a report model over a stored data source of one table and checks the rows it returns. SetUp
 * builds the source through TDaMoEtiqueta, and ExecucaoDoModelo reads it by the key in modelo_.
 * The tests follow the CONDICAO column of the source record: a run that succeeds rewrites it, and
 * a run that is refused leaves it alone.
 */
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ExecucaoDoModeloTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        // Inserted in reverse order of code, so a result of 0001, 0002 proves that the source's
        // ordering was applied.
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'D''AGUA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'COMERCIO')");
        exec("comment on column ATIVIDADE.AT_DESCRICAO is 'Descrição da atividade'");
        fonte_ = modulo_.novaChaveDeFonte();
        modulo_.adicionarTabela(fonte_, "ATIVIDADE");
        modulo_.adicionarCampo(fonte_, "ATIVIDADE", "AT_CODIGO");
        modulo_.adicionarCampo(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        modulo_.gravarOrdem(fonte_, "ATIVIDADE", "AT_CODIGO", true, 1);
        modulo_.salvarFonte(fonte_, "Atividades");
        modelo_.fonteId = fonte_;
    }

    QStringList primeiraColuna(const LinhasDoModelo& l)
    {
        QStringList r;
        for (const QVariantList& linha : l.linhas)
            r << linha.value(0).toString();
        return r;
    }

    TDaMoEtiqueta modulo_;
    // Built from modulo_, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    ExecucaoDoModelo execucao_{modulo_};
    int fonte_ = 0;
    ModeloDeRelatorio modelo_;
};

TEST_F(ExecucaoDoModeloTest, InputsOfTheFilters)
{
    modulo_.adicionarFiltro(fonte_, "ATIVIDADE", "AT_DESCRICAO");
    modulo_.adicionarFiltro(fonte_, "ATIVIDADE", "AT_CODIGO");
    // A field of this data type gets an input without a filter type. Its label shows the other
    // rule too: a column without a comment is labelled with its own name.
    exec(QString("update RB_FIELD set DATATYPE = 'dtBLOB' where FONTE_ID = %1 and FIELD_NAME = 'AT_CODIGO'")
             .arg(fonte_));
    const QList<EntradaDoFiltro> e = execucao_.entradas(fonte_);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].rotulo, "Descrição da atividade:");
    EXPECT_EQ(e[0].tipo, TipoDoFiltro::Texto);
    EXPECT_EQ(e[1].rotulo, "AT_CODIGO:");
    EXPECT_FALSE(e[1].tipo.has_value());
}

TEST_F(ExecucaoDoModeloTest, RunsWithBoundFiltersAndKeepsTheRecord)
{
    exec(QString("update RB_FONTE_DADOS set CONDICAO = 'velha' where FONTE_ID = %1").arg(fonte_));
    EXPECT_EQ(primeiraColuna(execucao_.linhas(modelo_, {})), (QStringList{"0001", "0002"}));
    EXPECT_TRUE(modulo_.fonte(fonte_)->condicao.isEmpty());

    FiltroPreenchido f;
    f.tabela = "ATIVIDADE";
    f.campo = "AT_DESCRICAO";
    // The apostrophe must match the row as a plain character, while the condition kept in the
    // record shows it doubled.
    f.texto = "D'AGUA";
    EXPECT_EQ(primeiraColuna(execucao_.linhas(modelo_, {f})), QStringList{"0002"});
    EXPECT_TRUE(modulo_.fonte(fonte_)->condicao.contains("= 'D''AGUA'"));

    // A duplicating label model: blank labels first, then the copies.
    ModeloDeRelatorio etiqueta = modelo_;
    etiqueta.tipoRel = "1";
    etiqueta.funcRel = "1";
    etiqueta.opcaoFuncRel = "1";
    etiqueta.qtdeDupl = 2;
    // One blank label, then two copies of each of the two rows: 1 + 2 * 2 = 5. Row 2 is therefore
    // the second copy of 0001.
    const LinhasDoModelo l = execucao_.linhas(etiqueta, {}, 1);
    EXPECT_EQ(primeiraColuna(l), (QStringList{"", "0001", "0001", "0002", "0002"}));
    EXPECT_EQ(l.colunas.last().toUpper(), "DUPLICACAO");
    EXPECT_EQ(l.linhas[2].last().toString(), "2");
}

TEST_F(ExecucaoDoModeloTest, BadNumberOrChangedSourceRunsNothing)
{
    exec(QString("update RB_FONTE_DADOS set CONDICAO = 'velha' where FONTE_ID = %1").arg(fonte_));
    FiltroPreenchido n;
    n.tipo = TipoDoFiltro::Numero;
    n.tabela = "ATIVIDADE";
    n.campo = "AT_CODIGO";
    // Not a number, so the run is refused before the old condition is overwritten.
    n.inicial = "1;";
    EXPECT_THROW(execucao_.linhas(modelo_, {n}), RecusaDaFonte);
    EXPECT_EQ(modulo_.fonte(fonte_)->condicao, "velha");
    // Changes the stored clause behind the module's back; the run notices and refuses even without
    // filters.
    exec(QString("update RB_FONTE_DADOS set TABELAS = 'FROM USUARIOS' where FONTE_ID = %1").arg(fonte_));
    EXPECT_THROW(execucao_.linhas(modelo_, {}), FonteDeDadosAlterada);
    EXPECT_EQ(modulo_.fonte(fonte_)->condicao, "velha");
}

}  // namespace
}  // namespace kv::reportgen
