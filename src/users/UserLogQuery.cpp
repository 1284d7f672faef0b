#include "users/UserLogQuery.h"

#include "db/DataSet.h"

#include <QDateTime>
#include <QTime>

namespace kv::users {

void openUserLog(db::DataSet& entries, const UserLogFilter& filter)
{
    entries.close();
    QString sql = QStringLiteral("Select tb.Tb_Registro, tb.DataHora, aa.T_Descricao Nome_Tabela, "
                                 "aa.T_Registro CodTabela, tb.Operacao, us.Us_Nome "
                                 "From TabLog tb "
                                 "Left Outer Join Usuarios us on (us.Us_Registro = tb.Cod_Usuario) "
                                 "Left Outer Join AATabelas aa on (aa.T_Arquivo = Upper(tb.Nome_Tabela)) "
                                 "Where (tb.Cod_Usuario = :US_Registro) ");
    if (filter.tabela != 0)
        sql += QStringLiteral("and (aa.T_Registro = :CodTabela) ");
    const bool datas = filter.dataInicial.isValid() && filter.dataFinal.isValid();
    if (datas)
        sql += QStringLiteral("and (tb.DataHora between :dataini and :datafin) ");
    sql += QStringLiteral("Order By tb.DataHora ");
    entries.setSql(sql);
    entries.clearParams();
    entries.setParam(QStringLiteral("US_Registro"), filter.usuario);
    if (filter.tabela != 0)
        entries.setParam(QStringLiteral("CodTabela"), filter.tabela);
    if (datas) {
        entries.setParam(QStringLiteral("dataini"), QDateTime(filter.dataInicial, QTime(0, 0, 0)));
        entries.setParam(QStringLiteral("datafin"), QDateTime(filter.dataFinal, QTime(23, 59, 59)));
    }
    entries.open();
}

void openUserLogFields(db::DataSet& fields, int tbRegistro, int tRegistro)
{
    fields.close();
    fields.setSql(QStringLiteral(
        "select c.CAMPO, coalesce(f.TF_DESCRICAO, c.CAMPO) DESCRICAO, c.VALOR_ANTIGO, c.VALOR_NOVO "
        "from CAMPLOG c "
        "left outer join AATABELASFIELD f on (f.T_REGISTRO = :T_REGISTRO and f.TF_CAMPO = upper(c.CAMPO)) "
        "where c.TB_REGISTRO = :TB_REGISTRO order by c.CM_REGISTRO"));
    fields.setParam(QStringLiteral("T_REGISTRO"), tRegistro);
    fields.setParam(QStringLiteral("TB_REGISTRO"), tbRegistro);
    fields.open();
}

QString userLogOperation(const QString& operacao)
{
    if (operacao == QLatin1String("I"))
        return QString::fromUtf8("Inserção");
    if (operacao == QLatin1String("U"))
        return QString::fromUtf8("Alteração");
    if (operacao == QLatin1String("D"))
        return QString::fromUtf8("Remoção");
    return {};
}

}  // namespace kv::users
