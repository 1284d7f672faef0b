#pragma once

#include "ui/CompanyScope.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// What the audit log viewer is opened on.
struct AuditLogRequest {
    QString table;      // the audited table, upper case
    QString keyText;    // CHAVE_PRIMARIA of the row; empty: the whole table
    QString codeField;  // the table's field that shows a row's code (may be empty)
    QString codeTitle;  // title of the code column (may be empty)
    QString tipo;       // TB_TIPO to filter by (may be empty)
    CompanyScope companies;
};

// The viewer's lists, apart from its window: the entries of one row (or, after
// localizar(), of the whole table), the changed fields of the current entry
// and the users to filter by. Only entries of the request's companies (and
// entries written without a company) are listed. Database errors throw
// db::DatabaseError.
class AnaliseLogData : public QObject {
    Q_OBJECT
public:
    explicit AnaliseLogData(AuditLogRequest request, QObject* parent = nullptr);
    ~AnaliseLogData() override;

    const AuditLogRequest& request() const { return request_; }

    // Opens the users and the entries of the request's row.
    void open();
    // Drops the row's key and lists the table's entries, by user (0: any) and
    // date range (both dates needed; otherwise no date condition).
    void localizar(int usuario, const QDate& dataInicial, const QDate& dataFinal);

    // TB_REGISTRO, DATAHORA, NOME_TABELA, CODTABELA, OPERACAO, US_NOME,
    // CHAVE_PRIMARIA, COD_USUARIO, EMPRESA, TB_CODIGO, TB_TIPO, and the
    // calculated CODIGO and DESC_OPERACAO; newest first.
    db::DataSet& entries() { return *entries_; }
    // DESC_CAMPO2, DESC_CAMPO1, VALOR_NOVO, VALOR_ANTIGO, CM_REGISTRO and the
    // calculated DESCRICAO, of the current entry.
    db::DataSet& fields() { return *fields_; }
    // US_REGISTRO, US_NOME by name.
    db::DataSet& users() { return *users_; }

    // "Inserção", "Alteração", "Remoção", or empty.
    static QString operationText(const QString& operacao);
    // The entry statement for the given conditions.
    static QString entrySql(bool withKey, bool withTipo, bool withUser, bool withDates,
                            const CompanyScope& companies);

private:
    void loadEntries(const QString& sql);
    void loadFields();
    QVariant codeOf(const db::DataSet& entry) const;

    AuditLogRequest request_;
    std::unique_ptr<db::DataSet> entries_;
    std::unique_ptr<db::DataSet> fields_;
    std::unique_ptr<db::DataSet> users_;
};

}  // namespace kv::ui
