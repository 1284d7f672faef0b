#pragma once

#include <QDialog>

#include "common/EmailContacts.h"

class QPushButton;
class QTableWidget;

namespace kv::finance_collection {

// "Log dos e-mails": why contacts and titles of a collection by e-mail were
// left out, one row per problem (company, client code, name, message), and
// its print "Relação de Log - Email". The rows live only in memory: the
// window that owns this one empties them before each selection and the
// collection routines add to them.
class TFLogEmail : public QDialog {
    Q_OBJECT
public:
    explicit TFLogEmail(QWidget* parent = nullptr);

    LogEmail cdsLog;

    QTableWidget* dbgLog;
    QPushButton *BB_Imprimir, *BB_Sair;

    // Shows the rows as they are now.
    void Atualizar();
    void BB_ImprimirClick();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kv::finance_collection
