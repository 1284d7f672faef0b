#include "finance/receivables/RevenueCodeSwap.h"

#include "db/DataSet.h"
#include "db/Transaction.h"

#include <stdexcept>

namespace kv::finance::receivables {

db::DataSet* RevenueCodeSwap::criarQryTitulos(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryTitulos"));
    ds->setSql(
        QStringLiteral("select TIT.TI_REGISTRO, TIT.TI_DTAEMISSAO, TIT.TI_DUPLICATA, TIT.TI_VLRTITULO,\n"
                       "       TIT.TI_DTAVENCIMENTO, TIT.TI_DTABAIXA, CLIENTES.CL_FANTASIA,\n"
                       "       ITENS.IT_RECEITA, ITENS.RE_REGISTRO\n"
                       "from CLITITITENS ITENS, CLITITULOS TIT, CLIENTES\n"
                       "where ITENS.TI_REGISTRO = TIT.TI_REGISTRO and\n"
                       "      TIT.CFCODIGO = CLIENTES.CFCODIGO and\n"
                       "      ITENS.RE_REGISTRO = :Receita\n"
                       "order by TIT.TI_DTAEMISSAO, TIT.TI_REGISTRO"));
    return ds;
}

db::DataSet* RevenueCodeSwap::criarQryReceitasNovas(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryReceitasNovas"));
    // Only the old code's registry company: a line moved to another
    // company's revenue would fall out of that company's revenue reports.
    ds->setSql(QStringLiteral(
        "select F_FORMATACODIGO(R.RE_COD1, 3) || '.' || F_FORMATACODIGO(R.RE_COD2, 3) RECEITA,\n"
        "       R.RE_DESC1, R.RE_REGISTRO\n"
        "from RECEITAS R join RECEITAS A on A.CECODEMP is not distinct from R.CECODEMP\n"
        "where A.RE_REGISTRO = :ReceitaAntiga and R.RE_REGISTRO <> A.RE_REGISTRO\n"
        "order by R.RE_COD1, R.RE_COD2"));
    return ds;
}

QString RevenueCodeSwap::codigoSemPonto(const QString& receita)
{
    QString codigo = receita.trimmed();
    codigo.remove(QLatin1Char('.'));
    return codigo;
}

int RevenueCodeSwap::trocar(int receitaAntiga, int receitaNova)
{
    if (receitaNova == receitaAntiga)
        throw std::invalid_argument("a revenue cannot replace itself");
    db::DataSet nova(
        QStringLiteral("select F_FORMATACODIGO(RE_COD1, 3) || F_FORMATACODIGO(RE_COD2, 3) CODIGO, RE_DESC1\n"
                       "from RECEITAS where RE_REGISTRO = :Registro"));
    nova.setParam(QStringLiteral("Registro"), receitaNova);
    nova.open();
    if (nova.isEmpty())
        throw std::invalid_argument("the new revenue does not exist");

    db::Transaction t;
    db::DataSet update(QStringLiteral("Update CLITITITENS\n"
                                      "Set\n"
                                      "RE_REGISTRO = :ReceitaNova,\n"
                                      "IT_DESCRICAO = :IT_DESCRICAO,\n"
                                      "IT_RECEITA = :IT_RECEITA\n"
                                      "Where\n"
                                      "RE_REGISTRO = :ReceitaAntiga"));
    update.setParam(QStringLiteral("ReceitaNova"), receitaNova);
    update.setParam(QStringLiteral("IT_DESCRICAO"), nova.value(QStringLiteral("RE_DESC1")));
    update.setParam(QStringLiteral("IT_RECEITA"), nova.value(QStringLiteral("CODIGO")).toString());
    update.setParam(QStringLiteral("ReceitaAntiga"), receitaAntiga);
    const int linhas = update.execSql();
    t.commit();
    return linhas;
}

}  // namespace kv::finance::receivables
