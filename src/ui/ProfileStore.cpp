/*
 * Reads and writes report profiles held in two tables: PERFILMT has one row for each profile, and
 * PERFILDT has its values under that row's PMT_ID. The methods keep nothing between calls except
 * the form and user given to the constructor. chave turns a name into the key, and the other
 * methods that take a name start from it. Each statement names the second connection, which is
 * also the one gravar opens its transaction on.
 */
#include "ui/ProfileStore.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"

namespace kv::ui {

ProfileStore::ProfileStore(QString form, int usuario) : form_(std::move(form)), usuario_(usuario) {}

QStringList ProfileStore::perfis() const
{
    db::DataSet ds(
        QStringLiteral("select PMT_NOME from PERFILMT where PMT_FORM = :Form and PMT_USUARIO = :Usuario"));
    ds.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    ds.setParam(QStringLiteral("Form"), form_);
    ds.setParam(QStringLiteral("Usuario"), usuario_);
    ds.open();
    QStringList names;
    for (ds.first(); !ds.eof(); ds.next())
        names << ds.field(QStringLiteral("PMT_NOME")).asString();
    return names;
}

// 0 stands for "not found" throughout the class, so stored keys must never be 0. The name is
// compared by the database, whose rules decide whether case matters.
int ProfileStore::chave(const QString& nome) const
{
    db::DataSet ds(QStringLiteral("select PMT_ID from PERFILMT where PMT_FORM = :Form and PMT_USUARIO = "
                                  ":Usuario and PMT_NOME = :Nome"));
    ds.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    ds.setParam(QStringLiteral("Form"), form_);
    ds.setParam(QStringLiteral("Usuario"), usuario_);
    ds.setParam(QStringLiteral("Nome"), nome);
    ds.open();
    return ds.isEmpty() ? 0 : int(ds.field(QStringLiteral("PMT_ID")).asInteger());
}

bool ProfileStore::adicionar(const QString& nome) const
{
    if (chave(nome) != 0)
        return false;
    // PMT_ID is not supplied, so the database has to fill it in. That is why gravar asks chave for
    // the key after adding.
    db::DataSet ins(QStringLiteral(
        "insert into PERFILMT (PMT_USUARIO, PMT_FORM, PMT_NOME) values (:Usuario, :Form, :Nome)"));
    ins.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    ins.setParam(QStringLiteral("Usuario"), usuario_);
    ins.setParam(QStringLiteral("Form"), form_);
    ins.setParam(QStringLiteral("Nome"), nome);
    ins.execSql();
    return true;
}

QMap<QString, QString> ProfileStore::carregar(const QString& nome) const
{
    QMap<QString, QString> values;
    const int key = chave(nome);
    // Without this exit a missing profile would be looked up in PERFILDT under key 0.
    if (key == 0)
        return values;
    db::DataSet ds(QStringLiteral("select PDT_OBJETO, PDT_VALOR from PERFILDT where PMT_ID = :Id"));
    ds.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    ds.setParam(QStringLiteral("Id"), key);
    ds.open();
    // The map holds one value for each component: if a name came back twice, the later row would
    // win.
    for (ds.first(); !ds.eof(); ds.next())
        values.insert(ds.field(QStringLiteral("PDT_OBJETO")).asString(),
                      ds.field(QStringLiteral("PDT_VALOR")).asString());
    return values;
}

// For a new name, chave gives 0, adicionar inserts the row and the second chave reads its key, all
// before any value is written. Stored values of components not named in `valores` stay as they
// are, and an empty list still creates the profile.
void ProfileStore::gravar(const QString& nome, const QList<QPair<QString, QString>>& valores) const
{
    // Opened before the first lookup so that the profile row and its values stand or fall
    // together; a failed value does not leave an empty new profile behind.
    db::Transaction t(QString::fromLatin1(db::kSecondConnection));
    int key = chave(nome);
    if (key == 0) {
        adicionar(nome);
        key = chave(nome);
    }
    for (const auto& [objeto, valor] : valores) {
        db::DataSet upd(QStringLiteral(
            "update PERFILDT set PDT_VALOR = :Valor where PMT_ID = :Id and PDT_OBJETO = :Objeto"));
        upd.setConnectionName(QString::fromLatin1(db::kSecondConnection));
        upd.setParam(QStringLiteral("Valor"), valor);
        upd.setParam(QStringLiteral("Id"), key);
        upd.setParam(QStringLiteral("Objeto"), objeto);
        // The update tells by its row count whether the component is already stored: 0 rows
        // changed means it is new and is inserted. A name repeated in the list therefore updates
        // the row written earlier, and its last value stays.
        if (upd.execSql() == 0) {
            db::DataSet ins(QStringLiteral(
                "insert into PERFILDT (PMT_ID, PDT_OBJETO, PDT_VALOR) values (:Id, :Objeto, :Valor)"));
            ins.setConnectionName(QString::fromLatin1(db::kSecondConnection));
            ins.setParam(QStringLiteral("Id"), key);
            ins.setParam(QStringLiteral("Objeto"), objeto);
            ins.setParam(QStringLiteral("Valor"), valor);
            ins.execSql();
        }
    }
    // Reached only when every statement succeeded; an exception leaves the function before it.
    t.commit();
}

}  // namespace kv::ui
