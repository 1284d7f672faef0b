#pragma once

#include "nfe/NfeServices.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace kv::nfe {

// "Log de Criação de Arquivo": the lines a text-file generation collected,
// under a heading the caller may change.
class TfrmLogNFE : public QDialog {
    Q_OBJECT
public:
    using Request = LogNfeRequest;
    using Result = LogNfeResult;

    explicit TfrmLogNFE(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    // Creates the window with these lines (and heading, when not empty),
    // shows it modally and frees it.
    static void Mostrar(const QStringList& log, const QString& titulo = QString(), QWidget* parent = nullptr);

    QLabel* Label4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace kv::nfe
