/*
 * Reads the settled title a remainder is copied from, checks a remainder title's input and writes
 * its header row. The table names, the key procedure and the insert text come from the struct's
 * fields, so one body of code serves either twin. The check reads no table and can run before
 * anything is written. No transaction is opened here: the key, the header and the removal of old
 * lines stand or fall with the caller's.
 */
#include "finance/titles/RemainderTitleStore.h"

#include "db/Statement.h"
#include "finance/titles/TitleStatements.h"

#include <QSqlQuery>

namespace kv::finance::titles {

RemainderTitleStore::Origem RemainderTitleStore::lerOrigem(int origem) const
{
    Origem o;
    QSqlQuery cab = executarTitulos(
        QStringLiteral("select TI_DUPLICATA, TI_DTAEMISSAO from %1 where TI_REGISTRO = :R").arg(tabelaTitulos),
        {{QStringLiteral("R"), origem}});
    if (db::nextRow(cab)) {
        o.duplicata = cab.value(0).toString();
        o.emissao = cab.value(1).toDate();
    }
    return o;
}

int RemainderTitleStore::gravarCabecalho(int origem, int registro, const QDate& vencimento, const QDate& emissao,
                                         const QString& duplicata, const Decimal& valor) const
{
    // One map serves the insert and the update. An invalid issue date is bound as null.
    QVariantMap v{{QStringLiteral("O"), origem},
                  {QStringLiteral("V"), QVariant(vencimento)},
                  {QStringLiteral("E"), emissao.isValid() ? QVariant(emissao) : QVariant()},
                  {QStringLiteral("D"), duplicata},
                  {QStringLiteral("VALOR"), QVariant::fromValue(valor)}};
    if (registro == 0) {
        // The key is drawn before the insert because the insert binds it as :R and the caller
        // needs it for the lines.
        QSqlQuery chave = executarTitulos(QStringLiteral("execute procedure %1").arg(gerador));
        db::nextRow(chave);
        registro = chave.value(0).toInt();
        v.insert(QStringLiteral("R"), registro);
        executarTitulos(insercao, v);
        return registro;
    }
    v.insert(QStringLiteral("R"), registro);
    executarTitulos(QStringLiteral("update %1 set TI_DTAVENCIMENTO = :V, TI_DTAEMISSAO = :E, "
                                   "TI_DUPLICATA = :D, TI_VLRTITULO = :VALOR, TI_VLRTOTAL = :VALOR "
                                   "where TI_REGISTRO = :R and TI_ORIGEM = :O")
                        .arg(tabelaTitulos),
                    v);
    // The old lines go, so the caller must write the full set again and not just the changed ones.
    executarTitulos(QStringLiteral("delete from %1 where TI_REGISTRO = :R").arg(tabelaLinhas),
                    {{QStringLiteral("R"), registro}});
    return registro;
}

QString RemainderTitleStore::verificar(const QDate& vencimento, const QDate& emissao, bool temLinhas, QString* campo)
{
    auto recusa = [campo](const char* nome, const QString& texto) {
        if (campo)
            *campo = QString::fromLatin1(nome);
        return texto;
    };
    if (!vencimento.isValid())
        return recusa("TI_DTAVENCIMENTO", QStringLiteral("Favor informar a data de vencimento"));
    // Equal dates pass, and a missing issue date skips the comparison.
    if (emissao.isValid() && emissao > vencimento)
        return recusa("TI_DTAVENCIMENTO", QString::fromUtf8("Data de vencimento menor que a data de emissão."));
    if (!temLinhas)
        return recusa("DBGrid1", QStringLiteral("Favor informar os itens."));
    return {};
}

}  // namespace kv::finance::titles
