#pragma once

#include "ui/AnaliseLogData.h"
#include "ui/CompanyScope.h"

#include <QDialog>

class QLineEdit;

#include <memory>

namespace Ui {
class TfrmAnaliseLog;
}

namespace kv::db {
class DataSetModel;
}

namespace kv::ui {

class TKvQuery;

// The modal window "Análise de Log": the audit entries of one row of one
// table, newest first, and the fields each entry changed with their captions;
// Localizar widens the list to the whole table, by user and date range.
class TfrmAnaliseLog : public QDialog {
    Q_OBJECT
public:
    // Opens the lists of the request (database errors throw).
    explicit TfrmAnaliseLog(AuditLogRequest request, QWidget* parent = nullptr);
    ~TfrmAnaliseLog() override;

    AnaliseLogData& data() { return *data_; }

    // The dates typed in the range edits (invalid when empty; throws
    // db::DatabaseError for a typed text that is no date).
    QDate dataInicial() const;
    QDate dataFinal() const;

public slots:
    void BtLocalizarClick();
    void BtSairClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillUsers();
    QDate dateOf(const QLineEdit* edit) const;

    std::unique_ptr<Ui::TfrmAnaliseLog> ui_;
    std::unique_ptr<AnaliseLogData> data_;
    db::DataSetModel* logModel_ = nullptr;
    db::DataSetModel* fieldsModel_ = nullptr;
};

// Opens the viewer on the current row of an audited query: nothing happens
// when the query has no rows. Only entries of the given companies are shown.
void VerLog(TKvQuery& Consulta, const CompanyScope& companies);

// As VerLog, naming the table's code field, the code column's title and a kind
// to filter by; opens also on a query without rows (with an empty key).
void VerLogCodigo(TKvQuery& Consulta, const QString& CampoCodigo, const QString& TituloCodigo,
                  const QString& Tipo, const CompanyScope& companies);

}  // namespace kv::ui
