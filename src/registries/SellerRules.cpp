/*
 * Answers the questions of the seller registry with small bound queries and pure decisions on
 * flags. Each query passes through consultar, which runs on the default connection unless a
 * transaction's database is given. The two writing methods, excluir and gravarObservacoes, hand
 * over that database so that their statements belong to the transaction. The flags that
 * aposIncluir and aposLocalizar combine are supplied by the caller and not queried there.
 */
#include "registries/SellerRules.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "platform/Registry.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries {

namespace {

using Valores = QHash<QString, QVariant>;

// Runs a statement with its placeholders looked up by name, ignoring case, so :ve_registro and
// :VE_REGISTRO find the same value. A name absent from the map is answered with nullopt. Writers
// must pass their transaction's database, since the default argument would run them outside it.
QSqlQuery consultar(const QString& sql, const Valores& valores, const QSqlDatabase& banco = db::connection())
{
    return db::executeStatement(banco, sql, [&](const QString& nome) -> std::optional<QVariant> {
        for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
            if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    });
}

bool temLinha(const QString& sql, const Valores& valores)
{
    QSqlQuery q = consultar(sql, valores);
    return db::nextRow(q);
}

}  // namespace

// The rate, the mask and the loading of the rate stand or fall together. The edit and delete
// rights can only narrow the result: with a true and u false, nothing is granted whatever the
// rights are.
SellerRules::Comissao SellerRules::aposIncluir(bool a, bool u, bool direitoEditar, bool direitoExcluir)
{
    Comissao c;
    c.comissaoVisivel = c.mascaraHabilitada = c.carregarTaxa = a && u;
    c.editar = direitoEditar && a && u;
    c.excluir = direitoExcluir && a && u;
    return c;
}

// A link to the shown seller opens editing even without a, but not the rate. With a false, l true
// and both rights, editar and excluir are true while comissaoVisivel stays false. With a true and
// both u and l false, everything is false.
SellerRules::Comissao SellerRules::aposLocalizar(bool a, bool u, bool l, bool direitoEditar,
                                                 bool direitoExcluir)
{
    Comissao c;
    c.comissaoVisivel = c.mascaraHabilitada = c.carregarTaxa = a && (l || u);
    c.editar = direitoEditar && ((a && u) || l);
    c.excluir = direitoExcluir && ((a && u) || l);
    return c;
}

bool SellerRules::administraVendedores(int usuario)
{
    QSqlQuery q =
        consultar(QStringLiteral("select US_ADMVENDEDOR from usuarios where us_registro = :Usuario"),
                  {{QStringLiteral("Usuario"), usuario}});
    // A user that is not found counts as no administrator; the comparison is exact, so "s" or "S "
    // gives false too.
    return db::nextRow(q) && q.value(0).toString() == QLatin1String("S");
}

bool SellerRules::vinculadoAVendedores(int usuario)
{
    return temLinha(
        QStringLiteral("select a.US_REGISTRO, b.MASCARACOMISSAO from USUARIOS_VEND a, vendedores b "
                       "where a.ve_registro = b.ve_registro and a.us_registro = :Usuario"),
        {{QStringLiteral("Usuario"), usuario}});
}

