/*
 * Records a transfer between two accounts as a pair of bank movements, a "C" on the origin and a
 * "D" on the destination, linked by one transfer number. The request is checked first and refused
 * with an exception naming the field at fault; only then are the number drawn, both movements
 * inserted and the link written, in one unit of work. The search for a similar movement is not
 * part of saving, so a caller that wants it must run it itself.
 */
#include "finance/bank/AccountTransfer.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

using Campo = MovementRefusal::Campo;

QString invalida()
{
    return QString::fromUtf8("Conta Inválida.");
}

QString semDireito(const QString& codigo)
{
    return QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") + codigo + QStringLiteral("]!");
}

// Joins code, branch and account number, as in "7-1234/56789". Without an account only the
// separators remain, "-/".
QString tresCampos(const std::optional<AccountTransfer::Conta>& c)
{
    return (c ? c->codigo : QString()) + QLatin1Char('-') + (c ? c->agencia : QString()) + QLatin1Char('/') +
           (c ? c->conta : QString());
}

}  // namespace

// The whole trimmed text must be an integer: "007" looks up 7, while "7a", an empty code or a
// number too large for int returns nothing without a query. An unknown account gives the same
// empty result. The left join keeps an account whose bank has no row, with an empty bank name.
std::optional<AccountTransfer::Conta> AccountTransfer::conta(const QString& codigo)
{
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q = consultar(
        QStringLiteral("select C.CT_REGISTRO, C.CT_CODIGO, C.CECODEMP, C.BC_CODIGO, C.CT_AGENCIA, C.CT_CONTA, "
                       "C.CT_APELIDO_AGENCIA, B.BC_DESCRICAO from CONTAS C left join BANCOS B on B.BC_CODIGO = "
                       "C.BC_CODIGO where C.CT_CODIGO = :CODIGO"),
        {{QStringLiteral("CODIGO"), n}});
    if (!db::nextRow(q))
        return std::nullopt;
    // Values are positional, so the select's column order and this list must change together.
    return Conta{q.value(0).toInt(),       q.value(1).toString(), q.value(2).toString(),
                 q.value(3).isNull() ? QString() : q.value(3).toString(),
                 q.value(4).toString(),    q.value(5).toString(), q.value(6).toString(),
                 q.value(7).toString()};
}

// The origin's history names the destination, and historicoDestino does the reverse. gravar stores
// the texts held in the request and doesn't call either.
QString AccountTransfer::historicoOrigem(const std::optional<Conta>& destino)
{
    return QStringLiteral("Transf.P/Conta ") + tresCampos(destino);
}

QString AccountTransfer::historicoDestino(const std::optional<Conta>& origem)
{
    return QStringLiteral("Transf.da Conta ") + tresCampos(origem);
}

// The first failed check decides the message and field, so the order matters. Two blank codes are
// refused as equal accounts, but two different unknown codes reach the invalid origin check. Each
// account must be known to exist before its company is read.
void AccountTransfer::validar(const Transferencia& t)
{
    const auto origem = conta(t.contaOrigem);
    const auto destino = conta(t.contaDestino);
    // Accounts are compared by key, so "007" and "7" are one account; two
    // empty codes are the same too.
    const bool iguais = (t.contaOrigem.trimmed().isEmpty() && t.contaDestino.trimmed().isEmpty()) ||
                        (origem && destino && origem->registro == destino->registro);
    if (iguais)
        throw MovementRefusal(Campo::ContaDestino,
                              QStringLiteral("A Conta de Origem não pode ser igual a Conta de Destino!!!"));
    if (!t.data.isValid())
        throw MovementRefusal(Campo::Lancamento, QString::fromUtf8("Data Inválida."));
    if (!origem)
        throw MovementRefusal(Campo::Conta, invalida());
    if (!empresaDoUsuario(origem->empresa))
        throw MovementRefusal(Campo::Conta, semDireito(t.contaOrigem.trimmed()));
    if (mesFechado(t.data))
        throw MovementRefusal(Campo::Lancamento, mensagemMesFechado());
    if (!destino)
        throw MovementRefusal(Campo::ContaDestino, invalida());
    if (!empresaDoUsuario(destino->empresa))
        throw MovementRefusal(Campo::ContaDestino, semDireito(t.contaDestino.trimmed()));
    // Zero and negative amounts are both refused; direction comes from the movement type, not from
    // the sign.
    if (!(t.valor > Decimal()))
        throw MovementRefusal(Campo::Valor, QString::fromUtf8("Valor não Preenchido."));
    if (t.documento.trimmed().isEmpty())
        throw MovementRefusal(Campo::Documento, QString::fromUtf8("Documento não Preenchido."));
}

// Matches on clearing date, document regardless of case, and amount. Accounts play no part, so a
// movement on an unrelated account counts too, whether or not it came from a transfer.
bool AccountTransfer::existeParecida(const Transferencia& t)
{
    QSqlQuery q = consultar(QStringLiteral("select first 1 MB_REGISTRO from BANCOMOV where MB_DATAEFETIVA = :DATA "
                                           "and upper(MB_DOCUMENTO) = upper(:DOCUMENTO) and MB_VALOR = :VALOR"),
                            {{QStringLiteral("DATA"), t.data},
                             {QStringLiteral("DOCUMENTO"), t.documento},
                             {QStringLiteral("VALOR"), QVariant::fromValue(t.valor)}});
    return db::nextRow(q);
}

AccountTransfer::Resultado AccountTransfer::gravar(const Transferencia& t)
{
    // Refusals are thrown here, before anything is written. The code below dereferences both
    // accounts untested and relies on this call having refused an unknown one.
    validar(t);
    const auto origem = conta(t.contaOrigem);
    const auto destino = conta(t.contaDestino);
    Resultado r;
    lancarNaUnidade(QString::fromLatin1(db::kMainConnection), [&](db::UnitOfWork& work) {
        QSqlQuery n = executarNaUnidade(work, QStringLiteral("select REGISTRO from SP_TRANSFERENCIA"));
        db::nextRow(n);
        r.numero = n.value(0).toInt();
        // Ends the number query and frees its cursor before the inserts start.
        n.finish();
        BankMovement m;
        m.tipo = QStringLiteral("C");
        m.conta = origem->registro;
        m.historico = t.historicoOrigem;
        m.documento = t.documento;
        m.dataLancamento = t.data;
        // Both dates are the transfer date, so neither side is left pending.
        m.dataEfetiva = t.data;
        m.valor = t.valor;
        m.origem = QStringLiteral("L");
        const BankMovements movimentos;
        r.origem = movimentos.incluir(m);
        // The same object is reused for the second side: only type, account and history change,
        // which keeps date, document and amount identical in the pair.
        m.tipo = QStringLiteral("D");
        m.conta = destino->registro;
        m.historico = t.historicoDestino;
        r.destino = movimentos.incluir(m);
        // The pair is linked inside the same transaction as its rows.
        executarNaUnidade(work,
                          QStringLiteral("update BANCOMOV set MB_TRANSF = :NUMERO where MB_REGISTRO in (:ORIGEM, "
                                         ":DESTINO)"),
                          {{QStringLiteral("NUMERO"), QString::number(r.numero)},
                           {QStringLiteral("ORIGEM"), r.origem},
                           {QStringLiteral("DESTINO"), r.destino}});
    });
    return r;
}

}  // namespace kv::finance::bank
