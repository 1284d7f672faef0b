/*
 * Holds one supplier's product links in memory and later writes the differences to FORPRDP.
 * Opening loads the rows and notes their product keys in guardados_; adding, changing and removing
 * then touch the list alone. Each row carries produtoGuardado, the product key its database row
 * has now, with 0 for a row not stored yet. Saving compares those keys with guardados_ to choose
 * deletes, updates and inserts, and leaves the bookkeeping untouched, so gravado() has to follow
 * once the caller's transaction has committed. The static lookups go straight to PRODUTOS and
 * share the column check with the loading query.
 */
#include "registries/SupplierProducts.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>


namespace kv::registries {

// The digit in the column name is one less than the kind: " 3 " is trimmed to "3" and gives
// PR_CHAVE02. Blank or unknown kinds, "1" among them, fall through to PR_CODIGO.
QString SupplierProducts::colunaCodigo(const QString& tipoCompras)
{
    const QString t = tipoCompras.trimmed();
    if (t == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (t == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (t == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    return QStringLiteral("PR_CODIGO");
}

// A column name cannot be bound as a parameter, so abrir, localizar and codigoDoProduto pass
// theirs through this fixed list before building the SQL. " pr_chave02 " becomes PR_CHAVE02; a
// name outside the list becomes PR_CODIGO instead of failing.
QString SupplierProducts::colunaValida(const QString& coluna)
{
    // The column goes into the statement: only the code kinds' own.
    const QString c = coluna.trimmed().toUpper();
    for (const char* n : {"PR_CHAVE01", "PR_CHAVE02", "PR_CHAVE03"})
        if (c == QLatin1String(n))
            return c;
    return QStringLiteral("PR_CODIGO");
}

void SupplierProducts::abrir(int fornecedor, const QString& coluna)
{
    // The loop below appends, so without this a second opening would stack the new supplier's rows
    // on the previous ones.
    fechar();
    fornecedor_ = fornecedor;
    coluna_ = colunaValida(coluna);
    // The left join keeps a link whose product has no row in PRODUTOS; its code and description
    // then come out as empty strings. The values are read by position below, so the select order
    // and the indexes must change together.
    QSqlQuery q =
        executarComValores(QStringLiteral("select FD.PR_REGISTRO, FD.CODFORPRD, P.%1, P.PR_DESCRICAO "
                                          "from FORPRDP FD left join PRODUTOS P on P.PR_REGISTRO = "
                                          "FD.PR_REGISTRO where FD.CFCODIGO = :C order by P.PR_DESCRICAO")
                               .arg(coluna_),
                           {{QStringLiteral("C"), fornecedor}});
    while (db::nextRow(q)) {
        ProdutoFornecedor p;
        p.produto = q.value(0).toInt();
        p.codigoFornecedor = q.value(1).toString();
        p.codigo = q.value(2).toString();
        p.descricao = q.value(3).toString();
        // Equal to produto at first. The two part when the user picks another product for the row,
        // and gravar needs the old key to find the stored link.
        p.produtoGuardado = p.produto;
        guardados_ << p.produto;
        produtos_ << p;
    }
}

void SupplierProducts::fechar()
{
    // Supplier 0 also makes gravar return at once. coluna_ may keep its old value, because abrir
    // sets it again before using it.
    fornecedor_ = 0;
    produtos_.clear();
    guardados_.clear();
}

// The typed code is trimmed but the company is compared as given. When several products match, the
// first row fetched is taken.
std::optional<ProdutoEncontrado> SupplierProducts::localizar(const QString& codigo, const QString& coluna,
                                                             const QString& empresaProduto)
{
    const QString c = colunaValida(coluna);
    QSqlQuery q = executarComValores(
        QStringLiteral("select PR_REGISTRO, PR_CODIGO, PR_DESCRICAO from PRODUTOS "
                       "where %1 = :CODIGO and CECODEMP = :E")
            .arg(c),
        {{QStringLiteral("CODIGO"), codigo.trimmed()}, {QStringLiteral("E"), empresaProduto}});
    if (!db::nextRow(q))
        return std::nullopt;
    return ProdutoEncontrado{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

// An empty result means either that no product has this key or that its code is blank; callers
// cannot tell the two apart.
QString SupplierProducts::codigoDoProduto(int registro, const QString& coluna)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("select %1 from PRODUTOS where PR_REGISTRO = :R").arg(colunaValida(coluna)),
        {{QStringLiteral("R"), registro}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

// Compares the current product of each row, so a product that was removed, or replaced through
// alterar, can be added again before the save.
bool SupplierProducts::jaAdicionado(int produto) const
{
    // The list holds every stored link of the supplier and the pending ones.
    for (const ProdutoFornecedor& p : produtos_)
        if (p.produto == produto)
            return true;
    return false;
}

void SupplierProducts::calcular()
{
    for (ProdutoFornecedor& p : produtos_) {
        // Blanked before the queries, so that a row skipped below shows no figures from an earlier
        // run.
        p.ultimaCompra = p.quantidadeEstoque = p.valorUltimaCompra = p.quantidadeUltimaCompra = QVariant();
        if (p.produto == 0)
            continue;
        // The inner select picks the supplier's highest NF_REGISTRO without regard to the product,
        // which is then looked for on that invoice alone. If invoice 90 has the product and
        // invoice 95, the latest, does not, no row comes back.
        QSqlQuery q = executarComValores(
            QStringLiteral("select NI.IT_QUANTIDADE, NI.IT_VLRUNITARIO, N.NF_DTAENTRADA from NOTAENTRADA N "
                           "left join NOTAENTRADAITENS NI on NI.NF_REGISTRO = N.NF_REGISTRO "
                           "where N.CFCODIGO = :C and N.NF_REGISTRO = (select max(NF_REGISTRO) from "
                           "NOTAENTRADA where CFCODIGO = :C) and NI.PR_REGISTRO = :P"),
            {{QStringLiteral("C"), fornecedor_}, {QStringLiteral("P"), p.produto}});
        const bool achou = db::nextRow(q);
        // Without a matching item the quantity and the price show 0, while the date stays empty.
        p.quantidadeUltimaCompra = achou ? q.value(0) : QVariant(0);
        p.valorUltimaCompra = achou ? q.value(1) : QVariant(0);
        p.ultimaCompra = achou ? q.value(2) : QVariant();
        const QString saldo = QStringLiteral("select QTDE from SP_SALDO_PRODUTO(:P, :D)");
        QSqlQuery s = executarComValores(
            saldo, {{QStringLiteral("P"), p.produto}, {QStringLiteral("D"), QDateTime::currentDateTime()}});
        // The procedure runs as its row is fetched: a failure shows there.
        if (!db::nextRow(s)) {
            // A false nextRow means either no row or a failed fetch, and lastError tells them
            // apart. A failure ends the whole calculation; a plain absence of rows leaves just
            // this stock blank and goes on, keeping the invoice figures.
            if (s.lastError().isValid())
                throw db::DatabaseError(db::serverMessage(s), saldo);
            continue;
        }
        // A null balance stays blank too, so it is not mistaken for a stock of 0.
        if (!s.value(0).isNull())
            p.quantidadeEstoque = s.value(0);
    }
}

void SupplierProducts::incluir(const ProdutoFornecedor& p)
{
    // The stored key is reset even when p was copied from an existing row; otherwise gravar would
    // update that link instead of inserting one. Duplicates are not looked for here; jaAdicionado
    // answers that.
    ProdutoFornecedor novo = p;
    novo.produtoGuardado = 0;
    produtos_ << novo;
}

void SupplierProducts::alterar(int indice, const ProdutoFornecedor& p)
{
    // The stored key comes from the list, whatever p carries. If link 12 is changed to product 30,
    // gravar still finds the row by 12 and sets it to 30. The index must be within the list.
    ProdutoFornecedor alterado = p;
    alterado.produtoGuardado = produtos_.at(indice).produtoGuardado;
    produtos_[indice] = alterado;
}

void SupplierProducts::excluir(int indice)
{
    // guardados_ keeps the key on purpose: being there but no longer claimed by a row is what
    // makes gravar delete the link.
    produtos_.removeAt(indice);
}

void SupplierProducts::gravar()
{
    if (fornecedor_ == 0)
        return;
    // Stored keys still claimed by a row. They come from produtoGuardado, not produto, so a link
    // whose product changed is updated rather than deleted.
    QList<int> mantidos;
    for (const ProdutoFornecedor& p : produtos_)
        if (p.produtoGuardado)
            mantidos << p.produtoGuardado;
    // Deletes run before inserts so that a product removed and added again survives. With 5 and 8
    // stored, 5 changed to 9 and 8 re-added as a new row, mantidos is {5}: link 8 is deleted, 5 is
    // updated to 9, then 8 is inserted.
    for (int g : guardados_)
        if (!mantidos.contains(g))
            executarComValores(QStringLiteral("delete from ForPrdP where CFCODIGO = :C and PR_REGISTRO = :P"),
                               {{QStringLiteral("C"), fornecedor_}, {QStringLiteral("P"), g}});
    for (const ProdutoFornecedor& p : produtos_) {
        const QVariantMap v = {{QStringLiteral("C"), fornecedor_},
                               {QStringLiteral("F"), p.codigoFornecedor},
                               {QStringLiteral("P"), p.produto},
                               {QStringLiteral("OLD_P"), p.produtoGuardado}};
        if (p.produtoGuardado)
            executarComValores(
                QStringLiteral("update ForPrdP set CFCODIGO = :C, CODFORPRD = :F, PR_REGISTRO = :P "
                               "where CFCODIGO = :C and PR_REGISTRO = :OLD_P"),
                v);
        else
            executarComValores(
                QStringLiteral("insert into ForPrdP (CFCODIGO, CODFORPRD, PR_REGISTRO) values (:C, :F, :P)"),
                v);
    }
}

void SupplierProducts::gravado()
{
    // Without this rebuild a second save would insert the new links again. Run before a commit
    // that then fails, it would mark links as stored that are not.
    guardados_.clear();
    for (ProdutoFornecedor& p : produtos_) {
        p.produtoGuardado = p.produto;
        guardados_ << p.produto;
    }
}

}  // namespace kv::registries
