#include "ui/TKvQuery.h"

#include "db/Field.h"
#include "db/Generator.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QRegularExpression>
#include <QStringView>
#include <QVariantMap>

#include <algorithm>
#include <iterator>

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
    for (int i = 0; i < count; ++i) {
        const QVariant v = values.value(i);
        // A picture or a file is no text: its bytes go as hex, which any
        // character set takes and which still shows when they changed.
        if (v.typeId() == QMetaType::QByteArray && !QUtf8StringView(v.toByteArray()).isValidUtf8())
            result << QString::fromLatin1(v.toByteArray().toHex());
        else
            result << db::Field::toText(v);
    }
    return result;
}

// The audit entry of one change: its TABLOG row and its CAMPLOG rows, in the
// order of the fields.
struct CampoLog {
    QString campo;
    QString novo;
    QString antigo;
};

struct EntradaLog {
    qint64 registro = 0;
    // COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, CHAVE_PRIMARIA, TB_CODIGO, TB_TIPO
    QVariantList cabecalho;
    QList<CampoLog> campos;
};

// Field rows written by one call of SP_TABLOG_GRAVAR (see its script): an
// entry writes its TABLOG row and its first rows in one call, any further
// rows in further calls of the same text, so most records take one
// statement, prepared once in the transaction.
constexpr int kCamposPorBloco = 32;
constexpr const char* kColunasCabecalho[] = {"USUARIO", "OPERACAO_LOG", "TABELA", "EMPRESA_LOG",
                                             "CHAVE",   "CODIGO",       "TIPO"};

const QString& textoBlocoLog()
{
    static const QString text = [] {
        QStringList params = {QStringLiteral(":ESCREVER_TABLOG"), QStringLiteral(":QUANTOS"),
                              QStringLiteral(":REGISTRO")};
        for (const char* coluna : kColunasCabecalho)
            params << QLatin1Char(':') + QLatin1String(coluna);
        for (int i = 0; i < kCamposPorBloco; ++i)
            params << QStringLiteral(":CAMPO_%1").arg(i) << QStringLiteral(":NOVO_%1").arg(i)
                   << QStringLiteral(":ANTIGO_%1").arg(i);
        return QStringLiteral("EXECUTE PROCEDURE SP_TABLOG_GRAVAR(%1)").arg(params.join(QStringLiteral(", ")));
    }();
    return text;
}

// Writes an entry in as few calls as its field rows need. Rows a call
// leaves unused are bound as null texts (a null QVariant would be written
// into the text as NULL), so every call runs the same prepared statement.
void gravarEntradaLog(db::Transaction& transaction, const EntradaLog& entrada)
{
    const QString& text = textoBlocoLog();
    int inicio = 0;
    do {
        const int usados = std::min(kCamposPorBloco, int(entrada.campos.size()) - inicio);
        const bool primeiro = inicio == 0;
        db::executeStatement(transaction.database(), text, [&](const QString& name) -> std::optional<QVariant> {
            if (name == QLatin1String("ESCREVER_TABLOG"))
                return QVariant(primeiro ? 1 : 0);
            if (name == QLatin1String("QUANTOS"))
                return QVariant(usados);
            if (name == QLatin1String("REGISTRO"))
                return QVariant(entrada.registro);
            for (int c = 0; c < int(std::size(kColunasCabecalho)); ++c)
                if (name == QLatin1String(kColunasCabecalho[c]))
                    return entrada.cabecalho.at(c);
            const qsizetype sublinha = name.lastIndexOf(QLatin1Char('_'));
            bool ok = false;
            const int linha = QStringView(name).mid(sublinha + 1).toInt(&ok);
            if (sublinha < 0 || !ok || linha < 0 || linha >= kCamposPorBloco)
                return std::nullopt;
            if (linha >= usados)
                return QVariant(QString());
            const CampoLog& campo = entrada.campos.at(inicio + linha);
            const QStringView tipo = QStringView(name).left(sublinha);
            if (tipo == QLatin1String("CAMPO"))
                return QVariant(campo.campo);
            if (tipo == QLatin1String("NOVO"))
                return QVariant(campo.novo);
            if (tipo == QLatin1String("ANTIGO"))
                return QVariant(campo.antigo);
            return std::nullopt;
        });
        inicio += usados;
    } while (inicio < entrada.campos.size());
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
    logChange(change, transaction);
}

void TKvQuery::logChange(const RowChange& change, db::Transaction& transaction)
{
    if (Log)
        writeEntry(change, transaction);
}

void TKvQuery::beginApplying(int count, db::Transaction& transaction)
{
    DataSet::beginApplying(count, transaction);
    reservedLeft_ = 0;
    if (!Log || count < 2)
        return;
    // One generator call for the whole batch; keys left unused (unchanged
    // edits) are gaps, as keys of rolled-back saves always were.
    reservedNext_ =
        db::nextGeneratorValue(transaction.database(), QStringLiteral("TABLOG"), count) - count + 1;
    reservedLeft_ = count;
}

void TKvQuery::endApplying()
{
    reservedLeft_ = 0;
    DataSet::endApplying();
}

qint64 TKvQuery::nextRegistro(db::Transaction& transaction)
{
    if (reservedLeft_ > 0) {
        --reservedLeft_;
        return reservedNext_++;
    }
    return db::nextGeneratorValue(transaction.database(), QStringLiteral("TABLOG"));
}

void TKvQuery::trimCompanyLog(db::Transaction& transaction)
{
    // The company's row count is kept by the database beside the log
    // (SP_TABLOG_LINHAS): the cost of the check stays flat however long the
    // log grows, below the limit as at it.
    const QString empresa = Empresa.left(kEmpresaWidth);
    QSqlQuery count = run(transaction, QStringLiteral("Select Linhas From SP_TABLOG_LINHAS(:Empresa)"),
                          {{QStringLiteral("EMPRESA"), empresa}});
    if (!db::nextRow(count) || count.value(0).toLongLong() < MaxLog)
        return;
    // The company's oldest entry goes; its CAMPLOG rows follow it by the
    // cascading foreign key.
    run(transaction,
        QStringLiteral("Delete From TabLog Where (TB_Registro = (Select First 1 TB_Registro From TabLog "
                       "Where (Empresa = :Empresa) Order By Empresa, TB_Registro))"),
        {{QStringLiteral("EMPRESA"), empresa}});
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

    const qint64 registro = nextRegistro(transaction);
    const QString chave = keyText(PrimaryKeys, names, [&](int i) {
        return newTexts.at(i).isEmpty() ? oldTexts.at(i) : newTexts.at(i);
    });
    EntradaLog entrada;
    entrada.registro = registro;
    entrada.cabecalho = {QVariant(User),
                         QVariant(operacao),
                         QVariant(TableName().left(kTabelaWidth)),
                         QVariant(Empresa.left(kEmpresaWidth)),
                         QVariant(chave.left(kChaveWidth)),
                         QVariant(Codigo.left(kCodigoWidth)),
                         QVariant(Tipo.left(kTipoWidth))};
    if (change.kind != RowChange::Kind::Delete) {
        for (int i = 0; i < count; ++i) {
            if (oldTexts.at(i) == newTexts.at(i))
                continue;
            entrada.campos << CampoLog{names.at(i).left(kCampoWidth), newTexts.at(i).left(kValorWidth),
                                       oldTexts.at(i).left(kValorWidth)};
        }
    }
    gravarEntradaLog(transaction, entrada);
}

}  // namespace kv::ui
