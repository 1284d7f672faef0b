#include "finance/bank/BankMovements.h"

#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QSqlError>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

QVariant parametroData(const QDate& d)
{
    return d.isValid() ? QVariant(d.startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime));
}

}  // namespace

BankMovements::BankMovements(QString conexao) : conexao_(std::move(conexao)) {}

int BankMovements::manutencao(int tipo, const BankMovement& m) const
{
    int registro = 0;
    lancarNaUnidade(conexao_, [&](db::UnitOfWork& work) {
        QSqlQuery q = executarNaUnidade(
            work,
            QStringLiteral(
                "execute procedure SP_BANCOMOV_MANUTENCAO(:TIPO, :REGISTRO, :CONTA, :RECEITA, "
                ":DESPESA, "
                ":MBTIPO, :HISTORICO, :DOCUMENTO, :EFETIVA, :LANCAMENTO, :VALOR, :EFETIVADO, :TIPOTITULO, "
                ":ORIGEM)"),
            {{QStringLiteral("TIPO"), tipo},
             {QStringLiteral("REGISTRO"), m.registro},
             {QStringLiteral("CONTA"), m.conta},
             {QStringLiteral("RECEITA"), m.receita},
             {QStringLiteral("DESPESA"), m.despesa},
             {QStringLiteral("MBTIPO"), m.tipo},
             {QStringLiteral("HISTORICO"), m.historico},
             {QStringLiteral("DOCUMENTO"), m.documento},
             {QStringLiteral("EFETIVA"), parametroData(m.dataEfetiva)},
             {QStringLiteral("LANCAMENTO"), parametroData(m.dataLancamento)},
             {QStringLiteral("VALOR"), QVariant::fromValue(m.valor)},
             {QStringLiteral("EFETIVADO"),
              m.dataEfetiva.isValid() ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("TIPOTITULO"), m.tipoTitulo},
             {QStringLiteral("ORIGEM"), m.origem}});
        // The engine's error of a row it could not give back (a conflict met
        // while fetching) must not pass for an empty answer.
        const bool linha = db::nextRow(q);
        if (!linha && q.lastError().isValid()) {
            const QString texto = db::engineText(q.lastError());
            db::throwRefusal(texto, q.lastQuery(), db::classifyServerText(texto));
        }
        registro = linha ? q.value(0).toInt() : 0;
        q.finish();
    });
    return registro;
}

int BankMovements::incluir(const BankMovement& movimento) const
{
    return manutencao(1, movimento);
}

void BankMovements::alterar(const BankMovement& movimento) const
{
    manutencao(2, movimento);
}

void BankMovements::compensar(int registro, const QDate& dataEfetiva) const
{
    // The procedure keeps a clearing date it is not given, so reopening a
    // movement is a plain update of its own.
    lancarNaUnidade(conexao_, [&](db::UnitOfWork& work) {
        executarNaUnidade(
            work,
            QStringLiteral("update BANCOMOV set MB_DATAEFETIVA = :EFETIVA, MB_EFETIVADO = :EFETIVADO "
                           "where MB_REGISTRO = :REGISTRO"),
            {{QStringLiteral("EFETIVA"),
              dataEfetiva.isValid() ? QVariant(dataEfetiva) : QVariant(QMetaType(QMetaType::QDate))},
             {QStringLiteral("EFETIVADO"), dataEfetiva.isValid() ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("REGISTRO"), registro}});
    });
}

void BankMovements::excluir(int registro) const
{
    lancarNaUnidade(conexao_, [&](db::UnitOfWork& work) {
        executarNaUnidade(work, QStringLiteral("delete from BANCOMOV where MB_REGISTRO = :REGISTRO"),
                          {{QStringLiteral("REGISTRO"), registro}});
    });
}

}  // namespace kv::finance::bank
