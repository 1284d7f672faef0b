#include "finance/reports/AnalysisCapture.h"

#include "db/DataSet.h"

#include <QDateTime>

namespace kv::finance::reports {

namespace {

void executar(const QString& sql, const QVariantMap& valores)
{
    db::DataSet q(sql);
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        q.setParam(it.key(), it.value());
    q.execSql();
}

// Rows of earlier days of every run code, then the run's own rows.
void limpar(const QString& tabela, const QString& codigoExecucao, const QDate& hoje)
{
    // A timestamp column compares with the day's start, so none of today's
    // rows goes.
    executar(QStringLiteral("delete from %1 where DATA_EXECUCAO < :Hoje").arg(tabela),
             {{QStringLiteral("Hoje"), QDateTime(hoje, QTime(0, 0))}});
    executar(QStringLiteral("delete from %1 where CODIGO_EXECUCAO = :Codigo").arg(tabela),
             {{QStringLiteral("Codigo"), codigoExecucao}});
}

}  // namespace

void AnalysisCapture::CapturarEmpresas(const QStringList& empresas, const QString& codigoExecucao,
                                       const QDate& hoje)
{
    limpar(QStringLiteral("CAPTURA_EMPRESA"), codigoExecucao, hoje);
    for (const QString& e : empresas)
        executar(QStringLiteral("insert into CAPTURA_EMPRESA (CECODEMP, DATA_EXECUCAO, CODIGO_EXECUCAO) values "
                                "(:Empresa, :Hoje, :Codigo)"),
                 {{QStringLiteral("Empresa"), e.trimmed()},
                  {QStringLiteral("Hoje"), hoje},
                  {QStringLiteral("Codigo"), codigoExecucao}});
}

void AnalysisCapture::CapturarCodigos(const QList<QPair<int, std::optional<int>>>& codigos,
                                      const QString& codigoExecucao, const QDate& hoje)
{
    limpar(QStringLiteral("CAPTURA_CODIGO"), codigoExecucao, hoje);
    for (const auto& c : codigos)
        executar(QStringLiteral("insert into CAPTURA_CODIGO (CODIGO_1, CODIGO_2, DATA_EXECUCAO, CODIGO_EXECUCAO) "
                                "values (:Um, :Dois, :Hoje, :Codigo)"),
                 {{QStringLiteral("Um"), c.first},
                  {QStringLiteral("Dois"), c.second ? QVariant(*c.second) : QVariant(QMetaType(QMetaType::Int))},
                  {QStringLiteral("Hoje"), QDateTime(hoje, QTime(0, 0))},
                  {QStringLiteral("Codigo"), codigoExecucao}});
}

void AnalysisCapture::CapturarTodos(Todos quem, const QString& codigoExecucao, const QDate& hoje)
{
    limpar(QStringLiteral("CAPTURA_CODIGO"), codigoExecucao, hoje);
    executar(QStringLiteral("insert into CAPTURA_CODIGO (CODIGO_1, DATA_EXECUCAO, CODIGO_EXECUCAO) select CFCODIGO, "
                            "current_timestamp, :Codigo from %1")
                 .arg(quem == Todos::Clientes ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES")),
             {{QStringLiteral("Codigo"), codigoExecucao}});
}

}  // namespace kv::finance::reports
