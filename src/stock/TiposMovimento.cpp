/*
 * Checks, numbers, writes and deletes the types of stock movement. GravarTipoMovimento joins the
 * steps: it settles the "Final" mark, tests the typed code, draws a number if an insert has none,
 * and writes the row. Writing and deleting each open a unit of work on the caller's connection and
 * commit it as the last step, so an exception on the way skips that commit.
 */
#include "stock/TiposMovimento.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"

#include <stdexcept>

namespace kv::stock {

namespace {

// True when the query gives at least one row; sql must name its only parameter C.
bool existe(const QString& sql, int codigo)
{
    db::DataSet q(sql);
    q.setParam(QStringLiteral("C"), codigo);
    q.open();
    return !q.isEmpty();
}

}  // namespace

QString RecusaCodigoTipo(int codigo, bool inserindo, int codigoEditado)
{
    // 0 means that no code was typed, so there is nothing to compare.
    if (codigo == 0)
        return {};
    if (!existe(QStringLiteral("select EMT_REGISTRO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = :C"), codigo))
        return {};
    // While type 5 is edited, 5 is accepted again but 7 is refused if another type holds it. An
    // insert ignores codigoEditado.
    return inserindo || codigo != codigoEditado ? kCodigoJaAtribuido : QString();
}

QString InventarioFinal(const QString& tipo, const QString& final)
{
    return tipo == QLatin1String("I") && final == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

int ProximoCodigoTipoMovimento()
{
    // Types typed by hand may already hold the generator's next values.
    db::DataSet n(QStringLiteral("select gen_id(GEN_ESTOQUE_MOVIMENTO_TIPO, 1) as N from RDB$DATABASE"));
    int codigo = 0;
    // Each reopening runs gen_id again and moves the generator on by one. If it stands at 7 and
    // types 8 and 9 exist, the loop draws 8, 9 and 10 and returns 10. Drawn numbers are not given
    // back, even by a rollback.
    do {
        n.close();
        n.open();
        codigo = n.field(QStringLiteral("N")).asInteger();
    } while (!RecusaCodigoTipo(codigo, true, 0).isEmpty());
    return codigo;
}

bool TipoMovimentoEmUso(int codigo)
{
    return existe(QStringLiteral("select first 1 EM_ID from ESTOQUE_MOVIMENTO_DETALHE where EMT_REGISTRO = :C"),
                  codigo);
}

int GravarTipoMovimento(TipoMovimento t, bool inserindo, int codigoEditado, db::UnitOfWork& work)
{
    db::UnitOfWork unidade(work.connectionName());
    t.EMT_INVENTARIO_FINAL = InventarioFinal(t.EMT_TIPO, t.EMT_INVENTARIO_FINAL);
    const QString recusa = RecusaCodigoTipo(t.EMT_REGISTRO, inserindo, codigoEditado);
    // Thrown before anything is written; the exception carries the message text for the user.
    if (!recusa.isEmpty())
        throw std::invalid_argument(recusa.toStdString());
    if (inserindo && t.EMT_REGISTRO == 0)
        t.EMT_REGISTRO = ProximoCodigoTipoMovimento();
    db::DataSet q(inserindo
                      ? QStringLiteral("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, "
                                       "EMT_MOVIMENTA_ESTOQUE, EMT_INVENTARIO_FINAL) values (:C, :DS, :T, :M, :F)")
                      : QStringLiteral("update ESTOQUE_MOVIMENTO_TIPO set EMT_REGISTRO = :C, EMT_DESCRICAO = :DS, "
                                       "EMT_TIPO = :T, EMT_MOVIMENTA_ESTOQUE = :M, EMT_INVENTARIO_FINAL = :F "
                                       "where EMT_REGISTRO = :ANTIGO"));
    q.setParam(QStringLiteral("C"), t.EMT_REGISTRO);
    q.setParam(QStringLiteral("DS"), t.EMT_DESCRICAO.toUpper());
    q.setParam(QStringLiteral("T"), t.EMT_TIPO);
    q.setParam(QStringLiteral("M"), t.EMT_MOVIMENTA_ESTOQUE);
    q.setParam(QStringLiteral("F"), t.EMT_INVENTARIO_FINAL);
    // Only the update has this parameter. It finds the row by its old code, because EMT_REGISTRO
    // itself may be changing.
    if (!inserindo)
        q.setParam(QStringLiteral("ANTIGO"), codigoEditado);
    q.execSql();
    unidade.commit();
    return t.EMT_REGISTRO;
}

void ExcluirTipoMovimento(int codigo, db::UnitOfWork& work)
{
    db::UnitOfWork unidade(work.connectionName());
    db::DataSet q(QStringLiteral("delete from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = :C"));
    q.setParam(QStringLiteral("C"), codigo);
    q.execSql();
    unidade.commit();
}

}  // namespace kv::stock
