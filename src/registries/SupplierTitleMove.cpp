/*
 * Looks up suppliers, lists their payable titles and hands those titles to another supplier by
 * rewriting CFCODIGO in FORTITULOS. titulos and mover build their company condition with the same
 * helper, so for the same arguments both select by the same supplier and companies. No state is
 * kept between calls. mover does not repeat the tests of recusa, so a caller asks recusa first and
 * goes on when the message is empty.
 */
#include "registries/SupplierTitleMove.h"

#include "db/Transaction.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// "CECODEMP in (:E0, :E1, ...)" with its values; a list of none matches
// nothing.
QString filtroEmpresas(const QStringList& empresas, QVariantMap& valores)
{
    // An empty list would otherwise produce "in ()", which is not valid SQL. With the false
    // condition titulos returns no rows and mover changes none.
    if (empresas.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList marcas;
    for (int i = 0; i < empresas.size(); ++i) {
        // Companies "01" and "02" give "CECODEMP in (:E0, :E1)" with E0 = "01" and E1 = "02". The
        // caller's map already holds other values, so its names must not take the form E plus a
        // number, or insert would overwrite them.
        const QString nome = QStringLiteral("E%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome, empresas.at(i));
    }
    return QStringLiteral("CECODEMP in (%1)").arg(marcas.join(QStringLiteral(", ")));
}

std::optional<SupplierTitleMove::Fornecedor> primeiro(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    return SupplierTitleMove::Fornecedor{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

}  // namespace

std::optional<SupplierTitleMove::Fornecedor> SupplierTitleMove::porReduzido(const QString& reduzido,
                                                                            const QString& empresaCadastro)
{
    if (reduzido.trimmed().isEmpty())
        return std::nullopt;
    // The order makes the lowest CFCODIGO win when several suppliers share the reduced code,
    // because primeiro reads one row.
    return primeiro(executarComValores(
        QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_FANTASIA from FORNECEDORES "
                       "where FO_REDUZIDO = :R and CECODEMP = :E order by CFCODIGO"),
        {{QStringLiteral("R"), reduzido.trimmed()}, {QStringLiteral("E"), empresaCadastro}}));
}

std::optional<SupplierTitleMove::Fornecedor> SupplierTitleMove::porChave(int chave,
                                                                         const QString& empresaCadastro)
{
    return primeiro(
        executarComValores(QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_FANTASIA from FORNECEDORES "
                                          "where CFCODIGO = :C and CECODEMP = :E"),
                           {{QStringLiteral("C"), chave}, {QStringLiteral("E"), empresaCadastro}}));
}

QList<QVariantMap> SupplierTitleMove::titulos(int fornecedor, const QStringList& empresas)
{
    QVariantMap v{{QStringLiteral("F"), fornecedor}};
    // This call also adds the company values to v, so it has to come before the statement is run
    // with v.
    const QString filtro = filtroEmpresas(empresas, v);
    QSqlQuery q = executarComValores(
        QStringLiteral("select TI_DTAEMISSAO, TI_DUPLICATA, TI_VLRTITULO, TI_DTAVENCIMENTO, TI_DTABAIXA "
                       "from FORTITULOS where CFCODIGO = :F and %1 order by TI_DTAVENCIMENTO, TI_REGISTRO")
            .arg(filtro),
        v);
    QList<QVariantMap> linhas;
    // These names must stay in the order of the select list, since the values below are read by
    // position.
    static const char* const colunas[] = {"TI_DTAEMISSAO", "TI_DUPLICATA", "TI_VLRTITULO", "TI_DTAVENCIMENTO",
                                          "TI_DTABAIXA"};
    while (db::nextRow(q)) {
        QVariantMap l;
        for (int i = 0; i < 5; ++i)
            l.insert(QString::fromLatin1(colunas[i]), q.value(i));
        linhas << l;
    }
    return linhas;
}

QString SupplierTitleMove::recusa(int antigo, int novo)
{
    // The missing supplier is tested first, so 0 and 0 gives this message and not the one about
    // the same supplier.
    if (novo == 0)
        return QString::fromUtf8("É necessário informar o novo fornecedor.");
    if (novo == antigo)
        return QString::fromUtf8("Você está tentando transferir os Títulos para o mesmo fornecedor");
    return {};
}

int SupplierTitleMove::mover(int antigo, int novo, const QStringList& empresas)
{
    QVariantMap v{{QStringLiteral("FornecedorNovo"), novo}, {QStringLiteral("FornecedorAntigo"), antigo}};
    const QString filtro = filtroEmpresas(empresas, v);
    db::Transaction t;
    QSqlQuery q = executarComValores(QStringLiteral("Update FORTITULOS Set CFCODIGO = :FornecedorNovo "
                                                    "Where CFCODIGO = :FornecedorAntigo and %1")
                                         .arg(filtro),
                                     v);
    const int movidos = q.numRowsAffected();
    // Reached when the update did not throw; an exception leaves the method before the commit.
    t.commit();
    return movidos;
}

}  // namespace kv::registries
