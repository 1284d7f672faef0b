#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client form's accounting account: the edit shown by the company's
// accounting kind, the account proposed at Incluir under the client group,
// its check on leaving the edit, and after a save the creation of the
// account in the chart and the copy into the tax-bookkeeping module.
class ClientAccountEdits : public QObject {
    Q_OBJECT
public:
    ClientAccountEdits(QWidget& form, db::DataSet* clientes);

    void GerarContaContabil();
    bool MostrarConta(const QString& conta);
    void DBEdPL_CTAExit();
    void SpContaClick();
    // Inside the save: what the steps after the commit need of the row.
    void capturar(int chave);
    // After a committed save: the chart account and the fiscal copy, each
    // reporting its own failure.
    void aposGravar();

    QString grupoLembrado() const { return grupo_; }
    QString contaProposta() const { return proposta_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void estadoMudou();
    void perguntarContaDesconhecida();

    db::DataSet* clientes_;
    QLineEdit* conta_;
    QLineEdit* contaCompleta_;
    QLabel* descricao_;
    QLabel* grau_;
    QLabel* grupoRotulo_;
    QToolButton* pesquisa_;
    bool configurada_ = false;
    bool integrarFiscal_ = false;
    QString grupo_;
    QString proposta_;
    int chaveGravada_ = 0;
    QString contaGravada_;
    QString nomeGravado_;
};

}  // namespace kv::registries
