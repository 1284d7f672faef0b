#include "finance/bankfiles/NumeroArquivo.h"

#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bankfiles/RemessaErro.h"

namespace kv::finance::bankfiles {

int NumeroArquivoBanco(int bcCodigo)
{
    db::DataSet q(QStringLiteral("select BC_NUMEROARQUIVO from BANCOS where BC_CODIGO = :banco"));
    q.setParam(QStringLiteral("banco"), bcCodigo);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

int NumeroDigitado(const QString& texto)
{
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    if (!ok)
        throw RemessaErro::erro(QStringLiteral("Número inválido."));
    return numero;
}

void AtualizarNumeroArquivo(db::UnitOfWork& work, int bcCodigo, int lido, int usado)
{
    QSqlQuery q = db::executeStatement(
        work.database(),
        QStringLiteral("update BANCOS set BC_NUMEROARQUIVO = :novo "
                       "where BC_CODIGO = :banco and coalesce(BC_NUMEROARQUIVO, 0) = :lido"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome == QLatin1String("novo"))
                return QVariant(usado + 1);
            if (nome == QLatin1String("banco"))
                return QVariant(bcCodigo);
            if (nome == QLatin1String("lido"))
                return QVariant(lido);
            return std::nullopt;
        });
    if (q.numRowsAffected() >= 1)
        return;
    db::DataSet banco(QStringLiteral("select BC_CODIGO from BANCOS where BC_CODIGO = :banco"));
    banco.setParam(QStringLiteral("banco"), bcCodigo);
    banco.open();
    if (banco.isEmpty())
        throw RemessaErro::erro(QStringLiteral("O banco %1 não está cadastrado.").arg(bcCodigo));
    throw RemessaErro::erro(
            QStringLiteral("O número de arquivo do banco %1 mudou enquanto o arquivo era gerado (outra estação "
                           "gerou um arquivo). Gere o arquivo novamente.")
                .arg(bcCodigo));
}

}  // namespace kv::finance::bankfiles
