#include "finance/bank/MovementClearing.h"

#include "common/MonthClosingChecks.h"
#include "db/Statement.h"
#include "db/Connection.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using Campo = MovementRefusal::Campo;

}  // namespace

void MovementClearing::baixarLinha(const Linha& linha, const QDate& data, const QString& historico)
{
    const QDate testada = linha.compensada ? linha.efetiva : data;
    if (!testada.isValid())
        throw MovementRefusal(Campo::Efetiva, QString::fromUtf8("Data Inválida."));
    if (DataMuitoAntiga(10, testada))
        throw MovementRefusal(Campo::Efetiva, QString::fromUtf8("Data de Baixa inválida."));
    if (mesFechado(testada))
        throw MovementRefusal(Campo::Efetiva, mensagemMesFechado());
    QList<int> chaves = linha.registros;
    if (chaves.isEmpty())
        chaves << linha.registro;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        for (int chave : chaves)
            executarNaUnidade(work,
                              QStringLiteral("update BANCOMOV set MB_EFETIVADO = :EFETIVADO, MB_DATAEFETIVA = "
                                             ":EFETIVA, MB_HISTORICO = :HISTORICO where MB_REGISTRO = :REGISTRO"),
                              {{QStringLiteral("EFETIVADO"),
                                linha.compensada ? QStringLiteral("N") : QStringLiteral("S")},
                               {QStringLiteral("EFETIVA"),
                                linha.compensada ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(data)},
                               {QStringLiteral("HISTORICO"), historico},
                               {QStringLiteral("REGISTRO"), chave}});
    });
}

bool MovementClearing::documentoExiste(const QString& documento)
{
    QSqlQuery q = consultar(QStringLiteral("select first 1 MB_REGISTRO from BANCOMOV where MB_DOCUMENTO = :DOCUMENTO"),
                            {{QStringLiteral("DOCUMENTO"), documento}});
    return db::nextRow(q);
}

QList<MovementClearing::Movimento> MovementClearing::abertos(const QString& documento, const QString& tipo)
{
    QList<Movimento> r;
    if (documento.trimmed().isEmpty())
        return r;
    QSqlQuery q = consultar(
        QStringLiteral("select M.MB_REGISTRO, M.MB_DOCUMENTO, M.MB_DATALACTO, M.MB_VALOR, M.MB_HISTORICO, "
                       "coalesce(R.RE_DESC1, D.DS_DESC1) from BANCOMOV M "
                       "left join RECEITAS R on R.RE_REGISTRO = M.RE_REGISTRO "
                       "left join DESPESAS D on D.DS_REGISTRO = M.DS_REGISTRO "
                       "where M.MB_DOCUMENTO = :DOCUMENTO and M.MB_TIPO = :TIPO and "
                       "coalesce(M.MB_EFETIVADO, 'N') <> 'S' order by M.MB_REGISTRO"),
        {{QStringLiteral("DOCUMENTO"), documento}, {QStringLiteral("TIPO"), tipo}});
    while (db::nextRow(q))
        r << Movimento{q.value(0).toInt(),     q.value(1).toString(), q.value(2).toDate(),
                       decimalLido(q.value(3)),    q.value(4).toString(), q.value(5).toString().trimmed()};
    return r;
}

MovementClearing::Movimento MovementClearing::buscarDocumento(const QString& documento, const QString& tipo)
{
    const QList<Movimento> r = abertos(documento, tipo);
    if (r.isEmpty())
        throw MovementRefusal(Campo::Documento, QString::fromUtf8("Registro não encontrado."));
    return r.first();
}

MovementClearing::Movimento MovementClearing::buscarMovimento(const QString& documento, const QString& tipo,
                                                             int registro)
{
    for (const Movimento& m : abertos(documento, tipo))
        if (m.registro == registro)
            return m;
    throw MovementRefusal(Campo::Documento, QString::fromUtf8("Registro não encontrado."));
}

int MovementClearing::baixarDocumento(const PorDocumento& b)
{
    if (!b.efetiva.isValid())
        throw MovementRefusal(Campo::Efetiva, QString::fromUtf8("Data Inválida."));
    if (!b.lancamento.isValid())
        throw MovementRefusal(Campo::Lancamento, QString::fromUtf8("Data Inválida."));
    if (DataMuitoAntiga(10, b.efetiva))
        throw MovementRefusal(Campo::Efetiva, QString::fromUtf8("Data de Baixa inválida."));
    if (mesFechado(b.lancamento))
        throw MovementRefusal(Campo::Lancamento, mensagemMesFechado());
    if (mesFechado(b.efetiva))
        throw MovementRefusal(Campo::Efetiva, mensagemMesFechado());
    int baixados = 0;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        QSqlQuery q = executarNaUnidade(
            work,
            QStringLiteral("select MB_REGISTRO from BANCOMOV where MB_REGISTRO = :REGISTRO and MB_DOCUMENTO = "
                           ":DOCUMENTO and MB_TIPO = :TIPO and coalesce(MB_EFETIVADO, 'N') <> 'S' with lock"),
            {{QStringLiteral("REGISTRO"), b.registro},
             {QStringLiteral("DOCUMENTO"), b.documento},
             {QStringLiteral("TIPO"), b.tipo}});
        const bool aberto = db::nextRow(q);
        q.finish();
        if (!aberto)
            throw MovementRefusal(Campo::Documento, QString::fromUtf8("Registro não encontrado."));
        executarNaUnidade(work,
                          QStringLiteral("update BANCOMOV set MB_EFETIVADO = 'S', MB_DATAEFETIVA = :EFETIVA, "
                                         "MB_HISTORICO = :HISTORICO, MB_DATALACTO = :LANCAMENTO, MB_VALOR = "
                                         ":VALOR where MB_REGISTRO = :REGISTRO"),
                          {{QStringLiteral("EFETIVA"), b.efetiva},
                           {QStringLiteral("HISTORICO"), b.historico},
                           {QStringLiteral("LANCAMENTO"), b.lancamento},
                           {QStringLiteral("VALOR"), QVariant::fromValue(b.valor)},
                           {QStringLiteral("REGISTRO"), b.registro}});
        baixados = 1;
    });
    return baixados;
}

}  // namespace kv::finance::bank