// The two empty cases differ: nullopt means no link, while an empty string means a link whose mask
// is null or blank. Callers should test the optional before the text.
std::optional<QString> SellerRules::vinculo(const QString& empresa, int veRegistro, int usuario)
{
    QSqlQuery q = consultar(QStringLiteral("select a.US_REGISTRO, b.MASCARACOMISSAO from USUARIOS_VEND a, "
                                           "vendedores b where a.ve_registro = b.ve_registro and "
                                           "b.CECODEMP = :Empresa and a.ve_REGISTRO = :Vendedor and "
                                           "a.us_registro = :Usuario"),
                            {{QStringLiteral("Empresa"), empresa},
                             {QStringLiteral("Vendedor"), veRegistro},
                             {QStringLiteral("Usuario"), usuario}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(1).toString();
}

// Reads the setting anew on each call, so a change takes effect without a restart. Spaces around
// the number are dropped, so " 7 " gives 7; an empty or non-numeric text fails the conversion and
// falls through to 1.
int SellerRules::grupoSupervisor()
{
    try {
        Registry registro;
        if (registro.openKey(regkey::globalConfiguracoes, false) &&
            registro.valueExists(QStringLiteral("Grupo Supervisor"))) {
            bool ok = false;
            const int grupo = registro.readString(QStringLiteral("Grupo Supervisor")).trimmed().toInt(&ok);
            if (ok)
                return grupo;
        }
    } catch (const std::exception&) {
        // An unreadable registry: the default group.
    }
    return 1;
}

bool SellerRules::supervisor(int usuario)
{
    return temLinha(
        QStringLiteral("select * from usuariosgrupos where gu_registro = :Grupo and us_registro = :Usuario"),
        {{QStringLiteral("Grupo"), grupoSupervisor()}, {QStringLiteral("Usuario"), usuario}});
}

std::optional<QString> SellerRules::nomeUsuario(int usuario)
{
    QSqlQuery q = consultar(QStringLiteral("select us_nome from usuarios where us_registro = :Usuario"),
                            {{QStringLiteral("Usuario"), usuario}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

bool SellerRules::assinaturaAceita(qint64 bytes)
{
    return static_cast<double>(bytes) / 1024.0 <= 50.0;
}

// A null variant becomes an empty string and so takes the default as well; any other mask comes
// back trimmed.
QString SellerRules::mascaraPadrao(const QVariant& mascara)
{
    const QString m = mascara.toString().trimmed();
    return m.isEmpty() ? QStringLiteral("NONO") : m;
}

// Stops at the first table that refers to the seller, so a seller with both invoices and orders
// gets the invoice text. One row is enough to decide, hence "first 1".
QString SellerRules::recusaExclusao(int veRegistro)
{
    const Valores v{{QStringLiteral("Vendedor"), veRegistro}};
    if (temLinha(QStringLiteral("select first 1 NF_REGISTRO from NOTASAIDA where ve_registro = :Vendedor"),
                 v))
        return QString::fromUtf8("Não será possível Excluir este vendedor. Existe(m) Nota(s) Registrada(s).");
    if (temLinha(QStringLiteral("select first 1 PV_REGISTRO from PEDIDOVENDAS where ve_registro = :Vendedor"),
                 v))
        return QString::fromUtf8(
            "Não será possível Excluir este vendedor. Existe(m) Pedido(s) Registrado(s).");
    return QString();
}

// Recognises the cause by the wording of the server's message, ignoring case; a message worded
// otherwise gets the general text.
QString SellerRules::falhaExclusao(const QString& erroServidor)
{
    if (erroServidor.contains(QLatin1String("violation of FOREIGN KEY"), Qt::CaseInsensitive))
        return QString::fromUtf8(
            "Não foi possível Excluir este registro.\rExiste movimentação com o vendedor selecionado.");
    return QString::fromUtf8("Não foi possível Excluir este registro.");
}

// The data set must already hold the pending delete, as this method only applies it. The
// transaction is opened on the data set's own connection, so the link rows and the seller go
// together.
void SellerRules::excluir(db::DataSet& vendedores, int veRegistro)
{
    db::Transaction t(vendedores.connectionName());
    consultar(QStringLiteral("delete from USUARIOS_VEND where ve_registro = :Vendedor"),
              {{QStringLiteral("Vendedor"), veRegistro}}, t.database());
    vendedores.applyUpdates(t);
    t.commit();
    // The cached changes are dropped only after the commit; if an earlier step throws, this line
    // is not reached and the delete is still pending.
    vendedores.commitUpdates();
}

QStringList SellerRules::observacoes(int veRegistro)
{
    QStringList linhas;
    QSqlQuery q = consultar(
        QStringLiteral(
            "select VEO_DESCRICAO from ve_obs where ve_registro = :ve_registro order by VEO_REGISTRO"),
        {{QStringLiteral("ve_registro"), veRegistro}});
    while (db::nextRow(q))
        linhas << q.value(0).toString();
    return linhas;
}

// Old notes are deleted first, so an empty list simply clears them. Blank lines are stored as rows
// too.
void SellerRules::gravarObservacoes(db::Transaction& t, int veRegistro, const QStringList& linhas)
{
    consultar(QStringLiteral("delete from ve_obs where ve_registro = :Vendedor"),
              {{QStringLiteral("Vendedor"), veRegistro}}, t.database());
    // Each line is cut to its first 70 characters, so one of 75 loses its last 5. No VEO_REGISTRO
    // is given, yet observacoes sorts by it: the reading order rests on the keys the database
    // assigns.
    for (const QString& linha : linhas)
        consultar(
            QStringLiteral("insert into ve_obs (VE_REGISTRO, VEO_DESCRICAO) values (:Vendedor, :Linha)"),
            {{QStringLiteral("Vendedor"), veRegistro}, {QStringLiteral("Linha"), linha.left(70)}},
            t.database());
}

}  // namespace kv::registries
