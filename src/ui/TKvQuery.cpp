#include "ui/TKvQuery.h"

#include "db/Field.h"
#include "db/Generator.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace kv::ui {

namespace {

// Widths of the audit columns: longer texts are cut so that a long memo or
// description never makes a save fail.
constexpr int kEmpresaWidth = 4;
constexpr int kChaveWidth = 100;
constexpr int kCodigoWidth = 20;
constexpr int kTipoWidth = 10;
constexpr int kTabelaWidth = 100;
constexpr int kCampoWidth = 31;
constexpr int kValorWidth = 100;

QSqlQuery run(db::Transaction& transaction, const QString& sql, const QVariantMap& values)
{
    return db::executeStatement(transaction.database(), sql,
                                [&](const QString& name) -> std::optional<QVariant> {
                                    const auto it = values.constFind(name.toUpper());
                                    if (it == values.constEnd())
                                        return std::nullopt;
                                    return *it;
                                });
}

QStringList texts(const QVariantList& values, int count)
{
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << db::Field::toText(values.value(i));
    return result;
}

}  // namespace

TKvQuery::TKvQuery(QObject* parent) : DataSet(parent) {}

TKvQuery::TKvQuery(const QString& sql, QObject* parent) : DataSet(sql, parent) {}

QString TKvQuery::tableNameOf(const QString& sql)
{
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([^\\s,;()]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(sql);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString TKvQuery::TableName() const
{
    return tableNameOf(sqlText());
}

QString TKvQuery::keyText(const QStringList& primaryKeys, const QStringList& fieldNames,
                          const std::function<QString(int)>& valueOf)
{
    QStringList pairs;
    for (const QString& key : primaryKeys) {
        const int index = fieldNames.indexOf(key);  // exact, case-sensitive
        if (key.isEmpty() || index < 0)
            continue;
        pairs << key + QLatin1Char('=') + valueOf(index);
    }
    return pairs.join(QLatin1Char(','));
}

QString TKvQuery::currentKeyText() const
{
    if (!isOpen() || isEmpty())
        return QString();
    return keyText(PrimaryKeys, fieldNames(), [this](int i) { return field(i).asString(); });
}

void TKvQuery::applyChange(const RowChange& change, db::Transaction& transaction)
{
    DataSet::applyChange(change, transaction);
    if (Log)
        writeEntry(change, transaction);
}

void TKvQuery::trimCompanyLog(db::Transaction& transaction)
{
    const QVariantMap company{{QStringLiteral("EMPRESA"), Empresa.left(kEmpresaWidth)}};
    QSqlQuery count =
        run(transaction, QStringLiteral("Select Count(*) From TabLog Where (Empresa = :Empresa)"), company);
    if (!count.next() || count.value(0).toLongLong() < MaxLog)
        return;
    // The company's oldest entry goes; its CAMPLOG rows follow it by the
    // cascading foreign key.
    run(transaction,
        QStringLiteral("Delete From TabLog Where (TB_Registro = "
                       "(Select Min(Tb_Registro) From TabLog Where (Empresa = :Empresa)))"),
        company);
}

void TKvQuery::writeEntry(const RowChange& change, db::Transaction& transaction)
{
    const int count = fieldCount();
    const QStringList names = fieldNames();
    const QStringList oldTexts = change.kind == RowChange::Kind::Insert ? QStringList(QList<QString>(count))
                                                                        : texts(change.oldValues, count);
    const QStringList newTexts = texts(change.newValues, count);

    QString operacao;
    switch (change.kind) {
    case RowChange::Kind::Insert:
        operacao = QStringLiteral("I");
        break;
    case RowChange::Kind::Modify:
        operacao = QStringLiteral("U");
        break;
    case RowChange::Kind::Delete:
        operacao = QStringLiteral("D");
        break;
    }
    if (change.kind == RowChange::Kind::Modify && oldTexts == newTexts)
        return;  // an edit that changes no text is no change

    if (MaxLog > 0)
        trimCompanyLog(transaction);

    const qint64 registro = db::nextGeneratorValue(transaction.database(), QStringLiteral("TABLOG"));
    const QString chave = keyText(PrimaryKeys, names, [&](int i) {
        return newTexts.at(i).isEmpty() ? oldTexts.at(i) : newTexts.at(i);
    });
    run(transaction,
        QStringLiteral(
            "INSERT INTO TABLOG "
            "(TB_REGISTRO,COD_USUARIO,OPERACAO,NOME_TABELA,EMPRESA,CHAVE_PRIMARIA,TB_CODIGO,TB_TIPO) "
            "VALUES "
            "(:TB_REGISTRO,:COD_USUARIO,:OPERACAO,:NOME_TABELA,:EMPRESA,:CHAVE_PRIMARIA,:CODIGO,:TIPO)"),
        {{QStringLiteral("TB_REGISTRO"), registro},
         {QStringLiteral("COD_USUARIO"), User},
         {QStringLiteral("OPERACAO"), operacao},
         {QStringLiteral("NOME_TABELA"), TableName().left(kTabelaWidth)},
         {QStringLiteral("EMPRESA"), Empresa.left(kEmpresaWidth)},
         {QStringLiteral("CHAVE_PRIMARIA"), chave.left(kChaveWidth)},
         {QStringLiteral("CODIGO"), Codigo.left(kCodigoWidth)},
         {QStringLiteral("TIPO"), Tipo.left(kTipoWidth)}});

    if (change.kind == RowChange::Kind::Delete)
        return;
    for (int i = 0; i < count; ++i) {
        if (oldTexts.at(i) == newTexts.at(i))
            continue;
        run(transaction,
            QStringLiteral("INSERT INTO CAMPLOG (TB_REGISTRO,CM_REGISTRO,CAMPO,VALOR_NOVO,VALOR_ANTIGO) "
                           "VALUES (:TB_REGISTRO, gen_id(CampLog,1),:CAMPO,:VALOR_NOVO,:VALOR_ANTIGO)"),
            {{QStringLiteral("TB_REGISTRO"), registro},
             {QStringLiteral("CAMPO"), names.at(i).left(kCampoWidth)},
             {QStringLiteral("VALOR_NOVO"), newTexts.at(i).left(kValorWidth)},
             {QStringLiteral("VALOR_ANTIGO"), oldTexts.at(i).left(kValorWidth)}});
    }
}

}  // namespace kv::ui
