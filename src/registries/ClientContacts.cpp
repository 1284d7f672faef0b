/*
 * Manages the cached list of a client's contacts while the form edits it. The dataset from
 * criarQuContatos has no client until abrir sets one; novoContato then fills new rows,
 * aoSairDaGrade settles a half-typed one, and linhas hands the rows over for saving.
 */
#include "registries/ClientContacts.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <exception>

namespace kv::registries {

db::DataSet* ClientContacts::criarQuContatos(QObject* parent)
{
    auto* ds = new db::DataSet(QStringLiteral("Select * From CliContatos Where CFCODIGO = :CFCODIGO "
                                              "order by CC_REGISTRO"),
                               parent);
    ds->setCachedUpdates(true);
    return ds;
}

void ClientContacts::abrir(db::DataSet& contatos, int cliente)
{
    contatos.close();
    contatos.setParam(QStringLiteral("CFCODIGO"), cliente);
    contatos.open();
}

// Only sets values, so the caller must already have put the list on a new row.
void ClientContacts::novoContato(db::DataSet& contatos, int cliente)
{
    // A generator value is not given back, so dropping the row leaves a gap in the keys.
    QSqlQuery q = db::executeStatement(db::connection(),
                                       QStringLiteral("Select Gen_Id(CliContatos,1) From rdb$database"));
    db::nextRow(q);
    contatos.setValue(QStringLiteral("CFCODIGO"), cliente);
    contatos.setValue(QStringLiteral("CC_REGISTRO"), q.value(0).toInt());
    contatos.setValue(QStringLiteral("CC_ENVIARBOLETO"), QStringLiteral("N"));
    contatos.setValue(QStringLiteral("CC_ENVIARFATURA"), QStringLiteral("N"));
}

QList<QVariantMap> ClientContacts::linhas(db::DataSet& contatos)
{
    QList<QVariantMap> todas;
    if (!contatos.isOpen())
        return todas;
    contatos.checkBrowseMode();
    const QStringList nomes = contatos.fieldNames();
    for (int r = 0; r < contatos.recordCount(); ++r) {
        QVariantMap linha;
        // Names are put in upper case so that lookups do not depend on how the query returns them.
        for (int c = 0; c < nomes.size(); ++c)
            linha.insert(nomes.at(c).toUpper(), contatos.value(r, c));
        todas << linha;
    }
    return todas;
}

QString ClientContacts::alternarEnvio(const QString& valor)
{
    return valor == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
}

std::optional<QDate> ClientContacts::dataNascimento(const QString& texto)
{
    QString limpo = texto.trimmed();
    // An untouched mask such as "__/__/____" is empty once slashes, blanks and underscores are
    // gone, and counts as no date. The parsing below uses the original text, because remove
    // changes limpo.
    if (limpo.isEmpty() || limpo.remove(QRegularExpression(QStringLiteral("[\\s/_]"))).isEmpty())
        return QDate();
    // Day and month may be typed with one digit where no mask pads them.
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")})
        if (const QDate d = QDate::fromString(texto.trimmed(), formato); d.isValid())
            return d;
    return std::nullopt;
}

// A name made of blanks counts as missing, and the row is dropped even if other columns were
// filled in.
void ClientContacts::aoSairDaGrade(db::DataSet& contatos)
{
    if (!contatos.isEditing())
        return;
    if (contatos.value(QStringLiteral("CC_NOME")).toString().trimmed().isEmpty()) {
        contatos.cancel();
        return;
    }
    try {
        contatos.post();
    } catch (const std::exception&) {
        // The row stays in the list; the client's save reports the fault.
    }
}

}  // namespace kv::registries
