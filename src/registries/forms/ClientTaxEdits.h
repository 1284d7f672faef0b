#pragma once

#include "registries/forms/OperationLinks.h"

#include <QObject>

#include <memory>

class QLineEdit;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

class YesNoRadios;

// The invoicing data of a client's "Outras Informações" page: the four
// withholding choices, the invoice stamp and its sequence, the standard
// invoice note, the default operation nature (CFOP) and the activity. Each
// link shows its description, runs its search on F2 or its button, and an
// unknown code keeps the focus in its edit with the link's message.
class ClientTaxEdits : public QObject {
    Q_OBJECT
public:
    ClientTaxEdits(QWidget& form, db::DataSet* clientes);
    ~ClientTaxEdits() override;

    // Descriptions of the shown client.
    void mostrar();
    void limpar();
    // The save's check of every typed code: the edit of the first
    // that names no row (its message shown), or null.
    QLineEdit* conferir();

    const QList<RegistryLink*>& links() const { return links_->links(); }

public slots:
    // The stamp sequence, one digit from 0 to 5.
    void DBEdCL_SEQCARIMBOExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::DataSet* clientes_;
    QLineEdit* sequencia_ = nullptr;
    std::unique_ptr<OperationLinks> links_;
    QList<YesNoRadios*> retencoes_;
};

}  // namespace kv::registries
